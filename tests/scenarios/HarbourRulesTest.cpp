/*
 * Checks the rules of the harbour by placing boats, pirates, cyclones and fingers at exact points
 * of a small test level and reading the simulation back after some frames. The four aliases name
 * one fixture, so they split the tests into suites without differing in setup. A test that needs
 * its own level writes it before the game is launched, then plays to a running game and stages its
 * case. Tests with several cases clear the harbour between them, by a restart with a few frames or
 * by a fresh boot. Points are given as x and z, so the y of a path end is a z in the harbour.
 */
#include <set>

#include <fmt/core.h>

#include "app/GlobalData.h"
#include "app/save/GamePreferences.h"
#include "game/objects/Cannon.h"
#include "game/objects/CannonBall.h"
#include "game/objects/Cyclone.h"
#include "game/objects/SpawnWarning.h"
#include "game/sim/AutoController.h"
#include "scenarios/HarbourTest.h"

namespace {

using Steering = HarbourTest;
using Encounters = HarbourTest;
using Spawning = HarbourTest;
using Pacing = HarbourTest;

/// As a finger would, with a stroke that ends at the dock's mouth.
void RouteIntoDock(Boat& boat, Dock& dock, const GameSimMode& sim) {
    // The calls go straight to the boat, with no pixels or frames between, so the route is
    // complete on return. The dock has to be handed over while the touch is still on, between its
    // beginning and its end.
    boat.handleTouchBegan(boat.PlanePosition(), 0, sim.WorldBounds(), sim.Settings());
    boat.HandlePathEndsAtDock(dock, sim.Settings());
    boat.handleTouchEnded({}, 0);
}

TEST_F(Steering, ABoatTakesATouchBeforeACannonUnlessTheFingerIsOnLand) {
    Play();
    const Boat& boat = AddBoat({-46, 0}, {0, 1});
    const Cannon& cannon = *Sim().Cannons().at(0);
    // The coast runs at x = -55, between the two presses. The first is 8 units from the boat and 4
    // from the cannon at -58, the second 10 and 2, so a choice by nearness alone would give both
    // to the cannon.
    for (auto [x, isForBoat] : {std::pair{-54.0f, true}, {-56.0f, false}}) {
        Press({x, 0});
        EXPECT_EQ(boat.IsModifyingPath(), isForBoat);
        EXPECT_EQ(cannon.IsAiming(), !isForBoat);
        Game->Up();
    }
}

TEST_F(Steering, AStrokeEndsAtTheCoastAndBehindAWaitingBoat) {
    Play();
    const Boat& boat = AddBoat({30, -20}, {0, -1});
    Press({30, -20});
    // The island reaches from z = -60 to -80. The point at -65 lies on it and ends the stroke at
    // -55; the one at -90 is water again, but must not be added.
    for (const float z : {-40, -55, -65, -90}) DragTo({30, z});
    EXPECT_NEAR(boat.GetPathEnd().y, -55, 0.5);
    EXPECT_EQ(boat.TouchId(), SceneObject::NoTouch);
    EXPECT_FALSE(SimState().IsUserCreatingAPath);
    Game->Up();

    const Boat& waiting = AddWaitingBoat();
    Press(waiting.PlanePosition());
    DragTo(waiting.PlanePosition() + Vector2(1, 0));
    EXPECT_TRUE(SimState().IsUserCreatingAPath);
    // A docked boat faces away from the coast, so a smaller x is behind it. This ends the stroke,
    // yet the boat still leaves on what was drawn before.
    DragTo(waiting.PlanePosition() - Vector2(15, 0));
    EXPECT_TRUE(waiting.IsUndocking());
    EXPECT_FALSE(SimState().IsUserCreatingAPath);
}

TEST_F(Steering, AFingerBeyondTheHarbourDrawsAlongItsEdgeAndFiresACannon) {
    Play();
    const Boat& boat = AddBoat({30, 0}, {1, 0});
    Press({30, 0});
    DragTo({45, 0});
    // Far outside in x alone: that coordinate is cut to the edge while z stays 20.
    DragTo({500, 20});
    EXPECT_LT(Distance(boat.GetPathEnd(), Vector2(Sim().WorldBounds().Max().x, 20)), 0.01f);
    // Handed to the simulation directly, since no screen point gives such values. Neither a huge
    // number nor one that is not a number may put a path point far outside the world.
    for (const float x : {3e38f, NAN}) Sim().HandleTouch(0, {x, x}, TouchPhase::Moved);
    for (const Vector3& point : boat.PathAhead()) EXPECT_TRUE(Sim().IsPointInWorld(point, 50));
    Game->Up();

    Press({-58, 0});
    // From the cannon at (-58, 0) this is 30 along both axes, hence the shot expected along (1, 0,
    // 1).
    DragTo({-28, 30});
    Game->RunFrames();
    // Leaving the harbour fires with the aim held before, not towards this point. Lifting the
    // finger afterwards must not fire again.
    DragTo({-500, 0});
    ASSERT_EQ(Sim().CannonBalls().size(), 1);
    EXPECT_LT(Angle(Sim().CannonBalls()[0]->Velocity, Vector3(1, 0, 1)), 2);
    Game->Up();
    EXPECT_EQ(Sim().CannonBalls().size(), 1);
}

TEST_F(Steering, AnExitIsAnnouncedOnceAndTheBoatGoesWhenItsSternIsOut) {
    Play();
    Boat& boat = AddBoat({30, 0}, {1, 0});
    boat.RemoveAllCargo();
    // A reference to the running count, so it has to be taken before the drags that may chime.
    const int& chimes = CountSound("GoodPath");
    Press({30, 0});
    // The edge is at 67.5, and several of these points are near or past it, so a chime for each of
    // them would show in the count.
    for (const float x : {45, 65, 66, 67, 90}) DragTo({x, 0});
    EXPECT_TRUE(boat.DoesPathEndAtMapEdge());
    EXPECT_EQ(chimes, 1);

    Await([&] { return Sim().Boats().empty(); });
    // The boat has left the list by now, and still holds the place where it was taken out: its
    // stern beyond the edge by the set distance, give or take a frame's travel.
    EXPECT_NEAR(boat.Aft().x, Sim().WorldBounds().Max().x + Sim().Settings().EdgePointDistance, 0.3);
    EXPECT_EQ(boat.TouchId(), SceneObject::NoTouch);
    EXPECT_FALSE(SimState().IsUserCreatingAPath);
}

TEST_F(Steering, AnEmptyBoatThatIsLetGoNearTheEdgeHeadsThereUnlessLandIsInTheWay) {
    Play();
    const float edge = Sim().WorldBounds().Max().x - Sim().Settings().CloseToEdgeDistance;
    // At z = 40 the water is open to the edge; at z = -70 the island lies across the way.
    for (auto [z, isOpen] : {std::pair{40.0f, true}, {-70.0f, false}}) {
        // It runs out of path while the finger is still down.
        Boat& boat = AddBoat({-10, z}, {1, 0});
        boat.RemoveAllCargo();
        Press({-10, z});
        DragTo({2, z});
        Await([&] { return boat.Position().x > 8; });
        // Sent past the driver, so that the touch can end somewhere the finger was never dragged.
        // PixelOf counts from the top and HandleTouch from the bottom, hence the flip. The 9 units
        // sideways tell the shortest way from a way to the finger.
        Sim().HandleTouch(0, FlipVertically(PixelOf({edge + 2, 0, z + 9})), TouchPhase::Ended);

        EXPECT_EQ(boat.DoesPathEndAtMapEdge(), isOpen);
        EXPECT_EQ(boat.PathAhead().size(), isOpen ? 3 : 2);
        EXPECT_EQ(boat.GetPathEnd().x == edge, isOpen);
        EXPECT_NEAR(boat.GetPathEnd().y, boat.Position().z, 1) << "by the shortest way, not to the finger";
        // The driver still holds its own finger down, which would spoil the next case.
        Game->Up();
        EXPECT_GT(boat.Position().x, 8);
    }
}

TEST_F(Steering, AnIdleBoatDocksByItselfOnlyWhereItMay) {
    Play();
    // Places a boat 24 units off the coast, heading for it with no route, and answers whether it
    // took one to a dock. The answer is read before the restart clears the boat away.
    const auto docks = [&](float z, bool hasNeighbour = false) {
        const Boat& boat = AddBoat({-31, z}, {-1, 0});
        if (hasNeighbour) AddBoat({-31, z + 15}, {1, 0});
        Game->RunFrames(2);
        const bool isRouted = boat.DoesPathEndAtDock();
        EXPECT_EQ(boat.TouchId(), SceneObject::NoTouch);
        Sim().Restart();
        Game->RunFrames(3);
        return isRouted;
    };
    // The docks lie at z = 50 and -50 and take cargo 0 and 1. The first case is level with the
    // dock that suits, the second with the other, and the third is 30 units to the side of the
    // first dock.
    EXPECT_TRUE(docks(50));
    EXPECT_FALSE(docks(-50)) << "another cargo";
    EXPECT_FALSE(docks(20)) << "too far";
    EXPECT_FALSE(docks(50, true)) << "warned of another boat";
    FirstDock().IsOccupied = true;
    EXPECT_FALSE(docks(50));
    GlobalData::Singletons().Preferences->SetOption(GamePreferences::Option::AutoDocking, false);
    EXPECT_FALSE(docks(50));
}

TEST_F(Steering, AutomaticRoutesDoNotPinABoatToAPier) {
    // The pier is a strip of land from z = 53 to 55, right beside the dock at z = 50. The text
    // ends in a comma because WriteLevel puts the harbour's own objects straight after it.
    WriteLevel(1, Calm, R"({"Template": "World/Land", "Components": {"Land": {"CollisionRegions": ["."]},
        "Region2D": {"RegionVerts": [[-55, 0, 53], [-22, 0, 53], [-22, 0, 55], [-55, 0, 55]]}}},)");
    Play();
    for (const bool isAutoplaying : {false, true}) {
        Game->SetAutoplay(isAutoplaying);
        // Three units from the pier and heading at it, with the dock on the far side, so a
        // straight route would cross the land.
        const Boat& boat = AddBoat({-31, 58}, {0, -1});
        RunSeconds(0.5f);
        const Vector3 atPier = boat.Position();
        // Half a second brings the boat up to the pier; a pinned one would then stay within half a
        // unit of that place.
        EXPECT_TRUE(Game->RunUntil([&] { return Distance(boat.Position(), atPier) > 0.5f; }, 3)) << isAutoplaying;
        Sim().Restart();
        Game->RunFrames(3);
    }
}

