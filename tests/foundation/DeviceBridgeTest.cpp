#include "foundation/bridge/PelmorAndroidUtilities.h"
#include "foundation/bridge/PelmorPluginMessageHelper.h"
#include "foundation/device/PelmorLocaleManager.h"
#include "foundation/device/PelmorNetworkHelper.h"
#include "foundation/device/PelmorSystemUtilities.h"
#include "host/Host.h"
#include "support/EngineTest.h"

using namespace PelmorPluginMessageHelper;
using namespace PelmorSystemUtilities;

namespace {

class DeviceBridge : public EngineTest {
protected:
    DeviceBridge() { InstallHost(); }

    void Restart(const HostOptions& options = {}) {
        RestartEngine();
        InstallHost(options);
    }
};

TEST_F(DeviceBridge, MessagesKeepEmptyFieldsExceptAtTheStart) {
    EXPECT_EQ(ListToString({"", "", "a", "", "b", ""}), "a<!--!><!--!>b<!--!>");
    EXPECT_EQ(SplitEventMessage("a<!--!><!--!>b<!--!>"), (Fields{"a", "", "b", ""}));
    EXPECT_EQ(SplitEventMessage(""), Fields{""});
    EXPECT_EQ(StringToList(std::nullopt), Fields());

    const StringMap pairs{{"", ""}, {"a", ""}, {"b", "c"}};
    EXPECT_TRUE(StringToDictionary(DictionaryToString(pairs)) == pairs);
    EXPECT_TRUE(StringToDictionary("a<!--!>b<!--!>c").empty());

    EXPECT_EQ(ArrayToString(std::nullopt), "");
    EXPECT_TRUE(Logged("[PluginCore]-ERR -NULL array"));
}

TEST_F(DeviceBridge, WhatJavaLacksIsAnErrorLineAndNoHandle) {
    using namespace PelmorAndroidUtilities;
    EXPECT_TRUE(GetCurrentActivity() && GetPelmorUtilitiesActivityClass() &&
                CreateAndroidJavaObject("java.util.HashMap"));
    EXPECT_FALSE(GetAndroidJavaClass("") || GetAndroidJavaClass("no.Such"));
    EXPECT_FALSE(CreateAndroidJavaObject(std::nullopt) || CreateAndroidJavaObject("java.lang.Integer"));
    EXPECT_EQ(Hardware.Log.Errors(),
              (Fields{"[Utilities]-ERR -GetAndroidJavaClass called with null or empty string: <empty>",
                      "[Utilities]-ERR -\tFailed to retrieve android class:(no.Such)",
                      "[Utilities]-ERR -CreateAndroidJavaObject called with null or empty string: <null>",
                      "[Utilities]-ERR -\tFailed to created android java object of class:(java.lang.Integer)"}));

    RestartEngine();
    Hardware.Log.Lines.clear();
    for (int call = 0; call < 3; ++call) EXPECT_FALSE(GetPelmorUtilitiesActivityClass());
    EXPECT_EQ(Hardware.Log.Errors(), Fields{"[Utilities]-ERR -\tFailed to retrieve android class:("
                                            "com.pelmor.pelmorutilities.PelmorUtilitiesActivity)"});
}

TEST_F(DeviceBridge, AManagerIsMadeOnceAndAgainAfterItsObjectIsGone) {
    EXPECT_EQ(&PelmorLocaleManager::GetInstance(), &PelmorLocaleManager::GetInstance());
    GameObject::Find("PelmorLocaleManager")->DestroyImmediately();
    EXPECT_EQ(GameObject::Find("PelmorLocaleManager"), nullptr);
    EXPECT_EQ(PelmorLocaleManager::GetInstance().Object().Name(), "PelmorLocaleManager");
}

TEST_F(DeviceBridge, TheReleaseTextGivesTheVersion) {
    const std::tuple<const char*, std::array<int, 3>, bool> cases[] = {
        {"8.1.2", {8, 1, 2}, true}, {"9", {9, 0, 0}, true}, {"P", {0, 0, 0}, false}, {"7.x.3", {7, 0, 3}, false}};
    for (const auto& [release, expected, parses] : cases) {
        Restart();
        JavaRuntime::Current().DefineClass("android.os.Build$VERSION").SetField("RELEASE", release);
        std::array<int, 3> parts{-1, -1, -1};
        EXPECT_EQ(PelmorSystemUtilities_Android::GetAndroidVersionNumber(parts[0], parts[1], parts[2]), parses);
        EXPECT_EQ(parts, expected) << release;
        Pelmor::Utilities::ApplicationVersionInfo version;
        EXPECT_EQ(GetOSVersionNumber(version), parses) << release;
    }
}

TEST_F(DeviceBridge, TheAdvertisingIdentifierComesLaterOrSaysWhyNot) {
    const std::tuple<std::optional<AdvertisingIdentity>, const char*, const char*, bool> cases[] = {
        {std::nullopt, "*Unsupported*", "*Unsupported*", true},
        {AdvertisingIdentity{"ad-1", false}, "", "ad-1", false},
        {AdvertisingIdentity{"ad-1", false, "busy"}, "", "*Error*", true}};
    Hardware.Facts.UniqueIdentifier = "device";
    for (const auto& [identity, atOnce, later, isTracking] : cases) {
        Restart();
        Hardware.Facts.Advertising = identity;
        EXPECT_EQ(GetAdvertisingID(), atOnce);
        EXPECT_EQ(GetVendorID(), "device");
        RunFrames();
        EXPECT_EQ(GetAdvertisingID(), later);
        EXPECT_EQ(IsAdTrackingEnabled(), isTracking);
    }
}

TEST_F(DeviceBridge, TheTimeServiceIsReadToTheMillisecond) {
    Hardware.Web.Respond = [](const WebRequest&) { return WebReply{200, R"(<t time="86400001600" x="1"/>)"}; };
    Hardware.Clock.UtcOffset = std::chrono::hours(2);
    DateTime time;
    ASSERT_TRUE(GetNISTTime(true, time, TimeSpan::TicksPerSecond));
    EXPECT_EQ(time, DateTime(1970, 1, 2, 2).AddMilliseconds(2));
}

TEST_F(DeviceBridge, ATimeServiceThatFailsLeavesTheDateAlone) {
    const std::pair<std::optional<WebReply>, const char*> cases[] = {
        {std::nullopt, "Timeout acquiring time"}, {WebReply{.Error = "refused"}, ": refused"},
        {WebReply{500, "time=\"1\""}, "500"},     {WebReply{200, "time=\"1"}, nullptr},
        {WebReply{200, "time=\"x\""}, nullptr},   {WebReply{200, "time=\"9000000000000000000\""}, nullptr}};
    DateTime time;
    for (const auto& [reply, complaint] : cases) {
        Hardware.Log.Lines.clear();
        Hardware.Web.Respond = [reply = reply](const WebRequest&) { return reply; };
        EXPECT_FALSE(GetNISTTime(false, time, TimeSpan::TicksPerSecond));
        EXPECT_TRUE(complaint ? Logged(complaint) : Hardware.Log.Errors().empty());
    }
    Hardware.Facts.Reachability = NetworkReachability::NotReachable;
    EXPECT_FALSE(GetNISTTime(false, time, 1));
    EXPECT_TRUE(Logged("GetNISTTime: Network not available."));
    EXPECT_EQ(time, DateTime());
}

TEST_F(DeviceBridge, ReachabilityIsPolledEverySecondWhileSomeoneListens) {
    using enum NetworkReachability;
    std::vector<std::pair<NetworkReachability, NetworkReachability>> changes;
    const PelmorNetworkHelper::ChangeSignal::Listener listener = [&](NetworkReachability from, NetworkReachability to) {
        changes.emplace_back(from, to);
    };
    PelmorNetworkHelper::AddOnNetworkReachabilityChangedDelegate(listener);
    Hardware.Facts.Reachability = NotReachable;
    EXPECT_FALSE(PelmorNetworkHelper::CheckNetworkStatus());
    RunFrames();
    Hardware.Facts.Reachability = ReachableViaCarrierDataNetwork;
    EXPECT_TRUE(PelmorNetworkHelper::CheckNetworkStatus());
    RunSeconds(0.9f);
    EXPECT_EQ(changes.size(), 1u);
    RunSeconds(3);
    PelmorNetworkHelper::RemoveOnNetworkReachabilityChangedDelegate(listener);
    Hardware.Facts.Reachability = NotReachable;
    RunSeconds(2);

    EXPECT_EQ(changes, (decltype(changes){{ReachableViaLocalAreaNetwork, NotReachable},
                                          {NotReachable, ReachableViaCarrierDataNetwork}}));
    EXPECT_EQ(Hardware.Log.Count("NetworkReachability changed"), 2);
}

TEST_F(DeviceBridge, TheSystemLocaleGivesCountryAndLanguageCodes) {
    UseShippedContent();
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"fr_CH.UTF-8@euro", R"({"Cc":"CH","Cc3":"CHE","La":"fr"})", "fr fre fra"},
        {"C.UTF-8", R"({"Cc":"US","Cc3":"USA","La":"en"})", "en eng eng"},
        {"xx", R"({"La":"xx"})", "  "}};
    for (const auto& [name, json, codes] : cases) {
        Restart({.Locale = name});
        EXPECT_EQ(Pelmor::Utilities::ToJSONString(*PelmorLocaleManager::GetCurrentLocale()), json);
        EXPECT_EQ(PelmorLocaleManager::GetLanguageCodeForStandard_ISO_639_1() + " " +
                      PelmorLocaleManager::GetLanguageCodeForStandard_ISO_639_2_B() + " " +
                      PelmorLocaleManager::GetLanguageCodeForStandard_ISO_639_2_T(),
                  codes);
    }
}

