/*
 * Checks rotations, colours, object transforms, camera rays and box hits against results worked
 * out by hand. The Math and Color cases call plain functions, while the GeometryTest cases build
 * objects on the EngineTest fixture. Directions and positions mostly go through Near, which
 * forgives rounding; EXPECT_EQ is kept for results that must come out exactly.
 */
#include <glm/mat4x4.hpp>

#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "support/EngineTest.h"

namespace {

template <int N>
testing::AssertionResult Near(Vector<N> actual, Vector<N> expected) {
    // The tolerance is an absolute distance, so it suits the coordinates used here, up to a few
    // hundred units, whose expected values are rounded to two decimals.
    if (Distance(actual, expected) < 0.02f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << ToString(actual) << " is not " << ToString(expected);
}

using GeometryTest = EngineTest;

TEST(Math, RotationsAreLeftHanded) {
    EXPECT_TRUE(Near(AngleAxis(90, Axis::Up) * Axis::Right, -Axis::Forward));
    EXPECT_TRUE(Near(FromEulerAngles({90, 0, 0}) * Axis::Forward, -Axis::Up));
    // Angles must come back in the form they went in, so 350 may not return as -10. A first angle
    // of 90 is the case where the other two turn about the same axis and the split between them is
    // ambiguous.
    for (const Vector3& angles : {Vector3(65, 0, 0), Vector3(10, 200, 350), Vector3(90, 30, 0), Vector3(300, 90, 45)}) {
        EXPECT_TRUE(Near(ToEulerAngles(FromEulerAngles(angles)), angles));
    }
}

TEST(Math, DegenerateDirectionsGiveSoundRotations) {
    // The direction is straight down but for a trace of z. Whichever sign that trace has, the up
    // vector must settle on forward and not flip.
    EXPECT_TRUE(Near(LookRotation({0, -220, 1e-5f}) * Axis::Up, Axis::Forward));
    EXPECT_TRUE(Near(LookRotation({0, -220, -1e-5f}) * Axis::Up, Axis::Forward));
    EXPECT_EQ(LookRotation({}), Quaternion());
    // Opposite vectors leave the axis of the half turn open; the next checks pin it to the
    // vertical, since up stays where it is.
    const Quaternion about = FromToRotation(Axis::Right, -Axis::Right);
    EXPECT_TRUE(Near(about * Axis::Right, -Axis::Right));
    EXPECT_TRUE(Near(about * Axis::Up, Axis::Up));
    EXPECT_EQ(Normalized(Vector3(9e-6f, 0, 0)), Vector3());
    EXPECT_TRUE(ApproximatelyEqual(Vector2(), Vector2(9e-6f, 0)));
    EXPECT_FALSE(ApproximatelyEqual(Vector2(), Vector2(2e-5f, 0)));
}

TEST(Color, ReadsHtmlAndGoesThroughHsv) {
    const std::pair<const char*, const char*> cases[] = {{"#f80", "#FF8800FF"},
                                                         {"#F808", "#FF880088"},
                                                         {"#123456", "#123456FF"},
                                                         {"#C0107040", "#C0107040"},
                                                         {"Teal", "#008080FF"},
                                                         {"#12345", nullptr},
                                                         {"123456", nullptr},
                                                         {"#12345g", nullptr},
                                                         {"#-1-1-1", nullptr},
                                                         {"#", nullptr},
                                                         {"", nullptr}};
    for (const auto& [text, expected] : cases) {
        const std::optional<Color> color = Color::FromHtml(text);
        ASSERT_EQ(color.has_value(), expected != nullptr) << text;
        if (!color) continue;
        EXPECT_EQ(color->ToHtml(), expected);
        // Hue, saturation and value carry no alpha, so just the seven characters of "#RRGGBB" are
        // compared.
        EXPECT_EQ(Color::FromHsv(color->ToHsv()).ToHtml().substr(0, 7), color->ToHtml().substr(0, 7));
    }
}

TEST_F(GeometryTest, ChildrenFollowTheirParents) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", &GameObject::Create("between", &parent));
    child.SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(Near(child.Position(), {1, 0, 0}));

    parent.SetPosition({10, 0, 0});
    parent.SetLocalScale(Vector3(2));
    parent.Rotate(Axis::Up, 90);
    // The child's local (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 0, -2) and then moved by
    // (10, 0, 0).
    EXPECT_TRUE(Near(child.Position(), {10, 0, -2}));
    EXPECT_TRUE(Near(Vector3(child.LocalToWorld() * glm::vec4(1, 2, 3, 1)), child.TransformPoint({1, 2, 3})));

    child.SetPosition({14, 0, 0});
    // The way back: the offset (4, 0, 0) is turned to (0, 0, 4) and halved by the parent's scale.
    EXPECT_TRUE(Near(child.LocalPosition(), {0, 0, 2}));
    child.SetParent(nullptr, true);
    // Leaving the parent with true keeps the world placement, so the scale of 2 and the quarter
    // turn still act on Axis::Right.
    EXPECT_TRUE(Near(child.TransformPoint(Axis::Right), {14, 0, -2}));
}

TEST_F(GeometryTest, ScreenRaysMeetTheWaterUnderThePointer) {
    auto& camera = GameObject::Create("camera").AddComponent<Camera>();
    camera.Object().SetPosition({0, 0, 220.7f});
    // Turning by 245 degrees gives y = -220.7 * sin 245 = 200.02 and z = 220.7 * cos 245 = -93.27.
    camera.Object().RotateAround({}, Axis::Right, 65 + 180);
    camera.Object().LookAt({});
    EXPECT_TRUE(Near(camera.Object().Position(), {0, 200.02f, -93.27f}));

    auto& water = GameObject::Create("water").AddComponent<BoxCollider>();
    // With a height of 10 the centre at -5 puts the top face at y = 0, where both rays must land.
    water.Center = {0, -5, 0};
    water.Size = {1000, 10, 1000};
    const Vector3 corner = water.Raycast(camera.ViewportPointToRay({1, 1})).value().Point;
    EXPECT_TRUE(Near(corner, {67.5f, 0, 132.41f}));
    // The result is not divided by w, which works because this camera's projection leaves w at 1.
    EXPECT_TRUE(Near(Vector2(camera.ViewProjection() * glm::vec4(corner, 1)), {1, 1}));
    const Vector3 touched = water.Raycast(camera.ScreenPointToRay({100, 700})).value().Point;
    EXPECT_TRUE(Near(camera.WorldToScreenPoint(touched), {100, 700}));
}

TEST_F(GeometryTest, RaysHitATurnedBoxOnlyFromOutsideAndWithinReach) {
    auto& box = GameObject::Create("box").AddComponent<BoxCollider>();
    box.Size = {10, 2, 2};
    box.Object().Rotate(Axis::Up, 90);
    EXPECT_TRUE(Near(box.WorldBounds().Size(), {2, 2, 10}));
    // The turned box reaches from z = -5 to 5, so the hit is 15 away. A direction of length 3 must
    // not change that to 5.
    EXPECT_NEAR(box.Raycast({{0, 0, -20}, {0, 0, 3}}).value().Distance, 15, 1e-4);
    EXPECT_FALSE(box.Raycast({{0, 0, -20}, Axis::Forward}, 14));
    // At x = 3 the ray would strike the unturned box, whose half length is 5, but it passes the
    // turned one, whose half width is 1.
    EXPECT_FALSE(box.Raycast({{3, 0, -20}, Axis::Forward}));
    EXPECT_FALSE(box.Raycast({{0, 0, 20}, Axis::Forward}));
    EXPECT_FALSE(box.Raycast({{}, Axis::Forward}));
}

}  // namespace
