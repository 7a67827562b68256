/*
 * Turns a finger's movements into a boat's route. A touch that begins on an interactable boat
 * opens an empty path through StartPath; each move then adds a first stroke, a further stroke or
 * an exit over the map's edge, until _IsModifyingPath is cleared. _LastTouchPoint carries the
 * finger's previous place from one move to the next, which gives curves their direction.
 */
#include "engine/core/Console.h"
#include "foundation/helpers/PlaneExtensions.h"
#include "foundation/text/CompositeFormat.h"
#include "game/geometry/MathXZ.h"
#include "game/objects/Boat.h"
#include "game/objects/Sounds.h"
#include "game/settings/GameSettings.h"

using Vector3Extension::ToXZ;

bool Boat::Interactable() const {
    if (IsUnderAttack()) return false;
    // A docked boat has to finish unloading first; at sea it must be neither spawning nor docking.
    return _IsDocked ? _IsDockFinishedUnloading : !_IsSpawning && !IsDocking();
}

void Boat::StartInteract(int touchId, Vector3 worldPosition) {
    _IsStopped = false;
    StartPath(ToXZ(worldPosition), touchId);
}

void Boat::StartPath(Vector2 touchPoint, int touchId) {
    _TouchId = touchId;
    _LastTouchPoint = touchPoint;
    PlaySound(*StartPathSound);
    ClearPath();
    _DoesPathEndAtMapEdge = false;
    // Has to follow ClearPath, which switches drawing off.
    _IsModifyingPath = true;
    // Abandons a half-made turn and sails on where the bow points now, instead of completing it
    // under the new path.
    if (std::exchange(_IsTurning, false)) Velocity = Forward() * MaxVelocityTotal();
}

void Boat::handleTouchBegan(Vector2 touchPoint, int touchId, const Bounds&, const GameSettings&) {
    if (IsUnderAttack()) return;
    // Even a touch that may not start a path sets a stopped boat going again.
    _IsStopped = false;
    ShowReady(false);
    const bool isBlockedIn = _IsDocked && _Dock && _Dock->IsBlocked;
    if (Interactable() && !isBlockedIn) StartPath(touchPoint, touchId);
}

void Boat::handleTouchMoved(Vector2 touchPoint, int touchId, const Bounds& worldBounds, const Bounds& touchEdgeBounds,
                            const GameSettings& settings) {
    if (!_IsModifyingPath) return;
    if (!IsPathStarted()) {
        // Until the finger is far enough away, this returns true with no path begun, and the next
        // move tries again.
        if (!DrawFirstStroke(touchPoint, settings)) return handleTouchEnded(touchPoint, touchId);
    } else if (_PathEndIndex < _PathNumberOfPoints) {
        if (IsUnloaded() && !MathXZ::Contains(touchEdgeBounds, touchPoint)) {
            DrawExit(touchPoint, worldBounds, touchEdgeBounds, settings.EdgePointDistance);
        } else {
            DrawStroke(touchPoint, settings);
        }
    }
    // Updated after drawing, because DrawStroke needs the previous place to tell which way the
    // finger moves.
    _LastTouchPoint = touchPoint;
}

/// False for a stroke that leads backwards out of a dock, which ends there.
bool Boat::DrawFirstStroke(Vector2 touchPoint, const GameSettings& settings) {
    const Vector2 stroke = touchPoint - PlanePosition();
    if (Magnitude(stroke) <= settings.DistanceBetweenBoatAndFirstPoint) return true;

    AddPathPoint(Position());
    if (_IsDocked && _IsDockFinishedUnloading) {
        LeaveDock();
        // The way out is already laid by now, so a backward stroke still sends the boat out of the
        // dock; it just ends the drawing.
        return Dot(ToXZ(Forward()), stroke) >= 0;
    }
    AddPathPoint(touchPoint);
    return true;
}

void Boat::DrawStroke(Vector2 touchPoint, const GameSettings& settings) {
    const float length = Distance(touchPoint, GetPathEnd());
    // Two points are then stored, the boat's place and the one LeaveDock added. The next stroke
    // has its own threshold and is always a curve, to swing smoothly out of the dock.
    const bool isLeavingDock = _IsUndocking && _PathEndIndex == 2;
    if (isLeavingDock ? length > settings.DistanceFirstPointOutsideDock
                      : length >= settings.LargeDistanceBetweenPoints) {
        const Vector2 control = touchPoint + Normalized(touchPoint - _LastTouchPoint);
        AddPathPointsUsingCurve(touchPoint.x, touchPoint.y, control.x, control.y, CurveSteps);
    } else if (!isLeavingDock && length > settings.SmallDistanceBetweenPoints) {
        AddPathPoint(touchPoint);
    }
}

void Boat::DrawExit(Vector2 touchPoint, const Bounds& worldBounds, const Bounds& touchEdgeBounds, float overshoot) {
    // Carries the last stroke on by its own length: from (8, 3) through (10, 4) to (12, 5). Past
    // the right edge, the exit then lies at height 5. In a corner both tests can add a point.
    const Vector2 onward = touchPoint + (touchPoint - GetPathEnd());
    if (touchPoint.x < touchEdgeBounds.Min().x) {
        AddPathPoint(worldBounds.Min().x - overshoot, onward.y);
    } else if (touchPoint.x > touchEdgeBounds.Max().x) {
        AddPathPoint(worldBounds.Max().x + overshoot, onward.y);
    }
    if (touchPoint.y < touchEdgeBounds.Min().z) {
        AddPathPoint(onward.x, worldBounds.Min().z - overshoot);
    } else if (touchPoint.y > touchEdgeBounds.Max().z) {
        AddPathPoint(onward.x, worldBounds.Max().z + overshoot);
    }
    PathToEdge();
    Console::Info(CompositeFormat("Modify Pah {0}", _IsModifyingPath));
}

void Boat::handleTouchEnded(Vector2 touchPoint, int touchId) {
    _IsModifyingPath = false;
    // Brings back the ready sign that handleTouchBegan hid, if the touch led to no path.
    if (_IsDocked && _IsDockFinishedUnloading && IsUnloaded() && !IsFollowingPath()) ShowReady(true);
    SceneObject::handleTouchEnded(touchPoint, touchId);
}

void Boat::handleTouchCancelled(Vector2 touchPoint, int touchId) {
    _IsModifyingPath = false;
    SceneObject::handleTouchCancelled(touchPoint, touchId);
}
