#pragma once

#include <string_view>

#include "engine/ui/Controls.h"

/// A slider with a label and its value in figures.
class NamedSliderWidget : public Component {
public:
    void Init(std::string_view label, float value, float min, float max, const Delegate<void(float)>& callback);
    /// Shows and reports the value without its fraction.
    void Init(std::string_view label, int value, int min, int max, const Delegate<void(int)>& callback);

    void Fields(auto& field) {
        field("_Label", _Label);
        field("_Slider", _Slider);
        field("_DisplayValue", _DisplayValue);
    }

    Delegate<void(int)> OnChangedInt;

private:
    void SetUpSlider(std::string_view label, float value, float min, float max);
    void ShowFloat(float value);
    void ShowInt(float value);
    void OnIntChanged(float value);

    Ref<UI::Text> _Label;
    Ref<UI::Slider> _Slider;
    Ref<UI::Text> _DisplayValue;
};
