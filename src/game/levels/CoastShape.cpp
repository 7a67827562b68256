/*
 * Turns a plan's shores and the berths into two sets of outlines by adding and cutting polygons
 * with Clipper. The rounded shores gain a quay and lose a basin at every berth, which gives the
 * land. Its edges become the waterline that Inland measures from. The barriers start from the same
 * land, widened by the margin, then gain the piers and lose the channels.
 */
#include "game/levels/CoastShape.h"

#include <limits>

#include <clipper.hpp>

namespace {

using ClipperLib::Path;
using ClipperLib::Paths;

/// Clipper works in whole numbers.
constexpr float Precision = 100;

/// A rectangle about a berth's axis. The measures below are those of the dock's model.
struct Plot {
    // From and To are measured from the berth's Head along Outward, so negative values lie behind
    // it. With the Head at (0, 0) and Outward (0, 1), the Quay covers x from -12 to 12 and z from
    // -13 to -2.
    float From, To, HalfWidth;
};
constexpr Plot Quay{-13, -2, 12};
constexpr Plot Basin{0, 24, 7.5f};
constexpr Plot Piers{-2, 15, 8.4f};
// Narrower than the Piers by 2 on either side, and starting 2.5 further out, so cutting it from
// them leaves two arms joined by a bar behind the Head.
constexpr Plot Channel{0.5f, 24, 6.4f};

Path ToPath(const Contour& outline) {
    Path path;
    for (const Vector2& point : outline) {
        path.emplace_back(std::llround(point.x * Precision), std::llround(point.y * Precision));
    }
    // Every outline must run the same way round. Under the non-zero rule, overlapping outlines of
    // opposite directions would cancel out and leave a hole.
    if (!ClipperLib::Orientation(path)) ClipperLib::ReversePath(path);
    return path;
}

Contour ToContour(const Path& path) {
    Contour outline;
    for (const ClipperLib::IntPoint point : path) outline.push_back(Vector2(point.X, point.Y) / Precision);
    return outline;
}

Contour Rounded(const CoastPlan::Shore& shore) {
    constexpr int Steps = 6;
    const size_t count = shore.Points.size();
    Contour rounded;
    for (size_t i = 0; i < count; ++i) {
        const Vector2 corner = shore.Points[i];
        const auto towards = [&](Vector2 neighbour) {
            // Stopping at half the side keeps the curves of neighbouring corners from crossing:
            // with a Rounding of 20, a side of 30 is left 15 units from each corner.
            return corner + Normalized(neighbour - corner) * std::min(shore.Rounding, Distance(corner, neighbour) / 2);
        };
        const Vector2 start = towards(shore.Points[(i + count - 1) % count]);
        const Vector2 end = towards(shore.Points[(i + 1) % count]);
        for (int step = 0; step <= Steps; ++step) {
            const float t = static_cast<float>(step) / Steps;
            // A quadratic curve that leaves along one side and arrives along the other, with the
            // corner as its control point.
            rounded.push_back(Lerp(Lerp(start, corner, t), Lerp(corner, end, t), t));
        }
    }
    return rounded;
}

Paths AtEveryBerth(std::span<const Berth> berths, Plot plot) {
    Paths paths;
    for (const Berth& berth : berths) {
        const Vector2 from = berth.Head + berth.Outward * plot.From;
        const Vector2 to = berth.Head + berth.Outward * plot.To;
        const Vector2 side = Vector2(-berth.Outward.y, berth.Outward.x) * plot.HalfWidth;
        paths.push_back(ToPath({from - side, to - side, to + side, from + side}));
    }
    return paths;
}

// Joins `added` to the land before cutting, so where the two overlap `removed` wins.
Paths Combine(Paths land, const Paths& added, const Paths& removed) {
    land.insert(land.end(), added.begin(), added.end());
    ClipperLib::Clipper clipper;
    clipper.AddPaths(land, ClipperLib::ptSubject, true);
    clipper.AddPaths(removed, ClipperLib::ptClip, true);
    Paths result;
    clipper.Execute(ClipperLib::ctDifference, result, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return result;
}

/// With few corners, as every boat is tested against every edge in every frame.
Paths Widened(const Paths& land, float margin) {
    ClipperLib::ClipperOffset offset;
    offset.AddPaths(land, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    Paths widened;
    offset.Execute(widened, margin * Precision);
    // Drops corners that lie within about 0.6 units of a neighbour or of the line between their
    // neighbours.
    ClipperLib::CleanPolygons(widened, 0.6 * Precision);
    return widened;
}

}  // namespace

CoastShape::CoastShape(const CoastPlan& plan, std::span<const Berth> berths) {
    Paths shores;
    for (const CoastPlan::Shore& shore : plan.Shores) shores.push_back(ToPath(Rounded(shore)));
    const Paths land = Combine(shores, AtEveryBerth(berths, Quay), AtEveryBerth(berths, Basin));

    for (const Path& path : land) {
        const Contour outline = ToContour(path);
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vector2& start = outline[i];
            const Vector2& end = outline[(i + 1) % outline.size()];
            const Vector2 step = end - start;
            // The inverse is stored so that Inland needs no division to find the nearest point of
            // an edge. It needs the two ends to differ.
            _Waterline.push_back({start.x, start.y, end.y, step.x, step.y, 1 / SqrMagnitude(step)});
        }
    }
    // Widening also narrows the basins: with a Margin of 3, a half-width of 7.5 shrinks to 4.5.
    // The channel must therefore be cut last, to open the way to 6.4 again.
    const Paths barriers =
        Combine(Widened(land, plan.Margin), AtEveryBerth(berths, Piers), AtEveryBerth(berths, Channel));
    for (const Path& path : barriers) _Barriers.push_back(ToContour(path));
}

float CoastShape::Inland(Vector2 point) const {
    float nearest = std::numeric_limits<float>::max();
    bool isAshore = false;
    for (const Edge *edge = _Waterline.data(), *end = edge + _Waterline.size(); edge != end; ++edge) {
        const float x = point.x - edge->X, z = point.y - edge->Z;
        // How far along the edge the nearest point lies, from 0 at its start to 1 at its end.
        // Values outside that are clamped to the ends.
        const float along = (x * edge->StepX + z * edge->StepZ) * edge->InverseSqrLength;
        const float t = along < 0 ? 0 : along > 1 ? 1 : along;
        const float awayX = x - t * edge->StepX, awayZ = z - t * edge->StepZ;
        const float sqrDistance = awayX * awayX + awayZ * awayZ;
        if (sqrDistance < nearest) nearest = sqrDistance;

        // Counts the edges crossed on the way from the point towards +x; an odd number means land,
        // and a hole's edges turn it back to sea. One strict comparison for both ends counts a
        // shared corner once, and skips level edges, whose StepZ of 0 would be divided by below.
        const bool spansRow = (point.y < edge->Z) != (point.y < edge->EndZ);
        if (spansRow && x < edge->StepX * z / edge->StepZ) isAshore = !isAshore;
    }
    return isAshore ? std::sqrt(nearest) : -std::sqrt(nearest);
}
