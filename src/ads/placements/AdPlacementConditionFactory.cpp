/*
 * Turns a stored configuration into a condition object in steps: text is parsed to an object, its
 * kind selects the class, and the new condition then reads its own settings from the same object.
 */
#include "ads/placements/AdPlacementConditionFactory.h"

#include "ads/AdJSON.h"
#include "ads/placements/CounterAdPlacementCondition.h"
#include "ads/placements/TimeSinceAdPlacementCondition.h"
#include "foundation/log/PelmorAssert.h"
#include "foundation/text/CompositeFormat.h"

namespace Pelmor::Ad::AdPlacementConditionFactory {

std::unique_ptr<AdPlacementCondition> Create(std::string_view json) {
    const std::optional<JSONObject> config = ParseObject(json);
    return config ? Create(*config) : nullptr;
}

std::unique_ptr<AdPlacementCondition> Create(const JSONObject& config) {
    constexpr std::string_view typeKey = AdPlacementCondition::ConfigValues::TypeKey;
    if (!config.contains(typeKey)) {
        PelmorAssert::Resource("AdPlacementCondition config data has no type key");
        return nullptr;
    }
    // The object has to exist before its settings can be read, because Config() is virtual and
    // each class supplies its own values. TimeSince is the fallback kind.
    auto condition = Create(ReadName(config, typeKey, AdPlacementConditionType::TimeSince));
    condition->DeserializeConfig(config);
    return condition;
}

std::unique_ptr<AdPlacementCondition> Create(AdPlacementConditionType type) {
    switch (type) {
        case AdPlacementConditionType::TimeSince: return std::make_unique<GeneralTimeSinceAdPlacementCondition>();
        case AdPlacementConditionType::TimeSinceLastAd: return std::make_unique<TimeSinceLastAdAdPlacementCondition>();
        case AdPlacementConditionType::Counter: return std::make_unique<CounterAdPlacementCondition>();
    }
    // Reached only by a value outside the three enumerators, such as a cast 3. A new kind needs
    // its own case above.
    PelmorAssert::Code(CompositeFormat("Unknown AdPlacementConditionType {0}", type));
    return nullptr;
}

}  // namespace Pelmor::Ad::AdPlacementConditionFactory
