#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "foundation/requirements/IPelmorRequirements.h"

namespace Pelmor::Utilities {

/// The user's group in each test, by the test's identifier.
using ABTestGroups = std::map<int, int>;

/// Targets groups of A/B tests. One allowed group in any one test is enough.
class PelmorABTestingRequirements : public IPelmorRequirements {
public:
    PelmorABTestingRequirements() = default;
    explicit PelmorABTestingRequirements(std::string_view json) { FromJSONString(*this, json); }

    void Clear() override { _TestsGroups.clear(); }
    std::string GetDescription() const override { return "AB Testing Requirements"; }
    /// Throws JSONError when a test is named twice, or its groups are no list.
    bool FromDict(const JSONObject& dict) override;
    std::optional<JSONObject> ToDict() const override;

    bool IsDefault() const { return _TestsGroups.empty(); }
    bool IsValid(const ABTestGroups& userGroups) const;

private:
    OrderedMap<int, std::vector<int>> _TestsGroups;
};

}  // namespace Pelmor::Utilities