TEST_F(Steering, TheAutomaticPlayerActsFifteenTimesASecondAtMostAndLeavesCargoThatNoDockTakes) {
    Play();
    // A player of the test's own, apart from the game's autoplay, so that the test decides how
    // often it is called.
    AutoController player;
    player.Initialize(Sim());
    struct Case {
        int CargoType;
        float X;
        bool IsRouted;
    };
    // Cargo 0 suits the first dock, whereas 2 suits neither.
    for (const Case c : {Case{0, 0, true}, Case{2, 40, false}}) {
        SCOPED_TRACE(c.CargoType);
        Boat& boat = AddBoat({c.X, 0}, {0, 1});
        for (Cargo* cargo : boat.Cargo()) cargo->Type = c.CargoType;
        int passes = 0;
        for (int frame = 0; frame < 60; ++frame) {
            // Three calls a frame make 180 in the second, so a player that acted on each call or
            // each frame would pass the limit of 15.
            for (int call = 0; call < 3; ++call) player.Sim(Sim().WorldBounds(), Sim().Settings());
            if (boat.IsPathStarted()) {
                EXPECT_EQ(boat.Dock(), &FirstDock());
                ++passes;
            }
            // Without this a route from an earlier pass would be counted again in the next frame.
            boat.ClearPath();
            Game->RunFrames();
        }
        EXPECT_LE(passes, c.IsRouted ? 15 : 0);
        EXPECT_GE(passes, c.IsRouted ? 12 : 0);
        // Sixty frames are one second, so from z = 0 at full speed the distance equals the speed.
        // Routes drawn and cleared must not have slowed or turned the boat.
        EXPECT_NEAR(boat.Position().z, boat.MaxVelocityTotal(), 0.5) << "it sails on";
    }
}

