#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace UI {

/// A tinted sprite, or without one a plain rectangle. It blocks touches unless it is told not to.
class Image : public Graphic {
public:
    Image() { BlocksTouches = true; }

    void Paint(Painter& painter, const Rect& rect, float scale, Color tint) const override;

    void Fields(auto& field) {
        Graphic::Fields(field);
        field("Sprite", Picture);
        field("Border", Border);
        field("PreserveAspect", PreserveAspect);
    }

    Asset<Sprite> Picture;
    /// The edges of the sprite that keep their size while its middle stretches. They shrink to fit a small rectangle.
    Insets Border{};
    bool PreserveAspect = false;
};

}  // namespace UI
