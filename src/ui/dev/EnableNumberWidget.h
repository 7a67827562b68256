#pragma once

#include "ui/dev/NumberEntry.h"

/// A labelled field for a number, with a toggle that switches it on and off.
class EnableNumberWidget : public NumberEntry {
public:
    void Init(std::string_view description, bool on, float value, const Delegate<void(bool, float)>& callback);
    void Init(std::string_view description, bool on, int value, const Delegate<void(bool, int)>& callback);

    void Fields(auto& field) {
        NumberEntry::Fields(field);
        field("_Toggle", _Toggle);
    }

    /// An edit raises the one of the current mode; the toggle raises both.
    Signal<bool, float> OnChangedFloat;
    Signal<bool, int> OnChangedInt;

private:
    void InitToggle(bool on);
    void OnToggleChanged(bool on);
    void ReportEdit() override;

    Ref<UI::Toggle> _Toggle;
};
