#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/scene/Component.h"

/// A shorter list of assets that a template may carry. The game itself reads GameAssets.
struct AssetsSettings {
    void Fields(auto& field) {
        field("SpawnAlert", SpawnAlert);
        field("BoatPrefab", BoatPrefab);
        field("BoatHorn", BoatHorn);
        field("PiratePrefabs", PiratePrefabs);
        field("CyclonePrefabs", CyclonePrefabs);
        field("MonsterPrefabs", MonsterPrefabs);
        field("CrashSound", CrashSound);
        field("GoodPath", GoodPath);
        field("StartPath", StartPath);
        field("BoatSpawn", BoatSpawn);
        field("AllCargoDelivered", AllCargoDelivered);
    }

    Asset<ObjectTemplate> SpawnAlert;
    std::vector<Asset<ObjectTemplate>> BoatPrefab;
    std::vector<Asset<AudioClip>> BoatHorn;
    std::vector<Asset<ObjectTemplate>> PiratePrefabs, CyclonePrefabs, MonsterPrefabs;
    Asset<AudioClip> CrashSound, GoodPath, StartPath, BoatSpawn, AllCargoDelivered;
};

class AssetsSettingsAsset : public Component {
public:
    void Fields(auto& field) { field("Settings", Settings); }

    AssetsSettings Settings;
};

/// Settings of the application as a whole, of which there are none yet.
struct AppSettings {
    void Fields(auto&) {}
};

struct AppSettingsAsset {
    void Fields(auto& field) { field("Settings", Settings); }

    AppSettings Settings;
};