TEST_F(Steering, TheAutomaticPlayerTakesMixedCargoToBothDocksAndTheBoatOutToSea) {
    Play();
    Boat& boat = AddBoat({10, 0}, {-1, 0}, 1);
    boat.Cargo().at(0)->Type = 1;
    // Counted beforehand, as unloading empties the boat. Each item is worth one point.
    const int items = static_cast<int>(boat.Cargo().size());
    Game->SetAutoplay(true);
    EXPECT_TRUE(Game->RunUntil([&] { return Sim().Boats().empty(); }, 120));
    EXPECT_EQ(Sim().GetScore(), items);
    for (const Dock* dock : Sim().Docks()) EXPECT_FALSE(dock->IsOccupied);
}

TEST_F(Encounters, TheCoastTurnsBoatsAndPiratesBack) {
    Play();
    Boat& boat = AddBoat({-45, -120}, {-1, 1});
    boat.AddPathPoint(boat.Position());
    // This point is 20 units inland, so the route itself leads over the coast at x = -55.
    boat.AddPathPoint(-75, -90);
    const Pirate& pirate = AddPirate({-50, 80}, {-1, -1});
    for (int frame = 0; frame < 200; ++frame) {
        Game->RunFrames();
        // Checked after each frame, because a boat that crossed the coast and came back would pass
        // a check at the end.
        ASSERT_GT(std::min(boat.Position().x, pirate.Position().x), -55);
    }
    EXPECT_FALSE(boat.IsPathStarted());
    // It came in along (-1, 1); the coast reverses the x part and keeps the z part.
    EXPECT_LT(Angle(boat.Velocity, Vector3(1, 0, 1)), 6);
    EXPECT_GT(pirate.Position().x, -54.9f);

    // Starts on the island, whose east side is at x = 40, and has to come off it within the
    // second.
    const Boat& stranded = AddBoat({35, -70}, {1, 0});
    RunSeconds(1);
    EXPECT_GT(stranded.Position().x, 41) << "the coast keeps nothing in";
}

