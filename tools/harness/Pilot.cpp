/*
 * Moves through the menus by looking at the visible buttons, tapping the most wanted one and
 * letting some frames pass, until a goal is reached. The public ways differ in their list of
 * buttons and their test of the goal. Every command goes through Run, so the script holds all that
 * was done, in order.
 */
#include "harness/Pilot.h"

#include <algorithm>
#include <iostream>

#include <fmt/format.h>

#include "app/GlobalData.h"
#include "drive/DriveScript.h"
#include "game/levels/LevelManager.h"
#include "game/sim/GameSimMode.h"
#include "harness/Tool.h"

namespace {

constexpr int FramesBetweenLooks = 10;
// A minute of the game's frames, counted in looks: at 60 frames per second it would be 3600 / 10 =
// 360.
constexpr int MaxLooks = 60 * DrivenGame::FramesPerSecond / FramesBetweenLooks;

// A way lists the buttons that lead to a goal, the most wanted first.
constexpr std::string_view WayToGame[] = {"AdClose", "DialogCenter", "DialogLeft", "Back",
                                          "Resume",  "Play",         "Center",     "Left"};
constexpr std::string_view WayToMainMenu[] = {"AdClose", "DialogCenter", "DialogLeft", "Back", "Pause", "Quit", "Left"};

}  // namespace

void Pilot::Run(std::string_view command) {
    // std::endl flushes, so the script already holds the command if carrying it out ends the
    // process.
    if (_Script) *_Script << command << std::endl;
    RunDriveCommand(Game, command, std::cout);
}

bool Pilot::IsPlaying() const { return Game.Sim().IsRunning() && IsVisible("Pause"); }

// The goal is tested before the limit and before any tap, so nothing is pressed when it is already
// reached.
void Pilot::PressUntil(std::string_view goal, std::span<const std::string_view> way, const auto& isReached) {
    for (int look = 0; !isReached(); ++look) {
        const std::vector<std::string> buttons = VisibleButtons();
        Require(look < MaxLooks, "no button leads to {}: the screen is '{}', with [{}]", goal, Game.Screen(),
                fmt::to_string(fmt::join(buttons, ", ")));
        // The order of the way decides, not that of the screen: with Play and Back both visible,
        // WayToGame taps Back. If none is visible, the frames below give the screen time to
        // change.
        if (const auto next = std::ranges::find_first_of(way, buttons); next != way.end()) Do("tap {}", *next);
        Do("frames {}", FramesBetweenLooks);
    }
}

void Pilot::ReachGame() {
    PressUntil("a running game", WayToGame, [&] { return IsPlaying(); });
}

void Pilot::ReachMainMenu() {
    // A press that leads away from it may not have taken effect yet.
    Do("frames {}", FramesBetweenLooks);
    PressUntil("the main menu", WayToMainMenu, [] { return IsVisible("Play"); });
}

void Pilot::ChooseHarbour(int uid) {
    ReachMainMenu();
    const std::string entry = fmt::format("Level{}", uid);
    // The level's own button comes before Levels, so the list is not asked for again once the
    // entry shows.
    const std::string_view way[] = {"AdClose", entry, "Levels"};
    PressUntil(entry, way, [&] { return Game.Sim().LevelID() == uid; });
    ReachMainMenu();
}

std::vector<std::string> VisibleButtons() { return DriveState::Observe(nullptr, "").Buttons; }

bool IsVisible(std::string_view button) { return std::ranges::count(VisibleButtons(), button) > 0; }

std::vector<int> Harbours() {
    std::vector<int> uids;
    for (const auto& level : GlobalData::Singletons().LevelMgr->Manifest().Levels) uids.push_back(level.UID);
    return uids;
}
