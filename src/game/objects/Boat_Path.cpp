/*
 * Stores a boat's route in a fixed array of points, with a direction of travel for each in
 * _ControlPoints. Strokes append through AddPathPoint, directly or sampled from a curve, and
 * _PathStartIndex advances as the boat sails while _PathEndIndex marks the end of the drawing.
 * HandlePathEndsAtDock trims the tail and joins the route to a dock, which closes the drawing.
 */
#include "foundation/helpers/PlaneExtensions.h"
#include "game/objects/Boat.h"
#include "game/objects/Sounds.h"
#include "game/settings/GameSettings.h"

using Vector2Extension::FromXZ;
using Vector3Extension::ToXZ;

namespace {

Vector2 Bezier(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, float t) {
    const float u = 1 - t;
    // At t = 0.5 the weights are 1/8, 3/8, 3/8 and 1/8; at 0 and 1 the curve meets p0 and p3
    // exactly.
    return p0 * (u * u * u) + p1 * (3 * t * u * u) + p2 * (3 * t * t * u) + p3 * (t * t * t);
}

}  // namespace

std::span<const Vector3> Boat::PathAhead() const {
    if (!IsFollowingPath()) return {};
    return {_PathPoints.begin() + _PathStartIndex, _PathPoints.begin() + _PathEndIndex};
}

Vector2 Boat::PointFromEnd(int back) const {
    // Counts back from the newest point: with 5 points stored, 0 gives index 4 and 1 gives index
    // 3.
    return back < _PathEndIndex ? ToXZ(_PathPoints[_PathEndIndex - 1 - back]) : Vector2();
}

bool Boat::AddPathPoint(float x, float z) {
    const Vector2 point(x, z);
    // A full store or a NaN coordinate refuses the point and leaves the path as it was.
    if (_PathEndIndex >= _PathNumberOfPoints || !IsFinite(point)) return false;
    // The direction has to be worked out before the index moves on, while the path still ends at
    // the previous point. A first point has no predecessor and takes the boat's heading.
    _ControlPoints[_PathEndIndex] = FromXZ(IsPathStarted() ? Normalized(point - GetPathEnd()) : ToXZ(Forward()));
    _PathPoints[_PathEndIndex++] = FromXZ(point, BoatPathHeight);
    return true;
}

bool Boat::AddPathPointsUsingCurve(float x, float z, float controlX, float controlZ, int stepCount) {
    if (!IsPathStarted()) return false;
    const Vector2 start = GetPathEnd();
    const Vector2 end(x, z);
    // The control point lies beyond the end, and just its direction counts. From (0, 0) to (10, 0)
    // with control (11, 0), arrival is (1, 0), the handle is 5 and beforeEnd is (5, 0).
    const Vector2 arrival = Normalized(Vector2(controlX, controlZ) - end);
    const float handle = Distance(end, start) / 2;
    const Vector2 afterStart = start + ToXZ(_ControlPoints[_PathEndIndex - 1]) * handle;
    const Vector2 beforeEnd = end - arrival * handle;

    bool reachedEnd = false;
    // Starts at 1 because the start point is already stored.
    for (int step = 1; step <= stepCount; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(stepCount);
        reachedEnd = AddPathPoint(Bezier(start, afterStart, beforeEnd, end, t));
    }
    // The last chord only approximates the curve's final direction; storing the exact one lets the
    // next curve join without a kink. If the store filled up, the last point is not the end and
    // keeps its own.
    if (reachedEnd) _ControlPoints[_PathEndIndex - 1] = FromXZ(arrival);
    return true;
}

void Boat::RemoveLastPoint() {
    if (IsPathStarted()) --_PathEndIndex;
}

void Boat::ClearPath() {
    _DoesPathEndAtDock = false;
    _IsModifyingPath = false;
    _PathStartIndex = 0;
    _PathEndIndex = 0;
}

void Boat::PathToEdge() {
    _DoesPathEndAtMapEdge = true;
    _IsModifyingPath = false;
}

void Boat::HandlePathEndsAtDock(::Dock& endDock, const GameSettings& settings) {
    if (!_IsModifyingPath || _PathEndIndex >= _PathNumberOfPoints - 2) return;
    if (!IsPathStarted()) AddPathPoint(Position());
    PlaySound(*GoodPathSound);

    if (_IsDockFinishedUnloading) {
        // Has to come before _Dock is set, since ReleaseDock clears it.
        ReleaseDock();
        // Still docked, it would unload for the new dock from where it lies.
        _IsDocked = false;
    }
    _Dock = &endDock;
    _DoesPathEndAtDock = true;

    const Vector3 entry = endDock.DockEntry();
    const Vector3 inner = endDock.Position() + endDock.Forward() * _DockEnterOffset;
    TrimPathForDock(settings.PathEndsAtDockAdjust);
    AddPathPointsUsingCurve(entry.x, entry.z, inner.x, inner.z, CurveSteps);
    AddPathPoint(inner);
    _IsModifyingPath = false;
}

/// Drops the tail of the drawing, so that the curve into the dock has room to swing and room in the store. The point
/// that the boat is at always stays.
void Boat::TrimPathForDock(float adjust) {
    int keep = _PathEndIndex - 1;
    for (float trimmed = 0; keep >= 2 && trimmed < adjust * adjust; --keep) {
        trimmed += Distance(_PathPoints[keep], _PathPoints[keep - 1]);
    }

    // Leaves slots for the CurveSteps points of the curve and the inner point after it. With a
    // store of 100 and 9 steps, at most 90 points would stay.
    constexpr int room = _PathNumberOfPoints - (CurveSteps + 1);
    if (_PathStartIndex < room) {
        _PathEndIndex = std::clamp(keep, _PathStartIndex + 1, room);
        return;
    }
    // The boat is too far along the store for the curve to fit behind it, so its current point
    // moves to the front and the rest is dropped.
    _PathPoints[0] = _PathPoints[_PathStartIndex];
    _ControlPoints[0] = _ControlPoints[_PathStartIndex];
    _PathStartIndex = 0;
    _PathEndIndex = 1;
}

void Boat::UpdateLineRendererForPath() {
    LineRenderer* const line = _PathRenderer;
    if (!line) return;
    const std::span<const Vector3> ahead = PathAhead();
    line->Positions.assign(ahead.begin(), ahead.end());
    if (ahead.empty()) return;

    const bool isGood = _DoesPathEndAtDock || _DoesPathEndAtMapEdge;
    line->StartColor = line->EndColor = isGood ? *GoodPathColor : *BadPathColor;
    line->Width = isGood ? *GoodPathThickness : *BadPathThickness;
}
