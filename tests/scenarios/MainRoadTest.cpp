/*
 * Plays ordinary games from end to end by strokes and taps, and reads the results from a snapshot
 * of the game's state. Harbours whose content is rewritten with tight limits keep other traffic
 * away, so that the first boat in the list is the one being steered. Sounds are counted by name,
 * as evidence that an event happened and how often. The last tests compare whole runs with equal
 * seeds and count the allocations of single frames.
 */
#include <algorithm>
#include <filesystem>
#include <map>

#include <fmt/core.h>

#include "engine/audio/AudioClip.h"
#include "foundation/nativeui/PelmorOSActivityViewManager.h"
#include "game/objects/Boat.h"
#include "game/objects/Cyclone.h"
#include "game/sim/GameSimMode.h"
#include "harness/AllocationCounter.h"
#include "scenarios/Chart.h"
#include "scenarios/GameTest.h"

namespace {

/// The roads of an ordinary game, by touches alone. None of them may write an error line.
class MainRoadTest : public GameTest {
protected:
    // Hooked up before any game starts, so the counts include the first sound and run on through
    // every Boot of a test.
    MainRoadTest() {
        Hardware.Audio.OnPlay = [this](const AudioClip& clip, float) { ++Heard[clip.Name()]; };
    }

    // Quitting comes first, so that errors written on the way out count too. A test that failed
    // before its Boot has no game to quit.
    void TearDown() override {
        if (Game) Game->Quit();
        EXPECT_EQ(Errors(), std::vector<std::string>());
    }

    /// Keeps a harbour's traffic to these limits for the whole game, so that nothing else gets in a test's way.
    void LimitTraffic(const std::string& harbour, std::string_view limits) {
        // `limits` are bare JSON members without braces; the doubled braces are fmt's way to write
        // single ones. The one empty pacing step replaces the shipped ones, which could raise the
        // limits later. Call it before the game loads the harbour.
        WriteContent("resources/Levels/" + harbour + ".json",
                     fmt::format(R"({{{}, "CargoTypes": 1, "TimeBetweenBoats": 1, "StressThreshold": 9,
                                      "CycloneSpawnOdds": 20, "PirateSpawnOdds": 20, "Settings": {{"Pacing": [{{}}]}}}})",
                                 limits));
    }

    void PlayWithOneBoat() {
        LimitTraffic("GullBay", R"("MaxSmallBoats": 1)");
        Play();
        WaitForBoat();
    }

    // Taken from a new snapshot on each call, so two calls around some frames show the change. It
    // throws when there is no boat.
    DriveState::Boat FirstBoat() const { return State().Boats.at(0); }

    // The straight distance between the two positions, which equals the way sailed only while the
    // boat keeps its heading.
    float PixelsSailedIn(float seconds) {
        const Vector2 before = FirstBoat().Point();
        RunSeconds(seconds);
        return Distance(before, FirstBoat().Point());
    }

    // Expects continues to be switched off, since the Continue screen would otherwise come first.
    void PlayToGameOver() {
        CrashTwoBoats();
        Game->RunUntil([&] { return State().State == "GameOver"; });
        ReachScreen("GameOver");
    }

    std::map<std::string, int> Heard;
};

TEST_F(MainRoadTest, ABoatIsDrawnIntoItsDockScoresAndIsDrawnOutToSea) {
    PlayWithOneBoat();
    const DriveState::Dock dock = State().Docks.at(0);
    // The boat's whole load is what this dock takes, so a single visit empties it.
    ASSERT_EQ(dock.CargoTypes, FirstBoat().Cargo);
    DrawRoute(FirstBoat().Point(), dock.Point());
    EXPECT_TRUE(FirstBoat().ToDock);
    EXPECT_EQ(Heard["GoodPath"], 1);

    ASSERT_TRUE(Game->RunUntil([&] { return FirstBoat().Docked; }));
    EXPECT_TRUE(State().Docks[0].Occupied);
    // Docking alone scores nothing. The point comes with the unloading, and the two seconds below
    // leave time for it to be counted.
    EXPECT_EQ(State().Score, 0);
    ASSERT_TRUE(Game->RunUntil([&] { return FirstBoat().Ready; }));
    RunSeconds(2);
    EXPECT_EQ(State().Score, 1);
    EXPECT_TRUE(FirstBoat().Cargo.empty());

    const Vector2 offshore = dock.Point() + Vector2(0, 60);
    // Out past the piers first, then over the left edge of the screen, at x = -30.
    Stroke({FirstBoat().Point(), offshore, {-30, 500}});
    // The limit of one boat lets the next appear as soon as this one is gone, so an arriving first
    // boat is as good a sign as an empty list.
    const auto isGone = [&] { return State().Boats.empty() || FirstBoat().Spawning; };
    EXPECT_TRUE(Game->RunUntil(isGone));
    EXPECT_FALSE(State().Docks[0].Occupied);
    EXPECT_EQ(State().Score, 1);
}

