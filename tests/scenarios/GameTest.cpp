/*
 * Plays the game from outside, by tapping named buttons, dragging a finger in pixels and running
 * frames until a condition holds. Launch creates the DrivenGame that the other steps work through,
 * so what the constructor, Configure and SetScreenSize prepare must be in place before it. Waits
 * that a test depends on go through Require, which turns a missed condition into a DriveError. The
 * playing helpers loop in rounds: they read the boats, draw strokes, then run the game a little
 * and look again.
 */
#include "scenarios/GameTest.h"

#include <algorithm>
#include <sstream>

#include <fmt/core.h>

#include "drive/DriveScript.h"
#include "engine/records/RecordWriter.h"
#include "game/objects/Boat.h"
#include "game/sim/GameSimMode.h"
#include "scenarios/Chart.h"

namespace {

constexpr float FingerSpeed = 24;  ///< Pixels a frame.
constexpr float WideBerth = 140;   ///< Pixels between two boats.
// Bounds the loops that steer by trial, so that a harbour where nothing comes about fails the test
// instead of hanging it.
constexpr int MaxRounds = 300;

void Require(bool condition, std::string_view failure) {
    if (!condition) throw DriveError(std::string(failure));
}

bool IsSteerable(const Boat* boat) {
    return !boat->IsSpawning() && !boat->IsPivotOutsideScreen() && boat->Interactable();
}

}  // namespace

GameTest::GameTest() { UseShippedContent(); }

void GameTest::Configure(const std::vector<std::pair<std::string, std::string>>& values) {
    RecordWriter writer;
    writer.BeginObject();
    for (const auto& [key, text] : values) {
        writer.Key(key);
        writer.Text(text);
    }
    writer.EndObject();
    Host.ConfigSource = Folder.Path() + "/config.json";
    WriteTestFile(Host.ConfigSource, writer.Json());
}

void GameTest::SetScreenSize(int width, int height) {
    Hardware.Screen.Width = width;
    Hardware.Screen.Height = height;
}

void GameTest::Launch() {
    // The emplace below destroys the old game, so the quit has to come first for it to end in the
    // ordinary way.
    if (Game) Game->Quit();
    Game.emplace(Hardware, Hardware.Log, Host, Seed);
}

void GameTest::Boot() {
    Launch();
    Game->RunUntilScreen("MainMenu");
}

void GameTest::Play() {
    // A game that exists already is not restarted; it must then be at the main menu, where the
    // Play button is.
    if (!Game) Boot();
    Game->Tap("Play");
    ReachScreen("GameSim");
    Require(Game->RunUntil([&] { return Game->Sim().IsRunning(); }), "the game does not start");
}

void GameTest::ChooseLevel(int uid) {
    Game->Tap("Levels");
    Game->RunUntilScreen("LevelSelect");
    Game->Tap(fmt::format("Level{}", uid));
    // The state alone is not enough, since the level shown before may be "Ready" too.
    const auto isReady = [&] { return Game->Sim().LevelID() == uid && Game->Sim().StateName() == "Ready"; };
    Require(Game->RunUntil(isReady), "the level does not load");
    if (HasButton("Back")) Game->Tap("Back");
    Game->RunUntilScreen("MainMenu");
}

std::string GameTest::Drive(std::string_view script) {
    std::istringstream input{std::string(script)};
    std::ostringstream output;
    RunDriveScript(*Game, input, output);
    return output.str();
}

bool GameTest::HasButton(std::string_view name) const {
    const std::vector<std::string> buttons = State().Buttons;
    return std::ranges::find(buttons, name) != buttons.end();
}

void GameTest::RunSeconds(float seconds) { Game->RunFrames(std::lround(seconds * DrivenGame::FramesPerSecond)); }

void GameTest::ReachScreen(std::string_view screen) {
    // The condition also acts: it closes an advertisement on whichever pass shows one. It waits
    // for buttons as well, so that the caller can tap as soon as this returns.
    const auto isReached = [&] {
        if (HasButton("AdClose")) Game->Tap("AdClose");
        return Game->Screen() == screen && !State().Buttons.empty();
    };
    // Kept apart from the Require, because arguments are evaluated in no fixed order and the
    // message must name the screen after the wait.
    const bool wasReached = Game->RunUntil(isReached);
    Require(wasReached, fmt::format("the screen is {}, not {}", Game->Screen(), screen));
}

