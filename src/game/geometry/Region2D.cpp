/*
 * Answers crossing, overlap and inside tests from a cached outline of the polygon in the world.
 * InWorld compares the object's placement with the cached one and lets PlaceOutline rebuild points
 * and boxes when they differ. Crossing tests then discard by box, first the whole outline and next
 * each run of edges, before they try single edges. Changes to the vertices aren't detected, so
 * they must go through SetRegionVerts once the region is in use. Const queries may refill the
 * cache, so one region must not be queried from several threads at once.
 */
#include "game/geometry/Region2D.h"

#include <fmt/format.h>
#include <glm/common.hpp>

#include "engine/core/Console.h"
#include "engine/scene/GameObject.h"
#include "foundation/helpers/PlaneExtensions.h"
#include "game/geometry/Math3D.h"

using Vector3Extension::ToXZ;

// The box of an edge along an axis would have no width; the slack makes it 0.02 wide.
Region2D::Box Region2D::Box::Around(Vector2 a, Vector2 b) {
    constexpr float slack = 0.01f;
    return {glm::min(a, b) - slack, glm::max(a, b) + slack};
}

void Region2D::Box::Add(const Box& other) {
    Min = glm::min(Min, other.Min);
    Max = glm::max(Max, other.Max);
}

bool Region2D::Box::Meets(const Box& other) const {
    return Min.x <= other.Max.x && other.Min.x <= Max.x && Min.y <= other.Max.y && other.Min.y <= Max.y;
}

void Region2D::OnCreate() {
    if (RegionMesh) RegionMesh->SetEnabled(false);
    // Done now, so that the first collision test has nothing to allocate.
    PlaceOutline();
}

void Region2D::SetRegionVerts(std::vector<Vector3> vertices) {
    _RegionVerts = std::move(vertices);
    PlaceOutline();
}

Vector3 Region2D::WorldVertex(size_t index) const {
    // An empty list has no element 0 to fall back on, so callers loop over the vertex or segment
    // count, or check the index, before coming here.
    return Object().TransformPoint(_RegionVerts[index < _RegionVerts.size() ? index : 0]);
}

const Region2D::Outline& Region2D::InWorld() const {
    const GameObject& object = Object();
    const bool hasMoved = object.Position() != _Outline.Position || object.Rotation() != _Outline.Rotation ||
                          object.Scale() != _Outline.Scale;
    // An empty outline is placed again on every call, which also covers a query made before the
    // first placement.
    if (hasMoved || _Outline.Points.empty()) PlaceOutline();
    return _Outline;
}

void Region2D::PlaceOutline() const {
    _Outline.Position = Object().Position();
    _Outline.Rotation = Object().Rotation();
    _Outline.Scale = Object().Scale();
    _Outline.Points.clear();
    _Outline.Stretches.clear();
    // Whole keeps its old value here, but with no stretches or segments to loop over, the queries
    // still answer false.
    if (_RegionVerts.empty()) return;

    for (size_t i = 0; i < _RegionVerts.size(); ++i) _Outline.Points.push_back(ToXZ(WorldVertex(i)));
    _Outline.Points.push_back(_Outline.Points.front());

    // Edge i runs from point i to point i + 1, and the repeated first point supplies the end of
    // the last edge. With 30 vertices the stretches hold edges 0 to 11, 12 to 23 and 24 to 29.
    for (size_t i = 0; i < _RegionVerts.size(); ++i) {
        const Box edge = Box::Around(_Outline.Points[i], _Outline.Points[i + 1]);
        if (i % EdgesPerStretch == 0) _Outline.Stretches.push_back(edge);
        _Outline.Stretches.back().Add(edge);
    }
    _Outline.Whole = _Outline.Stretches.front();
    for (const Box& stretch : _Outline.Stretches) _Outline.Whole.Add(stretch);
}

int Region2D::getSegmentCount() const {
    const int vertices = static_cast<int>(_RegionVerts.size());
    // Two vertices make one segment, since closing the shape would only retrace it; a single
    // vertex makes none.
    return vertices > 2 ? vertices : vertices / 2;
}

