#pragma once

#include <string_view>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/settings/CameraSettings.h"

class BoxCollider;
class Camera;

/// What any simulation of a harbour needs: the shape of a state, its log channels, and the fitting of the play area to
/// the screen.
class GameSimBase : public Component {
public:
    /// One state of the game's flow. Any handler may be empty.
    struct GameState {
        std::string_view Name;
        Delegate<void()> OnEnter, OnUpdate, OnExit;
    };

    struct DebugSettings {
        static constexpr std::string_view LoadChannel = "GAME-LOAD";
        static constexpr std::string_view SimChannel = "GAME-SIM";
        static constexpr std::string_view PacingChannel = "GAME-PACING";
        static constexpr std::string_view StateChannel = "GAME-STATE";
        static constexpr std::string_view WorldChannel = "GAME-WORLD";
        static constexpr std::string_view InputChannel = "GAME-INPUT";

        bool LogPacing = false;
        bool LogLoading = false;
        bool LogState = false;
    };

    static constexpr float CameraDistance = 220.7f;

    /// Pitches the camera as the setting says, and sizes `bounds` to the part of the level that the in-game display
    /// leaves in view. `root` carries the level's box. `hudEdge` is a screen point on the display's inner edge; in the
    /// lower half of the screen it means a display at the bottom.
    static void CalculateBounds(const GameObject* root, Camera* camera, BoxCollider* bounds, Vector2 hudEdge,
                                const CameraSetting& setting);
};
