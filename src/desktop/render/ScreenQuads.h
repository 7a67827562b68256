#pragma once

#include <optional>

#include "desktop/render/Gl.h"
#include "engine/math/Shapes.h"

/// Rectangles of the screen, blended over it with the colours that a fragment shader gives them.
class ScreenQuads {
public:
    /// The source sets `oColor` from `vPlace`. It may read the view's uniforms.
    static Gl::Program Program(std::string_view source);
    /// One program for every plain copy of a texture, since a software renderer keeps much for each program.
    static Gl::Program Copying();

    /// Drawn with the program, which must outlive them. With a unit, the program is Copying() and they copy the
    /// texture of that unit.
    explicit ScreenQuads(const Gl::Program& program, std::optional<Gl::Unit> picture = std::nullopt);

    void Clear() { _Triangles.Clear(); }
    /// Like `vPlace`, in fractions of the screen from its bottom left.
    void Add(const Rect& rect);
    void Draw() const;

private:
    const Gl::Program& _Program;
    std::optional<Gl::Unit> _Picture;
    Gl::TriangleStream<Vector2> _Triangles{2};
};
