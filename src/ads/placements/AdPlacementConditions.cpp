/*
 * Loads, saves, overrides and asks a set of named conditions. The configuration decides which
 * conditions exist; overrides and save data only change those already loaded, so the configuration
 * has to be read first.
 */
#include "ads/placements/AdPlacementConditions.h"

#include <algorithm>

#include "ads/AdJSON.h"
#include "ads/placements/AdPlacementConditionFactory.h"

namespace Pelmor::Ad {

AdPlacementCondition* AdPlacementConditions::Get(std::string_view name) const {
    const auto* condition = Find(name);
    return condition ? condition->get() : nullptr;
}

bool AdPlacementConditions::AreAllValid() const {
    // An empty set passes. Since asking can change a condition, the order matters: if the first of
    // two refuses, the second does not count the request.
    return std::all_of(begin(), end(), [](const value_type& entry) { return entry.second->IsValid(); });
}

bool AdPlacementConditions::Override(std::string_view name, std::string_view json) const {
    AdPlacementCondition* condition = Get(name);
    if (!condition) return false;
    // The condition object stays the same, so its save data survives the override.
    if (const auto config = ParseObject(json)) condition->DeserializeConfig(*config);
    return true;
}

JSONObject AdPlacementConditions::SerializeConfig() const {
    JSONObject dict;
    for (const auto& [name, condition] : *this) dict.Add(name, Utilities::toJson(condition->SerializeConfig()));
    return dict;
}

void AdPlacementConditions::DeserializeConfig(const JSONObject& dict) {
    clear();
    for (const auto& [name, text] : dict) {
        // The map key is the key in dict, not the name inside the text. An entry the factory
        // rejects is left out.
        if (auto condition = AdPlacementConditionFactory::Create(text.ToString())) (*this)[name] = std::move(condition);
    }
}

JSONObject AdPlacementConditions::SerializeSaveData() const {
    JSONObject dict;
    for (const auto& [name, condition] : *this) dict.Add(name, condition->SerializeSaveData());
    return dict;
}

void AdPlacementConditions::DeserializeSaveData(const JSONObject& dict) const {
    for (const auto& [name, condition] : *this) {
        // A condition without a saved entry keeps its present state.
        if (const JSONObject* saved = Utilities::JSONTools::ReadDictionary(dict, name)) {
            condition->DeserializeSaveData(*saved);
        }
    }
}

}  // namespace Pelmor::Ad
