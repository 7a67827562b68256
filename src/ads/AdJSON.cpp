/*
 * Reads JSON leniently for the ad records: a failed lookup or conversion gives an empty result, or
 * leaves the caller's field with the value it had.
 */
#include "ads/AdJSON.h"

namespace Pelmor::Ad {

std::optional<JSONObject> ParseObject(std::string_view json) {
    const JSONValue value = Utilities::ReadJSONOrNull(json);
    const JSONObject* object = value.As<JSONObject>();
    return object ? std::optional(*object) : std::nullopt;
}

JSONObject ReadSection(const JSONObject& dict, std::string_view key) {
    const JSONObject* section = Utilities::JSONTools::ReadDictionary(dict, key);
    return section ? *section : JSONObject();
}

void ReadIfPresent(const JSONObject& dict, std::string_view key, bool& field) {
    // The field's present value is passed along as the fallback for a mistyped one.
    if (const JSONValue* value = dict.Find(key)) field = Utilities::JSONTools::ReadBool(*value, field);
}

void ReadIfPresent(const JSONObject& dict, std::string_view key, int& field) {
    const JSONValue* value = dict.Find(key);
    // As gives a pointer, so false is turned away as well as true, and a flag is not taken for a
    // number.
    if (!value || value->IsNull() || value->As<bool>()) return;
    if (const std::optional<JSONValue> number = value->TryConvertTo(JSONValue::Kind::Int32)) field = *number->As<int>();
}

}  // namespace Pelmor::Ad
