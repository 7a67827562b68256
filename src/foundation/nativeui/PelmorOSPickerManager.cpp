/*
 * Shows a list of options through a Java class and reports the choice. The options travel as a
 * JSON array, and the reply is the text of the chosen one, not its index.
 */
#include "foundation/nativeui/PelmorOSPickerManager.h"

#include "foundation/bridge/PelmorAndroidUtilities.h"
#include "foundation/json/JSONText.h"

namespace Pelmor::Utilities {

PelmorOSPickerManager::PelmorOSPickerManager() {
    Expose("DismissPicker", [this](const std::string& text) { DismissPicker(text); });
}

void PelmorOSPickerManager::ShowPicker(const Options& options, int selectedIndex, bool cancelable) {
    GetInstance().ShowPicker_Internal(options, selectedIndex, cancelable);
}

void PelmorOSPickerManager::DismissPicker(const std::any& /*userData*/, const Options& options, int selectedIndex) {
    // With three options, index 2 raises the event with the last option, while -1 and 3 raise
    // nothing. std::ssize is signed, so that a negative index compares correctly.
    if (selectedIndex >= 0 && selectedIndex < std::ssize(options)) DismissPicker(options[selectedIndex]);
}

PelmorOSPickerManager_Android::PelmorOSPickerManager_Android()
    : PelmorPickerDialogClass(PelmorAndroidUtilities::GetAndroidJavaClass(PelmorPickerDialogClassPath)) {}

void PelmorOSPickerManager_Android::ShowPicker_Internal(const Options& options, int selectedIndex, bool cancelable) {
    if (!PelmorPickerDialogClass) return;
    const JSONList list(options.begin(), options.end());
    PelmorPickerDialogClass->Call("RunListView", toJson(list), selectedIndex, cancelable);
}

}  // namespace Pelmor::Utilities
