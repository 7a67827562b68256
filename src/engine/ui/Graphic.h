#pragma once

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace UI {

class Painter;

/// Something drawn in its object's rectangle. Children are drawn over their parent, and later siblings over earlier.
class Graphic : public Component {
public:
    /// `rect` is in pixels, and `scale` is pixels to a canvas unit.
    virtual void Paint(Painter& painter, const Rect& rect, float scale, Color tint) const = 0;

    void Fields(auto& field) {
        field("Color", Tint);
        field("BlocksTouches", BlocksTouches);
    }

    Color Tint = Color::White();
    /// It takes the touches over its rectangle, for the nearest control at or above its object, or else for nobody.
    bool BlocksTouches = false;
};

}  // namespace UI
