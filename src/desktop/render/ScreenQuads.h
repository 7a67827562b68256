#pragma once

#include "desktop/render/Gl.h"
#include "engine/math/Shapes.h"

/// Rectangles of the screen, blended over it with the colours that a fragment shader gives them.
class ScreenQuads {
public:
    /// The source sets `oColor` from `vPlace`. It may read the view's uniforms.
    explicit ScreenQuads(std::string_view source);

    void Clear() { _Triangles.Clear(); }
    /// Like `vPlace`, in fractions of the screen from its bottom left.
    void Add(const Rect& rect);
    void Draw() const;

private:
    Gl::Program _Program;
    Gl::TriangleStream<Vector2> _Triangles{2};
};
