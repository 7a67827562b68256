/*
 * Sets up a slider for a fraction or a whole number and keeps the figures beside it in step. The
 * slider itself works in floats, so the whole-number form puts OnIntChanged between it and the
 * callback.
 */
#include "ui/dev/NamedSliderWidget.h"

#include <string>

#include "engine/ui/Text.h"
#include "foundation/text/NumberText.h"

void NamedSliderWidget::Init(std::string_view label, float value, float min, float max,
                             const Delegate<void(float)>& callback) {
    SetUpSlider(label, value, min, max);
    // Read back from the slider, so that the figures match what it holds rather than what was
    // asked for.
    ShowFloat(_Slider->Value());
    _Slider->OnValueChanged.Add({this, &NamedSliderWidget::ShowFloat});
    _Slider->OnValueChanged.Add(callback);
}

void NamedSliderWidget::Init(std::string_view label, int value, int min, int max, const Delegate<void(int)>& callback) {
    SetUpSlider(label, static_cast<float>(value), static_cast<float>(min), static_cast<float>(max));
    ShowInt(_Slider->Value());
    _Slider->OnValueChanged.Add({this, &NamedSliderWidget::OnIntChanged});
    OnChangedInt = callback;
}

void NamedSliderWidget::SetUpSlider(std::string_view label, float value, float min, float max) {
    _Label->SetValue(label);
    // The range goes first, so that the value is set against the new limits.
    _Slider->SetRange(min, max);
    _Slider->SetValue(value);
}

void NamedSliderWidget::ShowFloat(float value) { _DisplayValue->SetValue(NumberToText(value)); }

// 3.9 shows as "3".
void NamedSliderWidget::ShowInt(float value) { _DisplayValue->SetValue(std::to_string(TruncateToInt(value))); }

void NamedSliderWidget::OnIntChanged(float value) {
    ShowInt(value);
    // Without a callback the figures still follow the slider.
    if (OnChangedInt) OnChangedInt(TruncateToInt(value));
}
