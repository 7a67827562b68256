#pragma once

#include <string_view>

enum class Severity { Info, Warning, Error };

/// The engine's console log. Lines go to the device's log, or to standard error when no engine is running.
namespace Console {

void Write(Severity severity, std::string_view text);

inline void Info(std::string_view text) { Write(Severity::Info, text); }
inline void Warning(std::string_view text) { Write(Severity::Warning, text); }
inline void Error(std::string_view text) { Write(Severity::Error, text); }

/// Writes "Unhandled exception in <place>: <what>" for the exception being handled.
void ReportException(std::string_view place);

/// Runs the action, and logs whatever it throws instead of passing it on.
void Guard(std::string_view place, const auto& action) {
    try {
        action();
    } catch (...) {
        ReportException(place);
    }
}

}  // namespace Console
