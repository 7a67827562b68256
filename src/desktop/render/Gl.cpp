/*
 * Wraps the OpenGL calls for compiling programs, making textures, binding and copying targets,
 * describing vertex records and drawing. SamplerNames ties textures to shaders: a name's place in
 * it is both the unit that a texture binds to and the number that Program gives the sampler. The
 * functions work on the context's current bindings and leave their own behind, so the order of
 * calls matters.
 */
#include "desktop/render/Gl.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

#include "engine/core/RunLocal.h"

namespace Gl {
namespace {

/// In the order of Unit.
constexpr const char* SamplerNames[] = {"uAtlas",          "uStaticShadows", "uMovingShadows", "uBackdropSunny",
                                        "uBackdropShaded", "uBackdropDepth", "uLayer"};

constexpr std::string_view Preamble =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\nprecision highp sampler2DShadow;\n";

RunLocal<int> DrawCalls;

std::string FirstLineOfLog(auto getLog, GLuint name) {
    char log[512] = "";
    getLog(name, sizeof log, nullptr, log);
    const std::string text = log;
    return text.substr(0, text.find('\n'));
}

/// Returns the compiler's complaint; empty when there is none.
std::string Compile(GLuint program, GLenum stage, std::initializer_list<std::string_view> pieces) {
    std::string source(Preamble);
    for (const std::string_view piece : pieces) source += piece;
    const char* const text = source.c_str();

    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    // A failure is not thrown here: the shader is attached all the same, linking then fails, and
    // Program's constructor tidies up in one place.
    std::string complaint = isCompiled ? "" : FirstLineOfLog(glGetShaderInfoLog, shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
    return complaint;
}

constexpr GLenum SamplerTypes[] = {GL_SAMPLER_2D,
                                   GL_SAMPLER_3D,
                                   GL_SAMPLER_CUBE,
                                   GL_SAMPLER_2D_SHADOW,
                                   GL_SAMPLER_2D_ARRAY,
                                   GL_SAMPLER_2D_ARRAY_SHADOW,
                                   GL_SAMPLER_CUBE_SHADOW,
                                   GL_INT_SAMPLER_2D,
                                   GL_INT_SAMPLER_3D,
                                   GL_INT_SAMPLER_CUBE,
                                   GL_INT_SAMPLER_2D_ARRAY,
                                   GL_UNSIGNED_INT_SAMPLER_2D,
                                   GL_UNSIGNED_INT_SAMPLER_3D,
                                   GL_UNSIGNED_INT_SAMPLER_CUBE,
                                   GL_UNSIGNED_INT_SAMPLER_2D_ARRAY};

/// The name of a sampler that the program reads and that is named after no unit, which nothing would set; empty
/// when there is none.
std::string StraySampler(GLuint program) {
    GLint count = 0;
    // Lists only uniforms that survived linking, so a sampler that is declared but never used
    // passes. An array of samplers is listed with `[0]` after its name and so counts as stray.
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        char name[64] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, static_cast<GLuint>(index), sizeof name, nullptr, &size, &type, name);
        const bool isSampler = std::ranges::find(SamplerTypes, type) != std::end(SamplerTypes);
        if (isSampler && std::ranges::find(SamplerNames, std::string_view(name)) == std::end(SamplerNames)) return name;
    }
    return "";
}

}  // namespace

std::string_view SamplerName(Unit unit) {
    const auto index = static_cast<size_t>(unit);
    // Unit::Unread ends up here, as its number is one past the last name.
    if (index >= std::size(SamplerNames)) throw std::logic_error("no shader reads that unit");
    return SamplerNames[index];
}

Texture::Texture(Unit unit, GLenum format, PixelSize size, GLint filter) : _Unit(unit) {
    // The unit has to be active before the texture is bound, or it would push another texture off
    // whichever unit was active.
    Select();
    glBindTexture(GL_TEXTURE_2D, _Object);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Select() const { glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(_Unit)); }

