#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "drive/DrivenGame.h"

/// Plays by the driver's commands alone, so that what it has done is a script, and knows the ways through the menus.
/// When the visible buttons don't lead where it wants to go, it throws.
class Pilot {
public:
    /// Each command is written to `script`, if there is one, before it is carried out.
    explicit Pilot(DrivenGame& game, std::ostream* script = nullptr) : Game(game), _Script(script) {}

    template <class... Args>
    void Do(fmt::format_string<Args...> command, Args&&... args) {
        Run(fmt::format(command, std::forward<Args>(args)...));
    }

    /// Whether a game runs with nothing over it.
    bool IsPlaying() const;

    // These start from anywhere, with the finger up and the application not paused.

    /// Resumes, continues, retries or starts a game.
    void ReachGame();
    void ReachMainMenu();
    /// Ends at the main menu, with that level loaded.
    void ChooseHarbour(int uid);

    DrivenGame& Game;

private:
    void Run(std::string_view command);
    void PressUntil(std::string_view goal, std::span<const std::string_view> way, const auto& isReached);

    std::ostream* _Script;
};

/// The names of the buttons that a finger could press now.
std::vector<std::string> VisibleButtons();
bool IsVisible(std::string_view button);
/// The UIDs of the manifest's levels, once the game has booted.
std::vector<int> Harbours();
