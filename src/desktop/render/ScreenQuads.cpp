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

constexpr std::string_view CopyingSource = R"(
    uniform sampler2D uPicture;
    void main() { oColor = texture(uPicture, vPlace); }
)";

}  // namespace

Gl::Program ScreenQuads::Program(std::string_view source) {
    return {{VertexSource}, {ViewUniforms::Declaration, "in vec2 vPlace; out vec4 oColor;", source}};
}

Gl::Program ScreenQuads::Copying() { return Program(CopyingSource); }

ScreenQuads::ScreenQuads(const Gl::Program& program, std::optional<Gl::Unit> picture)
    : _Program(program), _Picture(picture) {}

void ScreenQuads::Add(const Rect& rect) {
    const Vector2 min = rect.Min(), max = rect.Max();
    _Triangles.AddQuad(min, {max.x, min.y}, max, {min.x, max.y});
}

void ScreenQuads::Draw() const {
    if (_Picture) {
        glUseProgram(_Program);
        glUniform1i(glGetUniformLocation(_Program, "uPicture"), static_cast<GLint>(*_Picture));
    }
    const Gl::Enabled blending(GL_BLEND);
    _Triangles.Draw(_Program);
}
