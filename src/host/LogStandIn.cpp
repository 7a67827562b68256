#include "host/LogStandIn.h"

#include "engine/core/Console.h"
#include "engine/java/JavaRuntime.h"

void InstallLogClass(JavaRuntime& java) {
    JavaObject& log = java.DefineClass("com.pelmor.pelmorutilities.PelmorAndroidLog");
    log.Define("Log", [](const std::string& line) { Console::Info(line); });
    log.Define("Warn", [](const std::string& line) { Console::Warning(line); });
    log.Define("Error", [](const std::string& line) { Console::Error(line); });
    // A tag tells applications apart in a log that they share; standard error is ours alone.
    log.Define("SetTag", [](const std::string&) {});
}
