#pragma once

#include <optional>
#include <string_view>

#include "foundation/json/JSONValue.h"

namespace PelmorPlistHelper {

/// This platform has no property lists: it logs an error and gives none.
std::optional<JSONObject> LoadPlistToDictionary(std::string_view pathToPlist);

}  // namespace PelmorPlistHelper