TEST_F(MainRoadTest, TheDrawnLineLiesUnderThePointerOrAtTheEdgeThatItLeft) {
    PlayWithOneBoat();
    const Boat& boat = *Game->Sim().Boats()[0];
    const Vector2 pointer{300, 480};
    // The search stops 20 pixels beside the goal, and the last short piece is drawn straight to
    // the pointer.
    std::vector<Vector2> route = FindRoute(Game->Sim(), FirstBoat().Point(), pointer + Vector2(0, 20));
    route.push_back(pointer);
    Stroke(route, true);
    ASSERT_FALSE(boat.PathAhead().empty());
    EXPECT_LT(Distance(PixelOf(boat.PathAhead().back()), pointer), 2);

    // The second point is far beyond any sensible coordinate, to show that the projection yields
    // no infinity or NaN in the path.
    for (const Vector2& outside : {Vector2(-4000, 520), Vector2(-1e30f, 1e30f)}) {
        Game->Move(outside);
        EXPECT_TRUE(Game->Sim().IsPointInWorld(boat.PathAhead().back(), 0.01f));
        EXPECT_LT(PixelOf(boat.PathAhead().back()).x, 40);
    }
    for (const Vector3& point : boat.PathAhead()) EXPECT_TRUE(IsFinite(point));
}

TEST_F(MainRoadTest, ANativeDialogEndsTheStrokeAndKeepsTouchesFromTheBoats) {
    using Progress = Pelmor::Utilities::PelmorOSActivityViewManager;
    PlayWithOneBoat();
    const Vector2 goal{300, 480};
    // The stroke starts before the dialog and goes on under it, and a second one is tried while it
    // is up. At most the point of the first touch may remain.
    Game->Down(FirstBoat().Point());
    Progress::ShowActivityView("", "Wait", false, false);
    Game->Move(goal);
    Game->Up();
    DrawRoute(FirstBoat().Point(), goal);
    EXPECT_LE(FirstBoat().PathPoints, 1);

    Progress::HideActivityView(false);
    // The same stroke works once the dialog is gone, which shows that it was the dialog that held
    // it back.
    DrawRoute(FirstBoat().Point(), goal);
    EXPECT_GT(FirstBoat().PathPoints, 1);
}

TEST_F(MainRoadTest, TwoCannonballsSinkAPirate) {
    LimitTraffic("CorsairCoast", R"("MaxPirates": 1)");
    Boot();
    ChooseLevel(4);
    Play();
    // Waits until the pirate is well inside the screen, as a shot is aimed at where it is now.
    const auto isInRange = [&] {
        const DriveState state = State();
        return !state.Pirates.empty() && Rect{{40, 160}, {460, 760}}.Contains(state.Pirates[0].Point());
    };
    // The first ball makes the one sound and the second the other, so each must be heard exactly
    // once and in this order.
    for (const char* sound : {"PirateHit", "PirateFinalHit"}) {
        ASSERT_TRUE(Game->RunUntil(isInRange));
        const Vector2 cannon = State().Cannons.at(0).Point();
        Game->Down(cannon);
        Game->Move(State().Pirates[0].Point());
        Game->Up();
        EXPECT_TRUE(Game->RunUntil([&] { return Heard[sound] == 1; }, 3)) << sound;
    }
    EXPECT_EQ(Heard["CannonFire"], 2);
    EXPECT_EQ(Game->Sim().Stats().PiratesKilled, 1);
    EXPECT_TRUE(Game->RunUntil([&] { return !isInRange(); }, 8));
}

TEST_F(MainRoadTest, ACycloneTakesABoatsRoute) {
    LimitTraffic("GullBay", R"("MaxSmallBoats": 1, "MaxCyclones": 1)");
    Play();
    WaitForBoat();

    bool wasTaken = false;
    // The cyclone moves, so the stroke is drawn afresh towards it each round until the route is
    // taken.
    for (int round = 0; round < 200 && !wasTaken; ++round) {
        if (!State().Cyclones.empty()) DrawRoute(FirstBoat().Point(), State().Cyclones[0].Point());
        int points = 0;
        // `exchange` hands back the count of the frame before. A drop from more than 3 points to 0
        // in one frame, say 7 to 0, is a route taken away; a boat that sails its route uses up the
        // points bit by bit.
        wasTaken = Game->RunUntil([&] { return std::exchange(points, FirstBoat().PathPoints) > 3 && points == 0; }, 1);
    }
    ASSERT_TRUE(wasTaken);
    EXPECT_LT(Distance(FirstBoat().Point(), State().Cyclones.at(0).Point()), 100);
}

