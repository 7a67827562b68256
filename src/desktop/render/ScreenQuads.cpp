#include "desktop/render/ScreenQuads.h"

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

}  // namespace

ScreenQuads::ScreenQuads(std::string_view source)
    : _Program({VertexSource}, {ViewUniforms::Declaration, "in vec2 vPlace; out vec4 oColor;", source}) {}

void ScreenQuads::Add(const Rect& rect) {
    const Vector2 min = rect.Min(), max = rect.Max();
    _Triangles.AddQuad(min, {max.x, min.y}, max, {min.x, max.y});
}

void ScreenQuads::Draw() const {
    const Gl::Enabled blending(GL_BLEND);
    _Triangles.Draw(_Program);
}
