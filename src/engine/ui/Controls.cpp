/*
 * Turns taps, drags and typing into values and shows them in the linked objects. Toggle and Slider
 * setters store the value, update the picture and then raise the signal on a change, so a listener
 * finds both up to date. An input field changes its value while it is edited, and signals once,
 * when the edit ends.
 */
#include "engine/ui/Controls.h"

#include "engine/device/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace UI {
namespace {

// UTF-8 continuation bytes go first, then the byte that leads them, so a whole code point is
// removed: both bytes of C3 A9, for example.
void DropLastCharacter(std::string& text) {
    while (!text.empty() && (text.back() & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

Graphic* Control::TargetGraphic() const { return _Target ? _Target.Get() : Object().GetComponent<Graphic>(); }

Color Control::StateTint() const {
    if (!Interactable) return Colors.Disabled;
    return IsPressed ? Colors.Pressed : IsHighlighted ? Colors.Highlighted : Colors.Normal;
}

void Toggle::SetIsOn(bool on) {
    if (std::exchange(_IsOn, on) == on) return;
    ShowState();
    OnValueChanged(on);
}

void Toggle::ShowState() {
    if (_Checkmark) _Checkmark->SetActive(_IsOn);
}

void Slider::SetValue(float value) {
    value = std::max(_MinValue, std::min(WholeNumbers ? std::round(value) : value, _MaxValue));
    const bool isChange = std::exchange(_Value, value) != value;
    // Needed without a change too, since SetRange may move the picture alone: 5 is half of 0 to 10
    // but a quarter of 0 to 20.
    ShowValue();
    if (isChange) OnValueChanged(value);
}

void Slider::SetRange(float min, float max) {
    _MinValue = min;
    _MaxValue = max;
    SetValue(_Value);
}

void Slider::OnDrag(Vector2 screenPoint) {
    const Rect rect = ScreenRectOf(Object());
    if (!rect.IsEmpty()) SetValue(Lerp(_MinValue, _MaxValue, (screenPoint.x - rect.Min().x) / rect.Size.x));
}

void Slider::ShowValue() {
    const float fraction = _MaxValue > _MinValue ? Clamp01((_Value - _MinValue) / (_MaxValue - _MinValue)) : 0;
    if (_Fill) _Fill->AnchorMax.x = fraction;
    if (_Handle) _Handle->AnchorMin.x = _Handle->AnchorMax.x = fraction;
}

void InputField::SetValue(std::string_view value) {
    _Value = value;
    ShowValue();
}

void InputField::OnTap() {
    _IsEditing = true;
    ShowValue();
}

void InputField::OnUpdate() {
    if (!_IsEditing) return;
    const Input& input = Input::Current();
    if (input.WasKeyPressed(KeyCode::Backspace)) DropLastCharacter(_Value);
    // Added before the check below, so text that arrives in the same update as Return is kept.
    _Value += input.TypedText();
    ShowValue();

    const auto beginsElsewhere = [&](const Touch& touch) {
        return touch.Phase == TouchPhase::Began && !ScreenRectOf(Object()).Contains(touch.Position);
    };
    if (input.WasKeyPressed(KeyCode::Return) ||
        std::any_of(input.Touches().begin(), input.Touches().end(), beginsElsewhere)) {
        EndEdit();
    }
}

void InputField::EndEdit() {
    // The flag drops first, so a second call does nothing and ShowValue leaves out the cursor.
    if (!std::exchange(_IsEditing, false)) return;
    ShowValue();
    // A copy, since a listener may well set the value.
    OnEndEdit(std::string(_Value));
}

void InputField::ShowValue() {
    if (_Label) _Label->SetValue(_IsEditing ? _Value + "|" : _Value);
}

}  // namespace UI
