#include "engine/core/Console.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/device/Device.h"

void Console::Write(Severity severity, std::string_view text) {
    if (Engine::IsRunning()) {
        Device::Current().Log.Write(severity, text);
    } else {
        fmt::print(stderr, "{}\n", text);
    }
}

void Console::ReportException(std::string_view place) {
    try {
        throw;
    } catch (const std::exception& exception) {
        Error(fmt::format("Unhandled exception in {}: {}", place, exception.what()));
    } catch (...) {
        Error(fmt::format("Unhandled exception in {}: of an unknown kind", place));
    }
}