TEST_F(Encounters, BoatsWarnWhenNearAndCrashWhenTheyTouch) {
    Play();
    Boat &near = AddBoat({-30, 0}, {1, 0}), &beside = AddBoat({-30, 12}, {1, 0});
    // The entering boat lies exactly on the first one, so that its spawning state alone keeps the
    // two from warning and crashing.
    Boat &entering = AddBoat({-30, 0}, {0, 1}), &lone = AddBoat({0, 90}, {1, 0});
    entering.SetIsSpawning(true);
    const Vector2 outside(Sim().WorldBounds().Max().x + 1, -100);
    // Two more on one spot, one unit outside the harbour: the state must stay "Running" in spite
    // of them.
    AddBoat(outside, {0, 1}).RemoveAllCargo();
    AddBoat(outside, {-1, 0});
    Game->RunFrames(3);
    EXPECT_TRUE(near.IsWarning() && beside.IsWarning());
    EXPECT_FALSE(entering.IsWarning() || lone.IsWarning());
    EXPECT_EQ(Sim().StateName(), "Running");

    // Nothing has been moved, so the crash that follows comes from this change alone. The boat 12
    // units away is near enough to warn but not to crash.
    entering.SetIsSpawning(false);
    Game->RunFrames(2);
    EXPECT_EQ(Sim().StateName(), "EndGame");
    EXPECT_TRUE(near.IsCrashed() && entering.IsCrashed());
    EXPECT_FALSE(beside.IsCrashed());
}

TEST_F(Encounters, ADockedBoatWarnsOnlyABoatBoundForItsDock) {
    Play();
    // No route, a route to the dock where the other boat waits, and a route to the other dock. The
    // boats start equally close in each case, so the difference comes from the route.
    for (const int dock : {-1, 0, 1}) {
        SCOPED_TRACE(dock);
        const Boat& waiting = AddWaitingBoat();
        Boat& boat = AddBoat(waiting.PlanePosition() + Vector2(6, 14), {1, 0});
        if (dock >= 0) RouteIntoDock(boat, *Sim().Docks().at(dock), Sim());
        Game->RunFrames(2);
        EXPECT_EQ(waiting.IsWarning(), dock == 0);
        EXPECT_EQ(boat.IsWarning(), dock == 0);
        Sim().Restart();
        Game->RunFrames(3);
    }
}

