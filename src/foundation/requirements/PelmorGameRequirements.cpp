/*
 * Adds to the common rules a hook for clearing a game's own, and helpers that store integer ranges
 * under a key.
 */
#include "foundation/requirements/PelmorGameRequirements.h"

#include "foundation/json/JSONTools.h"

namespace Pelmor::Utilities {

void PelmorGameRequirements::Clear() {
    PelmorRequirements::Clear();
    ClearGameRequirements();
}

void PelmorGameRequirements::WriteMinMaxIntPairToDictionary(JSONObject& dict, std::string_view key,
                                                            const PelmorRequirementsMinMaxIntPair& pair) {
    if (pair.IsEnabled()) dict.Add(key, RecordToValue(pair));
}

bool PelmorGameRequirements::ReadMinMaxIntPairFromDictionary(const JSONObject& dict, std::string_view key,
                                                             PelmorRequirementsMinMaxIntPair& pair) {
    pair.Clear();
    const JSONValue* value = dict.Find(key);
    // The result of this call is not passed on: the answer is true for any object under the key,
    // even one that leaves the pair cleared.
    if (value) pair.FromDict(JSONTools::RequireObject(*value));
    return value != nullptr;
}

}  // namespace Pelmor::Utilities
