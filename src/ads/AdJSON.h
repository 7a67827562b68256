#pragma once

#include <optional>
#include <string_view>

#include "foundation/json/DictionaryHelper.h"

// Reads for the ad configuration, which comes from outside and must not stop the start-up whatever it holds.
namespace Pelmor::Ad {

namespace DictionaryHelper = Utilities::DictionaryHelper;

/// None for text that is no JSON object.
std::optional<JSONObject> ParseObject(std::string_view json);

/// An enumeration's value by its name. Whatever else stands under the key gives the default.
template <NamedEnum Enum>
Enum ReadName(const JSONObject& dict, std::string_view key, Enum defaultValue) {
    const JSONValue* value = dict.Find(key);
    return value ? EnumFromName<Enum>(value->ToString()).value_or(defaultValue) : defaultValue;
}

/// An empty object when there is none under the key.
JSONObject ReadSection(const JSONObject& dict, std::string_view key);

/// These leave the field alone when the key is missing or mistyped. A number may be a fraction, which is rounded, or
/// text.
void ReadIfPresent(const JSONObject& dict, std::string_view key, bool& field);
void ReadIfPresent(const JSONObject& dict, std::string_view key, int& field);

}  // namespace Pelmor::Ad
