/*
 * Follows the simulation through starting, pausing, crashing, continuing, restarting and loading
 * levels. The GameFlow tests mostly stage a crash, wait for a named state and then act, because
 * Continue is refused before GameOver. The LevelSetup tests mostly write small level files first
 * and check what the game makes of them. Where a loop reuses one game, it ends in Restart and a
 * few frames, which bring the next round to a fresh start.
 */
#include <fmt/core.h>

#include "app/GlobalData.h"
#include "app/save/RecordManager.h"
#include "engine/render/Camera.h"
#include "engine/resources/Scenes.h"
#include "game/objects/Cannon.h"
#include "scenarios/HarbourTest.h"
#include "support/AnalyticsFile.h"
#include "ui/screens/TL_UIManager.h"
#include "ui/screens/UI_PlayGame.h"

namespace {

class GameFlow : public HarbourTest {
protected:
    // Needs a collision that is staged or under way, since it waits for GameOver first. It returns
    // once the game runs again, so the next crash can be staged at once.
    void CrashAndContinue() {
        AwaitState("GameOver");
        Sim().Continue();
        AwaitState("Running");
    }
    void Score(int cargo) {
        SimState().CargoDelivered = cargo;
        Sim().SetScore(cargo);
    }
};

using LevelSetup = HarbourTest;

TEST_F(GameFlow, GoesThroughItsStatesAndRaisesTheirEvents) {
    Boot();
    std::string trace, state = "Ready";
    const auto note = [&](const char* text) { return [&trace, text] { trace += text; }; };
    Sim().RegisterReadyEvent(note("(ready) "));
    Sim().RegisterStartEvent(note("(start) "));
    Sim().RegisterPauseEvent(note("(pause) "), note("(resume) "));
    Sim().RegisterGameOverEvent(note("(over) "));
    Sim().RegisterContinueEvent(note("(continue) "));
    // The variable state holds the name from the last update. The exchange hands that name out and
    // stores the current one, so what is appended is the new state, once for each change.
    Sim().RegisterUpdateEvent([&] {
        if (std::exchange(state, Sim().StateName()) != Sim().StateName()) trace += state + " ";
    });

    Play();
    Drive("tap Pause\nuntil Pause\ntap Resume\nuntil GameSim");
    StageCrash();
    AwaitState("EndGame");
    // Too early on purpose: in EndGame the call only logs a refusal, and the trace below has a
    // single (continue), from the later call.
    Sim().Continue();
    EXPECT_TRUE(Logged("Can only continue once game is fully over."));
    CrashAndContinue();
    Sim().Restart();
    Game->RunFrames(3);
    Drive("tap Pause\nuntil Pause\ntap Quit\nuntil MainMenu\nframes 3");
    EXPECT_EQ(trace,
              "(start) Start Running (pause) (resume) (over) EndGame GameOver (continue) Continue Running "
              "Setup (start) Start Running (pause) Setup (ready) Ready ");
    // The game holds callbacks that refer to trace and state, so it has to end before these locals
    // do.
    Game.reset();
}

TEST_F(GameFlow, TheEndPhaseTakesFourSecondsAtNormalSpeed) {
    Play();
    EXPECT_TRUE(Sim().ChangeSpeed());
    RunSeconds(1);
    // Over the one second at the higher speed, game time gains half a second on real time.
    EXPECT_NEAR(SimState().TimeSinceGameStart - SimState().RealTimeSinceGameStart, 0.5, 0.001);

    StageCrash();
    AwaitState("EndGame");
    EXPECT_FALSE(Sim().IsFastForwarding());
    EXPECT_TRUE(Sim().Stats().UsedFastForwardFullTime);
    EXPECT_FALSE(Sim().ChangeSpeed());
    EXPECT_FALSE(Sim().GetActiveState());
    // 3.9 s is still short of the four and 0.2 s more makes 4.1, so the change must fall between
    // the two checks.
    RunSeconds(3.9f);
    EXPECT_EQ(Sim().StateName(), "EndGame");
    RunSeconds(0.2f);
    EXPECT_EQ(Sim().StateName(), "GameOver");
}

TEST_F(GameFlow, AContinuedGameCountsOnceAndEveryEndReportsItsScore) {
    Play();
    for (const int cargo : {3, 5}) {
        Score(cargo);
        StageCrash();
        CrashAndContinue();
    }
    Score(6);
    StageCrash();
    AwaitState("GameOver");
    EXPECT_EQ(RecordManager::GetLifetimePlaycount(1), 1);
    // The scores 3, 5 and 6 are running totals of one game, so its cargo is 6 and not their sum of
    // 14.
    EXPECT_EQ(RecordManager::GetLifetimeCargo(1), 6);

    Sim().Restart();
    AwaitState("Running");
    EXPECT_EQ(Sim().GetHighScore(), 6);
    std::vector<std::string> ends = ReadAnalytics(Hardware.Facts.PersistentDataFolder);
    std::erase_if(ends, [](const std::string& event) { return !event.starts_with("LevelEnd"); });
    EXPECT_EQ(ends, (std::vector<std::string>{"LevelEnd CurrentLvl=1 CargoDel=3", "LevelEnd CurrentLvl=1 CargoDel=5",
                                              "LevelEnd CurrentLvl=1 CargoDel=6"}));

    Score(1);
    StageCrash();
    AwaitState("GameOver");
    EXPECT_EQ(RecordManager::GetLifetimePlaycount(1), 2);
    EXPECT_EQ(RecordManager::GetLifetimeCargo(1), 7);
}

TEST_F(GameFlow, CargoIsScoredInTheStepAfterItIsUnloaded) {
    Play();
    const Boat& boat = AddBoat({-15, 50}, {-1, 0});
    const size_t items = boat.Cargo().size();
    // Stops at the step that takes an item off the boat, so the checks see the gap of one step
    // before it scores.
    Await([&] { return boat.Cargo().size() < items; });
    EXPECT_EQ(SimState().CargoDelivered, 0);
    EXPECT_EQ(Sim().GetScore(), 0);
    Game->RunFrames();
    EXPECT_EQ(SimState().CargoDelivered, 1);
    EXPECT_EQ(Sim().GetScore(), 1);
}

TEST_F(GameFlow, ContinuesAreOfferedAsConfigured) {
    struct Case {
        const char *Allowed, *ShowsScreen;
        std::array<bool, 3> Offers;
    };
    // With -1 a continue is offered each time, even with the screen switched off and no video
    // ready, while 1 refuses the second request and grants the third.
    const Case cases[] = {{"-1", "false", {true, true, true}},
                          {"0", "true", {false, false, false}},
                          {"2", "true", {true, true, false}},
                          {"2", "false", {false, false, false}},
                          {"1", "true", {true, false, true}}};
    Hardware.Facts.Reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.Allowed, c.ShowsScreen));
        Configure({{"TL_Game_ContinuesAllowed", c.Allowed}, {"TL_UIManager_ShouldShowContinueScreen", c.ShowsScreen}});
        Boot();
        EXPECT_EQ(Sim().ShouldShowContinueScreen(), c.Allowed[0] == '-') << "no video is ready yet";
        RunSeconds(15);
        // Asking changes the answer: with 2 allowed, three calls in a row give true, true, false.
        // The refusal before the video was ready has used up no offer.
        for (const bool isOffered : c.Offers) EXPECT_EQ(Sim().ShouldShowContinueScreen(), isOffered);
        Sim().Restart();
        Game->RunFrames(3);
        EXPECT_EQ(Sim().ShouldShowContinueScreen(), c.Offers[0]) << "a new game counts afresh";
    }
}

