/*
 * Gathers a loaded level's objects and fits the play area to the camera. SetupLevel collects
 * Level, Land, docks and cannons from the scene's roots, then ApplyCamPreset chooses camera
 * settings, derives three nested bounds and hands current settings to the pooled boats and
 * pirates. InitCamera has to run before that, since it creates the collider whose bounds are read.
 */
#include "engine/render/Camera.h"
#include "engine/scene/BoxCollider.h"
#include "foundation/log/PelmorAssert.h"
#include "foundation/text/CompositeFormat.h"
#include "game/objects/Boat.h"
#include "game/objects/Cannon.h"
#include "game/objects/Land.h"
#include "game/objects/Level.h"
#include "game/sim/GameSimMode.h"
#include "ui/screens/UI_PlayGame.h"

namespace {

constexpr float PirateTurningSpeed = 120;

Bounds GrownOnPlane(const Bounds& bounds, float margin) {
    // Height is left alone. A half-size of 10 with a margin of 2 becomes 12 on either side, and a
    // negative margin shrinks the bounds.
    return {bounds.Center, bounds.Extents + Vector3(margin, 0, margin)};
}

void HideModellingMeshes(const Level& level) {
    for (const ModellingMesh* mesh : level.Object().GetComponentsInChildren<ModellingMesh>(Inactive::Include)) {
        // Only the renderer is switched off; the object and its other components stay.
        if (MeshRenderer* const renderer = mesh->Object().GetComponent<MeshRenderer>()) renderer->SetEnabled(false);
    }
}

}  // namespace

void GameSimMode::InitCamera(Camera* camera, int preset) {
    _Camera = camera;
    _WorldBoundsCollider = &GameObject::Create("WorldBounds").AddComponent<BoxCollider>();
    // The camera's starting pose becomes preset 0. Without a camera the previous default is kept.
    if (camera) _DefaultCameraSettings = {0, camera->Object().Position(), camera->Object().EulerAngles()};
    SetCurrentCamera(preset);
}

void GameSimMode::ForgetLevelObjects() {
    // Drops references and destroys nothing; the objects belong to the scene.
    _Level = nullptr;
    _Land = nullptr;
    _Docks.clear();
    _Cannons.clear();
}

void GameSimMode::SetupLevel(std::span<GameObject* const> roots) {
    // Needed on a retry too: docks and cannons are appended, so they would be listed twice, and an
    // old Level or Land would be kept because the first one found wins.
    ForgetLevelObjects();
    for (const GameObject* root : roots) {
        if (!_Level) _Level = root->GetComponent<Level>();
        if (!_Land) _Land = root->GetComponent<Land>();
        AddDocksAndCannons(*root);
    }
    if (_Level && _Land) HideModellingMeshes(*_Level);
    PelmorAssert::Resource(_Level != nullptr, "Invalid Level.  No Level component in root objects");
    PelmorAssert::Resource(!_Docks.empty(), "Invalid Docks.  No Docks in level.");
    // Waits until the loop is done, because the bounds are calculated from _Land.
    ApplyCamPreset(_CurrentCameraSettings.ID);
}

void GameSimMode::AddDocksAndCannons(const GameObject& root) {
    for (Dock* dock : root.GetComponentsInChildren<Dock>(Inactive::Include)) {
        dock->Initialize();
        dock->Paint(Settings());
        _Docks.push_back(dock);
    }
    for (Cannon* cannon : root.GetComponentsInChildren<Cannon>(Inactive::Include)) _Cannons.push_back(cannon);
}

void GameSimMode::SetCurrentCamera(int preset) {
    const bool isForced = _GlobalCameraSetting == _HardCameraSettings.ID;
    // Set before the search, so the default stays in force when no entry matches.
    _CurrentCameraSettings = isForced ? _HardCameraSettings : _DefaultCameraSettings;
    if (isForced || preset == _HardCameraSettings.ID || preset == _DefaultCameraSettings.ID) return;

    // A positive global setting overrides the preset: with 3 set globally, a preset of 5 looks for
    // 3.
    const int wanted = _GlobalCameraSetting > 0 ? _GlobalCameraSetting : preset;
    for (const CameraSetting& setting : Settings().CameraSettings.Settings) {
        if (setting.ID > 0 && setting.ID == wanted) {
            _CurrentCameraSettings = setting;
            return;
        }
    }
    PelmorAssert::Resource(
        CompositeFormat("Camera Preset {0} does not exist.  using: {1}", preset, _CurrentCameraSettings.ID));
}

void GameSimMode::ApplyCamPreset(int preset) {
    SetCurrentCamera(preset);
    CalculateBounds(_Land ? &_Land->Object() : nullptr, _Camera, _WorldBoundsCollider, _HUD->GetHUDGameBounds(),
                    _CurrentCameraSettings);
    _WorldBounds = _WorldBoundsCollider->WorldBounds();
    // With a half-size of 20 and distances of 3 and 5, the touch edge lies at 17 and objects are
    // removed beyond 25.
    _WorldBoundsTouchEdge = GrownOnPlane(_WorldBounds, -Settings().CloseToEdgeDistance);
    _WorldBoundsRemoveObjects = GrownOnPlane(_WorldBounds, Settings().EdgePointDistance);
    // Places the clouds by _WorldBounds, so it must follow the lines that set them.
    AdjustGameElements();
    ConstructSpawnLines();
}

void GameSimMode::AdjustGameElements() {
    const GameSettings& settings = Settings();
    const std::vector<Asset<AudioClip>>& horns = _GameAssets.BoatStyles.Horn;
    for (size_t type = 0; type < MaxBoatTypes; ++type) {
        for (Boat* boat : _BoatPool[type]) {
            // The pool's index is the boat type. Settings must exist for each type, or at()
            // throws, whereas a missing horn becomes null.
            boat->Initialize(&settings.BoatSettings.at(type), type < horns.size() ? horns[type] : nullptr);
        }
    }
    for (const std::vector<Pirate*>& pool : _PiratePool) {
        for (Pirate* pirate : pool) {
            pirate->Initialize(settings.PirateSpeed, PirateTurningSpeed, settings.PirateWarningRadius);
        }
    }

    _HUD->ShowBackground(!_CloudsForHud);
    if (_CloudsForHud && _Camera) {
        // Starts at the far edge and backs off against the view. A camera looking straight down
        // and a height of 10 put the clouds 10 above that edge.
        _CloudsForHud->SetPosition(Vector3(0, 0, _WorldBounds.Max().z) - _Camera->Object().Forward() * _CloudsHeight);
    }
}

// Without land no point is on land.
bool GameSimMode::IsOnLand(Vector2 point) const { return _Land && _Land->isPointInsideCollisionRegions(point); }

bool GameSimMode::CrossesCoast(Vector2 start, Vector2 end, Vector2* point, Vector2* normal) const {
    // Without land the answer is false, and point and normal are left untouched.
    return _Land && _Land->doesLineSegmentIntersect(start, end, point, normal);
}
