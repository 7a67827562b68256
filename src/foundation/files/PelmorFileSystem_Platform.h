#pragma once

#include <string>
#include <string_view>

#include "engine/java/JavaObject.h"

namespace PelmorFileSystem {

/// The part of the file layer that depends on the platform. The base answers the engine's persistent data folder.
class Platform {
public:
    virtual ~Platform() = default;

    virtual void SetFileProviderPath_Internal(std::string_view /*path*/) {}
    virtual std::string GetInternalPersistantDataPath_Internal();
    virtual std::string GetExternalPersistantDataPath_Internal();
};

/// The running platform's, made on first use.
Platform& Instance();

}  // namespace PelmorFileSystem

/// Asks the plug-in's Java class, and behaves as the base when that class is missing.
class PelmorFileSystem_Android : public PelmorFileSystem::Platform {
public:
    PelmorFileSystem_Android();

    void SetFileProviderPath_Internal(std::string_view path) override;
    std::string GetInternalPersistantDataPath_Internal() override;
    std::string GetExternalPersistantDataPath_Internal() override;

private:
    JavaHandle _Class;
};
