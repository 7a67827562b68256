/*
 * Prints log entries with their length given, since a string_view needs no terminator.
 */
#include "desktop/device/StandardErrorLog.h"

#include <cstdio>

void StandardErrorLog::Write(Severity severity, std::string_view text) {
    if (severity == Severity::Info && !_IsVerbose) return;
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}
