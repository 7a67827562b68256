/*
 * Fits the play area to what the camera sees of the level. The camera is pitched first, because
 * the rays then cast through the viewport's corners and the display's edge depend on its pose.
 * Where they meet the level's box gives the visible extent, from which the strip behind the
 * display is cut. If an object is absent, the work ends with an assertion before anything has
 * moved.
 */
#include "game/sim/GameSimBase.h"

#include <fmt/format.h>

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "foundation/log/PelmorAssert.h"

namespace {

constexpr float WorldBoundsHeight = 10;

void PitchCamera(GameObject& camera, float degrees) {
    // Starting from a fixed pose makes the result depend on the angle alone, however often this
    // runs. An angle of 90 turns the camera by 270 and puts it straight above the origin.
    camera.SetPosition({0, 0, GameSimBase::CameraDistance});
    camera.SetRotation({});
    camera.RotateAround({}, Axis::Right, degrees + 180);
    // Its own up axis is now upside down. The world's would leave a camera that looks straight down to rounding.
    camera.LookAt({}, -camera.Up());
}

/// The origin when the ray misses.
Vector3 LevelPointAt(const BoxCollider& levelBox, const Camera& camera, Vector2 viewportPoint, std::string_view place) {
    if (const auto hit = levelBox.Raycast(camera.ViewportPointToRay(viewportPoint))) return hit->Point;
    PelmorAssert::Resource(
        fmt::format("INVALID CAMERA SETTING: Did not hit level bounds from {} of camera viewport", place));
    return {};
}

}  // namespace

void GameSimBase::CalculateBounds(const GameObject* root, Camera* camera, BoxCollider* bounds, Vector2 hudEdge,
                                  const CameraSetting& setting) {
    PelmorAssert::Code(root != nullptr, "Need Root object to calculate bounds");
    PelmorAssert::Code(camera != nullptr, "Need Camera object to calculate bounds");
    PelmorAssert::Code(bounds != nullptr, "Need BoxCollider object to calculate bounds");
    if (!root || !camera || !bounds) return;
    const BoxCollider* const levelBox = root->GetComponentInChildren<BoxCollider>();
    if (!levelBox) return PelmorAssert::Code("Need Box Collider in Root object to calculate bounds");

    // An ID below -1 leaves the camera's present pose alone.
    if (setting.ID >= -1) PitchCamera(camera->Object(), setting.Rotation.x);

    // As a fraction of the screen's height: an edge at 108 of 1080 gives 0.1, a display at the
    // bottom.
    const float hudLevel = hudEdge.y / Device::Current().Screen.Size().y;
    const Vector3 bottomLeft = LevelPointAt(*levelBox, *camera, {0, 0}, "bottom left");
    const Vector3 topRight = LevelPointAt(*levelBox, *camera, {1, 1}, "top right");
    const Vector3 hudRight = LevelPointAt(*levelBox, *camera, {1, hudLevel}, "top right");
    // Cast for its assertion alone; the point is not used.
    LevelPointAt(*levelBox, *camera, {0.5f, 0.5f}, "center");

    // The view is symmetric about the origin, so the display moves its middle by half of what it covers.
    const bool isHudOnBottom = hudLevel < 0.5f;
    // If the view runs from z = -50 to 50 and a bottom display ends at -40, 10 is covered. The
    // centre moves to 5 and the depth becomes 90, which spans -40 to 50.
    const float covered = isHudOnBottom ? hudRight.z - bottomLeft.z : topRight.z - hudRight.z;
    bounds->Object().SetPosition(root->Position());
    bounds->Center = {0, 0, (isHudOnBottom ? covered : -covered) / 2};
    bounds->Size = {hudRight.x - bottomLeft.x, WorldBoundsHeight, topRight.z - bottomLeft.z - covered};
}
