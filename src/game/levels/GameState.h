#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/levels/GameStateSim.h"

/// A game as it is kept in a binary file of the persistent data folder.
struct GameState {
    static constexpr std::string_view DefaultSaveFileName = "SaveGame";

    static std::string CreateSavePath(std::string_view file);
    /// None when the file is missing or holds something else.
    static std::optional<GameState> Load(std::string_view file);
    /// Tries twice.
    bool Save(std::string_view file) const;
    bool DoSave(std::string_view file) const;

    void PreSave() {}
    void PostSave() {}
    void PreLoad() {}
    void PostLoad() {}
    void OnBeforeSerialize() {}
    void OnAfterDeserialize() {}

    void Fields(auto& field) {
        field("ActiveMode", ActiveMode);
        field("Game", Game);
    }

    int ActiveMode = 0;
    GameStateSim Game;

private:
    static constexpr std::string_view _LogChannel = "GameState";
};

/// What an application mode is handed to save itself into.
class AppState : public Component {
public:
    void Fields(auto& field) { field("SimState", SimState); }

    GameStateSim SimState;
};

struct PlayGameState {
    void Fields(auto& field) { field("CargoShipped", CargoShipped); }

    int CargoShipped = 0;
};
