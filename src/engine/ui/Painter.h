#pragma once

#include "engine/device/FontMetrics.h"
#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace UI {

class Sprite;

/// What the toolkit draws with, back to front. Everything is in screen pixels from the bottom left.
class Painter {
public:
    virtual ~Painter() = default;

    /// Nothing is drawn outside it until the next call.
    virtual void SetClip(const Rect& clip) = 0;
    virtual void FillRect(const Rect& rect, Color color) = 0;
    /// `part` is a piece of the sprite in fractions from its bottom left. `scale` is how many pixels a unit of the
    /// sprite should get, for it to be sharp; it is the same for all nine slices of an image.
    virtual void DrawSprite(const Sprite& sprite, float scale, const Rect& part, const Rect& rect, Color tint) = 0;
    /// `pen` lies on the baseline, and `size` is the font size.
    virtual void DrawGlyph(char32_t character, FontWeight weight, float size, Vector2 pen, Color color) = 0;
};

/// Draws every active canvas.
void Paint(Painter& painter);

}  // namespace UI
