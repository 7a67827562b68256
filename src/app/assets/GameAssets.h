#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/resources/ObjectTemplate.h"

/// The boats' templates and horns, one of each for every size, the small one first.
struct BoatStyle {
    void Fields(auto& field) {
        field("BoatPrefabs", BoatPrefabs);
        field("Horn", Horn);
    }

    std::vector<Asset<ObjectTemplate>> BoatPrefabs;
    std::vector<Asset<AudioClip>> Horn;
};

/// The templates and sounds that a game is made of, as the settings template names them.
struct GameAssets {
    void Fields(auto& field) {
        field("CloudsForHudPrefab", CloudsForHudPrefab);
        field("SpawnAlert", SpawnAlert);
        field("BoatStyles", BoatStyles);
        field("PiratePrefabs", PiratePrefabs);
        field("CyclonePrefabs", CyclonePrefabs);
        field("MonsterPrefabs", MonsterPrefabs);
        field("CannonballPrefab", CannonballPrefab);
        field("CrashSound", CrashSound);
        field("GoodPath", GoodPath);
        field("StartPath", StartPath);
        field("BoatSpawn", BoatSpawn);
        field("AllCargoDelivered", AllCargoDelivered);
        field("CannonFire", CannonFire);
        field("PirateAttack", PirateAttack);
        field("PirateSink", PirateSink);
        field("PirateHit", PirateHit);
        field("PirateFinalHit", PirateFinalHit);
    }

    Asset<ObjectTemplate> CloudsForHudPrefab;  ///< Optional: takes the place of the in-game display's background.
    Asset<ObjectTemplate> SpawnAlert;
    BoatStyle BoatStyles;
    std::vector<Asset<ObjectTemplate>> PiratePrefabs, CyclonePrefabs, MonsterPrefabs;
    Asset<ObjectTemplate> CannonballPrefab;

    Asset<AudioClip> CrashSound, GoodPath, StartPath, BoatSpawn, AllCargoDelivered;
    Asset<AudioClip> CannonFire, PirateAttack, PirateSink, PirateHit, PirateFinalHit;
};
