#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace UI {

class Graphic;
class RectTransform;
class Text;

/// The tints of a control's states.
struct ColorSet {
    Color Normal = Color::White();
    Color Highlighted = Color::White();
    Color Pressed{0.78f, 0.78f, 0.78f, 1};
    Color Disabled{0.78f, 0.78f, 0.78f, 0.5f};

    void Fields(auto& field) {
        field("Normal", Normal);
        field("Highlighted", Highlighted);
        field("Pressed", Pressed);
        field("Disabled", Disabled);
    }
};

/// Something that a finger operates. It takes the touches over its own rectangle, whether or not anything is drawn
/// there, and those that a graphic below it blocks.
class Control : public Component {
public:
    /// The graphic that shows the state: the one that the template names, or else the object's own.
    Graphic* TargetGraphic() const;
    Color StateTint() const;

    void Fields(auto& field) {
        field("Interactable", Interactable);
        field("TakesDoubleTaps", TakesDoubleTaps);
        field("Colors", Colors);
        field("Target", _Target);
        field("PressOffset", PressOffset);
    }

    bool Interactable = true;
    bool TakesDoubleTaps = true;  ///< Otherwise two quick taps count as one.
    ColorSet Colors;
    Vector2 PressOffset;  ///< Moves the picture of the target and its children while the control is pressed.
    bool IsPressed = false;
    bool IsHighlighted = false;  ///< The mouse is over it.

    virtual void OnPress(Vector2 /*screenPoint*/) {}
    virtual void OnDrag(Vector2 /*screenPoint*/) {}
    /// The finger that pressed it was lifted over it.
    virtual void OnTap() {}
    /// Otherwise a scroll view around it takes over a finger that drags.
    virtual bool KeepsDrags() const { return false; }

private:
    Ref<Graphic> _Target;
};

class Button : public Control {
public:
    void OnTap() override { OnClick(); }

    Signal<> OnClick;
};

class Toggle : public Control {
public:
    bool IsOn() const { return _IsOn; }
    /// Raises OnValueChanged when it is a change.
    void SetIsOn(bool on);

    void OnTap() override { SetIsOn(!_IsOn); }

    void Fields(auto& field) {
        Control::Fields(field);
        field("IsOn", _IsOn);
        field("Checkmark", _Checkmark);
    }

    Signal<bool> OnValueChanged;

private:
    void OnCreate() override { ShowState(); }
    void ShowState();

    bool _IsOn = false;
    Ref<GameObject> _Checkmark;  ///< Active while it is on.
};

/// A value chosen along the width of its rectangle.
class Slider : public Control {
public:
    float Value() const { return _Value; }
    /// Clamped to the range; raises OnValueChanged when it is a change.
    void SetValue(float value);
    float MinValue() const { return _MinValue; }
    float MaxValue() const { return _MaxValue; }
    void SetRange(float min, float max);

    void OnPress(Vector2 screenPoint) override { OnDrag(screenPoint); }
    void OnDrag(Vector2 screenPoint) override;
    bool KeepsDrags() const override { return true; }

    void Fields(auto& field) {
        Control::Fields(field);
        field("MinValue", _MinValue);
        field("MaxValue", _MaxValue);
        field("Value", _Value);
        field("WholeNumbers", WholeNumbers);
        field("Fill", _Fill);
        field("Handle", _Handle);
    }

    bool WholeNumbers = false;
    Signal<float> OnValueChanged;

private:
    void OnCreate() override { ShowValue(); }
    void ShowValue();

    float _MinValue = 0;
    float _MaxValue = 1;
    float _Value = 0;
    Ref<RectTransform> _Fill;    ///< Its right anchor follows the value.
    Ref<RectTransform> _Handle;  ///< Both its anchors do.
};

/// One line of typed text. A tap starts an edit; Return, a touch elsewhere or being hidden ends it.
class InputField : public Control {
public:
    const std::string& Value() const { return _Value; }
    void SetValue(std::string_view value);
    bool IsEditing() const { return _IsEditing; }

    void OnTap() override;

    void Fields(auto& field) {
        Control::Fields(field);
        field("Text", _Value);
        field("Label", _Label);
    }

    Signal<const std::string&> OnEndEdit;

private:
    void OnCreate() override { ShowValue(); }
    void OnDisable() override { EndEdit(); }
    void OnUpdate() override;

    void EndEdit();
    void ShowValue();

    std::string _Value;
    Ref<Text> _Label;
    bool _IsEditing = false;
};

}  // namespace UI
