/*
 * Finds a way over the water between two screen pixels. FindRoute turns both ends into world
 * points, SearchGrid looks breadth-first for a chain of open grid steps, and FindRoute then drops
 * the corners it can cut across and turns the rest back into pixels. Both stages ask IsOpen, which
 * tests a leg against the coast and the buoys.
 */
#include "scenarios/Chart.h"

#include <algorithm>
#include <set>

#include "drive/DriveState.h"
#include "engine/render/Camera.h"
#include "game/objects/Land.h"
#include "game/sim/GameSimMode.h"

namespace {

constexpr float GridStep = 5;
constexpr float Clearance = 3;
constexpr float BuoyClearance = 15;

// The ray through the pixel is cut at height 0, so it must not run level: Direction.y is the
// divisor.
Vector2 OnWater(Vector2 pixel) {
    const Ray ray = Camera::Main()->ScreenPointToRay(FlipVertically(pixel));
    const Vector3 point = ray.PointAt(-ray.Origin.y / ray.Direction.y);
    return {point.x, point.z};
}

struct Obstacles {
    const Land& Coast;
    std::span<const Vector2> Buoys;
};

// Measures from the buoy to the nearest point of the leg, not of the endless line. From (0,0) to
// (10,0), a buoy at (24,0) projects to 24, is clamped to 10 and lies 14 away, so it is near.
bool PassesNear(Vector2 from, Vector2 to, Vector2 buoy) {
    const Vector2 direction = Normalized(to - from);
    return Distance(from + direction * std::clamp(Dot(buoy - from, direction), 0.0f, Distance(from, to)), buoy) <
           BuoyClearance;
}

/// A short leg only has to miss the coast, so that a route can start beside it and end in a dock's channel.
bool IsOpen(const Obstacles& obstacles, Vector2 from, Vector2 to, bool isEndLeg) {
    const Land& land = obstacles.Coast;
    if (std::ranges::any_of(obstacles.Buoys, [&](Vector2 buoy) { return PassesNear(from, to, buoy); })) return false;
    if (land.doesLineSegmentIntersect(from, to)) return false;
    if (isEndLeg && Distance(from, to) < 2 * GridStep) return true;
    const Vector2 along = Normalized(to - from) * Clearance;
    const Vector2 aside{along.y, -along.x};
    return !land.doesLineSegmentIntersect(from + aside, to + aside) &&
           !land.doesLineSegmentIntersect(from - aside, to - aside);
}

/// A search in breadth over a grid that has a knot at the start.
std::vector<Vector2> SearchGrid(const GameSimMode& sim, const Obstacles& obstacles, Vector2 from, Vector2 to) {
    struct Knot {
        int X, Y;
        size_t Previous;
    };
    const auto placeOf = [from](const Knot& knot) { return from + Vector2(knot.X, knot.Y) * GridStep; };
    std::vector<Knot> knots{{0, 0, 0}};
    std::set<std::pair<int, int>> seen{{0, 0}};

    for (size_t i = 0; i < knots.size(); ++i) {
        const Vector2 here = placeOf(knots[i]);
        if (IsOpen(obstacles, here, to, true)) {
            std::vector<Vector2> way{to};
            // Index 0 is the start, so the walk back through the predecessors ends there.
            for (size_t k = i; k != 0; k = knots[k].Previous) way.push_back(placeOf(knots[k]));
            way.push_back(from);
            return {way.rbegin(), way.rend()};
        }
        for (const glm::ivec2& step : {glm::ivec2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const Knot next{knots[i].X + step.x, knots[i].Y + step.y, i};
            if (seen.contains({next.X, next.Y}) || !sim.IsPointInWorld(placeOf(next))) continue;
            if (!IsOpen(obstacles, here, placeOf(next), i == 0)) continue;
            // Marked only once a leg to it is open, so a knot blocked from one side can still be
            // reached from another.
            seen.emplace(next.X, next.Y);
            knots.push_back(next);
        }
    }
    return {from, to};
}

}  // namespace

std::vector<Vector2> FindRoute(const GameSimMode& sim, Vector2 from, Vector2 to, std::span<const Vector2> buoys) {
    const Obstacles obstacles{*sim.TheLand(), buoys};
    const std::vector<Vector2> way = SearchGrid(sim, obstacles, OnWater(from), OnWater(to));
    std::vector<Vector2> corners{from};
    for (size_t at = 0; at + 1 < way.size();) {
        // Tries the last point first and takes the next one unchecked, so each round advances and
        // a short end leg without side clearance still stands.
        size_t farthest = way.size() - 1;
        while (farthest > at + 1 && !IsOpen(obstacles, way[at], way[farthest], false)) --farthest;
        at = farthest;
        corners.push_back(PixelOf({way[at].x, 0, way[at].y}));
    }
    return corners;
}
