#pragma once

#include <vector>

#include "foundation/helpers/PlaneExtensions.h"

/// The nearest object on the plane whose squared distance is below the limit; the first of equals.
template <class T>
T* FindClosestInteractable(Vector3 position, float maxDistanceSquared, const std::vector<T*>& objects) {
    T* closest = nullptr;
    for (T* object : objects) {
        const float distanceSquared = Vector3Extension::DistSqXZ(position, object->Position());
        if (distanceSquared < maxDistanceSquared) {
            maxDistanceSquared = distanceSquared;
            closest = object;
        }
    }
    return closest;
}

/// The last object that the touch holds.
template <class T>
T* FindMatchingInteractable(int touchId, const std::vector<T*>& objects) {
    T* match = nullptr;
    for (T* object : objects) {
        if (object->TouchId() == touchId) match = object;
    }
    return match;
}
