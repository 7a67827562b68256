#pragma once

#include <glm/fwd.hpp>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/scene/ListedComponent.h"

/// An orthographic camera that looks along its object's forward axis and fills the screen. Screen points are pixels and
/// viewport points fractions, both from the bottom left.
class Camera : public ListedComponent<Camera> {
public:
    /// The first enabled camera; none when there is none.
    static Camera* Main();

    /// The rays start on the near plane.
    Ray ViewportPointToRay(Vector2 point) const;
    Ray ScreenPointToRay(Vector2 point) const;
    Vector2 WorldToScreenPoint(Vector3 point) const;
    /// Half the width and height of the view, in world units.
    Vector2 HalfSize() const;
    /// From the world to clip space, -1 to 1 on every axis.
    glm::mat4 ViewProjection() const;

    void Fields(auto& field) {
        field("HalfHeight", HalfHeight);
        field("NearPlane", NearPlane);
        field("FarPlane", FarPlane);
        field("Background", Background);
    }

    float HalfHeight = 120;
    float NearPlane = 0.3f;
    float FarPlane = 500;
    Color Background = Color::Black();
};
