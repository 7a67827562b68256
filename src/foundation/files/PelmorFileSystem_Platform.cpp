/*
 * Routes the file provider path and the questions for data folders to one platform object. The
 * free functions reach it through Instance, which makes a PelmorFileSystem_Android on first use.
 * That object calls a Java class, and when it has no such class, its folder queries fall back to
 * the base, which answers the persistent data folder from the device's facts.
 */
#include "foundation/files/PelmorFileSystem_Platform.h"

#include <optional>

#include "engine/core/RunLocal.h"
#include "engine/device/Device.h"
#include "foundation/bridge/PelmorAndroidUtilities.h"
#include "foundation/files/PelmorFileSystem.h"

namespace {
// Empty until Instance is first called, because making the object already looks up the Java class.
RunLocal<std::optional<PelmorFileSystem_Android>> RunningInstance;
}

namespace PelmorFileSystem {

std::string Platform::GetInternalPersistantDataPath_Internal() { return Device::Current().Facts.PersistentDataFolder; }

std::string Platform::GetExternalPersistantDataPath_Internal() { return Device::Current().Facts.PersistentDataFolder; }

Platform& Instance() {
    if (!*RunningInstance) RunningInstance->emplace();
    // The first star gives the optional, the second the object in it, which the lines above have
    // made sure of.
    return **RunningInstance;
}

void SetFileProviderPath(std::string_view path) { Instance().SetFileProviderPath_Internal(path); }

std::string GetInternalPersistantDataPath() { return Instance().GetInternalPersistantDataPath_Internal(); }

std::string GetExternalPersistantDataPath() { return Instance().GetExternalPersistantDataPath_Internal(); }

}  // namespace PelmorFileSystem

PelmorFileSystem_Android::PelmorFileSystem_Android()
    : _Class(PelmorAndroidUtilities::GetAndroidJavaClass("com.pelmor.pelmorutilities.PelmorFileSystem")) {}

void PelmorFileSystem_Android::SetFileProviderPath_Internal(std::string_view path) {
    // Without the class the path is dropped silently, as in the base.
    if (_Class) _Class->Call("SetFileProviderName", std::string(path));
}

std::string PelmorFileSystem_Android::GetInternalPersistantDataPath_Internal() {
    if (!_Class) return Platform::GetInternalPersistantDataPath_Internal();
    return _Class->Call<std::string>("GetInternalPersistantDataPath");
}

std::string PelmorFileSystem_Android::GetExternalPersistantDataPath_Internal() {
    if (!_Class) return Platform::GetExternalPersistantDataPath_Internal();
    return _Class->Call<std::string>("GetExternalPersistantDataPath");
}
