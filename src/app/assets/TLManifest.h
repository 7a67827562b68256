#pragma once

#include <string>

#include "game/levels/LevelManager.h"

/// The boot manifest, "Config/manifest": which settings the game runs with, and which levels it has.
struct TLManifest {
    struct Mode {
        void Fields(auto& field) {
            field("DefaultLevel", DefaultLevel);
            field("DefaultCam", DefaultCam);
            field("Pir", Pir);
            field("Manifest", Manifest);
        }

        int DefaultLevel = 0;
        int DefaultCam = 0;
        int Pir = 0;
        LevelManager::LevelManifest Manifest;
    };

    void Fields(auto& field) {
        field("Settings", Settings);
        field("Assets", Assets);
        field("Infinite", Infinite);
    }

    std::string Settings;  ///< The name of a template in the resource folder "Settings".
    std::string Assets;
    Mode Infinite;
};
