#pragma once

#include <optional>

#include "desktop/render/Gl.h"
#include "engine/math/Math.h"

/// A kept picture of the static meshes, with their depths. A software renderer spends far longer on a harbour's
/// thousands of small triangles than on their pixels, so they are drawn once, and this stands in for them in each
/// frame. It is kept twice, in the sun and in shade, so that what moves can still cast its shadow on it.
class Backdrop {
public:
    Backdrop(PixelSize size, bool hasShadows);

    /// Each takes the picture that was drawn into `scene`, over a clear background.
    void KeepSunny(const Gl::Target& scene);
    void KeepShaded(const Gl::Target& scene) const { scene.CopyTo(_Shaded->Target); }

    /// Over whatever is there, in colour and in depth.
    void Draw() const;

private:
    struct Layer {
        Layer(Gl::Unit unit, PixelSize size);

        Gl::Texture Colors;
        Gl::Target Target;
    };

    /// Covers the picture's pixels with rectangles, and leaves out the empty stretches between them.
    void FindTiles();

    Layer _Sunny;
    std::optional<Layer> _Shaded;
    Gl::Texture _Depths;
    Gl::Program _Program;
    Gl::TriangleStream<Vector2> _Tiles{2};
};