TEST_F(GameFlow, AContinueFreesOnlyTheDockThatACrashedBoatLayAt) {
    Play();
    const Boat& waiting = AddWaitingBoat();
    StageCrash();
    // The colliding boats get the dock as well without lying at it, so their removal must leave it
    // occupied by the one that waits.
    for (Boat* boat : Sim().Boats()) boat->SetDock(&FirstDock());
    CrashAndContinue();
    EXPECT_EQ(Sim().Boats().size(), 1);
    EXPECT_TRUE(FirstDock().IsOccupied);

    // Starts on the very spot of the waiting boat, so this time that one crashes too and its dock
    // is freed.
    AddBoat(waiting.PlanePosition(), {0, 1});
    CrashAndContinue();
    EXPECT_TRUE(Sim().Boats().empty());
    EXPECT_FALSE(FirstDock().IsOccupied);
    EXPECT_EQ(Sim().GetScore(), 1);
}

TEST_F(GameFlow, AContinueEndsTheAttacksOfWhatItRemoves) {
    Play();
    for (const bool ramsPirate : {true, false}) {
        const Boat& victim = AddBoat({0, 0}, {0, 1}, 2);
        const Pirate& pirate = AddPirate({8, 0}, {1, 0});
        Await([&] { return victim.IsUnderAttack(); });
        // The third boat starts beside the pirate in one round and near the victim in the other.
        // Ramming the pirate leaves only the victim, and ramming the victim leaves only the
        // pirate.
        AddBoat(ramsPirate ? Vector2(12, 0) : Vector2(-9, 8), ramsPirate ? Vector2(0, 1) : Vector2(1, 0));
        CrashAndContinue();

        EXPECT_EQ(Sim().Pirates().size(), ramsPirate ? 0 : 1);
        EXPECT_EQ(Sim().Boats().size(), ramsPirate ? 1 : 0);
        EXPECT_FALSE(victim.IsUnderAttack() || pirate.IsAttacking());
        Sim().Restart();
        Game->RunFrames(3);
    }
}

