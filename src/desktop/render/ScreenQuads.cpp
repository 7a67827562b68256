/*
 * Keeps rectangles as triangles in fractions of the screen, which the vertex shader spreads from
 * 0..1 to clip space's -1..1. They stay until Clear, so one set can be drawn many times.
 */
#include "desktop/render/ScreenQuads.h"

#include <fmt/format.h>

#include "desktop/render/View.h"

namespace {

constexpr std::string_view VertexSource = R"(
    layout(location = 0) in vec2 aPlace;
    out vec2 vPlace;

    void main() {
        vPlace = aPlace;
        gl_Position = vec4(aPlace * 2.0 - 1.0, 0.0, 1.0);
    }
)";

/// For the sampler named `{0}`.
constexpr std::string_view CopyingSource = R"(
    uniform sampler2D {0};
    void main() {{ oColor = texture({0}, vPlace); }}
)";

}  // namespace

Gl::Program ScreenQuads::Program(std::string_view source) {
    return {{VertexSource}, {ViewUniforms::Declaration, "in vec2 vPlace; out vec4 oColor;", source}};
}

Gl::Program ScreenQuads::Copying(Gl::Unit unit) {
    // Formatting also turns the doubled braces of the source into single ones.
    return Program(fmt::format(fmt::runtime(CopyingSource), Gl::SamplerName(unit)));
}

void ScreenQuads::Add(const Rect& rect) {
    const Vector2 min = rect.Min(), max = rect.Max();
    // The corners run counterclockwise, against the renderer's clockwise front faces, so culling
    // has to be off when they are drawn.
    _Triangles.AddQuad(min, {max.x, min.y}, max, {min.x, max.y});
}

void ScreenQuads::Draw() const {
    const Gl::Enabled blending(GL_BLEND);
    _Triangles.Draw(_Program);
}
