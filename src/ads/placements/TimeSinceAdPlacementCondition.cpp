/*
 * Holds ads back until enough time has passed since a trigger. Trigger_Internal stamps the save
 * data with the current time, and IsValid_Internal compares that stamp with the configured wait.
 * One kind is triggered by a direct call, the other by the placement manager's dismissal event,
 * which it listens to from construction to destruction.
 */
#include "ads/placements/TimeSinceAdPlacementCondition.h"

#include "ads/AdJSON.h"
#include "ads/Listening.h"
#include "ads/placements/AdPlacementManager.h"
#include "foundation/json/DictionaryHelper_Dates.h"

namespace Pelmor::Ad {

bool TimeSinceAdPlacementCondition::TimeSinceConfigValues::FromDict(const JSONObject& dict) {
    SecondsTillReady = DictionaryHelper::ReadInt(dict, _SecondsTillReadyConfigKey);
    return ConfigValues::FromDict(dict);
}

std::optional<JSONObject> TimeSinceAdPlacementCondition::TimeSinceConfigValues::ToDict() const {
    std::optional<JSONObject> dict = ConfigValues::ToDict();
    dict->Add(_SecondsTillReadyConfigKey, SecondsTillReady);
    return dict;
}

bool TimeSinceAdPlacementCondition::TimeSinceSaveDataValues::FromDict(const JSONObject& dict) {
    DictionaryHelper::ReadDateTime(dict, _LastTriggerKey, LastTriggerTime);
    return true;
}

std::optional<JSONObject> TimeSinceAdPlacementCondition::TimeSinceSaveDataValues::ToDict() const {
    JSONObject dict;
    DictionaryHelper::AddDateTime(_LastTriggerKey, LastTriggerTime, dict);
    return dict;
}

void TimeSinceAdPlacementCondition::Trigger_Internal() {
    _SaveData.IsActive = true;
    _SaveData.LastTriggerTime = DateTime::Now();
}

bool TimeSinceAdPlacementCondition::IsValid_Internal() {
    const TimeSpan waited = DateTime::Now() - _SaveData.LastTriggerTime;
    // The limit itself passes: with 30 seconds, a wait of 29.9 is refused and one of 30.0 is let
    // through.
    if (waited < TimeSpan::FromSeconds(TimeSinceConfig().SecondsTillReady)) return false;
    // LastTriggerTime stays as it is, so later calls also answer true until the next trigger.
    _SaveData.IsActive = false;
    return true;
}

GeneralTimeSinceAdPlacementCondition::GeneralTimeSinceAdPlacementCondition(std::string name, int seconds) {
    _Config.Name = std::move(name);
    _Config.SecondsTillReady = seconds;
}

TimeSinceLastAdAdPlacementCondition::TimeSinceLastAdAdPlacementCondition(std::string name, int seconds)
    : _Placements(&AdPlacementManager::Instance()) {
    _Config.Name = std::move(name);
    _Config.SecondsTillReady = seconds;
    ListenToPlacements(true);
}

TimeSinceLastAdAdPlacementCondition::~TimeSinceLastAdAdPlacementCondition() {
    // The event was given this object's address, so the listener has to go before the object does.
    if (_Placements) ListenToPlacements(false);
}

void TimeSinceLastAdAdPlacementCondition::ListenToPlacements(bool listens) {
    SetListening(listens, _Placements->OnAdPlacementDismissedEvent,
                 {this, &TimeSinceLastAdAdPlacementCondition::OnAdDismissed});
}

}  // namespace Pelmor::Ad
