#include "foundation/services/PelmorPermissionsHandler.h"

#include "foundation/bridge/PelmorAndroidUtilities.h"

PelmorPermissionsHandler_Android::PelmorPermissionsHandler_Android()
    : _PermissionsClass(
          PelmorAndroidUtilities::GetAndroidJavaClass("com.pelmor.pelmorutilities.PelmorAndroidPermissionsActivity")) {}

void PelmorPermissionsHandler_Android::RequestPermissions_Internal() {
    if (_PermissionsClass) _PermissionsClass->Call("RequestPermissions");
}
