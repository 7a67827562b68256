/*
 * Checks the running game once per call of Look and keeps its own books to compare with the
 * game's. Log lines come in through Write, which stores the first bad one for the next Look to
 * throw. The rules on score, docks and traffic are tested when the game's clock has advanced,
 * those on buttons at fixed intervals. Conditions that may hold briefly have a frame counter, and
 * fail when it reaches or passes its limit.
 */
#include "soak/Lookout.h"

#include <algorithm>

#include "drive/DrivenGame.h"
#include "engine/core/Time.h"
#include "game/objects/Boat.h"
#include "game/objects/Dock.h"
#include "game/sim/GameSimMode.h"
#include "harness/Checks.h"
#include "harness/Pilot.h"
#include "harness/Tool.h"

namespace {

constexpr int Second = DrivenGame::FramesPerSecond;
constexpr int MaxDesertedDock = 2 * Second;
constexpr int MaxEmptyHarbour = 60 * Second;
constexpr int MaxNoButton = 3 * Second;
constexpr int MaxPlayedUnseen = Second;
// Button checks pass this as the step to Lasting, so that their counters are in frames too.
constexpr int FramesBetweenButtonChecks = Second / 2;

/// Takes in the longest boat, on the last point of its way out.
constexpr float DockSurroundings = 45;

/// Counts the frames for which the condition has held without a break.
int64_t Lasting(int64_t& frames, bool holds, int step = 1) { return frames = holds ? frames + step : 0; }

bool IsNear(const Boat& boat, const Dock& dock) {
    return Distance(boat.PlanePosition(), dock.PlanePosition()) < DockSurroundings;
}

bool IsAtOrLeaving(const Boat& boat, const Dock& dock) {
    // Nothing here ties a leaving boat to the dock it leaves, so being near has to be enough.
    const bool isLeaving = !boat.IsDocked() && (boat.IsUndocking() || boat.IsDockFinishedUnloading());
    return IsNear(boat, dock) && (isLeaving || (boat.IsDocked() && boat.Dock() == &dock));
}

}  // namespace

// Throws nothing itself. Errors other than assertions and escaped exceptions are let through, and
// later complaints don't replace the first.
void Lookout::Write(Severity severity, std::string_view text) {
    if (severity != Severity::Error || !_Complaint.empty()) return;
    const bool isAssertion = text.find("Code: ") != text.npos || text.find("Resource: ") != text.npos;
    if (isAssertion || ReportsEscapedException(text)) _Complaint = text;
}

void Lookout::Look(const DrivenGame& game) {
    const GameSimMode& sim = game.Sim();
    ++_Tally.Frames;
    Require(_Complaint.empty(), "the log says: {}", _Complaint);
    RequireFiniteWorld(sim);
    // Must precede the score check: a new game has to clear the old counts before its score is
    // compared with them.
    if (sim.StateName() != _State) NoteState(sim.StateName());

    const float gameTime = sim.GetGameState().TimeSinceGameStart;
    // The exchange stores the time even when it went back. After a restart from 90 to 0 this frame
    // is skipped, and the next one is measured against 0.
    if (gameTime > std::exchange(_GameTime, gameTime)) {
        ++_Tally.FramesPlayed;
        CheckScore(sim);
        CheckDocks(sim);
        CheckTraffic(sim);
    }
    if (Time::FrameCount() % FramesBetweenButtonChecks == 0) CheckButtons(game);
}

// Called on a change of state, so a state that lasts many frames is counted once. Start drops what
// was known of the last game's boats, docks and deliveries.
void Lookout::NoteState(std::string_view state) {
    _State = state;
    if (state == "EndGame") ++_Tally.Crashes;
    if (state == "Continue") ++_Tally.Continues;
    if (state != "Start") return;
    ++_Tally.Games;
    _Holds.clear();
    _Delivered = 0;
    _DesertedDocks.clear();
    _EmptyHarbour = 0;
}

