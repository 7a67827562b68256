#pragma once

#include <string_view>

#include "engine/ui/Controls.h"

/// A toggle with a label.
class ToggleWidget : public Component {
public:
    using OnToggleChangedDelegate = Delegate<void(bool on)>;

    /// Every call adds its callback to those before it.
    void Init(std::string_view label, bool on, const OnToggleChangedDelegate& callback);

    void Fields(auto& field) {
        field("_Label", _Label);
        field("_Toggle", _Toggle);
    }

    Signal<bool> OnToggleChanged;

private:
    void OnValueChanged(bool on) { OnToggleChanged(on); }

    Ref<UI::Text> _Label;
    Ref<UI::Toggle> _Toggle;
};
