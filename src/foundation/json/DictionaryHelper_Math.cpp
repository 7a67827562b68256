/*
 * Stores vectors and rotations as lists of floats and colours as texts, and reads them back. Each
 * read first produces an optional value, and OrDefault then turns it into the result and the
 * `success` flag. A value of the wrong form therefore ends in the default, while a colour
 * component that is not a number throws from ParseComponent.
 */
#include "foundation/json/DictionaryHelper_Math.h"

#include "foundation/text/Split.h"

namespace Pelmor::Utilities::DictionaryHelper {
namespace {

template <class Value>
Value OrDefault(const std::optional<Value>& value, Value defaultValue, bool* success) {
    if (success) *success = value.has_value();
    return value.value_or(defaultValue);
}

/// Vectors and rotations both index their components in the order x, y, z, w.
template <class Value>
std::optional<Value> ReadComponents(const JSONObject& dict, std::string_view key) {
    const JSONList* list = JSONTools::ReadJSONList(dict, key);
    // The length must match exactly: a rotation's four numbers read as a Vector3 give the default,
    // not the first three. It also ensures that the loop fills every component.
    if (!list || std::ssize(*list) != Value::length()) return std::nullopt;
    Value value;
    for (int i = 0; i < Value::length(); ++i) value[i] = JSONTools::ReadFloat((*list)[i]);
    return value;
}

float ParseComponent(std::string_view text) {
    return *JSONValue(text).ConvertedTo(JSONValue::Kind::Single).As<float>();
}

std::optional<Color> ParseColor(std::string_view text) {
    const size_t opening = text.find('(');
    const size_t start = opening == std::string_view::npos ? 0 : opening + 1;
    const size_t end = text.find(')');
    // The opening parenthesis may be missing, the closing one may not. For ")(" the end is 0 and
    // the start 2, and the unsigned difference below would wrap round.
    if (end == std::string_view::npos || end < start) return std::nullopt;
    const std::vector<std::string_view> parts = Split(text.substr(start, end - start), ",");
    if (parts.size() < 3) return std::nullopt;
    // Three parts mean an opaque colour; parts after the fourth are ignored.
    const float alpha = parts.size() > 3 ? ParseComponent(parts[3]) : 1;
    return Color{ParseComponent(parts[0]), ParseComponent(parts[1]), ParseComponent(parts[2]), alpha};
}

}  // namespace

void AddVector3(JSONObject& dict, std::string_view key, Vector3 value) {
    dict[key] = JSONList{value.x, value.y, value.z};
}

void AddQuaternion(JSONObject& dict, std::string_view key, Quaternion value) {
    dict[key] = JSONList{value.x, value.y, value.z, value.w};
}

Vector3 ReadVector3(const JSONObject& dict, std::string_view key, Vector3 defaultValue, bool* success) {
    return OrDefault(ReadComponents<Vector3>(dict, key), defaultValue, success);
}

Quaternion ReadQuaternion(const JSONObject& dict, std::string_view key, Quaternion defaultValue, bool* success) {
    return OrDefault(ReadComponents<Quaternion>(dict, key), defaultValue, success);
}

Color ReadColor(const JSONObject& dict, std::string_view key, bool* success) {
    return OrDefault(ParseColor(ReadString(dict, key)), Color::Black(), success);
}

void WriteColorAsHexString(JSONObject& dict, std::string_view key, Color value) {
    constexpr size_t LengthWithoutAlpha = 7;
    // Seven characters are the "#" and six digits, so the cut drops the two alpha digits. Only an
    // alpha of exactly 1 is cut.
    dict[key] = value.ToHtml().substr(0, value.A == 1 ? LengthWithoutAlpha : std::string::npos);
}

Color ReadColorFromHexString(const JSONObject& dict, std::string_view key, Color defaultColor, bool* success) {
    return OrDefault(Color::FromHtml(ReadString(dict, key)), defaultColor, success);
}

}  // namespace Pelmor::Utilities::DictionaryHelper
