#pragma once

#include <vector>

#include "desktop/render/Gl.h"
#include "engine/math/Math.h"

class LineRenderer;
struct View;

/// Draws the active line renderers in one call, as bands with round joins and ends. They go first into the empty layer,
/// and without blending, so that a translucent line is as even at its joins and crossings as anywhere else.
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
        Vector3 Right, Up;  ///< Half its width along the screen's axes.
        Vector3 Lift;       ///< Towards the camera, which decides what lies on top.
        Color StartColor, EndColor;
    };

    void FindKnots(const LineRenderer& line, const View& view);
    void AddBand(const Style& style);
    /// Sweeps `from` round the knot by `radians`, anticlockwise.
    void AddFan(const Knot& knot, Vector2 from, float radians, const Style& style);
    static Corner CornerAt(const Knot& knot, Vector2 offset, const Style& style);

    Gl::Program _Program;
    Gl::TriangleStream<Corner> _Triangles{3, 4};
    std::vector<Knot> _Knots;
};
