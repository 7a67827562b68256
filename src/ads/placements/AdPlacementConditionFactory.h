#pragma once

#include <memory>
#include <string_view>

#include "ads/placements/AdPlacementCondition.h"

/// Makes conditions of the kind that their configuration names.
namespace Pelmor::Ad::AdPlacementConditionFactory {

/// None for text that is no JSON object, and for a configuration without a kind.
std::unique_ptr<AdPlacementCondition> Create(std::string_view json);
std::unique_ptr<AdPlacementCondition> Create(const JSONObject& config);
std::unique_ptr<AdPlacementCondition> Create(AdPlacementConditionType type);

}  // namespace Pelmor::Ad::AdPlacementConditionFactory
