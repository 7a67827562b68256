/*
 * Shows an alert through a Java class and turns the reply into events. ShowAlert returns without
 * an answer; the button pressed arrives later as a message to DismissAlert, which splits it into
 * index and text and raises the signals.
 */
#include "foundation/nativeui/PelmorOSAlertManager.h"

#include "foundation/bridge/PelmorAndroidUtilities.h"
#include "foundation/bridge/PelmorPluginMessageHelper.h"
#include "foundation/text/NumberText.h"

namespace Pelmor::Utilities {

PelmorOSAlertManager::PelmorOSAlertManager() {
    // The handler keeps a plain pointer to this manager, so it must not run after the manager is
    // gone.
    Expose("DismissAlert", [this](const std::string& message) { DismissAlert(message); });
}

void PelmorOSAlertManager::ShowAlert(const std::string& title, const std::string& message, const Labels& buttons,
                                     bool cancelable) {
    GetInstance().ShowAlert_Internal(title, message, buttons, cancelable);
}

void PelmorOSAlertManager::DismissAlert(const std::string& message) {
    const std::vector<std::string> fields = PelmorPluginMessageHelper::SplitEventMessage(message);
    const std::optional<int> index = ParseNumber<int>(fields.front());
    // A reply whose first field is not a number raises no event.
    if (!index) return;
    const std::string text = fields.size() > 1 ? fields[1] : "";
    (*AlertButtonPressedEvent)(*index, text);
    // For index 1 and text "No", the general event gets (1, "No") and then
    // AlertButton1PressedEvent gets "No". An index of 3 would raise the general event alone.
    if (index == 0) (*AlertButton0PressedEvent)(text);
    if (index == 1) (*AlertButton1PressedEvent)(text);
    if (index == 2) (*AlertButton2PressedEvent)(text);
}

PelmorOSAlertManager_Android::PelmorOSAlertManager_Android()
    : PelmorAlertDialogClass(PelmorAndroidUtilities::GetAndroidJavaClass(PelmorAlertDialogClassPath)) {}

void PelmorOSAlertManager_Android::ShowAlert_Internal(const std::string& title, const std::string& message,
                                                      const Labels& buttons, bool cancelable) {
    if (!PelmorAlertDialogClass) return;
    PelmorAlertDialogClass->Call("ShowAlert", title, message, PelmorPluginMessageHelper::ListToString(buttons),
                                 cancelable);
}

}  // namespace Pelmor::Utilities
