#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/vec2.hpp>

#include "engine/math/Color.h"

using PixelSize = glm::ivec2;

/// Thin owners of OpenGL's objects. They must go before the context does.
namespace Gl {

template <auto Generate, auto Delete>
class Object {
public:
    Object() { Generate(1, &_Name); }
    ~Object() { Delete(1, &_Name); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    operator GLuint() const { return _Name; }

private:
    GLuint _Name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

/// Every texture has a unit to itself, and every sampler is named after its unit: `uAtlas` reads Unit::Atlas.
enum class Unit { Atlas, StaticShadows, MovingShadows, BackdropSunny, BackdropShaded, BackdropDepth };

/// A texture that is bound to its unit for as long as it lives.
class Texture {
public:
    Texture(Unit unit, GLenum format, PixelSize size, GLint filter = GL_NEAREST);

    /// Makes it the one that glTex... calls work on.
    void Select() const;
    operator GLuint() const { return _Object; }

private:
    Object<glGenTextures, glDeleteTextures> _Object;
    Unit _Unit;
};

class Program {
public:
    /// Each source is given in pieces, without its version and precision. Throws the compiler's complaint.
    Program(std::initializer_list<std::string_view> vertex, std::initializer_list<std::string_view> fragment);
    ~Program() { glDeleteProgram(_Name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    operator GLuint() const { return _Name; }

private:
    GLuint _Name = 0;
};

/// Something to draw into.
class Target {
public:
    explicit Target(PixelSize size) : _Size(size) {}

    /// Gives it a buffer of its own for colour or for depth and stencil.
    void AddColor(int samples = 0) { Add(_Color, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples); }
    void AddDepthStencil(int samples) { Add(_Depth, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples); }
    void Attach(GLenum attachment, const Texture& texture);

    /// Both leave it bound.
    void Bind() const;
    void Clear(Color color = Color::Clear()) const;
    /// Averages the samples of each pixel, where there are several.
    void CopyTo(const Target& other, GLbitfield buffers = GL_COLOR_BUFFER_BIT) const;
    /// Into the window, with its bottom left corner at that pixel.
    void CopyToWindow(PixelSize corner) const;
    /// Four bytes to a pixel, row by row from the bottom.
    std::vector<uint8_t> ReadPixels() const;

    PixelSize Size() const { return _Size; }

private:
    void Add(const Renderbuffer& buffer, GLenum attachment, GLenum format, int samples);
    void Blit(GLuint framebuffer, PixelSize corner, GLbitfield buffers) const;

    PixelSize _Size;
    Renderbuffer _Color, _Depth;
    Framebuffer _Framebuffer;
};

/// Replaces the buffer's content and leaves it bound.
template <class T>
void Upload(GLenum target, const Buffer& buffer, const std::vector<T>& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

/// Describes records of floats in the bound buffer: attributes of those widths, one after another from `location` on.
void SetLayout(GLuint location, std::initializer_list<int> widths, size_t firstRecord = 0, GLuint divisor = 0);

/// All drawing goes through these two, which count it.
void DrawTriangles(size_t vertexCount);
void DrawIndexedTriangles(size_t indexCount, size_t instanceCount);
/// The draw calls since it was last asked.
int TakeDrawCallCount();

/// What the blending expects.
inline Color Premultiplied(Color color) { return {color.R * color.A, color.G * color.A, color.B * color.A, color.A}; }

/// Triangles that are put together afresh in each frame and drawn in one call. `Corner` is a record of floats.
template <class Corner>
class TriangleStream {
public:
    explicit TriangleStream(std::initializer_list<int> layout) {
        glBindVertexArray(_Array);
        glBindBuffer(GL_ARRAY_BUFFER, _Buffer);
        SetLayout(0, layout);
    }

    void Clear() { _Corners.clear(); }
    void AddTriangle(const Corner& a, const Corner& b, const Corner& c) { _Corners.insert(_Corners.end(), {a, b, c}); }
    /// The corners go round the quad.
    void AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
        _Corners.insert(_Corners.end(), {a, b, c, a, c, d});
    }

    void Draw(const Program& program) const {
        if (_Corners.empty()) return;
        glUseProgram(program);
        glBindVertexArray(_Array);
        Upload(GL_ARRAY_BUFFER, _Buffer, _Corners, GL_STREAM_DRAW);
        DrawTriangles(_Corners.size());
    }

private:
    VertexArray _Array;
    Buffer _Buffer;
    std::vector<Corner> _Corners;
};

/// Turns a capability on for a scope. Outside such scopes, all are off.
class Enabled {
public:
    explicit Enabled(GLenum capability) : _Capability(capability) { glEnable(capability); }
    ~Enabled() { glDisable(_Capability); }
    Enabled(const Enabled&) = delete;
    Enabled& operator=(const Enabled&) = delete;

private:
    GLenum _Capability;
};

}  // namespace Gl
