/*
 * Sets the label and starting state, then passes the toggle's changes on to the added callbacks.
 */
#include "ui/widgets/ToggleWidget.h"

#include "engine/ui/Text.h"

void ToggleWidget::Init(std::string_view label, bool on, const OnToggleChangedDelegate& callback) {
    _Label->SetValue(label);
    _Toggle->SetIsOn(on);
    _Toggle->OnValueChanged.Add({this, &ToggleWidget::OnValueChanged});
    OnToggleChanged.Add(callback);
}