TEST_F(Encounters, AHornSoundsEveryFourSeconds) {
    Play();
    // Stopped, so that it is still in the harbour after 13 seconds.
    AddBoat({0, 0}, {1, 0}).SetIsStopped(true);
    const int& horns = CountSound("HornSmall");
    RunSeconds(13);
    // Periods of four seconds end at 4, 8 and 12; a horn at the very start would make it four.
    EXPECT_EQ(horns, 3);
}

TEST_F(Encounters, ACycloneSpinsABoatOffItsRouteButNotOutOfADock) {
    Play();
    const Boat& docked = AddWaitingBoat();
    Sim().SpawnCyclone();
    Cyclone& cyclone = *Sim().Cyclones().at(0);
    // Held still, so that its distance from the boats is what the test sets.
    cyclone.Velocity = {};
    cyclone.SetPosition(docked.Position() + Axis::Right * 5.0f);
    // A young cyclone does nothing yet, and the check on the docked boat would prove nothing
    // before this.
    Await([&] { return cyclone.isDeadly(); });
    RunSeconds(0.5f);
    EXPECT_LT(Angle(docked.Forward(), Axis::Right), 0.1f);

    // In the middle of the route from 0 to 60. The boat has to lose its route before x = 25 and
    // then be moving sideways, towards smaller z.
    cyclone.SetPosition({30, 0, 0});
    Boat& boat = AddBoat({0, 0}, {1, 0});
    boat.AddPathPoint(boat.Position());
    boat.AddPathPoint(60, 0);
    Await([&] { return !boat.IsPathStarted(); });
    RunSeconds(0.2f);
    EXPECT_LT(boat.Position().x, 25);
    EXPECT_LT(boat.Velocity.z, -1);
}

TEST_F(Encounters, APirateChasesCargoShunsDocksAndIgnoresEmptyBoats) {
    Play();
    // Puts a pirate 20 units to the right of the boat, facing along z, and lets it steer for ten
    // frames. The boat is then on its left, so a positive answer is a turn towards it, a negative
    // one a turn away and zero no interest.
    const auto turnTowards = [&](const Boat& boat) {
        Pirate& pirate = AddPirate(boat.PlanePosition() + Vector2(20, 0), {0, 1});
        Game->RunFrames(10);
        // Takes the pirate out in the next frame, so that it does not disturb the following case.
        pirate.IsVisible = false;
        const float turn = -pirate.Forward().x;
        Game->RunFrames();
        return turn;
    };
    EXPECT_LT(turnTowards(AddWaitingBoat()), -0.1f);

    // A boat in the last two segments of its way into a dock is as safe as one that lies there.
    Boat& arriving = AddBoat({-15, -50}, {-1, 0});
    // The dock at index 1 takes cargo 1.
    for (Cargo* cargo : arriving.Cargo()) cargo->Type = 1;
    RouteIntoDock(arriving, *Sim().Docks().at(1), Sim());
    Await([&] { return arriving.IsDocking(); });
    EXPECT_LT(turnTowards(arriving), -0.1f);
    // Right on top of the boat, where a boat that may be attacked would be boarded.
    const Pirate& boarder = AddPirate(arriving.PlanePosition(), {0, 1});
    Game->RunFrames(2);
    EXPECT_FALSE(arriving.IsUnderAttack() || boarder.IsAttacking() || arriving.IsWarning());
    EXPECT_TRUE(arriving.IsDocking()) << "it sails on into the dock";

    Boat& boat = AddBoat({0, -20}, {0, 1});
    EXPECT_GT(turnTowards(boat), 0.1f);
    boat.RemoveAllCargo();
    EXPECT_NEAR(turnTowards(boat), 0, 0.001);
}

TEST_F(Encounters, SinkingAPirateFreesItsVictim) {
    Play();
    const Boat& boat = AddBoat({0, 0}, {0, 1}, 2);
    const Pirate& pirate = AddPirate({0, 0}, {1, 0});
    Await([&] { return boat.IsUnderAttack(); });
    // The first hit bursts without sinking the pirate, and the second sinks it. The check at the
    // top of each pass shows that the victim is still held after the first.
    for (const int type : {CannonBall::PlainExplosion, CannonBall::SinkingExplosion}) {
        EXPECT_TRUE(boat.IsUnderAttack());
        Sim().SpawnCannonball({-20, 0, 0}, Axis::Right);
        // The newest ball, as the earlier one may still be in the list while it explodes.
        const CannonBall& ball = *Sim().CannonBalls().back();
        Await([&] { return ball.IsExploding(); });
        EXPECT_EQ(ball.ExplosionType(), type);
    }
    EXPECT_TRUE(pirate.IsSinking() && boat.IsStopped() && !boat.IsUnderAttack());
    EXPECT_EQ(Sim().Stats().PiratesKilled, 1);
    // Sunk pirates and spent balls have to leave their lists, too.
    Await([&] { return Sim().Pirates().empty() && Sim().CannonBalls().empty(); });
}

