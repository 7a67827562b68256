#pragma once

#include <vector>

#include "desktop/render/ScreenQuads.h"

/// A kept picture of the static meshes, with their depths. A software renderer spends far longer on a harbour's
/// thousands of small triangles than on their pixels, so they are drawn once, and this stands in for them in each
/// frame. It is kept twice, in the sun and in shade, so that what moves can still cast its shadow on it.
class Backdrop {
public:
    /// Takes the layer's picture by drawing the quads, which copy it whole and must outlive the backdrop.
    Backdrop(PixelSize size, PixelSize layerSize, const ScreenQuads& layerCopy);

    /// Each takes the picture that was drawn into the layer, over a clear background.
    void KeepSunny(const Gl::Target& layer);
    void KeepShaded() const { TakeLayer(_Shaded); }

    /// Makes the static meshes hide what is drawn behind them in the layer.
    void RestoreDepths(const Gl::Target& layer) const { _Depths.CopyTo(layer, GL_DEPTH_BUFFER_BIT); }
    /// The next Draw looks for moving shadows only in these areas, given in fractions of the screen.
    void ExpectShadow(const Rect& area);
    void Draw();

private:
    enum class Tile : uint8_t { Empty, Sunny, Shadowed };

    Tile& TileAt(int column, int row) { return _Tiles[static_cast<size_t>(row) * _TileCount.x + column]; }
    void DrawTiles(Tile kind, ScreenQuads& quads);
    void TakeLayer(const Gl::Target& picture) const;

    Gl::Target _Sunny, _Shaded, _Depths;
    PixelSize _TileCount;
    std::vector<Tile> _Tiles;
    Gl::Program _SunnyProgram, _ShadowedProgram;
    ScreenQuads _SunnyQuads, _ShadowedQuads;
    const ScreenQuads& _LayerCopy;
};
