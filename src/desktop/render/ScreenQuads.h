#pragma once

#include "desktop/render/Gl.h"
#include "engine/math/Shapes.h"

/// Rectangles of the screen, blended over it with the colours that a fragment shader gives them.
class ScreenQuads {
public:
    /// The source sets `oColor` from `vPlace`. It may read the view's uniforms and the units' samplers.
    static Gl::Program Program(std::string_view source);
    /// Copies the texture of the unit as it is.
    static Gl::Program Copying(Gl::Unit unit);

    /// Drawn with the program, which must outlive them.
    explicit ScreenQuads(const Gl::Program& program) : _Program(program) {}

    void Clear() { _Triangles.Clear(); }
    /// Like `vPlace`, in fractions of the screen from its bottom left.
    void Add(const Rect& rect);
    void Draw() const;

private:
    const Gl::Program& _Program;
    Gl::TriangleStream<Vector2> _Triangles{2};
};
