#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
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
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

/// Every texture that shaders read has a unit to itself, and every sampler is named after its unit: `uAtlas` reads
/// Unit::Atlas.
enum class Unit { Atlas, StaticShadows, MovingShadows, BackdropSunny, BackdropShaded, BackdropDepth, Layer, Unread };

/// `uAtlas` for Unit::Atlas, and so on. Unit::Unread has none.
std::string_view SamplerName(Unit unit);

/// A texture that is bound to its unit.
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
    /// Each source is given in pieces, without its version and precision. Throws the compiler's complaint, or names a
    /// sampler that is named after no unit.
    Program(std::initializer_list<std::string_view> vertex, std::initializer_list<std::string_view> fragment);
    ~Program() { glDeleteProgram(_Name); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    operator GLuint() const { return _Name; }

private:
    GLuint _Name = 0;
};

/// A rectangle of pixels to draw into: a piece of the window, or textures of its own.
class Target {
public:
    /// In the middle of a window of that size.
    Target(PixelSize size, PixelSize windowSize) : _Size(size), _Corner((windowSize - size) / 2) {}
    /// Off screen, with the textures that are added to it.
    explicit Target(PixelSize size) : _Size(size), _Framebuffer(std::in_place) {}

    void AddColor(Unit unit, GLint filter = GL_NEAREST);
    void AddDepth(Unit unit, GLint filter = GL_NEAREST);

    /// Both leave it bound.
    void Bind() const;
    void Clear(GLbitfield buffers, Color color = Color::Clear()) const;
    /// Stretches it over another one that is off screen.
    void CopyTo(const Target& other, GLbitfield buffers) const;
    /// Four bytes to a pixel, row by row from the bottom.
    std::vector<uint8_t> ReadPixels() const { return ReadRows(0, _Size.y); }
    std::vector<uint8_t> ReadRows(int first, int count) const;

    PixelSize Size() const { return _Size; }

private:
    void Attach(GLenum attachment, const Texture& texture) const;

    PixelSize _Size, _Corner;
    std::optional<Texture> _Color, _Depth;
    std::optional<Framebuffer> _Framebuffer;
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
        // Room for a busy frame from the start, so that a steady one never has to grow it.
        _Corners.reserve(8192);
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
