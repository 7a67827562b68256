/*
 * Plays boats through touches, paths, docks, map edges and pirate attacks, and checks where they
 * end up. The helpers stand in for a finger: a touch begins on the boat, a drag adds points, and a
 * dock snap comes before the touch ends. Time moves only through Step and StepUntil, whose answer
 * is the seconds that passed. Boats sail 10 units a second, so most expected positions and times
 * follow from distance divided by 10. The map reaches 100 units from the middle along X and 200
 * along Z.
 */
#include "game/ObjectTest.h"

namespace {

class Boats : public ObjectTest {
protected:
    void Touch(Boat& boat) const { boat.handleTouchBegan(boat.PlanePosition(), 0, World, Settings); }
    void Drag(Boat& boat, std::initializer_list<Vector2> points) const {
        for (const Vector2& point : points) boat.handleTouchMoved(point, 0, World, TouchEdge, Settings);
    }
    // The snap has to come while the boat is still touched, as it does in play when the finger
    // reaches a dock.
    void SendTo(Boat& boat, Dock& dock) const {
        Touch(boat);
        boat.HandlePathEndsAtDock(dock, Settings);
        boat.handleTouchEnded({}, 0);
    }
    /// Docked and finished there.
    Boat& NewWaitingBoat(Dock& dock, std::array<int, 2> cargo = {0, 0}) {
        // Starts 40 units straight out from the dock and heads for it, so the way in needs no
        // turn.
        Boat& boat = NewBoat(dock.Position() + Axis::Right * 40.0f, -Axis::Right, cargo);
        SendTo(boat, dock);
        StepUntil(boat, [&] { return boat.IsDockFinishedUnloading(); });
        return boat;
    }
    /// A path that is still being drawn, of points 0.5 apart along +Z.
    Boat& NewBoatWithPath(int points) {
        Boat& boat = NewBoat({0, 0, -100}, Axis::Forward);
        Touch(boat);
        for (int i = 0; i < points; ++i) boat.AddPathPoint(0, -100 + 0.5f * i);
        return boat;
    }
    /// Sails it until it docks, and answers the longest way that it made in one step.
    float SailToDock(Boat& boat) const {
        float longest = 0;
        Vector2 last = boat.PlanePosition();
        StepUntil(boat, [&] {
            // The exchange stores the present position and hands back the one before, so the
            // distance is that of a single step.
            longest = std::max(longest, Distance(boat.PlanePosition(), std::exchange(last, boat.PlanePosition())));
            return boat.IsDocked();
        });
        return longest;
    }
    static bool ShowsReady(const Boat& boat) { return boat.Object().FindChild("Ready")->ActiveSelf(); }
};

TEST_F(Boats, WaitTwoSecondsOutsideAndThenSailIn) {
    Boat& boat = NewBoat({110, 0, 0}, -Axis::Right);
    boat.SetIsSpawning(true);
    Touch(boat);
    // A boat that is still spawning ignores the touch.
    EXPECT_FALSE(boat.IsModifyingPath());

    EXPECT_NEAR(StepUntil(boat, [&] { return !boat.IsSpawning(); }), 2, 0.03);
    EXPECT_TRUE(IsNear(boat.Position(), {110, 0, 0}));
    // From 110 to the edge at 100 takes one second. The stern is 5 units behind the pivot.
    EXPECT_NEAR(StepUntil(boat, [&] { return !boat.IsPivotOutsideScreen(); }), 1, 0.03);
    EXPECT_TRUE(IsNear(boat.Aft(), {105, 0, 0}, 0.4f));
}

TEST_F(Boats, AStrokeAddsNothingAPointOrACurveByItsLength) {
    Boat& boat = NewBoat({}, Axis::Right);
    Touch(boat);
    // Lengths count from the path's end. The first stroke must be longer than 10 and adds two
    // points, the boat's own position and the finger's. From 11 on, 3 units add nothing and 4 add
    // a point. A stroke of 42 is still one straight piece, but 43 becomes a curve of eight points:
    // 4 + 8 = 12.
    const std::pair<Vector2, size_t> strokes[] = {{{10, 0}, 0},  {{11, 0}, 2},    {{14, 0}, 2},   {{15, 0}, 3},
                                                  {{15, 42}, 4}, {{-28, 42}, 12}, {{-95, 42}, 20}};
    for (auto [point, count] : strokes) {
        Drag(boat, {point});
        EXPECT_EQ(boat.PathAhead().size(), count) << ToString(point);
    }
    EXPECT_TRUE(IsNear(boat.PathAhead()[0], {0, Boat::BoatPathHeight, 0}));
    // Halfway along a curve that leaves northward and arrives westward.
    EXPECT_TRUE(IsNear(boat.PathAhead()[7], {1.5625f, Boat::BoatPathHeight, 50.0625f}));
    EXPECT_EQ(boat.GetPathEnd(), Vector2(-95, 42));
    EXPECT_FALSE(boat.DoesPathEndAtMapEdge()) << "a loaded boat has no way out";
    // Points that are not finite are refused, since one would spoil every distance measured from
    // it.
    EXPECT_FALSE(boat.AddPathPoint(NAN, 0));
    EXPECT_FALSE(boat.AddPathPoint(0, INFINITY));
}

TEST_F(Boats, AnEmptyBoatIsDrawnOverTheEdge) {
    // Near one edge the path gets one exit point beyond it. Near a corner it gets two, so that the
    // boat rounds the corner on its way out.
    const std::pair<Vector2, std::vector<Vector2>> cases[] = {
        {{95, 181}, {{102.25f, 182}}},
        {{81, 195}, {{82, 202.25f}}},
        {{95, 195}, {{102.25f, 210}, {110, 202.25f}}},
    };
    for (const float side : {1.0f, -1.0f}) {
        for (const auto& [touch, exits] : cases) {
            Boat& boat = NewBoat({}, Axis::Right);
            boat.RemoveAllCargo();
            Touch(boat);
            // The first stroke gives two points and the second the exits. The third must add
            // nothing, because the path has already left the map.
            Drag(boat, {Vector2(80, 180) * side, touch * side, Vector2(50, 50)});
            ASSERT_EQ(boat.PathAhead().size(), 2 + exits.size());
            EXPECT_EQ(boat.GetPathEnd(), exits.back() * side);
            if (exits.size() > 1) {
                EXPECT_EQ(boat.GetPointBeforePathEnd(), exits.front() * side);
            }
            EXPECT_TRUE(boat.DoesPathEndAtMapEdge());
        }
    }
}

TEST_F(Boats, FollowTheirLineAndSailOnFromItsEnd) {
    Boat& boat = NewBoat({}, Axis::Right);
    const LineRenderer& line = *boat.Object().GetComponent<LineRenderer>();
    Touch(boat);
    Drag(boat, {{20, 0}, {20, 20}});

    Step(boat, 3);
    // Three seconds are 30 units: 20 along X, then 10 up Z.
    EXPECT_TRUE(IsNear(boat.Position(), {20, 0, 10}));
    EXPECT_TRUE(IsNear(boat.Forward(), Axis::Forward));
    EXPECT_EQ(line.Positions.size(), 2);
    EXPECT_EQ(line.StartColor, *Boat::BadPathColor);
    EXPECT_TRUE(boat.IsModifyingPath());

    Step(boat, 2);
    // After 50 units the 40 of the path are used up, and the boat has gone 10 further on its last
    // heading.
    EXPECT_TRUE(IsNear(boat.Position(), {20, 0.25f, 30}, 0.2f));
    EXPECT_TRUE(line.Positions.empty());
    EXPECT_FALSE(boat.IsModifyingPath()) << "it has caught up with the finger";
}

TEST_F(Boats, OnlyALoadedBoatTurnsBackFromTheEdge) {
    const std::array<Vector3, 3> cases[] = {
        {{{95, 0, 0}, {1, 0, 1}, {-1, 0, 1}}},
        {{{0, 0, -195}, {1, 0, -1}, {1, 0, 1}}},
        {{{95, 0, 195}, {1, 0, 1}, {-1, 0, -1}}},
    };
    // A loaded boat has its heading mirrored on the axis of the edge it meets, and on both in a
    // corner. An empty one sails straight on for its 30 units.
    for (const auto& [start, heading, mirrored] : cases) {
        Boat& loaded = NewBoat(start, heading);
        Step(loaded, 3);
        EXPECT_FALSE(loaded.IsPivotOutsideScreen());
        EXPECT_TRUE(IsNear(loaded.Forward(), Normalized(mirrored), 0.1f));

        Boat& empty = NewBoat(start, heading);
        empty.RemoveAllCargo();
        Step(empty, 3);
        EXPECT_TRUE(empty.HasLeftEmpty());
        EXPECT_TRUE(IsNear(empty.Position(), start + Normalized(heading) * 30.0f));
    }
}

TEST_F(Boats, TurnTheShortWayRound) {
    const auto heading = [](float degrees) {
        return Vector3(std::cos(glm::radians(degrees)), 0, std::sin(glm::radians(degrees)));
    };
    // From and to, as atan2(z, x) in degrees. Without a path a boat turns where it is, twice in each step.
    const std::pair<float, float> turns[] = {{170, -170}, {-170, 170}, {10, -10}, {-100, 120}, {100, -40}};
    for (auto [from, to] : turns) {
        SCOPED_TRACE(fmt::format("from {} to {}", from, to));
        Boat& boat = NewBoat({}, heading(from));
        boat.TurnTo(heading(to));
        // The remainder folds the difference into -180 to 180: from 170 to -170 is -340, which
        // becomes 20. From -100 to 120 is 220, which becomes -140, so the boat turns the other
        // way.
        const float shortWay = std::abs(std::remainder(to - from, 360.0f));
        EXPECT_NEAR(StepUntil(boat, [&] { return !boat.IsTurning(); }), shortWay / (2 * BoatSetting{}.TurningSpeed),
                    0.02);
        EXPECT_TRUE(IsNear(boat.Forward(), heading(to)));
        EXPECT_TRUE(IsNear(boat.Position(), {}, Speed * FrameTime)) << "it sails on only once it has turned";
    }
}

TEST_F(Boats, ALoadedBoatThatStraysOutsideComesBack) {
    // One unit beyond the edge and heading further out, so turning back at the edge cannot help
    // any more.
    Boat& boat = NewBoat({101, 0, 0}, {1, 0, 1});
    EXPECT_LT(StepUntil(boat, [&] { return !boat.IsPivotOutsideScreen(); }), 5);
}

TEST_F(Boats, UnloadWhatTheDockTakesThenTurnAboutAndWait) {
    Dock& dock = NewDock(0);
    dock.UnloadSpeedUpFactor = 2;
    // The dock takes type 0 only, so the cargo of type 1 has to stay on board.
    Boat& boat = NewBoat({-20, 0, 30}, -Axis::Right, {1, 0});
    SendTo(boat, dock);
    SailToDock(boat);
    EXPECT_TRUE(dock.IsOccupied);
    EXPECT_TRUE(IsNear(boat.Position(), {-75, 0.25f, 0}));
    EXPECT_TRUE(IsNear(boat.Forward(), -Axis::Right));
    // While it unloads, a boat takes no touch.
    Touch(boat);
    EXPECT_EQ(boat.TouchId(), SceneObject::NoTouch);

    dock.IsBlocked = true;
    // These five seconds must not count, or the unloading would be done as soon as the block is
    // lifted.
    Step(boat, 5);
    dock.IsBlocked = false;
    EXPECT_NEAR(StepUntil(boat, [&] { return boat.IsDockFinishedUnloading(); }), 0.53, 0.03);
    EXPECT_EQ(boat.GetAccumulatedScore(), 1);
    // Reading the score also clears it, so that no caller counts it twice.
    EXPECT_EQ(boat.GetAccumulatedScore(), 0);
    ASSERT_EQ(boat.Cargo().size(), 1);
    EXPECT_EQ(boat.Cargo()[0]->Type, 1);
    EXPECT_TRUE(IsNear(boat.Position(), {-72, 0, 0}));
    EXPECT_TRUE(IsNear(boat.Forward(), Axis::Right));
    EXPECT_TRUE(ShowsReady(boat));
}

TEST_F(Boats, LeaveADockStraightAheadAndFreeItOnceClear) {
    Dock& dock = NewDock(0);
    Boat& boat = NewWaitingBoat(dock);
    Touch(boat);
    EXPECT_FALSE(ShowsReady(boat));
    boat.handleTouchEnded({}, 0);
    EXPECT_TRUE(ShowsReady(boat));

    Touch(boat);
    Drag(boat, {{-70, 12}, {-60, 13}});
    // The finger is at z 13, but the way out leads straight ahead to (-60, 0) so that the boat
    // clears the dock before it turns.
    EXPECT_EQ(boat.GetPathEnd(), Vector2(-60, 0));
    Drag(boat, {{-60, 14}});
    // Two points for the way out and eight for the curve that the stroke of 14 units adds.
    EXPECT_EQ(boat.PathAhead().size(), 10);
    // From -72, 11 units reach -61, just short of the end of the way out at -60. The next two pass
    // it, and only then is the dock free.
    Step(boat, 1.1f);
    EXPECT_TRUE(dock.IsOccupied && boat.IsUndocking());
    Step(boat, 0.2f);
    EXPECT_FALSE(dock.IsOccupied || boat.IsUndocking());

    Boat& backwards = NewWaitingBoat(dock);
    Touch(backwards);
    // The first point lies behind the boat, inside the dock. The path keeps just the two points of
    // the way out, and the touch is let go.
    Drag(backwards, {{-85, 0}, {-30, 30}});
    EXPECT_EQ(backwards.PathAhead().size(), 2);
    EXPECT_EQ(backwards.TouchId(), SceneObject::NoTouch);
}

TEST_F(Boats, ABoatThatLosesItsPathOnTheWayOutStillFreesTheDock) {
    for (const bool getsOneLongStroke : {false, true}) {
        Dock& dock = NewDock(0);
        Boat& boat = NewWaitingBoat(dock);
        Touch(boat);
        Drag(boat, {{-50, 0}});
        // Half a second brings the boat to about -67, still in the dock's way. The new touch then
        // drops the path whose end would have freed the dock, so it must be freed without it.
        Step(boat, 0.5f);
        Touch(boat);
        if (getsOneLongStroke) Drag(boat, {{40, 0}});
        Step(boat, getsOneLongStroke ? 3 : 1);
        EXPECT_FALSE(dock.IsOccupied) << getsOneLongStroke;
        EXPECT_FALSE(boat.IsProtected()) << getsOneLongStroke;
    }
}

TEST_F(Boats, AWaitingBoatThatIsSnappedIntoAnotherDockSailsThere) {
    Dock &first = NewDock(0), &second = NewDock(25, 1);
    Boat& boat = NewWaitingBoat(first, {0, 1});
    SendTo(boat, second);
    // The first dock is free at the snap, before the boat has moved.
    EXPECT_FALSE(first.IsOccupied);
    // At speed 10 a step of a sixtieth of a second covers 0.167 units, so a longer one would be a
    // jump.
    EXPECT_LT(SailToDock(boat), 0.17f);
    EXPECT_TRUE(IsNear(boat.Position(), {-75, 0.25f, 25}));
    EXPECT_TRUE(second.IsOccupied);
}

TEST_F(Boats, ADockSnapTrimsTheTailAndAlwaysEndsInTheDock) {
    struct Case {
        int Points;
        float Adjust, SecondsSailed;
        size_t PointsAhead;
    };
    // A snap adds eight points: 20 become 28, or 22 when the adjustment first takes six off the
    // tail. After 197 points only three more fit below the limit of 200, so the way in is
    // shortened to those. Sailing 9.7 seconds uses up 97 of that path's 98 units, which leaves two
    // points and room for all eight.
    const Case cases[] = {
        {1, 1.7f, 0, 10}, {20, 0, 0, 28}, {20, 1.7f, 0, 22}, {197, 0, 0, 200}, {20, 1.7f, 0.9f, 10}, {197, 0, 9.7f, 10},
    };
    Dock& dock = NewDock(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} points, {} s", c.Points, c.SecondsSailed));
        Settings.PathEndsAtDockAdjust = c.Adjust;
        Boat& boat = NewBoatWithPath(c.Points);
        Step(boat, c.SecondsSailed);
        boat.HandlePathEndsAtDock(dock, Settings);
        EXPECT_EQ(boat.PathAhead().size(), c.PointsAhead);
        EXPECT_EQ(boat.GetPointBeforePathEnd(), Vector2(-60, 0));
        EXPECT_LT(SailToDock(boat), 0.17f);
        EXPECT_TRUE(IsNear(boat.Position(), {-75, 0.25f, 0}));
    }

