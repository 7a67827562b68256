#pragma once

#include <vector>

#include "desktop/render/Gl.h"
#include "engine/math/Math.h"

class LineRenderer;
struct View;

/// Draws the active line renderers in one call, as bands with round joins and ends. No pixel is painted twice, so a
/// translucent line is as even at its joins and crossings as anywhere else.
class LinePass {
public:
    LinePass();

    void Draw(const View& view);

private:
    struct Corner {
        Vector3 Position;
        Color Tint;
    };
    /// A point of a line that the picture needs.
    struct Knot {
        Vector3 Position;
        Vector2 OnScreen;  ///< In world units along the screen's axes.
        float Along = 0;   ///< From 0 at the line's start to 1 at its end.
    };
    struct Style {
        float Radius;
        Color StartColor, EndColor;
    };

    void FindKnots(const LineRenderer& line, const View& view);
    void AddBand(const Style& style, const View& view);
    /// Sweeps `from` round the knot by `radians`, anticlockwise.
    void AddFan(const Knot& knot, Vector2 from, float radians, const Style& style, const View& view);
    static Corner CornerAt(const Knot& knot, Vector2 offset, const Style& style, const View& view);

    Gl::Program _Program;
    Gl::TriangleStream<Corner> _Triangles{3, 4};
    std::vector<Knot> _Knots;
};
