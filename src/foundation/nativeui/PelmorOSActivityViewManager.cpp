/*
 * Shows and hides the progress dialog by way of a Java class. The static functions fetch the
 * shared instance and call its virtual _Internal functions, which the Android class overrides to
 * pass the arguments on unchanged. ShowActivityView differs from ShowActivityViewWithAlpha just in
 * filling in the default alpha.
 */
#include "foundation/nativeui/PelmorOSActivityViewManager.h"

#include "foundation/bridge/PelmorAndroidUtilities.h"

namespace Pelmor::Utilities {

void PelmorOSActivityViewManager::ShowActivityView(const std::string& title, const std::string& message, bool animated,
                                                   bool userCancelable) {
    ShowActivityViewWithAlpha(title, message, OSActivityViewDefaultBackgroundAlpha, animated, userCancelable);
}

void PelmorOSActivityViewManager::ShowActivityViewWithAlpha(const std::string& title, const std::string& message,
                                                            float backgroundAlpha, bool animated, bool userCancelable) {
    GetInstance().ShowActivityView_Internal(title, message, backgroundAlpha, animated, userCancelable);
}

// The class is looked up once, here, and the handle serves all later calls of this instance.
PelmorOSActivityViewManager_Android::PelmorOSActivityViewManager_Android()
    : PelmorActivityViewClass(PelmorAndroidUtilities::GetAndroidJavaClass(PelmorActivityViewClassPath)) {}

void PelmorOSActivityViewManager_Android::ShowActivityView_Internal(const std::string& title,
                                                                    const std::string& message, float backgroundAlpha,
                                                                    bool animated, bool userCancelable) {
    // Without the Java class the request is dropped silently, and the caller is not told.
    if (!PelmorActivityViewClass) return;
    PelmorActivityViewClass->Call("ShowActivityProgressDialog", title, message, backgroundAlpha, animated,
                                  userCancelable);
}

void PelmorOSActivityViewManager_Android::HideActivityView_Internal(bool animated) {
    if (PelmorActivityViewClass) PelmorActivityViewClass->Call("DismissActivityView", animated);
}

}  // namespace Pelmor::Utilities
