#pragma once

#include <glm/mat4x4.hpp>

#include "desktop/render/Gl.h"
#include "engine/math/Shapes.h"
#include "engine/render/Sunlight.h"

class Camera;

/// How the world is seen and lit in one frame.
struct View {
    View() = default;
    View(const Camera& camera, PixelSize size, bool hasShadows);

    /// The step on level ground that the screen shows as one unit upwards.
    Vector3 LevelUp() const;
    /// The piece of the screen, in fractions, that holds the shadow of a box at every height.
    Rect ShadowOnScreen(const Bounds& box, const glm::mat4& boxToWorld) const;

    bool operator==(const View&) const = default;

    PixelSize Size;
    glm::mat4 WorldToClip;
    Vector3 Right, Up, Forward;  ///< The screen's axes in the world.
    float UnitsPerPixel = 1;

    Vector3 ToSun;
    Color Sun, Ambient;
    bool HasShadows = false;
    /// To the place in a shadow map, and the depth there, each from 0 to 1. The place is where the point's shadow falls
    /// on the water, and the depth is by its height.
    glm::mat4 WorldToShadow;
};

/// Hands a view to the shaders.
class ViewUniforms {
public:
    /// What a shader's source needs to read them. Every uniform block starts out on the one binding point that they
    /// use.
    static constexpr std::string_view Declaration = R"(
        layout(std140) uniform View {
            mat4 uWorldToClip, uWorldToShadow, uClipToShadow;
            vec3 uToSun;
            float uTime;
            vec4 uSun, uAmbient;
        };
    )";

    void Set(const View& view) const;

private:
    Gl::Buffer _Buffer;
};
