/*
 * Carries one placement from the request to show until its ad has ended. Show checks the switch,
 * the conditions and whether an ad is available, then listens to the ad manager and asks it to
 * display. Events that come back are matched against the configured ad space and sent on under the
 * placement's name. Failure and dismissal pass through ReportEnd to Finish, which stops the
 * listening, exchanges the used ad for a new request, releases the active slot of the placement
 * manager and sends the finished event.
 */
#include "ads/placements/AdPlacement.h"

#include "ads/AdJSON.h"
#include "ads/Listening.h"
#include "ads/manager/AdManager.h"
#include "ads/placements/AdPlacementManager.h"
#include "foundation/log/PelmorAssert.h"
#include "foundation/log/PelmorLog.h"

namespace Pelmor::Ad {
namespace {

constexpr std::string_view NameKey = "N";
constexpr std::string_view TypeKey = "T";
constexpr std::string_view AdSpaceKey = "AS";
constexpr std::string_view EnabledKey = "E";

Routine ReportInNextFrame(Ref<AdPlacement> placement, std::function<void()> report) {
    co_await NextFrame();
    // The report holds a raw this, so the Ref decides after the wait whether the placement still
    // exists. One destroyed in the meantime, as by a new Initialize, reports nothing.
    if (placement) report();
}

}  // namespace

// Without the keys T and E the result is an enabled placement of type Card.
bool AdPlacement::ConfigValues::FromDict(const JSONObject& dict) {
    Name = DictionaryHelper::ReadString(dict, NameKey);
    PlacementAdType = ReadName(dict, TypeKey, AdType::Card);
    AdSpaceName = DictionaryHelper::ReadString(dict, AdSpaceKey);
    Enabled = DictionaryHelper::ReadBool(dict, EnabledKey, true);
    return true;
}

std::optional<JSONObject> AdPlacement::ConfigValues::ToDict() const {
    JSONObject dict;
    dict.Add(NameKey, Name);
    dict.Add(TypeKey, NameOf(PlacementAdType));
    dict.Add(AdSpaceKey, AdSpaceName);
    dict.Add(EnabledKey, Enabled);
    return dict;
}

void AdPlacement::ConfigValues::FromOverrideDict(const JSONObject& dict) {
    // A missing name leaves the present one in place, so an override can carry the switch alone.
    Name = DictionaryHelper::ReadString(dict, NameKey, Name);
    Enabled = DictionaryHelper::ReadBool(dict, EnabledKey, true);
}

JSONObject AdPlacement::ConfigValues::ToOverrideDict() const {
    JSONObject dict;
    dict.Add(NameKey, Name);
    dict.Add(EnabledKey, Enabled);
    return dict;
}

AdPlacementCondition* AdPlacement::GetCondition(std::string_view name) const {
    AdPlacementCondition* condition = Conditions.Get(name);
    if (!condition) PelmorAssert::Code(DescribeMissingCondition(name));
    return condition;
}

void AdPlacement::PreFetch() const { AdPlacementManager::Instance().Fetch(Config.PlacementAdType, Config.AdSpaceName); }

bool AdPlacement::Show() {
    // A disabled placement returns before its conditions are asked, so they do not count the
    // request. Once they have been asked it counts, even if no ad turns out to be available.
    if (!Config.Enabled || !Conditions.AreAllValid()) return false;
    if (!AdPlacementManager::Instance().IsAdAvailable(Config.PlacementAdType, Config.AdSpaceName)) {
        PelmorLog::Error(AdPlacementManager::LogChannel,
                         "AdPlacement {0} not shown because no ad available. Fetching new ad.", Config.Name);
        PreFetch();
        return false;
    }
    // Listening starts before the display call because the ad manager may report during it; an end
    // that comes so early finds the flag set and is put off by ReportEnd.
    HookAdManagerEvents();
    _IsInsideDisplayCall = true;
    AdManager::GetInstance().DisplayAd(Config.PlacementAdType, Config.AdSpaceName);
    _IsInsideDisplayCall = false;
    return true;
}

bool AdPlacement::Hide() {
    UnhookAdManagerEvents();
    return true;
}

void AdPlacement::Finish(bool failed, bool completed) {
    // Listening ends first, so that nothing the removal or the fetch sets off is passed on as an
    // event of the ended ad.
    UnhookAdManagerEvents();
    AdManager::GetInstance().RemoveAd(Config.PlacementAdType, Config.AdSpaceName);
    // Must follow RemoveAd, because Fetch asks for nothing while an ad is still available.
    PreFetch();
    AdPlacementManager::Instance().Deactivate(*this);
    // Sent last, when this placement is no longer the active one, so a listener can show the next
    // placement straight from its handler.
    OnAdPlacementFinishedEvent(Config.Name, failed, completed);
}

void AdPlacement::OverridePlacement(std::string_view json) {
    if (const auto dict = ParseObject(json)) Config.FromOverrideDict(*dict);
}

void AdPlacement::OverrideCondition(std::string_view name, std::string_view json) const {
    if (!Conditions.Override(name, json)) PelmorAssert::Resource(DescribeMissingCondition(name));
}

JSONObject AdPlacement::SerializeConfig() const {
    JSONObject dict = Config.ToDict().value();
    DictionaryHelper::AddDictionary(dict, ConditionsKey, Conditions.SerializeConfig());
    return dict;
}

void AdPlacement::DeserializeConfig(const JSONObject& dict) {
    Config.FromDict(dict);
    Conditions.DeserializeConfig(ReadSection(dict, ConditionsKey));
}

JSONObject AdPlacement::SerializeSaveData() const {
    JSONObject dict;
    DictionaryHelper::AddDictionary(dict, ConditionsKey, Conditions.SerializeSaveData());
    return dict;
}

void AdPlacement::DeserializeSaveData(const JSONObject& dict) const {
    Conditions.DeserializeSaveData(ReadSection(dict, ConditionsKey));
}

// One list serves both directions, so whatever is added is also removed. A handler for a further
// event belongs here too, or it would stay hooked after the display.
void AdPlacement::ListenToAdManager(bool listens) {
    AdManager& ads = AdManager::GetInstance();
    SetListening(listens, ads.OnAdClickedEvent, {this, &AdPlacement::OnAdClicked});
    SetListening(listens, ads.OnAdOpenedEvent, {this, &AdPlacement::OnAdOpened});
    SetListening(listens, ads.OnAdFailedEvent, {this, &AdPlacement::OnAdFailed});
    SetListening(listens, ads.OnAdReceivedEvent, {this, &AdPlacement::OnAdReceived});
    SetListening(listens, ads.OnAdFailedToReceiveEvent, {this, &AdPlacement::OnAdFailedToReceive});
    SetListening(listens, ads.OnAdWillLeaveApplicationEvent, {this, &AdPlacement::OnAdWillLeaveApplication});
    SetListening(listens, ads.OnAdDismissedEvent, {this, &AdPlacement::OnAdDismissed});
}

void AdPlacement::OnAdClicked(AdService service, AdType type, std::string_view adSpace) {
    if (AssertOwnAdSpace(adSpace, "clicked")) OnAdPlacementClickedEvent(Config.Name, service, type, adSpace);
}

void AdPlacement::OnAdOpened(AdService service, AdType type, std::string_view adSpace) {
    if (AssertOwnAdSpace(adSpace, "opened")) OnAdPlacementOpenedEvent(Config.Name, service, type, adSpace);
}

void AdPlacement::OnAdFailed(AdService service, AdType type, std::string_view adSpace, std::string_view error) {
    if (!AssertOwnAdSpace(adSpace, "failed")) return;
    // The error text is copied because the view may be gone by the next frame. The ad space comes
    // from the configuration, which the check above has found equal.
    ReportEnd([this, service, type, error = std::string(error)] {
        OnAdPlacementFailedEvent(Config.Name, service, type, Config.AdSpaceName, error);
        Finish(true, false);
    });
}

void AdPlacement::OnAdReceived(AdService service, AdType type, std::string_view adSpace) {
    // Fetches for other ad spaces can finish while this ad is up, so a different space is expected
    // here and skipped without an assertion.
    if (adSpace == Config.AdSpaceName) OnAdPlacementReceivedEvent(Config.Name, service, type, adSpace);
}

void AdPlacement::OnAdFailedToReceive(AdService service, AdType type, std::string_view adSpace) {
    if (adSpace == Config.AdSpaceName) OnAdPlacementFailedToReceiveEvent(Config.Name, service, type, adSpace);
}

void AdPlacement::OnAdWillLeaveApplication(AdService service, AdType type, std::string_view adSpace) {
    if (!AssertOwnAdSpace(adSpace, "leaving app")) return;
    OnAdPlacementWillLeaveApplicationEvent(Config.Name, service, type, adSpace);
}

void AdPlacement::OnAdDismissed(AdService service, AdType type, std::string_view adSpace, bool completed) {
    if (!AssertOwnAdSpace(adSpace, "dismissed")) return;
    ReportEnd([this, service, type, completed] {
        OnAdPlacementDismissedEvent(Config.Name, service, type, Config.AdSpaceName, completed);
        Finish(false, completed);
    });
}

bool AdPlacement::AssertOwnAdSpace(std::string_view adSpace, std::string_view event) const {
    if (adSpace == Config.AdSpaceName) return true;
    // With the configured space a, the reported space b and the event clicked, this reads: Ad
    // placement ad space name a doesn't match clicked ad space name b.
    PelmorAssert::Code(CompositeFormat("Ad placement ad space name {0} doesn't match {2} ad space name {1}",
                                       Config.AdSpaceName, adSpace, event));
    return false;
}

// Whoever asked for the ad must first learn that it is shown, and only then that it has ended.
void AdPlacement::ReportEnd(std::function<void()> report) {
    // If an end inside the display call were reported at once, Finish would call Deactivate before
    // ShowPlacement had recorded the placement as active, and it would then stay active with no
    // end to come.
    if (!_IsInsideDisplayCall) return report();
    // Unhooking now lets only the first end through, should a dismissal follow a failure before
    // the next frame.
    UnhookAdManagerEvents();
    AdManager::GetInstance().StartRoutine(ReportInNextFrame(this, std::move(report)));
}

std::string AdPlacement::DescribeMissingCondition(std::string_view name) const {
    return CompositeFormat("Placement {0} condition {1} not found", Config.Name, name);
}

}  // namespace Pelmor::Ad
