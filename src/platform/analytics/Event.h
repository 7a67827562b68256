#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Pelmor::Analytics {

enum class ParamStyle { StringString = 0, StringObject = 1, JSONString = 2 };

/// Keys and their values, in step.
template <class Value>
struct ParameterArrays {
    std::span<const std::string> Keys;
    std::span<const Value> Values;
};

/// Text attributes and integer metrics, in the order in which they were added.
class Parameters {
public:
    int ParamCount() const { return static_cast<int>(_AttributeKeys.size() + _MetricKeys.size()); }
    ParameterArrays<std::string> AttribToArray() const;
    ParameterArrays<int> MetricToArray() const;

protected:
    std::vector<std::string> _AttributeKeys;
    std::vector<std::string> _AttributeValues;
    std::vector<std::string> _MetricKeys;
    std::vector<int> _MetricValues;
};

/// Something that happened, for the analytics service. Parameters beyond the limits are ignored.
class Event : public Parameters {
public:
    static constexpr size_t MaxAttrib = 10;
    static constexpr size_t MaxMetric = 10;
    static constexpr size_t MaxAttribLength = 100;

    Event() = default;
    explicit Event(std::string_view name) : Name(name) {}

    void AddAttribute(std::string_view key, std::optional<std::string_view> value);
    void AddMetric(std::string_view key, int value);
    /// These replace the value of the first parameter with the key, or else add one.
    void UpdateAttribute(std::string_view key, std::optional<std::string_view> value);
    void UpdateMetric(std::string_view key, int value);
    /// The name stays.
    void Reset();

    /// A value that is too long ends in "..."; a missing one is an assertion and the empty text.
    static std::string GetValidAttributeValue(std::string_view key, std::optional<std::string_view> value);

    std::string Name;
};

/// What is known about the user, with no limit of its own.
class UserAttributes : public Parameters {
public:
    static constexpr std::string_view AttributeEvent = "Attributes";
    static constexpr std::string_view MetricEvent = "Metrics";

    using Parameters::_AttributeKeys;
    using Parameters::_AttributeValues;
    using Parameters::_MetricKeys;
    using Parameters::_MetricValues;
    bool LogUserAttributes = false;
};

}  // namespace Pelmor::Analytics