TEST_F(Encounters, APirateIsDespawnedOnItsWayOutAndNotOnItsWayIn) {
    Play();
    // Begins 30 units outside and must be left alone until it has come in. The time checked below
    // shows that it then crossed the harbour and was not taken out on arrival.
    const Pirate& pirate = AddPirate({60, Sim().WorldBounds().Max().z + 30}, {0, -1});
    Await([&] { return !pirate.IsPivotOutsideScreen(); });
    EXPECT_TRUE(Game->RunUntil([&] { return Sim().Pirates().empty(); }, 60));
    EXPECT_GT(SimState().TimeSinceGameStart, 25);

    AddPirate({60, Sim().WorldBounds().Max().z + 5}, {0, 1});
    EXPECT_TRUE(Game->RunUntil([&] { return Sim().Pirates().empty(); }, 3)) << "turned away before it entered";
}

TEST_F(Spawning, TheSpawnLinesAreTheOpenWaterOfTheBorder) {
    Play();
    const Vector3 min = Sim().WorldBounds().Min(), max = Sim().WorldBounds().Max();
    // The west side is missing because it is land throughout, and the sides next to it begin at x
    // = -54, clear of the coast at -55. The order runs round the border.
    const GameSimMode::Line expected[] = {
        {{-54, min.z}, {max.x, min.z}}, {{max.x, min.z}, {max.x, max.z}}, {{max.x, max.z}, {-54, max.z}}};
    ASSERT_EQ(Sim().SpawnLines().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_LT(Distance(Sim().SpawnLines()[i].start, expected[i].start), 0.01f) << i;
        EXPECT_LT(Distance(Sim().SpawnLines()[i].end, expected[i].end), 0.01f) << i;
    }
}

TEST_F(Spawning, AnAlertStandsWhereABoatComesInForItsTime) {
    WriteLevel(1, R"({"StressThreshold": 100, "MaxSmallBoats": 1})");
    Play();
    const auto alerts = [&] {
        std::vector<const SpawnWarning*> shown;
        // The list holds hidden alerts as well, so the shown ones are picked out.
        for (const SpawnWarning* alert : Sim().SpawnWarnings()) {
            if (alert->Object().ActiveSelf()) shown.push_back(alert);
        }
        return shown;
    };
    Await([&] { return !Sim().Boats().empty(); });
    const Boat& boat = *Sim().Boats()[0];
    // The boat begins outside, with this point ahead of its bow on the border. The alert stands
    // there, at a height of 2.
    const Vector3 edge = boat.Position() + boat.Forward() * (boat.Length() + boat.CenterOffset() + 0.2f);
    ASSERT_EQ(alerts().size(), 1);
    EXPECT_LT(Distance(alerts()[0]->Object().Position(), Vector3(edge.x, 2, edge.z)), 0.01f);

    // The two waits end a tenth of a second before and after the alert's time, which brackets its
    // end.
    RunSeconds(Sim().Settings().SpawnAlertTime - 0.1f);
    EXPECT_EQ(alerts().size(), 1);
    RunSeconds(0.2f);
    EXPECT_TRUE(alerts().empty());
}

TEST_F(Spawning, ACoastInTheLastUnitOfASideAndALandlockedHarbourAreSurvived) {
    // The harbour ends at x = 67.5.
    for (const auto& [shore, lines] : {std::pair{67, 3u}, {-201, 0u}}) {
        constexpr std::string_view land = R"({{"Template": "World/Land", "Components": {{
            "Land": {{"CollisionRegions": ["."]}},
            "Region2D": {{"RegionVerts": [[{0}, 0, -400], [300, 0, -400], [300, 0, 400], [{0}, 0, 400]]}}}}}},)";
        WriteLevel(1, Calm, fmt::format(land, shore));
        // Play does not launch again when a game exists, so each case has to boot to read its own
        // level file.
        Boot();
        Play();
        EXPECT_EQ(Sim().SpawnLines().size(), lines) << shore;
        // Without lines the answer is empty, and the caller has to cope with that.
        EXPECT_EQ(Sim().FindSpawnPoint(0, 10, 1).has_value(), lines > 0);
    }
    EXPECT_TRUE(Logged("Failed to spawn boat after 10 attempts"));
}

