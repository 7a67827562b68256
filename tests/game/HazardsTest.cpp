#include <string>

#include "foundation/helpers/RandomStream.h"
#include "game/ObjectTest.h"
#include "game/objects/Cannon.h"
#include "game/objects/CannonBall.h"
#include "game/objects/Cyclone.h"
#include "game/objects/Monster.h"

namespace {

using Hazards = ObjectTest;

TEST_F(Hazards, APirateWeavesAboutItsTargetAndGivesUpATurnRightAround) {
    for (const Vector3& target : {Vector3(0, 0, 1), Vector3(0, 0, -1), Vector3(-0.6f, 0, 0.8f)}) {
        Pirate& pirate = NewPirate({}, {-0.6f, 0, -0.8f});
        pirate.TurnTo(target, true);
        Step(pirate, 2);
        EXPECT_LT(Angle(pirate.Forward(), target), 2.1f);
        EXPECT_TRUE(pirate.IsTurning());
        EXPECT_TRUE(IsNear(pirate.Position(), {}));
        pirate.TurnTo(target);
        Step(pirate, 1);
        EXPECT_TRUE(IsNear(pirate.Position(), target * Speed, 0.4f));
    }

    Pirate& pirate = NewPirate({}, Axis::Forward);
    pirate.TurnTo(Normalized(Vector3(0.01f, 0, -1)));
    Step(pirate, 1);
    EXPECT_FALSE(pirate.IsTurning());
    EXPECT_TRUE(IsNear(pirate.Position(), {0, 0, Speed}));
}

TEST_F(Hazards, APirateSinksAtTheSecondHitAndReturnsToItsPoolUnharmed) {
    Pirate& pirate = NewPirate({}, Axis::Right);
    pirate.HandleHit();
    Step(pirate, 1);
    pirate.HandleHit();
    EXPECT_NEAR(StepUntil(pirate, [&] { return !pirate.IsVisible; }), 3, 0.03);
    EXPECT_TRUE(IsNear(pirate.Position(), {Speed, 0, 0}));

    pirate.Reset();
    pirate.HandleHit();
    EXPECT_TRUE(pirate.IsVisible && !pirate.IsSinking());
}

TEST_F(Hazards, ACannonTurnsToTheFingerAndShowsItsLineOnlyWhileAiming) {
    Cannon& cannon = Make<Cannon>(R"({"Components": {"Cannon": {"_AimRenderer": "."}, "LineRenderer": {}}})");
    const LineRenderer& line = *cannon.Object().GetComponent<LineRenderer>();
    EXPECT_FALSE(line.Enabled());

    for (const bool fires : {true, false}) {
        cannon.StartAim(3, {0, 0, 9}, Color::Black(), 1);
        cannon.Aim({-30, 0, 0});
        Step(cannon);
        EXPECT_TRUE(IsNear(cannon.Object().Forward(), -Axis::Right));
        EXPECT_TRUE(line.Enabled());
        EXPECT_EQ(line.Positions, (std::vector<Vector3>{{0, 2, 0}, {-30, 2, 0}}));

        fires ? cannon.Fire({}) : cannon.CancelAim();
        EXPECT_FALSE(line.Enabled() || cannon.IsAiming());
        EXPECT_EQ(cannon.TouchId(), SceneObject::NoTouch);
    }
}

TEST_F(Hazards, ACannonballSplashesAtTheEdgeAndBlastsOnAPirateTheMoreWhenItSinks) {
    CannonBall& ball = Make<CannonBall>(R"({
        "Components": {"CannonBall": {"_Ball": "Ball", "_ExplosionFX": "Blast", "_SinkingFX": "Wreck", "_SplashFX": "Splash"}},
        "Children": [{"Name": "Ball"}, {"Name": "Blast"}, {"Name": "Wreck"}, {"Name": "Splash"}]})");
    const auto shown = [&] {
        std::string names;
        for (const char* name : {"Ball", "Blast", "Wreck", "Splash"}) {
            if (ball.Object().FindChild(name)->ActiveSelf()) names += name;
        }
        return names;
    };
    EXPECT_EQ(shown(), "Ball");
    ball.Spawn({0, 2, 0}, Axis::Right, 50);
    EXPECT_NEAR(StepUntil(ball, [&] { return ball.IsExploding(); }), 2, 0.03);
    EXPECT_EQ(ball.ExplosionType(), CannonBall::PlainExplosion);
    EXPECT_EQ(shown(), "Splash");
    EXPECT_NEAR(StepUntil(ball, [&] { return !ball.IsVisible; }), 0.9, 0.03);
    EXPECT_TRUE(IsNear(ball.Position(), {100, 2, 0}, 1));

    const std::pair<int, const char*> hits[] = {{CannonBall::PlainExplosion, "Blast"},
                                                {CannonBall::SinkingExplosion, "Wreck"}};
    for (auto [type, effect] : hits) {
        ball.Reset();
        EXPECT_EQ(shown(), "Ball");
        ball.Explode(type);
        EXPECT_EQ(shown(), effect);
    }
}

TEST_F(Hazards, ACycloneIsDeadlyOnlyAtFullSizeAndBouncesOutOfACorner) {
    Cyclone& cyclone = Make<Cyclone>(R"({"Components": {"Cyclone": {"_MaxSize": 8, "_Lifepsan": 5}}})");
    RandomStream random(1);
    cyclone.Spawn({100, 0, 200}, 20, 60, random);
    const Vector3 course = cyclone.Velocity;
    Step(cyclone, 1);
    EXPECT_TRUE(IsNear(cyclone.Velocity, -course));
    EXPECT_NEAR(cyclone.Radius(), 4, 0.01);

    EXPECT_NEAR(StepUntil(cyclone, [&] { return cyclone.isDeadly(); }), 1, 0.03);
    EXPECT_NEAR(StepUntil(cyclone, [&] { return !cyclone.isDeadly(); }), 3, 0.03);
    EXPECT_NEAR(StepUntil(cyclone, [&] { return !cyclone.IsVisible; }), 1, 0.03);
    EXPECT_EQ(cyclone.Radius(), 0);
}

TEST_F(Hazards, AMonsterBlocksItsDockUntilItIsTappedAwayOrTires) {
    struct Case {
        int Taps;
        float Earliest, Latest;
    };
    for (const Case c : {Case{15, 2.3f, 2.9f}, Case{14, 46, 47.5f}}) {
        Dock& dock = NewDock(0);
        Monster& monster = Make<Monster>(R"({"Components": {"Monster": {}}})");
        monster.SetDock(&dock);
        dock.IsBlocked = true;
        monster.handleTouchBegan({5, 0}, 0, World, Settings);
        EXPECT_EQ(monster.TouchId(), SceneObject::NoTouch);
        for (int tap = 0; tap < c.Taps; ++tap) monster.handleTouchEnded({}, 0);

        const float seconds = StepUntil(monster, [&] { return monster.IsDone(); });
        EXPECT_GT(seconds, c.Earliest);
        EXPECT_LT(seconds, c.Latest);
        EXPECT_EQ(monster.IsKilled(), c.Taps == 15);
        EXPECT_FALSE(dock.IsBlocked || monster.IsDocked());
    }
}

}  // namespace
