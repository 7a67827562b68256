/*
 * Opens a web page in a viewer on the Java side and raises an event when that viewer reports that
 * it has closed. ShowWebPage does not wait for this.
 */
#include "foundation/nativeui/PelmorOSWebViewManager.h"

#include "foundation/bridge/PelmorAndroidUtilities.h"

namespace Pelmor::Utilities {

PelmorOSWebViewManager::PelmorOSWebViewManager() {
    Expose("OnWebViewClosed", [this] { OnWebViewClosed(); });
}

void PelmorOSWebViewManager::ShowWebPage(const std::string& address, bool showControls) {
    GetInstance().ShowWebPage_Internal(address, showControls);
}

PelmorOSWebViewManager_Android::PelmorOSWebViewManager_Android()
    : PelmorWebViewClass(PelmorAndroidUtilities::GetAndroidJavaClass(PelmorWebViewClassPath)) {}

void PelmorOSWebViewManager_Android::ShowWebPage_Internal(const std::string& address, bool showControls) {
    // Without the Java class nothing opens, and so no close is reported either.
    if (PelmorWebViewClass) PelmorWebViewClass->Call("ShowWebPage", address, showControls);
}

}  // namespace Pelmor::Utilities
