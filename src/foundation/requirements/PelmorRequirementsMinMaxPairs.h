#pragma once

#include <limits>

#include "foundation/json/IParsableJSONListElement.h"

namespace Pelmor::Utilities {

/// Bounds on a whole number, for a game's own rules. A bound that equals the disable value is off.
class PelmorRequirementsMinMaxIntPair : public IParsableJSONListElement {
public:
    PelmorRequirementsMinMaxIntPair() = default;
    explicit PelmorRequirementsMinMaxIntPair(int disableValue) : DisableValue(disableValue) {}
    PelmorRequirementsMinMaxIntPair(int min, int max, int disableValue)
        : DisableValue(disableValue), Min(min), Max(max) {}

    /// False, with nothing changed, when the disable value is missing.
    bool FromDict(const JSONObject& dict) override;
    /// Empty unless enabled.
    std::optional<JSONObject> ToDict() const override;

    void Clear() { Min = Max = DisableValue; }
    /// Both bounds are on. One alone still counts in IsValid.
    bool IsEnabled() const { return Min != DisableValue && Max != DisableValue; }
    bool IsValid(int value) const {
        return (Min == DisableValue || value >= Min) && (Max == DisableValue || value <= Max);
    }

    int DisableValue = -1;
    int Min = DisableValue;
    int Max = DisableValue;
};

/// The same for a float, with every comparison allowed a tolerance.
class PelmorRequirementsMinMaxFloatPair : public IParsableJSONListElement {
public:
    static constexpr float DefaultTolerance = 1e-5f;
    static constexpr float DefaultDisableValue = std::numeric_limits<float>::lowest();

    struct Bounds {
        float Min = 0;
        float Max = 0;
    };

    PelmorRequirementsMinMaxFloatPair() = default;
    explicit PelmorRequirementsMinMaxFloatPair(float disableValue, float tolerance = DefaultTolerance)
        : DisableValue(disableValue), Tolerance(tolerance) {}
    explicit PelmorRequirementsMinMaxFloatPair(Bounds bounds, float disableValue = DefaultDisableValue,
                                               float tolerance = DefaultTolerance)
        : DisableValue(disableValue), Tolerance(tolerance), Min(bounds.Min), Max(bounds.Max) {}

    bool FromDict(const JSONObject& dict) override;
    std::optional<JSONObject> ToDict() const override;

    void Clear() { Min = Max = DisableValue; }
    /// At least one bound is on.
    bool IsEnabled() const { return !IsOff(Min) || !IsOff(Max); }
    bool IsValid(float value) const;
    bool IsNearlyEqual(float a, float b) const;

    float DisableValue = DefaultDisableValue;
    float Tolerance = DefaultTolerance;
    float Min = DisableValue;
    float Max = DisableValue;

private:
    bool IsOff(float bound) const { return IsNearlyEqual(bound, DisableValue); }
};

}  // namespace Pelmor::Utilities
