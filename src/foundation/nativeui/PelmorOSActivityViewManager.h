/*
 * Declares a static front for the progress dialog and the platform classes behind it. Callers use
 * the static functions, which reach a shared instance through GetInstance; the virtual _Internal
 * functions then do what the platform can. A dialog that was shown needs a matching
 * HideActivityView, unless the user was allowed to cancel it.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/java/JavaObject.h"
#include "foundation/bridge/BridgeManager.h"

namespace Pelmor::Utilities {

// Declared ahead because the base class below takes it as a template argument before it is
// defined.
class PelmorOSActivityViewManager_Android;

/// The device's own progress dialog, which stays until it is hidden.
class PelmorOSActivityViewManager
    : public BridgeManager<PelmorOSActivityViewManager, PelmorOSActivityViewManager_Android> {
public:
    static constexpr std::string_view ObjectName = "PelmorOSActivityViewManager";
    // Used by ShowActivityView, whose caller gives no alpha.
    static constexpr float OSActivityViewDefaultBackgroundAlpha = 0.35f;

    static void ShowActivityView(const std::string& title, const std::string& message, bool animated,
                                 bool userCancelable);
    static void ShowActivityViewWithAlpha(const std::string& title, const std::string& message, float backgroundAlpha,
                                          bool animated, bool userCancelable);
    static void HideActivityView(bool animated) { GetInstance().HideActivityView_Internal(animated); }

    static inline RunLocal<bool> PelmorOSActivityView_VerboseLogging;

protected:
    // Does nothing by default, so a platform without an override ignores the call.
    virtual void ShowActivityView_Internal(const std::string& /*title*/, const std::string& /*message*/,
                                           float /*backgroundAlpha*/, bool /*animated*/, bool /*userCancelable*/) {}
    virtual void HideActivityView_Internal(bool /*animated*/) {}
};

class PelmorOSActivityViewManager_Android : public PelmorOSActivityViewManager {
public:
    static constexpr std::string_view PelmorActivityViewClassPath =
        "com.pelmor.pelmorutilities.PelmorAndroidActivityView";

    PelmorOSActivityViewManager_Android();

private:
    void ShowActivityView_Internal(const std::string& title, const std::string& message, float backgroundAlpha,
                                   bool animated, bool userCancelable) override;
    void HideActivityView_Internal(bool animated) override;

    // Null when the Java class was not found; both overrides test it before calling.
    JavaHandle PelmorActivityViewClass;
};

// Overrides nothing, so showing and hiding have no effect here.
class PelmorOSActivityViewManager_iOS : public PelmorOSActivityViewManager {};

}  // namespace Pelmor::Utilities
