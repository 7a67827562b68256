#pragma once

#include "app/assets/GameAssets.h"
#include "engine/scene/Component.h"
#include "game/settings/GameSettings.h"

/// What a settings template carries: the game's tuning, and the templates and sounds that it plays with.
class GameSettingsAsset : public Component {
public:
    void Fields(auto& field) {
        field("Settings", Settings);
        field("Assets", Assets);
    }

    GameSettings Settings;
    GameAssets Assets;
};
