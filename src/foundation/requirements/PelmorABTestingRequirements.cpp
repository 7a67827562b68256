/*
 * Reads, writes and applies a map from a test's number to the groups it allows. Reading replaces
 * the whole map, and the check then walks the user's tests and looks each one up in it.
 */
#include "foundation/requirements/PelmorABTestingRequirements.h"

#include <algorithm>

#include "foundation/json/DictionaryHelper.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/NumberText.h"

namespace Pelmor::Utilities {
namespace {
constexpr std::string_view _TestGroupsKey = "V";
}

bool PelmorABTestingRequirements::FromDict(const JSONObject& dict) {
    _TestsGroups.clear();
    const JSONObject* tests = JSONTools::ReadDictionary(dict, _TestGroupsKey);
    if (!tests) return true;
    for (const auto& entry : *tests) {
        std::vector<int> groups;
        // The groups are read before the key is judged, so a value that is no list throws even
        // under a key that is no number.
        DictionaryHelper::ReadIntList(*tests, entry.first, groups);
        const std::optional<int> test = ParseNumber<int>(entry.first);
        // Skipped entries leave no trace: if all of them are skipped, the rule is default and
        // passes everyone.
        if (groups.empty() || !test) continue;
        if (!_TestsGroups.TryAdd(*test, groups)) throw JSONError(CompositeFormat("A/B test {0} is named twice", *test));
    }
    return true;
}

std::optional<JSONObject> PelmorABTestingRequirements::ToDict() const {
    JSONObject tests;
    for (const auto& [test, groups] : _TestsGroups) DictionaryHelper::AddIntList(tests, std::to_string(test), groups);
    JSONObject dict;
    DictionaryHelper::AddDictionary(dict, _TestGroupsKey, tests);
    return dict;
}

bool PelmorABTestingRequirements::IsValid(const ABTestGroups& userGroups) const {
    for (const auto& [test, group] : userGroups) {
        const std::vector<int>* allowed = _TestsGroups.Find(test);
        // With groups 1 and 2 allowed in test 7, a user in group 3 of it fails here, but may still
        // pass through another test.
        if (allowed && std::find(allowed->begin(), allowed->end(), group) != allowed->end()) return true;
    }
    return IsDefault();
}

}  // namespace Pelmor::Utilities