TEST_F(GameFlow, APauseInTheFrameOfACrashDoesNotFreezeTheContinuedGame) {
    Play();
    StageCrash();
    // The system's pause and resume arrive one frame after the crash is staged, well before the
    // end phase is over.
    Drive("frames 1\napp pause\napp resume");
    CrashAndContinue();
    EXPECT_TRUE(Sim().IsRunning());
    EXPECT_EQ(Game->Screen(), "GameSim");
}

TEST_F(GameFlow, AFingerThatIsDownAtAnInterruptionLetsGo) {
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"pause", [&] { Sim().Pause(); }},
        {"system notice", [&] { Game->NotifyPause(false); }},
        {"reset", [&] { Sim().Restart(); }},
        {"crash", [&] { StageCrash(), AwaitState("EndGame"); }},
    };
    Play();
    const Cannon& cannon = *Sim().Cannons().at(0);
    for (const auto& [name, interrupt] : interruptions) {
        for (const bool isOnBoat : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", name, isOnBoat ? "boat" : "cannon"));
            const Boat& boat = AddBoat({0, 0}, {1, 0});
            const SceneObject& held = isOnBoat ? static_cast<const SceneObject&>(boat) : cannon;
            Press(held.PlanePosition());
            // A boat keeps the finger's id even when its drawing has stopped.
            DragTo(isOnBoat ? Vector2(-31, 50) : Vector2(0, 50));
            // Shows that the finger really holds the object; otherwise the checks after the
            // interruption could pass without testing anything.
            ASSERT_EQ(held.TouchId(), 0);

            interrupt();
            EXPECT_EQ(held.TouchId(), SceneObject::NoTouch);
            EXPECT_FALSE(cannon.Object().GetComponent<LineRenderer>()->Enabled());
            // Lifting the finger now must not fire the shot that was being aimed.
            Game->Up();
            EXPECT_TRUE(Sim().CannonBalls().empty());
            Sim().Restart();
            Game->RunFrames(3);
        }
    }
}

TEST_F(LevelSetup, ALevelWithABadNumberGivesWayToTheOneBefore) {
    struct Case {
        std::string_view Settings, Objects, Complaint;
    };
    const Case cases[] = {
        {R"({"CargoTypes": 5})", "", "resources/Test2: CargoTypes is 5"},
        {R"({"PacingState": 4})", "", "resources/Test2: PacingState is 4"},
        {R"({"Settings": {"Pacing": [{"CargoTypes": -1}]}})", "", "resources/Test2: a pacing row's CargoTypes is -1"},
        {Calm, R"({"Name": "Pier", "Components": {"Dock": {"CargoTypes": [0, 4]}}},)",
         "scenes/Test2.json: a cargo type of Pier is 4"},
    };
    for (const Case& c : cases) {
        WriteLevel(2, c.Settings, c.Objects);
        Boot();
        Sim().LoadLevel(2);
        // The game is Ready from the boot, so waiting for Ready alone would return at once, before
        // the load began.
        AwaitState("Loading");
        AwaitState("Ready");
        EXPECT_EQ(Hardware.Log.Count(c.Complaint), 2) << "an assertion and an error line: " << c.Complaint;
        EXPECT_EQ(Sim().LevelID(), 1);
        EXPECT_EQ(Sim().Docks().size(), 2);
    }
}

