#include "foundation/helpers/RandomStream.h"
#include "game/geometry/Math3D.h"
#include "game/geometry/MathXZ.h"
#include "game/objects/SceneObject.h"
#include "support/EngineTest.h"

namespace {

class Regions : public EngineTest {
protected:
    static Region2D& AddRegion(SceneObject& owner, std::vector<Vector3> vertices) {
        Region2D& region = GameObject::Create("Outline", &owner.Object()).AddComponent<Region2D>();
        region.SetRegionVerts(std::move(vertices));
        owner.CollisionRegions.emplace_back(&region);
        return region;
    }
    static std::vector<Vector3> Square(float half, float x = 0) {
        return {{x - half, 0, -half}, {x + half, 0, -half}, {x + half, 0, half}, {x - half, 0, half}};
    }
    static SceneObject& NewObject() { return GameObject::Create("Thing").AddComponent<SceneObject>(); }
};

TEST(Math3D, SegmentsCrossAtTheirEndsButNeverInParallel) {
    struct Case {
        Vector2 Start, End;
        std::optional<Vector2> Point;
        Vector2 Normal;
    };
    const Case cases[] = {
        {{1, -2}, {3, 2}, Vector2(2, 0), {0, -1}},
        {{3, 2}, {1, -2}, Vector2(2, 0), {0, 1}},
        {{4, 3}, {4, 0}, Vector2(4, 0), {0, 1}},
        {{5, 3}, {5, -3}},
        {{2, 3}, {2, 0.1f}},
        {{-1, 0}, {5, 0}},
        {{2, 0}, {2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.Start) + ToString(c.End));
        Vector2 point, normal;
        EXPECT_EQ(Math3D::doLineSegementsCross(c.Start, c.End, {0, 0}, {4, 0}, &point, &normal), c.Point.has_value());
        EXPECT_EQ(point, c.Point.value_or(Vector2()));
        EXPECT_EQ(normal, c.Normal);
    }

    Vector3 point;
    EXPECT_TRUE(Math3D::DoLineSegementsCross({1, 9, -2}, {3, 7, 2}, {0, 1, 0}, {4, -1, 0}, &point));
    EXPECT_EQ(point, Vector3(2, 0, 0));
}

TEST(Math3D, BordersCountAsInside) {
    const std::pair<Vector2, bool> cases[] = {{{1, 1}, true},  {{2, 2}, true},   {{0, 0}, true},
                                              {{3, 2}, false}, {{-1, 1}, false}, {{1, -1}, false}};
    for (auto [point, isInside] : cases) {
        EXPECT_EQ(Math3D::isPointInsideTriangle(point, {0, 0}, {4, 0}, {0, 4}), isInside) << ToString(point);
        EXPECT_EQ(Math3D::isPointInsideTriangle(point, {0, 0}, {0, 4}, {4, 0}), isInside) << ToString(point);
    }

    const Bounds box{{1, 0, 0}, {2, 1, 3}};
    EXPECT_TRUE(MathXZ::Contains(box, Vector3(3, 50, -3)));
    EXPECT_FALSE(MathXZ::Contains(box, Vector2(3, -3), -0.5f));
    EXPECT_TRUE(MathXZ::Contains(box, Vector2(4, 4), 1));
    EXPECT_EQ(MathXZ::Clamp(box, {-9, 50, 1}), Vector3(-1, 50, 1));
}

TEST_F(Regions, TheBoxesHideNoCrossingWhereverTheObjectGoes) {
    RandomStream random(7);
    std::vector<Vector3> star;
    for (int i = 0; i < 100; ++i) {
        star.push_back(AngleAxis(3.6f * i, Axis::Up) * Axis::Right * random.Range(20.0f, 40.0f));
    }
    SceneObject& object = NewObject();
    const Region2D& region = AddRegion(object, star);
    const auto anywhere = [&](float reach) {
        return Vector2{random.Range(-reach, reach), random.Range(-reach, reach)};
    };

    int hits = 0;
    for (int round = 0; round < 1500; ++round) {
        if (round % 30 == 0) object.SetPosition({random.Range(-9.0f, 9.0f), 0, 0});
        if (round % 30 == 10) object.Object().Rotate(Axis::Up, 17);
        if (round % 30 == 20) object.Object().SetLocalScale(Vector3(random.Range(0.7f, 1.3f)));
        const Vector2 start = anywhere(50), end = start + anywhere(15);

        int expected = -1;
        float nearest = 1000;
        for (int i = 0; i < region.getSegmentCount(); ++i) {
            Vector2 a, b, point;
            region.getSegment(i, a, b);
            if (Math3D::doLineSegementsCross(start, end, a, b, &point) && Distance(start, point) < nearest) {
                nearest = Distance(start, point);
                expected = i;
            }
        }
        int found = -1;
        hits += region.doesLineSegmentIntersect(start, end, nullptr, nullptr, &found);
        ASSERT_EQ(found, expected) << round;
    }
    EXPECT_GT(hits, 200);
}

TEST_F(Regions, AnObjectAnswersWithTheNearestCrossingOfAllItsRegions) {
    SceneObject& object = NewObject();
    const Region2D& far = AddRegion(object, Square(1, 10));
    AddRegion(object, Square(1));

    Vector3 point, normal;
    ASSERT_TRUE(object.DoesLineSegmentIntersect({-5, 3, 0}, {20, 3, 0}, &point, &normal));
    EXPECT_EQ(point, Vector3(-1, 0, 0));
    EXPECT_EQ(normal, Vector3(-1, 0, 0));
    EXPECT_TRUE(object.isPointInsideCollisionRegions({10.5f, 0}));
    EXPECT_FALSE(object.isPointInsideCollisionRegions({5, 0}));

    Vector2 crossing;
    EXPECT_TRUE(far.doesLineSegmentIntersect({-9500, 0}, {10, 0}));
    EXPECT_FALSE(far.doesLineSegmentIntersect({-9500, 0}, {10, 0}, &crossing));
}

TEST_F(Regions, OnlyOutlinesThatCrossOverlap) {
    SceneObject &large = NewObject(), &small = NewObject();
    AddRegion(large, Square(10));
    EXPECT_FALSE(large.doesSpriteOverlapWith(&small));
    AddRegion(small, Square(1));
    for (auto [x, overlaps] : {std::pair{0.0f, false}, {9.5f, true}, {11.0f, true}, {11.1f, false}}) {
        small.SetPosition({x, 0, 0});
        EXPECT_EQ(large.doesSpriteOverlapWith(&small), overlaps) << x;
        EXPECT_EQ(small.doesSpriteOverlapWith(&large), overlaps) << x;
    }
}

TEST_F(Regions, SegmentsFollowTheVertexCountAndThePlane) {
    SceneObject& object = NewObject();
    object.SetPosition({100, 0, 0});
    EXPECT_EQ(AddRegion(object, {{1, 2, 3}}).getSegmentCount(), 0);
    Region2D& line = AddRegion(object, {{1, 2, 3}, {4, 5, 6}});
    line.InXZ = false;

    Vector2 start, end;
    line.getSegment(0, start, end);
    line.getSegment(1, start, end);
    EXPECT_EQ(start, Vector2(101, 2));
    EXPECT_EQ(end, Vector2(104, 5));
    EXPECT_TRUE(Logged("ERROR: Segment Index Out of Range: 1"));
    EXPECT_EQ(line.getPoint(0), Vector2(1, 2));
    EXPECT_EQ(line.getPoint(1), Vector2());
    EXPECT_EQ(line.GetPoint(-1), Vector3());
}

TEST_F(Regions, AFreeObjectTakesAForceOnceAndKeepsToItsLimits) {
    SceneObject& object = NewObject();
    object.SetMaxVelocityTotal(10);
    object.SetMaxVelocityX(2);
    object.SetForce({-60, 0, 80});
    object.AngularVelocity = 90;
    object.Simulate(0.5f, {});
    object.Simulate(0.5f, {});
    EXPECT_LT(Distance(object.Position(), Vector3(-2, 0, 8)), 1e-4f);
    EXPECT_LT(Distance(object.Forward(), Vector3(0, 0, -1)), 1e-4f);
}

}  // namespace
