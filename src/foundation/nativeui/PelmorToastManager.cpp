/*
 * Shows toasts through a Java class and, where that cannot be done, writes a line to the log
 * instead of failing silently.
 */
#include "foundation/nativeui/PelmorToastManager.h"

#include "foundation/bridge/PelmorAndroidUtilities.h"
#include "foundation/log/PelmorLog.h"

namespace Pelmor::Utilities {

void PelmorToastManager::ShowToast_Internal(const std::string& /*message*/, bool /*isLong*/) {
    PelmorLog::Error(LogChannel, "ShowToast_InNternal: Invalid Platform!");
}

PelmorToastManager_Android::PelmorToastManager_Android()
    : PelmorToastClass(PelmorAndroidUtilities::GetAndroidJavaClass("com.pelmor.pelmorutilities.PelmorToast")) {}

void PelmorToastManager_Android::ShowToast_Internal(const std::string& message, bool isLong) {
    // A forced warning appears even when the Toast channel is disabled, so a lost message leaves a
    // trace.
    if (!PelmorToastClass) return PelmorLog::ForceWarn(LogChannel, "ShowToast: PelmorToastClass is null!");
    PelmorToastClass->Call("ShowToast", message, isLong);
}

}  // namespace Pelmor::Utilities
