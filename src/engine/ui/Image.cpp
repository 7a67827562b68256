/*
 * Paints a plain rectangle without a sprite, nine slices when there is a border, and otherwise one
 * stretched or fitted sprite. A border takes precedence over PreserveAspect.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Painter.h"

namespace UI {
namespace {

/// The four lines that cut one axis into three slices, on the sprite (as fractions) and on the screen.
struct Cuts {
    std::array<float, 4> Sprite, Screen;
};

// With borders of 20 and 30 on a sprite 100 wide, a rectangle from 0 to 300 and a scale of 2, the
// sprite is cut at 0, 0.2, 0.7 and 1, and the screen at 0, 40, 240 and 300.
Cuts Cut(const Image& image, const Rect& rect, float scale, int axis) {
    const float low = image.Border[axis], high = image.Border[axis + 2], size = image.Picture->Size[axis];
    const float min = rect.Min()[axis], max = rect.Max()[axis];
    return {{0, low / size, 1 - high / size, 1}, {min, min + low * scale, max - high * scale, max}};
}

void PaintSlices(const Image& image, Painter& painter, const Rect& rect, float scale, Color tint) {
    float borderScale = scale;
    // Both axes share the smaller scale, so corners keep their proportions. Borders of 20 and 20
    // at scale 2 need 80 pixels; in 60 the scale falls to 1.5 and the middle slice is empty.
    for (int axis = 0; axis < 2; ++axis) {
        const float borders = image.Border[axis] + image.Border[axis + 2];
        if (borders > 0) borderScale = std::min(borderScale, rect.Size[axis] / borders);
    }
    const Cuts x = Cut(image, rect, borderScale, 0), y = Cut(image, rect, borderScale, 1);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& xs, const auto& ys) {
                return Rect::FromMinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            };
            const Rect slice = cell(x.Screen, y.Screen);
            if (!slice.IsEmpty()) painter.DrawSprite(*image.Picture, scale, cell(x.Sprite, y.Sprite), slice, tint);
        }
    }
}

}  // namespace

void Image::Paint(Painter& painter, const Rect& rect, float scale, Color tint) const {
    if (rect.IsEmpty()) return;
    if (!Picture) return painter.FillRect(rect, tint);
    if (Border != Insets{}) return PaintSlices(*this, painter, rect, scale, tint);

    const Vector2 stretch = rect.Size / Picture->Size;
    // A 100 by 50 sprite in a 300 by 300 rectangle has ratios of 3 and 6: fitted, it becomes 300
    // by 150; stretched, it asks for the sharper 6.
    const float spriteScale = PreserveAspect ? std::min(stretch.x, stretch.y) : std::max(stretch.x, stretch.y);
    const Vector2 size = PreserveAspect ? Picture->Size * spriteScale : rect.Size;
    painter.DrawSprite(*Picture, spriteScale, {{}, {1, 1}}, {rect.Center() - size * 0.5f, size}, tint);
}

}  // namespace UI
