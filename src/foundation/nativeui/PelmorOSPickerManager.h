/*
 * Declares the picker's static front, its reply event and the platform classes behind it.
 * ShowPicker passes the options to the instance's ShowPicker_Internal, and both forms of
 * DismissPicker end in PickerDismissedEvent, which carries the option's text.
 */
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/java/JavaObject.h"
#include "foundation/bridge/BridgeManager.h"

namespace Pelmor::Utilities {

// Needed as a template argument of the base class below, before its definition.
class PelmorOSPickerManager_Android;

/// The device's own list to choose from.
class PelmorOSPickerManager : public BridgeManager<PelmorOSPickerManager, PelmorOSPickerManager_Android> {
public:
    static constexpr std::string_view ObjectName = "PelmorOSPickerManager";

    using Options = std::vector<std::string>;

    PelmorOSPickerManager();

    static void ShowPicker(const Options& options, int selectedIndex, bool cancelable);
    /// The Java side's reply: the chosen option.
    void DismissPicker(const std::string& text) { (*PickerDismissedEvent)(text); }
    /// An index outside the options is ignored.
    void DismissPicker(const std::any& userData, const Options& options, int selectedIndex);

    // Carries the text alone, so a handler cannot tell two options with equal text apart.
    static inline RunLocal<Signal<const std::string&>> PickerDismissedEvent;
    static inline RunLocal<bool> PelmorOSPicker_VerboseLogging;

protected:
    // Shows nothing by default, which is what a platform without an override gets.
    virtual void ShowPicker_Internal(const Options& /*options*/, int /*selectedIndex*/, bool /*cancelable*/) {}
};

class PelmorOSPickerManager_Android : public PelmorOSPickerManager {
public:
    static constexpr std::string_view PelmorPickerDialogClassPath = "com.pelmor.pelmorutilities.PelmorListView";

    PelmorOSPickerManager_Android();

private:
    void ShowPicker_Internal(const Options& options, int selectedIndex, bool cancelable) override;

    // Null when the Java class was not found, and then no list is shown.
    JavaHandle PelmorPickerDialogClass;
};

class PelmorOSPickerManager_iOS : public PelmorOSPickerManager {};

}  // namespace Pelmor::Utilities
