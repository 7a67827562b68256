/*
 * Builds a small cove from a plan given as JSON, and checks that the land bars boats where its
 * picture shows land, and that a faulty plan is refused with a reason in the log. Load writes a
 * scene with land, water, a coast and one dock and then loads it. The tests afterwards look
 * objects up by path, so they depend on the names in that scene.
 */
#include <fmt/core.h>

#include "engine/render/MeshRenderer.h"
#include "engine/resources/Scenes.h"
#include "engine/scene/GameObject.h"
#include "game/GameComponents.h"
#include "game/objects/Land.h"
#include "support/EngineTest.h"

namespace {

class CoastTest : public EngineTest {
protected:
    CoastTest() {
        // The scene's templates come from the shipped content, and its components must be
        // registered before a scene can name them.
        UseShippedContent();
        RegisterGameComponents();
    }

    /// With a dock that opens towards -Z.
    bool Load(std::string_view plan, float dockX = 0) {
        // Doubled braces are literal ones for fmt. The two single pairs take the plan and the
        // dock's x. The plan lands inside the Coast object, so it is a list of members without
        // braces of its own.
        WriteContent("scenes/Cove.json", fmt::format(R"({{"Objects": [
            {{"Name": "Land", "Template": "World/Land"}},
            {{"Name": "Cove", "Components": {{"Coast": {{"Land": "/Land", "Water": "Water", {}}}}}, "Children": [
                {{"Name": "Water", "Template": "World/Water"}},
                {{"Template": "World/Dock", "Position": [{}, 0, 0], "Rotation": [0, 90, 0]}}]}}]}})",
                                                     plan, dockX));
        return Scenes::Load("Cove").IsValid;
    }

    static Bounds BoundsOf(std::string_view path) {
        // Nothing is checked for null here, so call it only after a successful Load and for an
        // object with a mesh.
        return GameObject::Find(path)->GetComponent<MeshRenderer>()->Model->LocalBounds();
    }
};

TEST_F(CoastTest, OneOutlineGivesTheBarrierAndThePicture) {
    // No rounding and no roughness, so the land is an exact block of 120 by 50 and its bounds can
    // be foretold.
    ASSERT_TRUE(Load(R"("Shores": [{"Points": [[-60, 0], [-60, 50], [60, 50], [60, 0]], "Rounding": 0}],
        "Terraces": [{"Width": 5, "Rise": 2}], "Roughness": 0,
        "Groves": [{"Model": "Models/Scenery/Pine", "Count": 30}])"));

    // Points are x and z, with the shore at z 0. The barrier reaches between 2 and 4 units into
    // the water. The dock cuts an open berth into it, while the pier beside the berth, at x 7.5,
    // stays barred.
    const std::tuple<const char*, Vector2, bool> places[] = {
        {"inland", {30, 21}, true},  {"shallows", {30, -2}, true},         {"open water", {30, -4}, false},
        {"quay", {0, 1}, true},      {"berth's head", {0, -1}, false},     {"berth's side", {6, -10}, false},
        {"pier", {7.5f, -10}, true}, {"past the pier", {7.5f, -18}, false}};
    const Land& land = *GameObject::Find("Land")->GetComponent<Land>();
    for (const auto& [name, point, isBarred] : places) {
        EXPECT_EQ(land.isPointInsideCollisionRegions(point), isBarred) << name;
    }

    const Bounds ground = BoundsOf("Cove/Ground");
    EXPECT_LT(Distance(ground.Min(), Vector3(-60, 0, 0)), 0.1f);
    EXPECT_LT(Distance(ground.Max(), Vector3(60, 2, 50)), 0.1f);
    const Bounds trees = BoundsOf("Cove/Scenery");
    // Trees spread over more than half the width rule out a grove heaped in one spot, and the next
    // check keeps them within the outline.
    EXPECT_GT(trees.Size().x, 60);
    EXPECT_TRUE(trees.Min().z > 0 && trees.Max().z < 50 && trees.Min().x > -60 && trees.Max().x < 60);
}

TEST_F(CoastTest, AFaultyPlanIsRefusedWithItsReason) {
    const std::string shore = R"("Shores": [{"Points": [[0, 0], [50, 0], [0, 50]]}])";
    // Each plan breaks one rule. 1e30 is a valid number, so only the limit of 5000 can catch it.
    const std::pair<std::string, const char*> cases[] = {
        {R"("Terraces": [{}])", "needs a shore"},
        {R"("Shores": [{"Points": [[0, 0], [9, 9]]}])", "three points"},
        {R"("Shores": [{"Points": [[0, 0], [9, 9], [1e30, 0]]}])", "within 5000"},
        {shore, "needs a terrace"},
        {shore + R"(, "Terraces": [{"Width": 0}])", "Width above 0"},
        {shore + R"(, "Terraces": [{}], "Groves": [{"Count": 3}])", "needs a Model"}};
    for (const auto& [plan, reason] : cases) {
        EXPECT_FALSE(Load(plan)) << plan;
        EXPECT_TRUE(Logged(reason)) << plan;
    }
    // The plan itself is good here. The dock's x is still finite, close to the largest float, so a
    // test for infinity alone would let it through.
    EXPECT_FALSE(Load(shore + R"(, "Terraces": [{}])", 3e38f));
    EXPECT_TRUE(Logged("a dock must lie within"));
}

}  // namespace
