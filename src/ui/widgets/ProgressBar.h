#pragma once

#include <string_view>

#include "engine/ui/Image.h"

/// Base of the horizontal bars: a fill that covers a fraction of the width of the image on the bar's own object.
class ProgressBar : public Component {
public:
    float Value() const { return _Value; }
    void SetValue(float value) { UpdateProgress(value); }
    /// The value is clamped to the range, and then is the fraction as it stands.
    void UpdateProgress(float value);

protected:
    /// The fill's field has another name in each kind of bar.
    ProgressBar(float value, std::string_view fillName) : _FillName(fillName), _Value(value) {}

    void Init();

    void BarFields(auto& field) {
        field(_FillName, _Fill);
        field("_MinValue", _MinValue);
        field("_MaxValue", _MaxValue);
        field("_Value", _Value);
    }

private:
    void OnCreate() override { Init(); }

    std::string_view _FillName;
    Ref<UI::Image> _Fill;
    float _MinValue = 0;
    float _MaxValue = 1;
    float _Value;
    Ref<UI::Image> _Bkg;
    Ref<UI::RectTransform> _ProgressXform;
};
