/*
 * Declares a condition that holds ads back by number of requests, not by time. The settings are
 * public and the running count is private; Config and BaseSaveData hand both out as base class
 * references, so they can be read and written without knowledge of this class.
 */
#pragma once

#include "ads/placements/AdPlacementCondition.h"

namespace Pelmor::Ad {

/// Lets one request through, refuses the next `ResetValue`, and so on.
class CounterAdPlacementCondition : public AdPlacementCondition {
public:
    struct CounterConfigValues : ConfigValues {
        static constexpr std::string_view _ResetValueKey = "RV";

        AdPlacementConditionType ConditionType() const override { return AdPlacementConditionType::Counter; }
        bool FromDict(const JSONObject& dict) override;
        std::optional<JSONObject> ToDict() const override;

        int ResetValue = 0;
    };

    struct CounterSaveDataValues : SaveDataValues {
        static constexpr std::string_view _CounterKey = "LT";

        bool FromDict(const JSONObject& dict) override;
        std::optional<JSONObject> ToDict() const override;

        // Refusals still due. It starts at 0, so a new condition lets its first request through.
        int Counter = 0;
    };

    explicit CounterAdPlacementCondition(std::string name = "", int reset = 0);

    ConfigValues& Config() override { return CounterConfig; }
    SaveDataValues& BaseSaveData() override { return _SaveData; }

    CounterConfigValues CounterConfig;

private:
    bool IsValid_Internal() override;

    CounterSaveDataValues _SaveData;
};

}  // namespace Pelmor::Ad
