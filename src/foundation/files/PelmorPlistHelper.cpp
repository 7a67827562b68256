/*
 * Answers a request for a property list with a logged error and no value, without looking at the
 * path.
 */
#include "foundation/files/PelmorPlistHelper.h"

#include "foundation/log/PelmorLog.h"

std::optional<JSONObject> PelmorPlistHelper::LoadPlistToDictionary(std::string_view) {
    PelmorLog::Error("PlistHelper", "LoadPlistToDictionary_Internal: Platform not supported!");
    return std::nullopt;
}