Program::Program(std::initializer_list<std::string_view> vertex, std::initializer_list<std::string_view> fragment)
    : _Name(glCreateProgram()) {
    std::string complaint = Compile(_Name, GL_VERTEX_SHADER, vertex) + Compile(_Name, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(_Name);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_Name, GL_LINK_STATUS, &isLinked);
    if (!isLinked && complaint.empty()) complaint = FirstLineOfLog(glGetProgramInfoLog, _Name);
    const std::string stray = isLinked ? StraySampler(_Name) : "";
    if (!stray.empty()) complaint = "the sampler " + stray + " is named after no unit";
    if (!isLinked || !stray.empty()) {
        // The destructor does not run for an object whose constructor throws.
        glDeleteProgram(_Name);
        throw std::runtime_error(complaint);
    }

    glUseProgram(_Name);
    // Needs the program in use. A sampler that it lacks has the location -1, which glUniform1i
    // ignores; uLayer, the seventh name, gets unit 6.
    for (GLint unit = 0; const char* sampler : SamplerNames) glUniform1i(glGetUniformLocation(_Name, sampler), unit++);
}

void Target::AddColor(Unit unit, GLint filter) {
    Attach(GL_COLOR_ATTACHMENT0, _Color.emplace(unit, GL_RGBA8, _Size, filter));
}

void Target::AddDepth(Unit unit, GLint filter) {
    Attach(GL_DEPTH_ATTACHMENT, _Depth.emplace(unit, GL_DEPTH_COMPONENT16, _Size, filter));
}

void Target::Attach(GLenum attachment, const Texture& texture) const {
    // The attachment goes to the bound framebuffer, which must be one of the target's own: OpenGL
    // refuses to attach textures to the window's.
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
}

void Target::Bind() const {
    // 0 is the window's framebuffer. There, a target of 800 by 600 in a window of 1000 by 600 has
    // its corner at (100, 0).
    glBindFramebuffer(GL_FRAMEBUFFER, _Framebuffer ? *_Framebuffer : 0u);
    glViewport(_Corner.x, _Corner.y, _Size.x, _Size.y);
}

void Target::Clear(GLbitfield buffers, Color color) const {
    Bind();
    // glClear ignores the viewport, so without the scissors the window would be cleared around the
    // target too.
    const Enabled scissors(GL_SCISSOR_TEST);
    glScissor(_Corner.x, _Corner.y, _Size.x, _Size.y);
    glClearColor(color.R, color.G, color.B, color.A);
    glClear(buffers);
}

void Target::CopyTo(const Target& other, GLbitfield buffers) const {
    Bind();
    // Bind has set both ends; this moves only the drawing end, and the two targets stay bound that
    // way afterwards.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, *other._Framebuffer);
    // OpenGL allows linear filtering for colour only, so depth can be copied only between targets
    // of one size.
    glBlitFramebuffer(0, 0, _Size.x, _Size.y, 0, 0, other._Size.x, other._Size.y, buffers,
                      _Size == other._Size ? GL_NEAREST : GL_LINEAR);
}

std::vector<uint8_t> Target::ReadRows(int first, int count) const {
    // Rows of four-byte pixels suit OpenGL's default packing, which then leaves no gaps between
    // them. The cast comes first to keep the product out of int.
    std::vector<uint8_t> pixels(static_cast<size_t>(_Size.x) * count * 4);
    Bind();
    glReadPixels(0, first, _Size.x, count, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void SetLayout(GLuint location, std::initializer_list<int> widths, size_t firstRecord, GLuint divisor) {
    // Widths of 3, 3, 4 and 2 make a stride of 48 bytes with attributes at 0, 12, 24 and 40;
    // `firstRecord` moves them all on by whole strides.
    const auto stride = static_cast<GLsizei>(std::accumulate(widths.begin(), widths.end(), 0) * sizeof(float));
    size_t offset = firstRecord * stride;
    for (const int width : widths) {
        glEnableVertexAttribArray(location);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
        glVertexAttribPointer(location, width, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        glVertexAttribDivisor(location++, divisor);
        offset += width * sizeof(float);
    }
}

void DrawTriangles(size_t vertexCount) {
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertexCount));
    ++*DrawCalls;
}

void DrawIndexedTriangles(size_t indexCount, size_t instanceCount) {
    // The indices come from the element buffer recorded in the bound vertex array, with null as
    // the offset of its start.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(instanceCount));
    ++*DrawCalls;
}

int TakeDrawCallCount() { return std::exchange(*DrawCalls, 0); }

}  // namespace Gl
