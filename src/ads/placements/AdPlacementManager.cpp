/*
 * Builds placements and global conditions from JSON and runs the cycle of showing and ending
 * around a single active key. Initialize connects each placement's events to the manager's own and
 * requests ads ahead of time. ShowPlacement asks the global conditions, then the placement, and
 * records the key once a display was requested; when the ad has ended, the placement calls
 * Deactivate, which clears the key. Placements also come here to ask for ads, so that listeners
 * hear of it. Overrides change loaded objects in place, and save data holds only the state of
 * conditions.
 */
#include "ads/placements/AdPlacementManager.h"

#include "ads/AdJSON.h"
#include "ads/manager/AdManager.h"
#include "engine/core/RunLocal.h"
#include "foundation/log/PelmorAssert.h"
#include "foundation/log/PelmorLog.h"

namespace Pelmor::Ad {
namespace {

RunLocal<AdPlacementManager> TheManager;

template <class... Args>
void Relay(Signal<Args...>& from, Signal<Args...>& to) {
    // The handler points at the target signal but is stored in the placement's signal, so it goes
    // away with the placement and needs no removal.
    from.Add({&to, &Signal<Args...>::operator()});
}

std::string DescribeMissingGlobalCondition(std::string_view name) {
    return CompositeFormat("Global condition {0} not found", name);
}

}  // namespace

AdPlacementManager& AdPlacementManager::Instance() { return *TheManager; }

bool AdPlacementManager::Initialize(std::string_view json) {
    // Hides an active placement before the old ones are destroyed. Otherwise _ActivePlacement
    // would go on naming an object that is gone, and ShowPlacement would refuse every request.
    Uninitialize();
    DeserializeConfig(ParseObject(json).value_or(JSONObject()), _GlobalConditions, _Placements);
    for (const auto& [key, placement] : _Placements) {
        RelayEventsOf(*placement);
        // Requested ahead of time because Show refuses a placement that has no ad available.
        placement->PreFetch();
    }
    return true;
}

void AdPlacementManager::Uninitialize() {
    if (HasActivePlacement()) HidePlacement(_ActivePlacement);
    _Placements.clear();
    _GlobalConditions.clear();
}

bool AdPlacementManager::ShowPlacement(std::string_view key) {
    PelmorAssert::Code(!key.empty(), "Called with null or empty name");
    // Checked before any condition is asked, because asking counts as a request and can change
    // later answers.
    if (HasActivePlacement()) {
        PelmorLog::Error(LogChannel, "Attempting to show AdPlacement {0} while {1} is already shown", key,
                         _ActivePlacement);
        return false;
    }
    AdPlacement* placement = FindPlacement(key);
    if (!placement) {
        PelmorLog::Error(LogChannel, "Trying to show unknown AdPlacement {0}", key);
        return false;
    }
    // Global conditions come before the placement's own, so they count the request even if Show
    // then refuses it.
    if (!placement->IgnoreGlobalConditions() && !_GlobalConditions.AreAllValid()) return false;
    if (!placement->Show()) return false;
    // Set only after Show has succeeded. An ad that fails inside the display call still finds the
    // key in place, since its end is reported in the next frame.
    _ActivePlacement = key;
    return true;
}

bool AdPlacementManager::HidePlacement(std::string_view key) {
    PelmorAssert::Code(!key.empty(), "TryHide called with null or empty name");
    if (!HasActivePlacement() || _ActivePlacement != key) {
        PelmorLog::Error(LogChannel, "Trying to hide AdPlacement {0} that is not active - Active: {1}", key,
                         _ActivePlacement);
        return false;
    }
    // key may be a view of _ActivePlacement itself, as in the calls from Uninitialize and
    // Deactivate, so the lookup must come before the clear and key must not be read after it.
    AdPlacement* placement = FindPlacement(key);
    PelmorAssert::Code(placement != nullptr, "TryHide called with name not in placements dict");
    _ActivePlacement.clear();
    if (placement) placement->Hide();
    return true;
}

void AdPlacementManager::Deactivate(const AdPlacement& placement) {
    // Compares addresses because an override can rename a placement while its key stays. With key
    // a and configured name b, a search for b would find nothing and a would stay active.
    if (FindPlacement(_ActivePlacement) == &placement) HidePlacement(_ActivePlacement);
}

bool AdPlacementManager::IsAdAvailable(AdType type, std::string_view adSpace) const {
    // The answer is announced to listeners as well as returned. Fetch asks the ad manager directly
    // and so raises no such event.
    const bool available = AdManager::GetInstance().IsAdAvailable(type, adSpace);
    OnAdAvailableEvent(type, adSpace, available);
    return available;
}

void AdPlacementManager::Fetch(AdType type, std::string_view adSpace) const {
    AdManager& ads = AdManager::GetInstance();
    if (ads.IsAdAvailable(type, adSpace)) return;
    OnFetchEvent(type, adSpace);
    ads.FetchAd(type, adSpace);
}

AdPlacementCondition* AdPlacementManager::GetCondition(std::string_view name) const {
    AdPlacementCondition* condition = _GlobalConditions.Get(name);
    if (!condition) PelmorAssert::Code(DescribeMissingGlobalCondition(name));
    return condition;
}

AdPlacementCondition* AdPlacementManager::GetCondition(std::string_view key, std::string_view name) const {
    const AdPlacement* placement = GetPlacement(key);
    return placement ? placement->GetCondition(name) : nullptr;
}

void AdPlacementManager::ApplyOverrides(const NameCallback& onGlobalCondition, const NameCallback& onPlacement,
                                        const ConditionCallback& onPlacementCondition) const {
    if (onGlobalCondition) {
        // The callback may call OverrideGlobalCondition during this loop, since that edits the
        // entry in place and leaves the map as it is.
        for (const auto& [name, condition] : _GlobalConditions) onGlobalCondition(name);
    }
    if (!onPlacementCondition) return;
    for (const auto& [key, placement] : _Placements) {
        onPlacement(key);
        for (const auto& [name, condition] : placement->Conditions) onPlacementCondition(key, name);
    }
}

void AdPlacementManager::OverrideGlobalCondition(std::string_view name, std::string_view json) const {
    if (!_GlobalConditions.Override(name, json)) PelmorAssert::Resource(DescribeMissingGlobalCondition(name));
}

void AdPlacementManager::OverridePlacement(std::string_view key, std::string_view json) const {
    if (AdPlacement* placement = GetPlacement(key)) placement->OverridePlacement(json);
}

void AdPlacementManager::OverridePlacementCondition(std::string_view key, std::string_view name,
                                                    std::string_view json) const {
    if (const AdPlacement* placement = GetPlacement(key)) placement->OverrideCondition(name, json);
}

std::string AdPlacementManager::GetGlobalConditionRemoteConfigKey(std::string_view name) {
    // The prefix keeps a global condition apart from a placement of the same name: for a, the keys
    // are AP_GC_a and AP_P_a.
    return fmt::format("{}{}", _GlobalConditionRemoteConfigPrefix, name);
}

std::string AdPlacementManager::GetPlacementRemoteConfigKey(std::string_view key) {
    return fmt::format("{}{}", _PlacementRemoteConfigPrefix, key);
}

std::string AdPlacementManager::GetPlacementConditionRemoteConfigKey(std::string_view key, std::string_view name) {
    // The key Start and the condition Daily give AP_PC_Start_Daily.
    return fmt::format("{}{}_{}", _PlacementConditionRemoteConfigPrefix, key, name);
}

JSONObject AdPlacementManager::SerializeConfig(const AdPlacementConditions& conditions, const Placements& placements) {
    JSONObject dict;
    DictionaryHelper::AddDictionary(dict, GlobalConditionsKey, SerializeConditions(conditions));
    DictionaryHelper::AddDictionary(dict, PlacementsKey, SerializePlacements(placements));
    return dict;
}

JSONObject AdPlacementManager::SerializeConditions(const AdPlacementConditions& conditions) {
    return conditions.SerializeConfig();
}

JSONObject AdPlacementManager::SerializePlacements(const Placements& placements) {
    JSONObject dict;
    for (const auto& [key, placement] : placements) dict.Add(key, placement->SerializeConfig());
    return dict;
}

void AdPlacementManager::DeserializeConfig(const JSONObject& dict, AdPlacementConditions& conditions,
                                           Placements& placements) {
    // Both targets are emptied before they are filled, so loading replaces and does not merge.
    DeserializeConditions(ReadSection(dict, GlobalConditionsKey), conditions);
    DeserializePlacements(ReadSection(dict, PlacementsKey), placements);
}

void AdPlacementManager::DeserializeConditions(const JSONObject& dict, AdPlacementConditions& conditions) {
    conditions.DeserializeConfig(dict);
}

void AdPlacementManager::DeserializePlacements(const JSONObject& dict, Placements& placements) {
    placements.clear();
    for (const auto& [key, value] : dict) {
        // A placement's configuration is a nested object, unlike a condition's, which is JSON
        // text. An entry of another kind is skipped.
        if (const auto* config = value.As<JSONObject>()) placements[key] = std::make_unique<AdPlacement>(*config);
    }
}

JSONObject AdPlacementManager::SerializeSaveData() const {
    JSONObject placements;
    for (const auto& [key, placement] : _Placements) placements.Add(key, placement->SerializeSaveData());

    JSONObject dict;
    DictionaryHelper::AddDictionary(dict, GlobalConditionsKey, _GlobalConditions.SerializeSaveData());
    DictionaryHelper::AddDictionary(dict, PlacementsKey, placements);
    return dict;
}

void AdPlacementManager::DeserializeSaveData(const JSONObject& dict) const {
    _GlobalConditions.DeserializeSaveData(ReadSection(dict, GlobalConditionsKey));
    const JSONObject placements = ReadSection(dict, PlacementsKey);
    // Goes by the loaded placements, so saved data under a key that the configuration no longer
    // has is ignored.
    for (const auto& [key, placement] : _Placements) placement->DeserializeSaveData(ReadSection(placements, key));
}

AdPlacement* AdPlacementManager::FindPlacement(std::string_view key) const {
    const auto* placement = _Placements.Find(key);
    return placement ? placement->get() : nullptr;
}

AdPlacement* AdPlacementManager::GetPlacement(std::string_view key) const {
    AdPlacement* placement = FindPlacement(key);
    if (!placement) PelmorAssert::Code(CompositeFormat("Placement {0} not found", key));
    return placement;
}

// Meant to run once for each loaded placement, as a second run would add the handlers again. A new
// event in AdPlacementEvents needs a line here to reach the manager's listeners.
void AdPlacementManager::RelayEventsOf(AdPlacement& placement) {
    Relay(placement.OnAdPlacementClickedEvent, OnAdPlacementClickedEvent);
    Relay(placement.OnAdPlacementOpenedEvent, OnAdPlacementOpenedEvent);
    Relay(placement.OnAdPlacementFailedEvent, OnAdPlacementFailedEvent);
    Relay(placement.OnAdPlacementReceivedEvent, OnAdPlacementReceivedEvent);
    Relay(placement.OnAdPlacementFailedToReceiveEvent, OnAdPlacementFailedToReceiveEvent);
    Relay(placement.OnAdPlacementWillLeaveApplicationEvent, OnAdPlacementWillLeaveApplicationEvent);
    Relay(placement.OnAdPlacementDismissedEvent, OnAdPlacementDismissedEvent);
    Relay(placement.OnAdPlacementFinishedEvent, OnAdPlacementFinishedEvent);
}

}  // namespace Pelmor::Ad
