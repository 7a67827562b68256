/*
 * Answers the Java file-system calls with the device's data folder, which is looked up at each
 * call and not when the class is installed.
 */
#include "host/FileSystemStandIn.h"

#include "engine/device/Device.h"
#include "engine/java/JavaRuntime.h"

void InstallFileSystemClass(JavaRuntime& java) {
    JavaObject& files = java.DefineClass("com.pelmor.pelmorutilities.PelmorFileSystem");
    const auto dataFolder = [] { return Device::Current().Facts.PersistentDataFolder; };
    files.Define("GetInternalPersistantDataPath", dataFolder);
    files.Define("GetExternalPersistantDataPath", dataFolder);
    // No file is ever handed to another application.
    files.Define("SetFileProviderName", [](const std::string&) {});
}
