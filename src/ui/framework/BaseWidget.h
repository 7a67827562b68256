#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace Pelmor::Input {
class InputManager;
class InputRegion;
}  // namespace Pelmor::Input

namespace Pelmor::KGUI {

using Input::InputManager;
using Input::InputRegion;

/// A piece of the user interface that is shown and hidden as a whole.
class BaseWidget : public Component {
public:
    virtual void Show();
    virtual void Hide();
    virtual void OnActive();
    /// Something else has come to lie over it.
    virtual void OnInactive();

    UI::RectTransform* RectXform();

    /// Makes every input region on the object and below it, active or not, block the game's touches, or stop doing so.
    static void RegisterInputRegions(const GameObject& object, InputManager& input, bool registered);
    void RegisterInputRegions(InputManager& input, bool registered) const;

    void Fields(auto& field) {
        field("_ShowWhenInactive", _ShowWhenInactive);
        field("_BlockGameInput", _BlockGameInput);
    }

protected:
    bool _ShowWhenInactive = false;
    bool _BlockGameInput = true;

private:
    Ref<UI::RectTransform> _RectXform;
};

}  // namespace Pelmor::KGUI
