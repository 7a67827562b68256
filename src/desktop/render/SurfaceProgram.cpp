/*
 * Assembles the programs for meshes from shared pieces of source, around a Shade() that comes from
 * a material's shader or from PlainSurface. The vertex stage places each instance and works out
 * its light, and the fragment stage calls Shade() and premultiplies what it returns. Both
 * constructors go through Build, and the colours a shader declares are then looked up by
 * FindColors for whoever has to set them.
 */
#include "desktop/render/SurfaceProgram.h"

#include <stdexcept>

#include <fmt/core.h>

#include "desktop/render/View.h"
#include "engine/core/Console.h"
#include "engine/render/Material.h"

namespace {

// The matrix takes three locations, 4 to 6, one for each row, which is why the tint starts at 7.
constexpr std::string_view Attributes = R"(
    layout(location = 0) in vec3 aPosition;
    layout(location = 1) in vec3 aNormal;
    layout(location = 2) in vec4 aColor;
    layout(location = 3) in vec2 aUv;
    layout(location = 4) in mat3x4 aPlacement;  // The rows of the matrix from the mesh to the world.
    layout(location = 7) in vec4 aTint;
    layout(location = 8) in float aLit;
)";

// The matrix is held by rows, so vectors stand on its left. Dividing the normal by the squared
// scale first keeps it upright on stretched meshes: with x doubled, (1, 1, 0) becomes (0.25, 1, 0)
// and then (0.5, 1, 0) before normalizing. The 1e-12 spares a flattened axis a division by zero.
// An aLit of 0 leaves the plain colour, without sun or ambient light.
constexpr std::string_view VertexSource = R"(
    out vec3 vWorld, vNormal, vShadowPlace, vInShade, vSunlight;
    out vec4 vColor;
    out vec2 vUv;

    void main() {
        mat3 rows = mat3(aPlacement);
        vec3 squaredScale = rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2];
        vNormal = normalize(aNormal / max(squaredScale, 1e-12) * rows);
        vWorld = vec4(aPosition, 1.0) * aPlacement;
        vColor = aColor * aTint;
        vUv = aUv;
        vInShade = vColor.rgb * mix(vec3(1.0), uAmbient.rgb, aLit);
        vSunlight = vColor.rgb * uSun.rgb * (aLit * max(dot(vNormal, uToSun), 0.0));
        // Looked up a little off the surface, which would otherwise shade itself.
        vShadowPlace = (uWorldToShadow * vec4(vWorld + vNormal * 0.25, 1.0)).xyz;
        gl_Position = uWorldToClip * vec4(vWorld, 1.0);
    }
)";

constexpr std::string_view FragmentInputs = R"(
    in vec3 vWorld, vNormal, vShadowPlace, vInShade, vSunlight;
    in vec4 vColor;
    in vec2 vUv;
    out vec4 oColor;
)";

// Each lookup compares depths and gives 0 for shade to 1 for sun, so the minimum lets either map
// cast the shadow.
constexpr std::string_view WithShadows = R"(
    uniform sampler2DShadow uStaticShadows, uMovingShadows;
    float Shadow() { return min(texture(uStaticShadows, vShadowPlace), texture(uMovingShadows, vShadowPlace)); }
)";
// Keeps Shadow() there for shaders that call it, without needing any map.
constexpr std::string_view WithoutShadows = "float Shadow() { return 1.0; }";

// The line number makes the compiler's complaints point into the shader's own file.
constexpr std::string_view FragmentSource = R"(
    vec3 Light(vec3 normal) { return uAmbient.rgb + uSun.rgb * (max(dot(normal, uToSun), 0.0) * Shadow()); }
    vec4 Shade();

    void main() {
        vec4 color = Shade();
        oColor = vec4(color.rgb * color.a, color.a);
    }
    #line 1
)";

// Takes the light from the vertices, so only the shadow is looked up for each pixel.
constexpr std::string_view PlainSurface = "vec4 Shade() { return vec4(vInShade + vSunlight * Shadow(), vColor.a); }";

constexpr std::string_view ShadowVertexSource = R"(
    void main() {
        vec3 place = (uWorldToShadow * vec4(vec4(aPosition, 1.0) * aPlacement, 1.0)).xyz;
        gl_Position = vec4(place * 2.0 - 1.0, 1.0);
    }
)";

}  // namespace

SurfaceProgram::SurfaceProgram(bool hasShadows) { Build(PlainSurface, hasShadows); }

SurfaceProgram::SurfaceProgram(const Shader& shader, bool hasShadows) {
    try {
        Build(shader.Source, hasShadows);
    } catch (const std::runtime_error& error) {
        Console::Error(fmt::format("The shader {} does not compile: {}", shader.Path, error.what()));
        Build(PlainSurface, hasShadows);
    }
    // After a fallback this finds nothing, since the plain surface declares no colours of its own.
    FindColors();
}

Gl::Program SurfaceProgram::ForShadows() {
    return {{ViewUniforms::Declaration, Attributes, ShadowVertexSource}, {"void main() {}"}};
}

void SurfaceProgram::Build(std::string_view source, bool hasShadows) {
    using Pieces = std::initializer_list<std::string_view>;
    // The source has to come last, right after the line directive that restarts its numbering and
    // the declaration of the Shade() it defines.
    _Program.emplace(Pieces{ViewUniforms::Declaration, Attributes, VertexSource},
                     Pieces{ViewUniforms::Declaration, FragmentInputs, hasShadows ? WithShadows : WithoutShadows,
                            FragmentSource, source});
}

void SurfaceProgram::FindColors() {
    GLint count = 0;
    glGetProgramiv(*_Program, GL_ACTIVE_UNIFORMS, &count);
    // Only active uniforms are listed, so a colour that the shader declares but doesn't use can be
    // absent.
    for (GLint i = 0; i < count; ++i) {
        char name[128] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(*_Program, i, sizeof name, nullptr, &size, &type, name);
        // Those of the view's block have no location.
        const GLint location = glGetUniformLocation(*_Program, name);
        if (type == GL_FLOAT_VEC4 && location >= 0) _Colors.push_back({name, location});
    }
}
