/*
 * Forwards each accepted edit to the signal that matches the form of Init used last.
 */
#include "ui/dev/NumberWidget.h"

void NumberWidget::Init(std::string_view description, float value, const Delegate<void(float)>& callback) {
    InitEntry(description, value);
    OnChangedFloat.Add(callback);
}

void NumberWidget::Init(std::string_view description, int value, const Delegate<void(int)>& callback) {
    InitEntry(description, value);
    OnChangedInt.Add(callback);
}

// In whole-number mode an entry of 2.7 is reported as 2.
void NumberWidget::ReportEdit() { IsFloat() ? OnChangedFloat(Value()) : OnChangedInt(WholeValue()); }
