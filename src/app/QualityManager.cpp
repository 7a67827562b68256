/*
 * Applies the player's quality choice to the water's shader and the shadows. Each valid scene load
 * looks up the water again and keeps its renderer, which Setup and ToggleQuality then use without
 * another search.
 */
#include "app/QualityManager.h"

#include "app/GlobalData.h"
#include "app/save/GamePreferences.h"
#include "engine/device/Device.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Scenes.h"
#include "engine/scene/GameObject.h"
#include "foundation/log/PelmorAssert.h"

void QualityManager::OnStart() { Scenes::Loaded().Add({this, &QualityManager::OnSceneLoaded}); }

void QualityManager::OnSceneLoaded(const Scene& scene) {
    // Whoever asked for the scene reports its failure.
    if (!scene.IsValid) return;

    const GameObject* const water = GameObject::Find("env_water_water_a");
    if (!water) return PelmorAssert::Resource("Can't find water gameobject in scene");
    MeshRenderer* const renderer = water->GetComponent<MeshRenderer>();
    if (!renderer) return PelmorAssert::Resource("Water GO has no MeshRenderer");

    _Water = renderer;
    // Preferences are unset until the boot has loaded them; a scene that comes earlier only has
    // its water remembered.
    if (const auto& preferences = GlobalData::Singletons().Preferences) Setup(*preferences);
}

void QualityManager::Setup(const GamePreferences& preferences) {
    const bool isHigh = preferences.HighQuality;
    // Without a known water renderer the shader is skipped, but the shadows still follow the
    // preference.
    if (_Water) _Water->Surface.SurfaceShader = isHigh ? HighQualityWaterShader : LowQualityWaterShader;
    Device::Current().Screen.Shadows = isHigh ? ShadowQuality::HardOnly : ShadowQuality::Disabled;
}

bool QualityManager::ToggleQuality() {
    // Needs loaded preferences, as they are dereferenced untested.
    GamePreferences& preferences = *GlobalData::Singletons().Preferences;
    preferences.HighQuality = !preferences.HighQuality;
    Setup(preferences);
    return preferences.HighQuality;
}
