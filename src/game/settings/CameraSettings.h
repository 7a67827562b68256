#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/Math.h"

/// A numbered pose of the camera.
struct CameraSetting {
    static bool Equal(const CameraSetting& a, const CameraSetting& b) {
        return a.ID == b.ID && ApproximatelyEqual(a.Position, b.Position) && ApproximatelyEqual(a.Rotation, b.Rotation);
    }

    void Fields(auto& field) {
        field("ID", ID);
        field("Position", Position);
        field("Rotation", Rotation);
    }

    int ID = 0;
    Vector3 Position;
    Vector3 Rotation;  ///< Degrees about each axis.
};

/// The presets that the manifest and remote configuration choose from.
struct CameraSettings {
    static bool Equal(const CameraSettings& a, const CameraSettings& b) {
        return std::ranges::equal(a.Settings, b.Settings, CameraSetting::Equal);
    }

    void Fields(auto& field) { field("Settings", Settings); }

    std::vector<CameraSetting> Settings;
};
