/*
 * Reads, writes and tests ranges whose ends can be switched off by a special value stored with
 * them. Integer and float pairs share the code for their bounds, and the float pair adds a
 * tolerance.
 */
#include "foundation/requirements/PelmorRequirementsMinMaxPairs.h"

#include <cmath>

#include "foundation/json/DictionaryHelper.h"

namespace Pelmor::Utilities {
namespace {

using namespace DictionaryHelper;

constexpr std::string_view MinKey = "Mn";
constexpr std::string_view MaxKey = "Mx";
constexpr std::string_view DisableValueKey = "DV";
constexpr std::string_view ToleranceKey = "TV";

bool ReadBounds(const JSONObject& dict, auto& pair, auto readNumber) {
    // Without the disable value nothing is read, and the pair keeps what it held; a caller that
    // reuses a pair has to clear it first.
    if (!dict.contains(DisableValueKey)) return false;
    // Read first, as it stands in for a missing bound: a disable value of -1 and a minimum of 5
    // give a maximum of -1.
    pair.DisableValue = readNumber(dict, DisableValueKey, {}, nullptr);
    pair.Min = readNumber(dict, MinKey, pair.DisableValue, nullptr);
    pair.Max = readNumber(dict, MaxKey, pair.DisableValue, nullptr);
    return true;
}

JSONObject WriteBounds(const auto& pair) {
    JSONObject dict;
    if (!pair.IsEnabled()) return dict;
    AddScalar(dict, MinKey, pair.Min, pair.DisableValue, false);
    AddScalar(dict, MaxKey, pair.Max, pair.DisableValue, false);
    // Written for every enabled pair, because reading refuses a record without it.
    dict.Add(DisableValueKey, pair.DisableValue);
    return dict;
}

}  // namespace

bool PelmorRequirementsMinMaxIntPair::FromDict(const JSONObject& dict) { return ReadBounds(dict, *this, ReadInt); }

std::optional<JSONObject> PelmorRequirementsMinMaxIntPair::ToDict() const { return WriteBounds(*this); }

bool PelmorRequirementsMinMaxFloatPair::FromDict(const JSONObject& dict) {
    if (!ReadBounds(dict, *this, ReadFloat)) return false;
    Tolerance = ReadFloat(dict, ToleranceKey, DefaultTolerance);
    return true;
}

std::optional<JSONObject> PelmorRequirementsMinMaxFloatPair::ToDict() const {
    JSONObject dict = WriteBounds(*this);
    if (IsEnabled()) dict.Add(ToleranceKey, Tolerance);
    return dict;
}

bool PelmorRequirementsMinMaxFloatPair::IsValid(float value) const {
    // The tolerance widens both ends: with a maximum of 10 and a tolerance of 0.5, 10.25 passes
    // and 10.75 does not.
    return (IsOff(Min) || Min <= value + Tolerance) && (IsOff(Max) || Max >= value - Tolerance);
}

bool PelmorRequirementsMinMaxFloatPair::IsNearlyEqual(float a, float b) const { return std::abs(a - b) <= Tolerance; }

}  // namespace Pelmor::Utilities
