#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/collections/OrderedMap.h"

/// The text in which lists and pairs travel to and from the Java side: fields joined by a separator.
namespace PelmorPluginMessageHelper {

using Fields = std::vector<std::string>;

inline constexpr std::string_view PelmorEventTokenSeparator = "<!--!>";
inline constexpr std::string_view LogChannel = "PluginCore";

/// Empty fields are kept, so every message has at least one; only no message has none.
Fields SplitEventMessage(std::optional<std::string_view> message);
inline Fields StringToArray(std::optional<std::string_view> text) { return SplitEventMessage(text); }
inline Fields StringToList(std::optional<std::string_view> text) { return SplitEventMessage(text); }
/// Empty for an odd number of fields. A repeated key takes its last value.
StringMap StringToDictionary(std::optional<std::string_view> text);

/// Empty elements at the start leave no trace.
std::string ListToString(const Fields& list);
std::string ArrayToString(const std::optional<Fields>& array);
std::string DictionaryToString(const StringMap& dictionary);

}  // namespace PelmorPluginMessageHelper
