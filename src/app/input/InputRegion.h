#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace Pelmor::Input {

/// A rectangle of the user interface that keeps touches from the game, once it is registered with the input manager.
class InputRegion : public Component {
public:
    bool Blocking() const { return Enabled(); }
    void SetBlocking(bool blocking) { SetEnabled(blocking); }

    bool IsPointInRegion(Vector2 screenPoint) const { return UI::ScreenRectOf(Object()).Contains(screenPoint); }
};

}  // namespace Pelmor::Input