TEST_F(Spawning, BoatsKeepToTheirLimitsAndApartAndHeadForTheMiddle) {
    for (const bool isMixed : {false, true}) {
        SCOPED_TRACE(isMixed ? "mixed cargo" : "one cargo to a boat");
        WriteLevel(1, fmt::format(R"({{"StressThreshold": 100, "MaxSmallBoats": 2, "MaxLargeBoats": 3, "CargoTypes": 4,
                                       "AllowMultiCargoBoats": {}}})",
                                  isMixed));
        Boot();
        Play();
        Game->RunFrames(30);
        std::multiset<int> types;
        bool hasMixedCargo = false;
        for (const Boat* boat : Sim().Boats()) {
            types.insert(boat->Type);
            const Vector3 edge = boat->Position() + boat->Forward() * (boat->Length() + boat->CenterOffset() + 0.2f);
            // The second argument widens the world, or shrinks it when negative. Inside the one
            // and outside the other puts the point on the border within 0.01.
            EXPECT_TRUE(Sim().IsPointInWorld(edge, 0.01f) && !Sim().IsPointInWorld(edge, -0.01f));
            EXPECT_LT(Angle(boat->Forward(), Vector3(0, 0, Sim().WorldBounds().Center.z) - edge), 0.1f);
            // The list is in order of arrival, so stopping at the boat itself compares it with
            // those that were there before it.
            for (const Boat* earlier : Sim().Boats()) {
                if (earlier == boat) break;
                EXPECT_GE(Distance(earlier->Position(), edge), Sim().Settings().SafeSpawnRadius - 0.01f);
            }
            for (const Cargo* cargo : boat->Cargo()) {
                hasMixedCargo |= cargo->Type != boat->Cargo()[0]->Type;
                EXPECT_EQ(cargo->Renderer->Surface.GetColor("_Color"), Sim().Settings().CargoColors[cargo->Type]);
            }
        }
        // Both limits are reached and not passed: two small boats of type 0 and three large ones
        // of type 2.
        EXPECT_EQ(types, (std::multiset{0, 0, 2, 2, 2}));
        EXPECT_EQ(hasMixedCargo, isMixed);
    }

    // The pool holds ten balls, so the eleventh shot is logged and adds nothing.
    for (int shot = 0; shot < 11; ++shot) Sim().SpawnCannonball({}, Axis::Right);
    EXPECT_EQ(Sim().CannonBalls().size(), 10);
    EXPECT_EQ(Hardware.Log.Count("failed to spawn cannonball.  Increase pool size."), 1);
}

TEST_F(Pacing, OnlyCyclonesIgnoreTheTimeBetweenBoats) {
    WriteLevel(1, R"({"StressThreshold": 100, "TimeBetweenBoats": 1, "MaxSmallBoats": 9, "MaxCyclones": 1,
                      "MaxPirates": 1, "CycloneSpawnOdds": 40, "PirateSpawnOdds": 40})");
    Play();
    RunSeconds(0.9f);
    EXPECT_EQ(Sim().Cyclones().size(), 1);
    EXPECT_TRUE(Sim().Boats().empty() && Sim().Pirates().empty());
    // This makes 2.5 seconds in all, with a boat due at 1 and at 2.
    RunSeconds(1.6f);
    EXPECT_EQ(Sim().Boats().size(), 2);

    // With no more boats allowed, the next turn is left to a pirate.
    SimState().MaxSmallBoats = 0;
    Await([&] { return Sim().Pirates().size() == 1; });
}

