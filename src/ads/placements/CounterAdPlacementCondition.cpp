/*
 * Spaces out ad requests by counting them. IsValid_Internal keeps the running count in the save
 * data and starts it again from the configured ResetValue, and both sets of values can be turned
 * into JSON and back, so a count can outlast the object.
 */
#include "ads/placements/CounterAdPlacementCondition.h"

#include "ads/AdJSON.h"

namespace Pelmor::Ad {

bool CounterAdPlacementCondition::CounterConfigValues::FromDict(const JSONObject& dict) {
    ResetValue = DictionaryHelper::ReadInt(dict, _ResetValueKey);
    return ConfigValues::FromDict(dict);
}

std::optional<JSONObject> CounterAdPlacementCondition::CounterConfigValues::ToDict() const {
    std::optional<JSONObject> dict = ConfigValues::ToDict();
    dict->Add(_ResetValueKey, ResetValue);
    return dict;
}

bool CounterAdPlacementCondition::CounterSaveDataValues::FromDict(const JSONObject& dict) {
    Counter = DictionaryHelper::ReadInt(dict, _CounterKey);
    return true;
}

std::optional<JSONObject> CounterAdPlacementCondition::CounterSaveDataValues::ToDict() const {
    JSONObject dict;
    DictionaryHelper::AddInt(dict, _CounterKey, Counter);
    return dict;
}

CounterAdPlacementCondition::CounterAdPlacementCondition(std::string name, int reset) {
    CounterConfig.Name = std::move(name);
    CounterConfig.ResetValue = reset;
    _SaveData.IsActive = true;
}

// With ResetValue 2, successive calls answer true, false, false, true, while Counter goes from 0
// to 2, 1, 0 and 2 again. Asking has an effect, so an extra call uses up a turn.
bool CounterAdPlacementCondition::IsValid_Internal() {
    if (_SaveData.Counter == 0) {
        _SaveData.Counter = CounterConfig.ResetValue;
        return true;
    }
    // A negative counter refuses for good; counting it down could only overflow.
    if (_SaveData.Counter > 0) --_SaveData.Counter;
    return false;
}

}  // namespace Pelmor::Ad
