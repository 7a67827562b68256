/*
 * Declares the web viewer's static front, its close event and the platform classes behind it.
 * ShowWebPage goes through the shared instance to ShowWebPage_Internal, and OnWebViewClosed passes
 * the reply on as WebViewClosedEvent.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/java/JavaObject.h"
#include "foundation/bridge/BridgeManager.h"

namespace Pelmor::Utilities {

enum class PelmorOSWebViewLinkType { InGame = 0, InGameNav = 1, External = 2 };

// Needed as a template argument of the base class below, before its definition.
class PelmorOSWebViewManager_Android;

/// The device's own viewer of web pages.
class PelmorOSWebViewManager : public BridgeManager<PelmorOSWebViewManager, PelmorOSWebViewManager_Android> {
public:
    static constexpr std::string_view ObjectName = "PelmorOSWebViewManager";

    PelmorOSWebViewManager();

    static void ShowWebPage(const std::string& address, bool showControls);
    /// The Java side's reply.
    void OnWebViewClosed() { (*WebViewClosedEvent)(); }

    // Names no page, so a handler learns just that a viewer has closed.
    static inline RunLocal<Signal<>> WebViewClosedEvent;
    static inline RunLocal<bool> PelmorOSWebView_VerboseLogging;

protected:
    // Opens nothing by default; the Android class overrides it.
    virtual void ShowWebPage_Internal(const std::string& /*address*/, bool /*showControls*/) {}
};

class PelmorOSWebViewManager_Android : public PelmorOSWebViewManager {
public:
    static constexpr std::string_view PelmorWebViewClassPath = "com.pelmor.pelmorutilities.PelmorAndroidWebView";

    PelmorOSWebViewManager_Android();

private:
    void ShowWebPage_Internal(const std::string& address, bool showControls) override;

    // Null when the Java class was not found, which ShowWebPage_Internal tests.
    JavaHandle PelmorWebViewClass;
};

class PelmorOSWebViewManager_iOS : public PelmorOSWebViewManager {};

}  // namespace Pelmor::Utilities