TEST_F(Pacing, StressAddsUpBoatsAndPiratesButNotCyclones) {
    // The weights are different powers of two, so a sum shows which of them went in. The threshold
    // is too high to be reached, which keeps the pacing in one phase.
    WriteLevel(1, R"({"StressThreshold": 1e6, "StressNewBoatUnknown": 1, "StressNewBoatSmall": 2, "StressPirate": 64,
                      "StressNewBoatLarge": 8, "StressWarning": 16, "StressCyclone": 128, "StressDocksFull": 256})");
    Play();
    AddWaitingBoat();
    Sim().SpawnCyclone();
    Sim().Cyclones().at(0)->Velocity = {};
    Sim().Cyclones().at(0)->SetPosition({0, 0, -120});
    // The cyclone's 128 is held in a value of its own and must be absent from the sums below.
    Await([&] { return SimState().StressLevelCurrentCyclones == 128; });

    AddBoat({0, 100}, {1, 0}).SetIsSpawning(true);
    AddBoat({40, 60}, {1, 0}).SetIsStopped(true);
    AddBoat({0, 10}, {1, 0}, 2).RemoveAllCargo();
    AddPirate({50, -30}, {1, 0});
    Game->RunFrames();
    // In order: the boat still spawning, the stopped small one with its warning, the emptied large
    // one at half weight, and the pirate. That is 87; the boat waiting at the dock adds nothing.
    EXPECT_EQ(SimState().StressLevel, 1 + (2 + 16) + 8 / 2 + 64);
    // This fills the second dock, so the weight for full docks comes on top and the boat itself
    // adds none.
    AddBoat({-45, -50}, {1, 0}).SetIsDocked(true);
    Game->RunFrames();
    EXPECT_EQ(SimState().StressLevel, 87 + 256);
}

TEST_F(Pacing, EachRoundRaisesTheThresholdAndTakesTheRowForTheScore) {
    WriteLevel(1, R"({"StressThreshold": 0.25, "StressSustainTime": 2, "StressRelaxTime": 0.5, "StressPirate": 1,
                      "Settings": {"Pacing": [{"MinCargo": 0, "MaxCargo": 20, "TimeBetweenBoats": 1},
                                              {"MinCargo": 10, "MaxCargo": 20, "TimeBetweenBoats": 2},
                                              {"MinCargo": 50, "MaxCargo": 60, "TimeBetweenBoats": 3}]}})");
    Play();
    using enum PacingState;
    // Runs to a phase and answers how long that took. Called at the start of a phase, it measures
    // that phase.
    const auto secondsUntil = [&](PacingState phase) {
        const float start = SimState().TimeSinceGameStart;
        Await([&] { return SimState().PacingState == phase; });
        return SimState().TimeSinceGameStart - start;
    };
    struct Round {
        int Score;
        float Threshold, TimeBetweenBoats;
    };
    // The threshold starts at 0.25 and grows by 0.11 three times, by 0.06 five times, then by
    // 0.01. A score of 10 fits two rows and takes the later; 20 is past the second row's end and
    // takes the third, though that begins at 50; 0 goes back to the first.
    const Round rounds[] = {{9, 0.36f, 1}, {10, 0.47f, 2}, {20, 0.58f, 3}, {0, 0.64f, 1}, {0, 0.70f, 1},
                            {0, 0.76f, 1}, {0, 0.82f, 1},  {0, 0.88f, 1},  {0, 0.89f, 1}};
    for (const Round& round : rounds) {
        SimState().CargoDelivered = round.Score;
        // One pirate is a stress of 1, above each threshold here, so the peak lasts until it is
        // taken away.
        Pirate& pirate = AddPirate({0, 0}, {0, 1});
        secondsUntil(kPacingStateSustainPeak);
        // The sustain time is scaled by the threshold: 2 times 0.25 is half a second in the first
        // round.
        EXPECT_NEAR(secondsUntil(kPacingStatePeakFade), 2 * SimState().StressThreshold, 0.03);
        // Time alone must not end the fade while the pirate is there.
        Game->RunFrames(5);
        EXPECT_EQ(SimState().PacingState, kPacingStatePeakFade);
        pirate.IsVisible = false;
        secondsUntil(kPacingStateRelax);
        EXPECT_NEAR(secondsUntil(kPacingStateBuildUp), 0.5, 0.03);
        EXPECT_NEAR(SimState().StressThreshold, round.Threshold, 1e-4);
        EXPECT_EQ(SimState().TimeBetweenBoats, round.TimeBetweenBoats);
    }
}

}  // namespace
