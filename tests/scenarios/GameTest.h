#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "drive/DrivenGame.h"
#include "host/Host.h"
#include "support/DeviceTest.h"

/// The shipped game, played as tideline-drive plays it: points are pixels from the top left, and a step that cannot be
/// done throws, which fails the test. A test first sets the circumstances (Configure, WriteContent, Hardware.Screen,
/// Hardware.Facts, Host, Seed) and then boots.
class GameTest : public DeviceTest {
protected:
    GameTest();

    /// What the remote-configuration service answers at the next start, as keys and their texts.
    void Configure(const std::vector<std::pair<std::string, std::string>>& values);
    /// At any time, as when a window is resized.
    void SetScreenSize(int width, int height);

    /// Starts the application, after an ordinary quit of the one that runs. The data folder stays.
    void Launch();
    /// Launches, and runs to the main menu.
    void Boot();
    /// From the main menu, or from before the boot, to a running game.
    void Play();
    /// From the main menu to the main menu, by way of the level list.
    void ChooseLevel(int uid);

    /// Runs the driver's commands, one a line, and answers what they print.
    std::string Drive(std::string_view script);
    DriveState State() const { return Game->State(); }
    bool HasButton(std::string_view name) const;
    void RunSeconds(float seconds);
    /// Runs until the screen is on top, and closes any advertisement that comes up on the way or lies over it.
    void ReachScreen(std::string_view screen);

    /// Puts the finger down on the first point, drags it through the others, and lifts it unless told to hold.
    void Stroke(const std::vector<Vector2>& points, bool hold = false);
    /// A stroke from one point on the water to another that keeps clear of the coast.
    void DrawRoute(Vector2 from, Vector2 to);
    /// Runs until a boat is in the harbour and can be given a route, and answers its place in DriveState::Boats.
    size_t WaitForBoat();
    /// Draws boats into docks that take their cargo until the score has risen.
    void DeliverCargo();
    /// Draws boats into one another, and returns when the end phase has begun.
    void CrashTwoBoats();

    std::vector<std::string> Errors() const { return Hardware.Log.Errors(); }

    HostOptions Host;
    int Seed = DrivenGame::DefaultSeed;
    std::optional<DrivenGame> Game;

private:
    void SendToDock(const Boat& boat);
    /// Of two that come near, the later arrival is drawn away.
    void KeepBoatsApart();
};
