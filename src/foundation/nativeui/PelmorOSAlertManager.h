/*
 * Declares the alert's static front, its events and the platform classes behind it. A caller
 * attaches to the events and then calls ShowAlert, which hands over to the instance's
 * ShowAlert_Internal. The answer comes back through DismissAlert, which raises the events for
 * whoever is attached.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/java/JavaObject.h"
#include "foundation/bridge/BridgeManager.h"

namespace Pelmor::Utilities {

// Needed as a template argument of the base class below, before its definition.
class PelmorOSAlertManager_Android;

/// The device's own alert, with up to three buttons.
class PelmorOSAlertManager : public BridgeManager<PelmorOSAlertManager, PelmorOSAlertManager_Android> {
public:
    using Labels = std::vector<std::string>;

    static constexpr std::string_view ObjectName = "PelmorOSAlertManager";

    // Exposes DismissAlert for the reply, on whichever platform class is created.
    PelmorOSAlertManager();

    static void ShowAlert(const std::string& title, const std::string& message, const Labels& buttons, bool cancelable);
    /// The Java side's reply: the button's index and its text.
    void DismissAlert(const std::string& message);

    /// Raised for every button, and before the button's own event.
    static inline RunLocal<Signal<int, const std::string&>> AlertButtonPressedEvent;
    // The events are static and carry no mark of which alert was answered, so a handler that stays
    // attached also hears the replies to later alerts.
    static inline RunLocal<Signal<const std::string&>> AlertButton0PressedEvent;
    static inline RunLocal<Signal<const std::string&>> AlertButton1PressedEvent;
    static inline RunLocal<Signal<const std::string&>> AlertButton2PressedEvent;
    static inline RunLocal<bool> PelmorOSAlert_VerboseLogging;

protected:
    // Shows nothing by default, and so no reply follows from it.
    virtual void ShowAlert_Internal(const std::string& /*title*/, const std::string& /*message*/,
                                    const Labels& /*buttons*/, bool /*cancelable*/) {}
};

class PelmorOSAlertManager_Android : public PelmorOSAlertManager {
public:
    static constexpr std::string_view PelmorAlertDialogClassPath = "com.pelmor.pelmorutilities.PelmorAndroidAlert";

    PelmorOSAlertManager_Android();

private:
    void ShowAlert_Internal(const std::string& title, const std::string& message, const Labels& buttons,
                            bool cancelable) override;

    // Null when the Java class was not found; ShowAlert_Internal then returns at once.
    JavaHandle PelmorAlertDialogClass;
};

class PelmorOSAlertManager_iOS : public PelmorOSAlertManager {};

}  // namespace Pelmor::Utilities
