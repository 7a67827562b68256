#include "desktop/render/View.h"

#include <glm/matrix.hpp>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace {

/// The heights between which things cast shadows, and that up to which shadows are sure to fall on them.
constexpr float LowestCaster = -8, HighestCaster = 72;
constexpr float HighestReceiver = 20;
/// A flatter sun or view would spread the shadow maps over the horizon.
constexpr float MinDescent = 0.15f;

/// Where a line through the point meets that height.
Vector3 Descend(Vector3 point, Vector3 direction, float height) {
    return point + direction * ((height - point.y) / std::min(direction.y, -MinDescent));
}

/// The piece of the water's plane that the shadows of all visible points fall on.
Bounds ShadowArea(const Camera& camera, Vector3 light) {
    std::optional<Bounds> area;
    for (const Vector2& corner : {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
        const Ray ray = camera.ViewportPointToRay(corner);
        for (const float height : {0.0f, HighestReceiver}) {
            const Vector3 shadow = Descend(Descend(ray.Origin, ray.Direction, height), light, 0);
            if (!area) area = Bounds{shadow, {}};
            area->Encapsulate(shadow);
        }
    }
    return *area;
}

glm::mat4 ShadowProjection(const Camera& camera, Vector3 light) {
    const Bounds area = ShadowArea(camera, light);
    const Vector3 min = area.Min(), size = area.Size();
    const Vector3 slant = Descend(Axis::Up, light, 0);
    constexpr float Heights = HighestCaster - LowestCaster;
    return {{1 / size.x, 0, 0, 0},
            {slant.x / size.x, slant.z / size.z, -1 / Heights, 0},
            {0, 1 / size.z, 0, 0},
            {-min.x / size.x, -min.z / size.z, HighestCaster / Heights, 1}};
}

}  // namespace

View::View(const Camera& camera, PixelSize size, bool hasShadows)
    : Size(size),
      WorldToClip(camera.ViewProjection()),
      Right(camera.Object().Right()),
      Up(camera.Object().Up()),
      Forward(camera.Object().Forward()),
      UnitsPerPixel(2 * camera.HalfHeight / static_cast<float>(size.y)),
      HasShadows(hasShadows) {
    const Lighting light = Sunlight::Current();
    ToSun = -Normalized(light.Direction);
    Sun = light.Sun;
    Ambient = light.Ambient;
    WorldToShadow = ShadowProjection(camera, -ToSun);
}

Vector3 View::LevelUp() const { return Descend(Up, Forward, 0); }

Rect View::ShadowOnScreen(const Bounds& box, const glm::mat4& boxToWorld) const {
    Vector2 min(INFINITY), max(-INFINITY);
    for (int i = 0; i < 8; ++i) {
        const Vector3 side = Vector3(i & 1, i >> 1 & 1, i >> 2) * 2.0f - 1.0f;
        const Vector3 corner = boxToWorld * glm::vec4(box.Center + box.Extents * side, 1);
        for (const Vector3& point : {corner, Descend(corner, -ToSun, 0)}) {
            const Vector2 place = Vector2(WorldToClip * glm::vec4(point, 1)) * 0.5f + 0.5f;
            min = glm::min(min, place);
            max = glm::max(max, place);
        }
    }
    return Rect::FromMinMax(min, max);
}

void ViewUniforms::Set(const View& view) const {
    // A float of many hours is too coarse to move smoothly.
    constexpr double TimeWrapsAfter = 10'000;
    const struct {
        glm::mat4 WorldToClip, WorldToShadow, ClipToShadow;
        Vector3 ToSun;
        float Time;
        Color Sun, Ambient;
    } block{view.WorldToClip,
            view.WorldToShadow,
            view.WorldToShadow * glm::inverse(view.WorldToClip),
            view.ToSun,
            static_cast<float>(std::fmod(Time::Now(), TimeWrapsAfter)),
            view.Sun,
            view.Ambient};
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _Buffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}
