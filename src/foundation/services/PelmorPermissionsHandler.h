#pragma once

#include <string_view>

#include "engine/java/JavaObject.h"
#include "foundation/bridge/BridgeManager.h"

class PelmorPermissionsHandler_Android;

/// Asks the user for the permissions that the application needs.
class PelmorPermissionsHandler : public BridgeManager<PelmorPermissionsHandler, PelmorPermissionsHandler_Android> {
public:
    static constexpr std::string_view ObjectName = "PelmorPermissionsHelper";
    static constexpr std::string_view LogChannel = "PermissionsHandler";

    static void RequestPermissions() { GetInstance().RequestPermissions_Internal(); }

protected:
    virtual void RequestPermissions_Internal() {}
};

class PelmorPermissionsHandler_Android : public PelmorPermissionsHandler {
public:
    PelmorPermissionsHandler_Android();

private:
    void RequestPermissions_Internal() override;

    JavaHandle _PermissionsClass;
};

class PelmorPermissionsHandler_iOS : public PelmorPermissionsHandler {};