void GameTest::Stroke(const std::vector<Vector2>& points, bool hold) {
    Game->Down(points.at(0));
    for (size_t i = 1; i < points.size(); ++i) {
        // A segment of 60 pixels gives 3 moves of 20. Two equal points give 0 steps, so the loop
        // is skipped and nothing is divided by zero.
        const float steps = std::ceil(Distance(points[i - 1], points[i]) / FingerSpeed);
        for (float step = 1; step <= steps; ++step) Game->Move(Lerp(points[i - 1], points[i], step / steps));
    }
    if (!hold) Game->Up();
}

void GameTest::DrawRoute(Vector2 from, Vector2 to) { Stroke(FindRoute(Game->Sim(), from, to)); }

size_t GameTest::WaitForBoat() {
    // This has to refer to the live list, as a copy would not show a boat that arrives during the
    // wait.
    const std::vector<Boat*>& boats = Game->Sim().Boats();
    Require(Game->RunUntil([&] { return std::ranges::any_of(boats, IsSteerable); }), "no boat arrives");
    return std::ranges::find_if(boats, IsSteerable) - boats.begin();
}

void GameTest::DeliverCargo() {
    const GameSimMode& sim = Game->Sim();
    const int before = sim.GetScore();
    for (int round = 0; sim.GetScore() == before; ++round) {
        Require(round < MaxRounds && sim.IsRunning(), "no cargo was delivered");
        const auto loaded = std::ranges::find_if_not(sim.Boats(), &Boat::IsUnloaded);
        if (loaded != sim.Boats().end()) SendToDock(**loaded);
        KeepBoatsApart();
        // The result is not needed: the loop condition reads the score again, and a wait that runs
        // out just begins the next round.
        Game->RunUntil([&] { return sim.GetScore() != before; }, 0.5f);
    }
}

void GameTest::SendToDock(const Boat& boat) {
    // A boat already under way to a dock keeps its route, as a new stroke each round would replace
    // it.
    if (!IsSteerable(&boat) || (boat.DoesPathEndAtDock() && boat.IsFollowingPath())) return;
    const auto suits = [&](const Dock* dock) { return !dock->IsOccupied && Boat::MatchingCargo(boat, dock); };
    const std::vector<Dock*>& docks = Game->Sim().Docks();
    const auto dock = std::ranges::find_if(docks, suits);
    if (dock != docks.end()) DrawRoute(PixelOf(boat.Position()), PixelOf((*dock)->DockEntry()));
}

void GameTest::KeepBoatsApart() {
    // A copy, so that the pairs stay the same while the strokes play; positions are read afresh
    // for each pair.
    const std::vector<Boat*> boats = Game->Sim().Boats();
    for (size_t later = 1; later < boats.size(); ++later) {
        for (size_t earlier = 0; earlier < later; ++earlier) {
            const Vector2 place = PixelOf(boats[later]->Position());
            const Vector2 away = place - PixelOf(boats[earlier]->Position());
            if (Magnitude(away) < WideBerth && IsSteerable(boats[later]))
                Stroke({place, place + Normalized(away) * WideBerth});
        }
    }
}

void GameTest::CrashTwoBoats() {
    const GameSimMode& sim = Game->Sim();
    for (int round = 0; !sim.IsGameOver(); ++round) {
        Require(round < MaxRounds, "the boats do not crash");
        std::vector<const Boat*> boats;
        std::ranges::copy_if(sim.Boats(), std::back_inserter(boats), IsSteerable);
        // The two take turns: round 0 draws the first to the second, round 1 the second to the
        // first. Each round aims anew, since the target sails on.
        if (boats.size() >= 2)
            DrawRoute(PixelOf(boats[round % 2]->Position()), PixelOf(boats[1 - round % 2]->Position()));
        Game->RunUntil([&] { return sim.IsGameOver(); }, 1);
    }
}
