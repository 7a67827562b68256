/*
 * Joins the number entry of the base with a toggle, and reports both states together whichever of
 * them changes.
 */
#include "ui/dev/EnableNumberWidget.h"

void EnableNumberWidget::Init(std::string_view description, bool on, float value,
                              const Delegate<void(bool, float)>& callback) {
    InitEntry(description, value);
    InitToggle(on);
    OnChangedFloat.Add(callback);
}

void EnableNumberWidget::Init(std::string_view description, bool on, int value,
                              const Delegate<void(bool, int)>& callback) {
    InitEntry(description, value);
    InitToggle(on);
    OnChangedInt.Add(callback);
}

void EnableNumberWidget::InitToggle(bool on) {
    // Cleared before the state is set, so that filling in the widget doesn't reach
    // OnToggleChanged, and a repeated Init leaves one handler.
    _Toggle->OnValueChanged.Clear();
    _Toggle->SetIsOn(on);
    _Toggle->OnValueChanged.Add({this, &EnableNumberWidget::OnToggleChanged});
}

void EnableNumberWidget::OnToggleChanged(bool on) {
    // A stored 2.7 goes out as 2.7 here and as 2 below.
    OnChangedFloat(on, Value());
    OnChangedInt(on, WholeValue());
}

void EnableNumberWidget::ReportEdit() {
    const bool on = _Toggle->IsOn();
    IsFloat() ? OnChangedFloat(on, Value()) : OnChangedInt(on, WholeValue());
}
