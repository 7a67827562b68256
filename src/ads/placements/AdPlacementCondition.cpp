/*
 * Reads and writes what conditions of every kind have in common: a name and kind in the
 * configuration, and an active flag in the save data.
 */
#include "ads/placements/AdPlacementCondition.h"

#include "ads/AdJSON.h"

namespace Pelmor::Ad {

bool AdPlacementCondition::ConfigValues::FromDict(const JSONObject& dict) {
    Name = DictionaryHelper::ReadString(dict, _NameKey);
    return true;
}

std::optional<JSONObject> AdPlacementCondition::ConfigValues::ToDict() const {
    JSONObject dict;
    dict.Add(_NameKey, Name);
    // Written by name, not by number; the factory needs this key to choose the class when loading.
    dict.Add(TypeKey, NameOf(ConditionType()));
    return dict;
}

bool AdPlacementCondition::SaveDataValues::FromDict(const JSONObject& dict) {
    IsActive = DictionaryHelper::ReadBool(dict, _IsActiveKey);
    return true;
}

std::optional<JSONObject> AdPlacementCondition::SaveDataValues::ToDict() const {
    JSONObject dict;
    DictionaryHelper::AddBool(dict, _IsActiveKey, IsActive);
    return dict;
}

}  // namespace Pelmor::Ad
