#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ads/placements/AdPlacementCondition.h"

namespace Pelmor::Ad {

/// Conditions by name, in the order of their configuration: those of one placement, or the global ones.
class AdPlacementConditions : public OrderedMap<std::string, std::unique_ptr<AdPlacementCondition>> {
public:
    /// None for an unknown name.
    AdPlacementCondition* Get(std::string_view name) const;
    /// Asks them in order; those after the first that refuses are not asked.
    bool AreAllValid() const;
    /// False for an unknown name. Text that is no JSON object changes nothing.
    bool Override(std::string_view name, std::string_view json) const;

    /// Each condition's configuration stands under its name as JSON text.
    JSONObject SerializeConfig() const;
    void DeserializeConfig(const JSONObject& dict);
    JSONObject SerializeSaveData() const;
    void DeserializeSaveData(const JSONObject& dict) const;
};

}  // namespace Pelmor::Ad
