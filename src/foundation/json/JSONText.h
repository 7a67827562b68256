#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/JSONValue.h"

namespace Pelmor::Utilities {

inline constexpr int MaxJSONDepth = 512;

/// The first value of the text; what follows it is ignored. The reader is lenient: commas may be missing or spare, and
/// a list or object with a fault in it comes out as null. It throws JSONError for text that is empty, ends inside a
/// list or object, or is nested deeper than MaxJSONDepth.
JSONValue ReadJSON(std::string_view text);
/// Null where ReadJSON would throw.
JSONValue ReadJSONOrNull(std::string_view text);

/// Plain ASCII, compact or indented. A float always reads back as a float; one that is not finite is written as null.
std::string WriteJSON(const JSONValue& value, bool format = false);

inline namespace TarvoQNExtensions {

std::string toJson(const JSONObject& object, bool format = false);
std::string toJson(const JSONList& list, bool format = false);

/// None when the text reads as null. Throws JSONError as ReadJSON does, and for a value of another kind.
std::optional<JSONObject> dictionaryFromJson(std::string_view json);
std::optional<JSONList> listFromJson(std::string_view json);

}  // namespace TarvoQNExtensions
}  // namespace Pelmor::Utilities