TEST_F(DeviceBridge, TheLocaleIsKeptUntilARefresh) {
    int updates = 0;
    PelmorLocaleManager::OnCurrentLocaleUpdated->Add([&] { ++updates; });
    PelmorLocaleManager::GetCurrentLocale();
    JavaRuntime::Current().DefineClass("com.pelmor.pelmorutilities.PelmorLocale").Define("GetCurrentLocale", [] {
        return std::string("{\"La\":");
    });
    EXPECT_EQ(PelmorLocaleManager::GetCurrentLocale()->LanguageCode, "en");
    EXPECT_EQ(PelmorLocaleManager::GetCurrentLocale(true)->LanguageCode, "");
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(Hardware.Log.Count("CurrentLocaleUpdated: {"), 2);
}

TEST_F(DeviceBridge, WithoutALanguageMapOrALocaleThereAreNoCodes) {
    WriteContent("resources/Config/LanguageMap.json", R"({"to_iso_639_1": {"en": "en")");
    EXPECT_EQ(PelmorLocaleManager::GetLanguageCodeForStandard_ISO_639_1(), "");
    PelmorLocaleManager::CreateInstance<PelmorLocaleManager_Standalone>();
    EXPECT_EQ(PelmorLocaleManager::GetCurrentLocale(), nullptr);
    EXPECT_TRUE(Logged("GetCurrentLocale: Invalid Platform!"));
}

TEST_F(DeviceBridge, AStrictLocaleRuleMustNameEveryField) {
    const PelmorLocaleInfo device(R"({"Cc":"US","Cc3":"USA","La":"en"})");
    const std::tuple<const char*, bool, bool> cases[] = {{R"({"Cc":"us"})", true, false},
                                                         {R"({"Cc":"us","Cc3":"usa","La":"EN"})", true, true},
                                                         {R"({"Cc":"US","La":"es"})", false, false}};
    for (const auto& [json, loosely, strictly] : cases) {
        const PelmorLocaleInfo rule{std::string_view(json)};
        EXPECT_EQ(rule.IsValidForDevice(&device, false), loosely) << json;
        EXPECT_EQ(rule.IsValidForDevice(&device, true), strictly) << json;
        EXPECT_TRUE(rule.IsValidForDevice(nullptr, false));
        EXPECT_FALSE(rule.IsValidForDevice(nullptr, true));
    }
}

}  // namespace