bool Region2D::CheckSegment(int index) const {
    if (!IsSegment(index)) Console::Info(fmt::format("ERROR: Segment Index Out of Range: {}", index));
    return IsSegment(index);
}

void Region2D::getSegment(int index, Vector2& start, Vector2& end) const {
    if (!CheckSegment(index)) return;
    start = Flatten(WorldVertex(index));
    end = Flatten(WorldVertex(index + 1));
}

void Region2D::GetSegment(int index, Vector3& start, Vector3& end) const {
    if (!CheckSegment(index)) return;
    start = WorldVertex(index);
    end = WorldVertex(index + 1);
}

Vector2 Region2D::getPoint(int index) const { return Flatten(GetPoint(index)); }

Vector3 Region2D::GetPoint(int index) const { return IsSegment(index) ? _RegionVerts[index] : Vector3(); }

bool Region2D::doesLineSegmentIntersect(Vector2 start, Vector2 end, Vector2* point, Vector2* normal,
                                        int* segmentId) const {
    const Outline& outline = InWorld();
    const Box reach = Box::Around(start, end);
    if (start == end || !reach.Meets(outline.Whole)) return false;

    // This start value doubles as the sign that nothing was found, which the last line tests.
    float nearest = MaxCrossingDistance;
    for (size_t stretch = 0; stretch < outline.Stretches.size(); ++stretch) {
        if (!reach.Meets(outline.Stretches[stretch])) continue;
        // The last stretch may be short, so its end is capped at the number of edges.
        const size_t last = std::min((stretch + 1) * EdgesPerStretch, _RegionVerts.size());
        for (size_t i = stretch * EdgesPerStretch; i < last; ++i) {
            Vector2 crossing, crossingNormal;
            if (!Math3D::doLineSegementsCross(start, end, outline.Points[i], outline.Points[i + 1], &crossing,
                                              &crossingNormal)) {
                continue;
            }
            // With no outputs to fill, the first crossing settles the answer and the search for
            // the nearest is skipped.
            if (!point && !normal && !segmentId) return true;
            // At equal distances the edge with the lower index stays, because only a strictly
            // nearer one replaces it.
            if (!(Distance(start, crossing) < nearest)) continue;
            nearest = Distance(start, crossing);
            if (point) *point = crossing;
            if (normal) *normal = crossingNormal;
            if (segmentId) *segmentId = static_cast<int>(i);
        }
    }
    return nearest < MaxCrossingDistance;
}

bool Region2D::DoesLineSegmentIntersect(Vector3 start, Vector3 end, Vector3* point, Vector3* normal,
                                        int* segmentId) const {
    return Math3D::CrossOnPlane(point, normal, [&](Vector2* planePoint, Vector2* planeNormal) {
        return doesLineSegmentIntersect(ToXZ(start), ToXZ(end), planePoint, planeNormal, segmentId);
    });
}

Vector2 Region2D::FlatVertex(const Outline& outline, size_t index) const {
    // The cached points have lost their heights, so a region that measures by height transforms
    // its vertices afresh.
    return InXZ ? outline.Points[index] : Flatten(WorldVertex(index));
}

bool Region2D::doesRegionOverlapWith(const Region2D& other) const {
    const Outline& outline = InWorld();
    if (InXZ && !outline.Whole.Meets(other.InWorld().Whole)) return false;
    for (int i = 0; i < getSegmentCount(); ++i) {
        if (other.doesLineSegmentIntersect(FlatVertex(outline, i), FlatVertex(outline, i + 1))) return true;
    }
    return false;
}

// Counts how often a long diagonal from the point crosses the outline: an odd count means inside.
// In a square from (0, 0) to (10, 10), the diagonal from (3, 5) leaves once, at (8, 10), while
// from (-5, -2) it crosses twice, at (0, 3) and (7, 10). The far end must lie outside the polygon
// for this to hold.
bool Region2D::isPointInside(Vector2 point) const {
    const Outline& outline = InWorld();
    const Vector2 farAway = point + 10000.0f;
    bool isInside = false;
    for (size_t i = 0; i < _RegionVerts.size(); ++i) {
        isInside ^= Math3D::doLineSegementsCross(point, farAway, FlatVertex(outline, i), FlatVertex(outline, i + 1));
    }
    return isInside;
}
