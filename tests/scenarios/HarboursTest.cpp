/*
 * Plays every harbour of the manifest and checks that it can be played: docks for each cargo, room
 * for the largest boat, a pace that rises, and borders that keep docks, cannons and alerts in
 * view. Boats are steered as a player would steer them, by strokes in pixels along a route that
 * avoids land and other boats, and the outcome is read from the simulation. Many checks first stop
 * the harbour's own traffic, so that a list index or a dock means what the test thinks it means.
 * Two further tests compare the cargo colours as different eyes see them, and the collision
 * outlines with the hulls.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "app/GlobalData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/resources/Resources.h"
#include "engine/scene/BoxCollider.h"
#include "foundation/helpers/PlaneExtensions.h"
#include "game/geometry/Region2D.h"
#include "game/levels/LevelManager.h"
#include "game/objects/Boat.h"
#include "game/objects/Cannon.h"
#include "game/objects/Land.h"
#include "game/sim/GameSimMode.h"
#include "scenarios/Chart.h"
#include "scenarios/GameTest.h"

namespace {

using Vector2Extension::FromXZ;
using Vector3Extension::ToXZ;

using Rows = std::array<Vector3, 3>;

/// How linear sRGB looks with each kind of colour vision: the simulations of Machado, Oliveira and Fernandes (2009) at
/// full severity.
const std::pair<const char*, Rows> Sights[] = {
    {"normal sight", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"deuteranopia",
     {{{0.367322f, 0.860646f, -0.227968f}, {0.280085f, 0.672501f, 0.047413f}, {-0.011820f, 0.042940f, 0.968881f}}}},
    {"protanopia",
     {{{0.152286f, 1.052583f, -0.204868f}, {0.114503f, 0.786281f, 0.099216f}, {-0.003882f, -0.048116f, 1.051998f}}}},
    {"tritanopia",
     {{{1.255528f, -0.076749f, -0.178779f}, {-0.078411f, 0.930809f, 0.147602f}, {0.004733f, 0.691367f, 0.303900f}}}}};

// Product of a matrix, given by its rows, and a column vector: each component is one row dotted
// with the vector.
Vector3 Times(const Rows& rows, Vector3 vector) {
    return {glm::dot(rows[0], vector), glm::dot(rows[1], vector), glm::dot(rows[2], vector)};
}

/// CIE L*a*b* under sRGB's white, D65, of a colour as one with that sight sees it.
Vector3 LabOf(const Color& color, const Rows& sight) {
    // Undoes the sRGB encoding, since both matrices below hold for linear light only. The curve
    // has a straight piece near black; an encoded 0.5 comes out as about 0.214.
    const auto linear = [](float encoded) {
        return encoded <= 0.04045f ? encoded / 12.92f : std::pow((encoded + 0.055f) / 1.055f, 2.4f);
    };
    // The simulation can leave the range of real colours, so it is clamped. Pure red under
    // tritanopia gives 1.256 and -0.078 in its first two components, which become 1 and 0.
    const Vector3 seen = glm::clamp(Times(sight, {linear(color.R), linear(color.G), linear(color.B)}), 0.0f, 1.0f);
    // Linear sRGB to CIE XYZ. The middle row sums to 1, so white has a luminance of 1.
    constexpr Rows ToXyz{{{0.4124564f, 0.3575761f, 0.1804375f},
                          {0.2126729f, 0.7151522f, 0.0721750f},
                          {0.0193339f, 0.1191920f, 0.9503041f}}};
    // Dividing by the white point turns white into (1, 1, 1), which then yields L = 100 and a = b
    // = 0.
    const Vector3 relative = Times(ToXyz, seen) / Vector3(0.95047f, 1, 1.08883f);
    // A cube root with a straight piece near zero, where the root would be too steep. Both pieces
    // give 6/29 at 216/24389, so there is no jump, and t = 0 gives 16/116, which makes the
    // lightness of black 0.
    const auto f = [](float t) { return t > 216 / 24389.0f ? std::cbrt(t) : (24389 / 27.0f * t + 16) / 116; };
    const Vector3 root(f(relative.x), f(relative.y), f(relative.z));
    return {116 * root.y - 16, 500 * (root.x - root.y), 200 * (root.y - root.z)};
}

// The steps that the harbour tests share. Points in the world and points on the screen both occur
// here: the simulation answers in the former, and strokes take the latter, so PixelOf stands
// between them.
class Harbours : public GameTest {
protected:
    /// Checks each harbour of the manifest in turn, from the main menu of a fresh start.
    void InEveryHarbour(const auto& check) {
        Boot();
        // A copy, so that the loop does not lean on the manager's own list while games are started
        // and levels loaded inside it.
        const std::vector<LevelManager::LevelInfo> levels = GlobalData::Singletons().LevelMgr->Manifest().Levels;
        // An ASSERT leaves only the function or lambda it stands in. One that fails in a check
        // therefore ends that harbour, and the loop goes on to the next.
        ASSERT_GE(levels.size(), 5u);
        for (const LevelManager::LevelInfo& level : levels) {
            SCOPED_TRACE(level.DisplayName);
            // A check that played leaves the game in some other state and needs a fresh start. One
            // that merely looked leaves it Ready, and the start is saved.
            if (Sim().StateName() != "Ready") Boot();
            if (Sim().LevelID() != level.UID) ChooseLevel(level.UID);
            check();
        }
        EXPECT_EQ(Errors(), std::vector<std::string>());
    }

    GameSimMode& Sim() const { return Game->Sim(); }

    /// From here on only the test spawns, and only large boats.
    void StopThePacing() const {
        GameStateSim& state = Sim().GetGameState();
        // Intervals and a stress threshold this large are not reached within a test. BringBoatInto
        // relies on it, as it finds its boat by its place in the list.
        state.TimeBetweenBoats = state.StressThreshold = 1e6f;
        state.MaxSmallBoats = state.MaxMediumBoats = 0;
        state.MaxLargeBoats = 10;
    }

    // A point 14 units out to sea from the entry, on the dock's own axis, from which a boat can go
    // straight in or out.
    static Vector3 OffingOf(const Dock& dock) { return dock.DockEntry() + dock.Forward() * 14.0f; }

    /// Clear of the coast, of the bows that stick out of the other docks, and of entries that would catch the stroke.
    std::vector<Vector2> RouteFor(const Boat& boat, const Dock& dock, Vector3 from, Vector3 to) const {
        // The ends of the route are given in pixels but the buoys in world units; the route that
        // comes back is in pixels, ready for Stroke.
        std::vector<Vector2> buoys;
        for (const Boat* other : Sim().Boats()) {
            if (other != &boat) buoys.push_back(ToXZ(other->Stern()));
        }
        for (const Dock* other : Sim().Docks()) {
            // Docks that do not match this boat's cargo get no buoy, which would only narrow the
            // way.
            if (other != &dock && Boat::MatchingCargo(boat, other)) buoys.push_back(ToXZ(other->DockEntry()));
        }
        return FindRoute(Sim(), PixelOf(from), PixelOf(to), buoys);
    }

    // Throws where an EXPECT would go on, because the steps that follow make no sense with a boat
    // in the wrong place. The exception also ends the walk through the remaining harbours.
    void Await(const auto& condition, std::string_view what, const Dock& dock) {
        if (Game->RunUntil(condition, 90)) return;
        throw DriveError(fmt::format("a boat did not {} {} in harbour {}; the game is {}", what, dock.Object().Name(),
                                     Sim().LevelID(), Sim().StateName()));
    }

    // Spawns a large boat, steers it into the dock and returns once it has unloaded. Call
    // StopThePacing first, and have the dock free.
    const Boat& BringBoatInto(const Dock& dock) {
        // The size before the spawn is the index of the boat that the spawn appends.
        const size_t count = Sim().Boats().size();
        Sim().SpawnBoat();
        const Boat& boat = *Sim().Boats().at(count);
        // The whole load becomes a type that this dock takes. It has to happen before RouteFor,
        // which chooses its buoys by the cargo.
        for (Cargo* cargo : boat.Cargo()) cargo->Type = dock.CargoTypes.front();
        Await([&] { return Sim().IsPointInWorld(boat.Position(), -2); }, "arrive for", dock);

        // The route leads to the offing first, and its last leg runs from there along the dock's
        // axis, so the boat comes in between the piers and not across them.
        std::vector<Vector2> route = RouteFor(boat, dock, boat.Position(), OffingOf(dock));
        route.push_back(PixelOf(dock.DockEntry()));
        Stroke(route);
        EXPECT_TRUE(boat.DoesPathEndAtDock()) << dock.Object().Name();
        // Both halves are needed: a boat that was caught by another dock would also finish
        // unloading.
        Await([&] { return boat.IsDockFinishedUnloading() && boat.Dock() == &dock; }, "unload at", dock);
        return boat;
    }

    void SendOutToSea(const Boat& boat, const Dock& dock) {
        const auto length = [](const GameSimMode::Line& line) { return Distance(line.start, line.end); };
        // The middle of the longest spawn line is the roomiest way out. There must be at least one
        // line, since max has no answer for an empty range.
        const GameSimMode::Line widest = std::ranges::max(Sim().SpawnLines(), {}, length);
        std::vector<Vector2> route = RouteFor(boat, dock, OffingOf(dock), FromXZ((widest.start + widest.end) / 2.0f));
        // The route is planned from the offing, but a stroke takes hold of a boat only where the
        // boat is, so its position goes in front.
        route.insert(route.begin(), PixelOf(boat.Position()));
        Stroke(route);
        EXPECT_TRUE(boat.DoesPathEndAtMapEdge()) << dock.Object().Name();
        // A boat that has left is known by its object being switched off. The reference is still
        // read at that moment.
        Await([&] { return !boat.Object().ActiveSelf(); }, "leave from", dock);
    }
};

TEST_F(Harbours, HaveADockForEveryCargoAndACannonForPirates) {
    InEveryHarbour([&] {
        const size_t colours = Sim().Settings().CargoColors.size();
        for (const Dock* dock : Sim().Docks()) {
            // A dock takes either a single type or all of them, and nothing in between.
            EXPECT_TRUE(dock->CargoTypes.size() == 1 || dock->CargoTypes.size() == colours) << dock->Object().Name();
        }
        // Generic, so that the same rules apply to the state at the start and to each later step
        // of the pacing, which may bring in pirates or further cargo types.
        const auto checkLimits = [&](const auto& limits) {
            EXPECT_TRUE(limits.MaxPirates == 0 || !Sim().Cannons().empty());
            // Types count from 0: a limit of 3 requires a dock each for 0, 1 and 2, though one
            // dock may serve several.
            for (int type = 0; type < limits.CargoTypes; ++type) {
                const auto takesIt = [type](const Dock* dock) { return dock->DoesUnloadCargoType(type); };
                EXPECT_TRUE(std::ranges::any_of(Sim().Docks(), takesIt)) << "cargo type " << type;
            }
        };
        checkLimits(Sim().GetGameState());
        std::ranges::for_each(Sim().GetGameState().Settings.Pacing, checkLimits);
    });
}

TEST_F(Harbours, ShowCargoColoursThatEveryEyeTellsApart) {
    Boot();
    std::vector<Color> colours = Sim().Settings().CargoColors;
    colours.push_back(Sim().Settings().AnyCargoColor);
    for (const auto& [sight, rows] : Sights) {
        for (size_t one = 0; one < colours.size(); ++one) {
            // Starting after `one` compares each pair once and no colour with itself; five colours
            // make ten pairs for each kind of sight.
            for (size_t other = one + 1; other < colours.size(); ++other) {
                // On this scale black and white lie 100 apart.
                EXPECT_GE(glm::distance(LabOf(colours[one], rows), LabOf(colours[other], rows)), 30)
                    << sight << ", " << colours[one].ToHtml() << " and " << colours[other].ToHtml();
            }
        }
    }
}

TEST_F(Harbours, StartWithOneSmallBoatAndGetBusier) {
    InEveryHarbour([&] {
        Play();
        RunSeconds(3);
        ASSERT_EQ(Sim().Boats().size(), 1u);
        EXPECT_EQ(Sim().Boats()[0]->Type, 0);
        EXPECT_FALSE(Sim().Boats()[0]->IsSpawning());

        GameStateSim& state = Sim().GetGameState();
        const float firstInterval = state.TimeBetweenBoats;
        for (int cargo = 0; cargo <= 100; ++cargo) {
            const float intervalBefore = state.TimeBetweenBoats;
            // Feeds the pacing directly with the cargo count of a long game, without playing one.
            // The interval may stay level from one count to the next but must not grow, and in all
            // it has to fall below 60 %: from 10 to less than 6.
            Sim().UpdatePacing(cargo);
            EXPECT_LE(state.TimeBetweenBoats, intervalBefore) << cargo;
        }
        EXPECT_LT(state.TimeBetweenBoats, 0.6f * firstInterval);
    });
}

/// Left alone, the harbour that a first start opens lets its boats sail for a while before two of them collide.
TEST_F(Harbours, TheFirstGivesANewcomerTimeBeforeTwoBoatsMeet) {
    std::vector<float> firstCollisions;
    for (Seed = 1; Seed <= 10; ++Seed) {
        Boot();
        Play();
        // The result is not needed: a game without a collision simply counts with the time it
        // reached at the limit.
        Game->RunUntil([&] { return Sim().IsGameOver(); }, 120);
        firstCollisions.push_back(Sim().GetGameState().TimeSinceGameStart);
    }
    // The lower of the two middle ones.
    std::ranges::nth_element(firstCollisions, firstCollisions.begin() + 4);
    // The fifth smallest of ten, so at most four seeds may bring a collision before 45.
    EXPECT_GE(firstCollisions[4], 45);
}

TEST_F(Harbours, LetTheLargestBoatInAndOutOfEveryDockWhileTheOthersAreTaken) {
    InEveryHarbour([&] {
        Play();
        StopThePacing();
        std::vector<const Boat*> moored;
        // Each dock is filled in turn, so the later boats already have to pass the bows of the
        // earlier ones.
        for (const Dock* dock : Sim().Docks()) moored.push_back(&BringBoatInto(*dock));
        for (const Boat* boat : moored) {
            ASSERT_TRUE(boat->IsDocked());
            // Taken before the boat sails, when it still tells which dock it lies at.
            const Dock& dock = *boat->Dock();
            SendOutToSea(*boat, dock);
            // Fills the gap again, so that the next boat also leaves with all the other docks
            // taken.
            BringBoatInto(dock);
        }
        EXPECT_TRUE(Sim().IsRunning());
        // Two visits to each dock with four pieces of cargo each: three docks make 24.
        EXPECT_EQ(Sim().GetScore(), 2 * 4 * std::ssize(moored));
    });
}

/// In pixels at 540x960 with the default camera, and in front of each dock or from either side of its way in: a stroke
/// that ends this near to an entry is taken in, and one that passes it this far off goes on past it. A player aims at
/// the mouth between the pier tips, which is what they see of a dock, so the entry lies that near to the mouth.
TEST_F(Harbours, TakeInAStrokeThatEndsAtAnEntryButNotOneThatPassesIt) {
    constexpr float EndsAt = 16, PassesAt = 30, Arm = 40;
    // Turns a vector by an angle, without changing its length.
    const auto turned = [](Vector2 v, float degrees) {
        const float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
        return Vector2(v.x * c - v.y * s, v.x * s + v.y * c);
    };
    InEveryHarbour([&] {
        Play();
        StopThePacing();
        Sim().SpawnBoat();
        Boat& boat = *Sim().Boats().back();
        for (const Dock* dock : Sim().Docks()) {
            const Vector2 entry = PixelOf(dock->DockEntry());
            // Found by projecting two points, because the direction on the screen depends on the
            // camera as well as on the dock.
            const Vector2 outward = Normalized(PixelOf(dock->DockEntry() + dock->Forward()) - entry);
            const MeshRenderer& piers = *dock->Renderer;
            const Vector2 mouth = PixelOf(piers.Object().TransformPoint({piers.Model->LocalBounds().Max().x, 0, 0}));
            EXPECT_LT(Distance(mouth, entry), EndsAt) << dock->Object().Name() << "'s entry lies out beyond its piers";
            // Puts the one boat back to 24 units off the entry, bound out to sea, and draws from
            // it. Each stroke thus starts from the same state, whatever the one before did.
            const auto strokeFromOffing = [&](std::vector<Vector2> points) {
                boat.Spawn(OffingOf(*dock) + dock->Forward() * 10.0f, dock->Forward() * boat.MaxVelocityTotal());
                boat.SetIsSpawning(false);
                for (Cargo* cargo : boat.Cargo()) cargo->Type = dock->CargoTypes.front();
                points.insert(points.begin(), PixelOf(boat.Position()));
                Stroke(points);
            };
            for (const float side : {0.0f, 45.0f, -45.0f}) {
                SCOPED_TRACE(fmt::format("{} from {} degrees", dock->Object().Name(), side));
                const Vector2 from = turned(outward, side);
                const Vector2 nearest = entry + from * PassesAt;
                const Vector2 last = nearest + turned(from, -60) * Arm;
                // A bend whose corner is its nearest point. Both arms lean 60 degrees off the
                // outward line, so each gains 20 pixels of distance over its 40, and the stroke
                // comes within 30 pixels of the entry but no closer.
                strokeFromOffing({nearest + turned(from, 60) * Arm, nearest, last});
                EXPECT_FALSE(boat.DoesPathEndAtDock());
                EXPECT_LT(Distance(PixelOf(FromXZ(boat.GetPathEnd())), last), 13) << "the stroke was cut short";

                // Stops 15.5 pixels from the entry, half a pixel inside the limit.
                strokeFromOffing({entry + from * 80.0f, entry + from * (EndsAt - 0.5f)});
                EXPECT_TRUE(boat.DoesPathEndAtDock() && boat.Dock() == dock);
            }
        }
    });
}

TEST_F(Harbours, GiveTheAutomaticPlayerCargo) {
    InEveryHarbour([&] {
        Play();
        Game->SetAutoplay(true);
        EXPECT_TRUE(Game->RunUntil([&] { return Sim().GetScore() > 0; }, 90));
    });
}

// The test parameters are made before any game has loaded its settings, so the number stands here,
// and the test compares it with the settings at its end.
constexpr int LastCameraPreset = 3;

/// Whether the display is at the bottom, and the camera preset.
using View = std::tuple<bool, int>;

class HarbourViews : public Harbours, public testing::WithParamInterface<View> {
protected:
    /// Loading a harbour is what takes the time, so it is only set up afresh for each shape.
    void OnEveryScreen(const auto& check) {
        for (const glm::ivec2& size : {glm::ivec2{540, 960}, {540, 1200}, {720, 960}}) {
            SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
            SetScreenSize(size.x, size.y);
            Sim().Background();
            Game->RunFrames(2);
            // The right edge of the world must land on the right edge of the screen, which shows
            // that the camera has taken up the new size before anything is measured.
            ASSERT_NEAR(PixelOf(Sim().WorldBounds().Max()).x, size.x, 1);
            check();
        }
    }

    void ExpectDocksAndCannonsInView() const {
        for (const Dock* dock : Sim().Docks()) {
            EXPECT_TRUE(Sim().IsPointInWorld(dock->Position(), -8)) << dock->Object().Name();
            EXPECT_TRUE(Sim().IsPointInWorld(dock->DockEntry(), -15)) << dock->Object().Name();
        }
        for (const Cannon* cannon : Sim().Cannons()) EXPECT_TRUE(Sim().IsPointInWorld(cannon->Position(), -8));
    }

    void ExpectAlertsInView(const GameSimMode::Line& line) const {
        const GameObject& alert = Resources::Load<ObjectTemplate>("World/SpawnAlert")->Prototype();
        const BoxCollider& sign = *alert.GetComponent<BoxCollider>();
        for (const Vector2& edge : {line.start, line.end}) {
            // The sign stands off its boat's edge of the line by the collider's offset, measured
            // along the ray from the world's centre. Both ends of the line are tried, being its
            // extremes.
            const Vector2 middle = edge + Normalized(edge - ToXZ(Sim().WorldBounds().Center)) * sign.Center.x;
            EXPECT_TRUE(Sim().IsPointInWorld(middle, -sign.Size.z / 2)) << ToString(edge);
        }
    }

    /// A boat that arrives in water which the coast and the border cut off could never be steered out of it.
    void ExpectAWayIn(const GameSimMode::Line& line) const {
        const Vector3 from = FromXZ((line.start + line.end) / 2.0f);
        const Vector3 to = OffingOf(*Sim().Docks().front());
        // A clear straight line settles it. Otherwise the route has to bend, so it needs more than
        // its two ends.
        const bool isDirect = !Sim().TheLand()->doesLineSegmentIntersect(ToXZ(from), ToXZ(to));
        EXPECT_TRUE(isDirect || FindRoute(Sim(), PixelOf(from), PixelOf(to)).size() > 2) << ToString(from);
    }
};

TEST_P(HarbourViews, ShowEveryDockCannonAndSpawnAlertAndLetEveryBoatIn) {
    const auto [isDisplayAtTheBottom, preset] = GetParam();
    // Has to come before InEveryHarbour, whose Boot starts the game with these settings.
    Configure(
        {{"TL_UI_PlayGame_HUDOnBottom", isDisplayAtTheBottom ? "true" : "false"}, {"Game_CP", std::to_string(preset)}});
    InEveryHarbour([&] {
        OnEveryScreen([&] {
            ExpectDocksAndCannonsInView();
            EXPECT_FALSE(Sim().SpawnLines().empty());
            for (const GameSimMode::Line& line : Sim().SpawnLines()) {
                ExpectAlertsInView(line);
                ExpectAWayIn(line);
            }
        });
    });
    EXPECT_EQ(Sim().Settings().CameraSettings.Settings.back().ID, LastCameraPreset) << "a preset is left untried";
}

// Range leaves out its end, hence the + 1. Two places for the display and four presets make eight
// tests, named like "BottomPreset0".
INSTANTIATE_TEST_SUITE_P(, HarbourViews, testing::Combine(testing::Bool(), testing::Range(0, LastCameraPreset + 1)),
                         [](const auto& info) {
                             return fmt::format("{}Preset{}", std::get<bool>(info.param) ? "Bottom" : "Top",
                                                std::get<int>(info.param));
                         });

TEST_F(Harbours, BoatsCollideWhereTheirHullsAre) {
    Boot();
    for (const char* name : {"World/BoatSmall", "World/BoatMedium", "World/BoatLarge"}) {
        const Boat& boat = *Resources::Load<ObjectTemplate>(name)->Prototype().GetComponent<Boat>();
        const Bounds hull = boat.Renderer->Model->LocalBounds();
        Bounds outline;
        // The hull and the outline are compared by their bounding boxes on the water, so a dent in
        // the outline between its extremes goes unnoticed.
        for (const Vector3& corner : boat.CollisionRegions.at(0)->RegionVerts()) outline.Encapsulate(corner);
        EXPECT_LT(Distance(ToXZ(outline.Min()), ToXZ(hull.Min())), 0.3f) << name;
        EXPECT_LT(Distance(ToXZ(outline.Max()), ToXZ(hull.Max())), 0.3f) << name;
        EXPECT_NEAR(boat.Length(), hull.Size().x, 0.3f) << name;
    }
}

}  // namespace