TEST_F(MainRoadTest, PauseStopsTheHarbourAndFastForwardHastensIt) {
    PlayWithOneBoat();
    const float normal = PixelsSailedIn(0.5f);
    Game->Tap("Speed");
    // A boat that covers 20 pixels at normal speed has to cover 30 here, give or take half a
    // pixel.
    EXPECT_NEAR(PixelsSailedIn(0.5f), 1.5f * normal, 0.5f);

    Game->Tap("Pause");
    ReachScreen("Pause");
    EXPECT_TRUE(State().Paused);
    // Drawn under the pause screen, this must not give the boat a path.
    DrawRoute(FirstBoat().Point(), State().Docks[0].Point());
    EXPECT_EQ(PixelsSailedIn(2), 0);
    EXPECT_EQ(FirstBoat().PathPoints, 0);

    Game->Tap("Resume");
    ReachScreen("GameSim");
    EXPECT_NEAR(PixelsSailedIn(0.5f), normal, 0.5f);
}

TEST_F(MainRoadTest, ACrashEndsTheGameAndTheBestScoreOutlivesRetryQuitAndRestart) {
    Configure({{"TL_Game_ContinuesAllowed", "0"}});
    Play();
    DeliverCargo();
    PlayToGameOver();
    const int score = State().Score;
    EXPECT_EQ(Heard["Crash"], 1);

    Game->Tap("Center");
    ReachScreen("GameSim");
    ASSERT_TRUE(Game->RunUntil([&] { return State().State == "Running"; }, 1));
    EXPECT_EQ(State().Score, 0);
    EXPECT_EQ(State().HighScore, score);
    // The new game may already have sent its first boat.
    EXPECT_LE(State().Boats.size(), 1u);
    for (const DriveState::Dock& dock : State().Docks) EXPECT_FALSE(dock.Occupied);

    DeliverCargo();
    Game->Tap("Pause");
    ReachScreen("Pause");
    Game->Tap("Quit");
    ReachScreen("MainMenu");
    EXPECT_TRUE(State().Boats.empty());

    Play();
    PlayToGameOver();
    // The last game delivered nothing by plan, so the record is normally the first score, but a
    // higher one would have to win.
    const int best = std::max(score, State().Score);
    Game->Tap("Left");
    ReachScreen("MainMenu");

    Boot();
    Play();
    EXPECT_EQ(State().HighScore, best);
}

TEST_F(MainRoadTest, OneSeedAndOneScriptGiveOneGame) {
    const auto play = [&](int seed) {
        Seed = seed;
        // Saved data of the run before would be part of the next one's start, so it goes.
        std::filesystem::remove_all(DataPath("Data"));
        Boot();
        Play();
        return Drive("autoplay on\nframes 600\nstate\ndown 200 500\nmove 260 520\nup\nframes 900\nstate");
    };
    const std::string first = play(5);
    // A different seed has to give a different game, or the equality below would prove nothing.
    EXPECT_NE(play(6), first);
    EXPECT_EQ(play(5), first);
}

TEST_F(MainRoadTest, ASteadyFrameAllocatesNothing) {
    // The counting hook can allocate when a new name enters its map, which would be charged to the
    // game.
    Hardware.Audio.OnPlay = nullptr;
    // The few frames in which something arrives write an information line, and are no steady ones.
    const auto playTwoMinutes = [&](std::string_view limits) {
        LimitTraffic("GullBay", limits);
        Boot();
        Play();
        Game->SetAutoplay(true);
        // The first minute lets buffers grow to their working size; the second, 3600 frames, is
        // measured.
        RunSeconds(60);

        int steadyFrames = 0;
        for (int frame = 0; frame < 3600; ++frame) {
            const size_t lines = Hardware.Log.Lines.size();
            const AllocationCounter allocations;
            Game->RunFrames();
            // A frame that wrote to the log is left out. The check after the loop allows at most
            // 29 of them, so that skipping cannot hide a steady cost.
            if (Hardware.Log.Lines.size() > lines) continue;
            ++steadyFrames;
            ASSERT_EQ(allocations.Count(), 0) << "in frame " << frame << " with " << limits;
        }
        EXPECT_EQ(State().State, "Running");
        EXPECT_GT(steadyFrames, 3570);
    };
    playTwoMinutes(R"("MaxSmallBoats": 1)");
    EXPECT_GT(State().Score, 1);
    playTwoMinutes(R"("MaxLargeBoats": 1, "MaxPirates": 1, "MaxCyclones": 1)");
}

}  // namespace