TEST_F(LevelSetup, TheLastRequestWinsAndLevelsMayShareAScene) {
    WriteLevel(2, R"({"MaxMonsters": 2})");
    WriteLevel(3, R"({"MaxMonsters": 3})");
    Boot();
    // Level 4 comes up with the mark written for level 2, so the two share their settings. In the
    // second case 3 is asked for one frame after 2 and replaces it.
    const std::pair<std::vector<int>, int> cases[] = {{{4}, 2}, {{2, 3}, 3}};
    for (const auto& [requests, mark] : cases) {
        for (const int uid : requests) {
            Sim().LoadLevel(uid);
            Game->RunFrames();
        }
        AwaitState("Ready");
        EXPECT_EQ(Sim().LevelID(), requests.back());
        EXPECT_EQ(SimState().MaxMonsters, mark);
        EXPECT_EQ(Scenes::All().size(), 2);
    }
    EXPECT_FALSE(Logged("PelmorAssert"));

    // No level answers to 99, so the game goes through Loading and comes back with level 3.
    Sim().LoadLevel(99);
    AwaitState("Loading");
    AwaitState("Ready");
    EXPECT_EQ(Sim().LevelID(), 3);
    EXPECT_EQ(Sim().Docks().size(), 2);
}

TEST_F(LevelSetup, DocksTakeTheirColoursAndModellingMeshesAreHidden) {
    WriteLevel(1, Calm, R"({"Name": "Extra", "Components": {"Level": {}}, "Children": [
        {"Template": "World/Dock", "Components": {"Dock": {"CargoTypes": [2, 0]}}},
        {"Template": "World/Dock", "Active": false, "Components": {"Dock": {"CargoTypes": [0, 1, 2, 3]}}},
        {"Name": "Sketch", "Components": {"ModellingMesh": {}, "MeshRenderer": {}}}]},)");
    Play();
    Sim().Restart();
    Game->RunFrames(3);
    // Two docks of the level and two of Extra, the inactive one included; the restart before must
    // not list them twice.
    ASSERT_EQ(Sim().Docks().size(), 4);
    EXPECT_EQ(Sim().Docks()[0]->Renderer->Surface.GetColor("_Color"), Sim().Settings().CargoColors[0]);
    EXPECT_EQ(Sim().Docks()[1]->Renderer->Surface.GetColor("_Color"), Sim().Settings().AnyCargoColor);
    EXPECT_FALSE(GameObject::Find("Extra/Sketch")->GetComponent<MeshRenderer>()->Enabled());
}

TEST_F(LevelSetup, TheWorldBoundsAreWhatTheDisplayLeavesOfTheScreen) {
    Hardware.Facts.Reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    for (const char* preset : {"0", "1", "3"}) {
        for (const bool isOnBottom : {false, true}) {
            SCOPED_TRACE(fmt::format("preset {}, display at the bottom: {}", preset, isOnBottom));
            Configure({{"Game_CP", preset}, {"TL_UI_PlayGame_HUDOnBottom", isOnBottom ? "true" : "false"}});
            Boot();
            // The corners of the bounds are projected back to pixels, counted from the bottom of
            // the 540 by 960 screen. With the display at the bottom they run from (0, display) to
            // (540, 960), otherwise from (0, 0) to (540, display).
            const Vector3 min = Sim().WorldBounds().Min(), max = Sim().WorldBounds().Max();
            const Vector2 bottomLeft = Camera::Main()->WorldToScreenPoint({min.x, 0, min.z});
            const Vector2 topRight = Camera::Main()->WorldToScreenPoint({max.x, 0, max.z});
            const float display =
                GlobalData::Singletons().UIMgr()->GetMenu<UI_PlayGame>("GameSim")->GetHUDGameBounds().y;
            EXPECT_LT(Distance(bottomLeft, Vector2(0, isOnBottom ? display : 0)), 0.1f);
            EXPECT_LT(Distance(topRight, Vector2(540, isOnBottom ? 960 : display)), 0.1f);
            EXPECT_GT(topRight.y - bottomLeft.y, 800);
        }
    }
}

}  // namespace