/// A step books what the step before it unloaded.
void Lookout::CheckScore(const GameSimMode& sim) {
    // Compared before this step's unloading is added. If a boat goes from 3 items to 2, _Delivered
    // grows by 1 below, and the score has to show that item at the next step.
    Require(sim.GetScore() == _Delivered, "the score is {}, but {} items were unloaded at docks", sim.GetScore(),
            _Delivered);
    _Tally.BestScore = std::max(_Tally.BestScore, _Delivered);

    const auto cargoOf = [](const Boat* boat) { return static_cast<int>(boat->Cargo().size()); };
    for (const Hold& hold : _Holds) {
        // A boat that has gone back to its pool is loaded again there.
        if (const int items = hold.Cargo - cargoOf(hold.Carrier); items > 0) CountUnloaded(hold, items);
    }
    // Taken afresh after the comparison, so boats that have joined or left since are handled
    // without further care.
    _Holds.clear();
    for (const Boat* boat : sim.Boats()) _Holds.push_back({boat, cargoOf(boat), boat->IsUnderAttack()});
}

void Lookout::CountUnloaded(const Hold& hold, int items) {
    const Boat& boat = *hold.Carrier;
    // The attack is judged as of the step before, when the cargo was still aboard. Plundered items
    // are tallied but must not raise the score.
    if (hold.IsPlundered) {
        _Tally.CargoPlundered += items;
        return;
    }
    Require(boat.IsDocked() && boat.Dock() && IsNear(boat, *boat.Dock()), "a boat has lost cargo in open water");
    _Delivered += items;
    _Tally.CargoDelivered += items;
}

void Lookout::CheckDocks(const GameSimMode& sim) {
    // Existing counters keep their values. After NoteState has cleared them, all start from 0.
    _DesertedDocks.resize(sim.Docks().size());
    for (size_t i = 0; i < sim.Docks().size(); ++i) {
        const Dock& dock = *sim.Docks()[i];
        const auto usesDock = [&](const Boat* boat) { return IsAtOrLeaving(*boat, dock); };
        // A free dock resets its counter, as does one boat that is at it or leaving it.
        const bool isDeserted = dock.IsOccupied && std::ranges::none_of(sim.Boats(), usesDock);
        Require(Lasting(_DesertedDocks[i], isDeserted) < MaxDesertedDock,
                "{} stays occupied with no boat at it or leaving it", dock.Object().Name());
    }
}

void Lookout::CheckTraffic(const GameSimMode& sim) {
    const auto isInHarbour = [&](const Boat* boat) { return sim.IsPointInWorld(boat->Position()); };
    // No boats at all count as an empty harbour, and so do boats that are all still outside the
    // world.
    Require(Lasting(_EmptyHarbour, std::ranges::none_of(sim.Boats(), isInHarbour)) < MaxEmptyHarbour,
            "the harbour has been empty for a minute");
    _Tally.LongestEmptyHarbour = std::max(_Tally.LongestEmptyHarbour, _EmptyHarbour);
}

void Lookout::CheckButtons(const DrivenGame& game) {
    const std::vector<std::string> buttons = VisibleButtons();
    const auto shows = [&](std::string_view button) { return std::ranges::count(buttons, button) > 0; };
    // If a second were 60 frames, each check would add 30 against a limit of 180: six checks in a
    // row without a button pass, and the seventh throws.
    Require(Lasting(_NoButton, buttons.empty(), FramesBetweenButtonChecks) <= MaxNoButton,
            "the screen '{}' offers no button", game.Screen());
    const bool isPlayedUnseen = game.Sim().IsRunning() && !shows("Pause");
    // By the same reckoning the limit is 60, so the third check in a row throws.
    Require(Lasting(_PlayedUnseen, isPlayedUnseen, FramesBetweenButtonChecks) <= MaxPlayedUnseen,
            "the game runs on behind the screen '{}' or an ad", game.Screen());

    // Counts the change from hidden to shown, so an ad that stays up over several checks is one
    // ad.
    const bool wasAdShown = std::exchange(_IsAdShown, shows("AdClose"));
    if (_IsAdShown && !wasAdShown) ++_Tally.Ads;
}
