#include "ads/AdTest.h"

#include <fmt/format.h>

#include "engine/ui/Controls.h"
#include "engine/ui/TouchRouter.h"
#include "foundation/versions/ApplicationVersionInfo.h"
#include "host/Host.h"

AdTest::AdTest() {
    UseShippedContent();
    Connect(false);
}

void AdTest::Restart(bool adMobHasOwnThread) {
    RestartEngine();
    Hardware.Log.Lines.clear();
    _Events.clear();
    Connect(adMobHasOwnThread);
}

void AdTest::Connect(bool adMobHasOwnThread) {
    InstallHost({.AdMobHasOwnThread = adMobHasOwnThread});
    const auto record = [this](std::string_view event) {
        // The view of the event's name outlives this call, so only a literal may be passed to
        // record.
        return [this, event](AdService service, AdType type, std::string_view adSpace, auto... detail) {
            _Events.push_back(fmt::format("{} {} {} {}", event, NameOf(service), NameOf(type), adSpace));
            ((_Events.back() += fmt::format(" {}", detail)), ...);
        };
    };
    Ads().OnAdClickedEvent.Add(record("clicked"));
    Ads().OnAdOpenedEvent.Add(record("opened"));
    Ads().OnAdFailedEvent.Add(record("failed"));
    Ads().OnAdReceivedEvent.Add(record("received"));
    Ads().OnAdFailedToReceiveEvent.Add(record("not-received"));
    Ads().OnAdWillLeaveApplicationEvent.Add(record("leaving"));
    Ads().OnAdDismissedEvent.Add(record("dismissed"));
}

void AdTest::Configure(std::string_view json) {
    Ads().ProcessConfigurationData(Pelmor::Utilities::ApplicationVersionInfo(1, 2), nullptr, json);
}

void AdTest::Serve(const std::vector<AdService>& networks) {
    std::vector<std::string> entries;
    for (const AdService network : networks) {
        entries.push_back(fmt::format(R"("{0}": {{"S": "{0}", "SW_V": 1, "SW_C": 1}})", NameOf(network)));
    }
    // Doubled braces stand for single ones: AppLovin alone gives {"cycleInfos": [{"ASI":
    // {"AppLovin": {"S": "AppLovin", "SW_V": 1, "SW_C": 1}}}]}.
    Configure(fmt::format(R"({{"cycleInfos": [{{"ASI": {{{}}}}}]}})", fmt::join(entries, ",")));
}

void AdTest::BeginStart(const AdConsent& consent) {
    Ads().InitializeAdServicesStaggered(AdServicePlatform::Android, consent, {std::string(VideoSpace)},
                                        {std::string(CardSpace)}, "PelmorAdInit");
}

void AdTest::StartNetworks(const AdConsent& consent) {
    BeginStart(consent);
    RunSeconds(5);
    // A failure here leaves only this method, and the calling test runs on.
    ASSERT_TRUE(Ads().Initialized());
    _Events.clear();
}

void AdTest::Display(AdType type) {
    ASSERT_TRUE(Ads().IsAdAvailable(type, SpaceOf(type)));
    Ads().DisplayAd(type, SpaceOf(type));
}

void AdTest::CloseAd() {
    const std::vector<UI::Button*> buttons = UI::PressableButtons();
    // The count is checked first, because the lines below read the first button.
    ASSERT_EQ(buttons.size(), 1u);
    ASSERT_EQ(buttons[0]->Object().Name(), "AdClose");
    buttons[0]->OnTap();
}

void AdTest::Reply(std::string_view operation, const std::string& json) {
    ASSERT_TRUE(GameObject::Find("PelmorAdManager")->SendMessage(operation, json));
}

AdTest::Lines AdTest::TakeEvents() { return std::exchange(_Events, {}); }