    // One point more and even the short way in would pass 200, so the snap is refused and the path
    // stays as drawn.
    Boat& full = NewBoatWithPath(198);
    full.HandlePathEndsAtDock(dock, Settings);
    EXPECT_FALSE(full.DoesPathEndAtDock());
    EXPECT_EQ(NewBoatWithPath(205).PathAhead().size(), 200);
}

TEST_F(Boats, PlunderScoresNothingAndTheBoatLiesStillUntilItIsTouched) {
    Boat& boat = NewBoat({}, Axis::Right);
    Pirate& pirate = NewPirate({}, Axis::Right);
    pirate.SetIsAttacking(true);
    boat.handlePirateAttack(&pirate);
    EXPECT_NEAR(StepUntil(boat, [&] { return boat.IsUnloaded(); }), 2, 0.05);
    // This touch falls within the attack and must not set the boat going afterwards. Only the one
    // after the attack does.
    Touch(boat);
    EXPECT_NEAR(StepUntil(boat, [&] { return !boat.IsUnderAttack(); }), 2, 0.05);
    EXPECT_EQ(boat.GetAccumulatedScore(), 0);
    EXPECT_TRUE(pirate.IsAttackDone() && !pirate.IsAttacking());

    Step(boat, 1);
    EXPECT_TRUE(IsNear(boat.Position(), {}));
    Touch(boat);
    Step(boat, 1);
    EXPECT_TRUE(IsNear(boat.Position(), {10, 0, 0}));
}

TEST_F(Boats, ABoatAttackedOnItsWayNeitherJumpsToTheDockNorFreesIt) {
    Dock& dock = NewDock(0);
    // This boat holds the dock throughout, so a dock that ends up free would have been freed by
    // the other one.
    NewWaitingBoat(dock);
    Boat& boat = NewBoat({30, 0, 0}, -Axis::Right);
    // The attack's time is then up in the very step that finds nothing left to plunder.
    for (Cargo* cargo : boat.Cargo()) cargo->TimeToUnload = 3;
    SendTo(boat, dock);
    boat.handlePirateAttack(&NewPirate({}, Axis::Right));
    StepUntil(boat, [&] { return !boat.IsUnderAttack(); });
    EXPECT_TRUE(IsNear(boat.Position(), {30, 0, 0}));

    Touch(boat);
    Drag(boat, {{30, 12}, {30, 30}});
    Step(boat, 2);
    // The new path leads elsewhere, so the boat gives up its claim on the dock, but not the claim
    // of the boat lying there.
    EXPECT_EQ(boat.Dock(), nullptr);
    EXPECT_TRUE(dock.IsOccupied);
}

}  // namespace
