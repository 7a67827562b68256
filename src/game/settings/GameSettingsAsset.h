#pragma once

#include <optional>
#include <string>

#include "app/assets/GameAssets.h"
#include "engine/scene/Component.h"
#include "game/settings/GameSettings.h"

/// What a settings template carries: the game's tuning, and the templates and sounds that it plays with.
class GameSettingsAsset : public Component {
public:
    /// What keeps a game from running on it, if anything does.
    std::optional<std::string> FindFault() const;

    void Fields(auto& field) {
        field("Settings", Settings);
        field("Assets", Assets);
    }

    GameSettings Settings;
    GameAssets Assets;
};
