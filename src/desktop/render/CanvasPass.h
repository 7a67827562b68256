#pragma once

#include <map>
#include <tuple>

#include "desktop/ResourceCache.h"
#include "desktop/render/Atlas.h"
#include "engine/ui/Painter.h"

class Typeface;

/// Draws the user interface in one call. Sprites and glyphs are rasterised at the size at which they appear, and kept
/// in an atlas that is started afresh when it fills up.
class CanvasPass : private UI::Painter {
public:
    explicit CanvasPass(Typeface& typeface);

    /// Stretches the device's screen over a target of that size.
    void Draw(PixelSize size);

private:
    struct Corner {
        Vector2 Position, Uv;
        Color Tint;
    };
    struct PlacedGlyph {
        Rect Uv;
        Rect Box;  ///< In font sizes from the pen.
    };
    struct PlacedSprite {
        explicit PlacedSprite(const UI::Sprite&) {}

        std::map<int, std::optional<Rect>> UvByWidth;
    };

    void SetClip(const Rect& clip) override { _Clip = Snapped(clip); }
    void FillRect(const Rect& rect, Color color) override { AddQuad(Snapped(rect), _Atlas.White(), color); }
    void DrawSprite(const UI::Sprite& sprite, float scale, const Rect& part, const Rect& rect, Color tint) override;
    void DrawGlyph(char32_t character, FontWeight weight, float size, Vector2 pen, Color color) override;

    /// False when something found no room in the atlas.
    bool Paint();
    void ForgetPictures();
    std::optional<Rect> Place(const Texture& picture);
    /// From the device's pixels to whole ones of the target.
    Rect Snapped(const Rect& rect) const;
    void AddQuad(const Rect& rect, const Rect& uv, Color tint);

    Typeface& _Typeface;
    Gl::Program _Program;
    Gl::TriangleStream<Corner> _Triangles{2, 2, 4};
    Atlas _Atlas;
    std::map<std::tuple<char32_t, FontWeight, int>, PlacedGlyph> _Glyphs;
    ResourceCache<PlacedSprite> _Sprites;
    bool _IsAtlasFull = false;

    Vector2 _Size;
    Vector2 _Scale;  ///< The target's pixels to one of the device's.
    Rect _Clip;
};
