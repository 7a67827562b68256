/*
 * Fills and edits an event's parallel lists of keys and values, and hands them out as paired
 * views. Each value sits at the index of its key, which both the lookups and the views rely on.
 * The views point into the lists, so adding a parameter or resetting the event can leave them
 * dangling.
 */
#include "platform/analytics/Event.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "foundation/log/PelmorAssert.h"
#include "foundation/text/CompositeFormat.h"

namespace Pelmor::Analytics {
namespace {

template <class Value>
ParameterArrays<Value> InStep(const std::vector<std::string>& keys, const std::vector<Value>& values) {
    PelmorAssert::Code(keys.size() == values.size(), "arrays out of sync");
    return {keys, values};
}

template <class Value>
Value* FindValue(const std::vector<std::string>& keys, std::vector<Value>& values, std::string_view key) {
    const auto found = std::find(keys.begin(), keys.end(), key);
    return found == keys.end() ? nullptr : &values[found - keys.begin()];
}

}  // namespace

ParameterArrays<std::string> Parameters::AttribToArray() const { return InStep(_AttributeKeys, _AttributeValues); }

ParameterArrays<int> Parameters::MetricToArray() const { return InStep(_MetricKeys, _MetricValues); }

void Event::AddAttribute(std::string_view key, std::optional<std::string_view> value) {
    // The limit is checked before anything else, so an eleventh attribute is dropped even if its
    // key is already held or its value is missing.
    if (_AttributeKeys.size() >= MaxAttrib) return;
    _AttributeKeys.emplace_back(key);
    _AttributeValues.push_back(GetValidAttributeValue(key, value));
}

void Event::AddMetric(std::string_view key, int value) {
    if (_MetricKeys.size() >= MaxMetric) return;
    _MetricKeys.emplace_back(key);
    _MetricValues.push_back(value);
}

void Event::UpdateAttribute(std::string_view key, std::optional<std::string_view> value) {
    std::string* held = FindValue(_AttributeKeys, _AttributeValues, key);
    // A full event still lets a held key change its value; only a new key meets the limit in
    // AddAttribute.
    if (!held) return AddAttribute(key, value);
    *held = GetValidAttributeValue(key, value);
}

void Event::UpdateMetric(std::string_view key, int value) {
    int* held = FindValue(_MetricKeys, _MetricValues, key);
    if (!held) return AddMetric(key, value);
    *held = value;
}

// Assigning to the base part alone empties the four lists and leaves Name untouched.
void Event::Reset() { static_cast<Parameters&>(*this) = {}; }

std::string Event::GetValidAttributeValue(std::string_view key, std::optional<std::string_view> value) {
    if (!value) {
        PelmorAssert::Code(CompositeFormat(
            "PelmorAnalyticsEvent.GetValidAttributeValue(): Passed in value for key {0} is NULL!", key));
        return {};
    }
    constexpr std::string_view Ellipsis = "...";
    std::string_view rest = *value;
    // Room is kept for the dots: 97 characters are taken first, then up to 3 more. A text of 100
    // characters comes through whole as 97 + 3, while one of 101 still has a rest and becomes 97
    // characters and the dots.
    std::string valid(Utf8::TakeCharacters(rest, MaxAttribLength - Ellipsis.size()));
    const std::string_view ending = Utf8::TakeCharacters(rest, Ellipsis.size());
    return valid.append(rest.empty() ? ending : Ellipsis);
}

}  // namespace Pelmor::Analytics
