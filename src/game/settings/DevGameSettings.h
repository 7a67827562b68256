/*
 * Groups the developer's options into one record, with the on-off switches packed into a single
 * DevFlags value and the rest held as plain numbers.
 */
#pragma once

#include "engine/core/Flags.h"

// Each switch has a bit of its own, so values can be combined: 6 is UseSpecifiedRandom together
// with ShowCollision. A new one needs the next power of two.
enum class DevFlags {
    None = 0,
    NoBoatCollisions = 1,
    UseSpecifiedRandom = 2,
    ShowCollision = 4,
    ShowWarning = 8,
    ShowBoatLength = 16,
    ShowTouchArea = 32,
    LogBoatLandCollision = 64,
    Automate = 128,
    HideUI = 256,
    AutomateForceEnd = 512,
    CameraManualPresets = 1024,
    ShowAllLevels = 2048,
};

// Marks the enum as a set of flags; the answer doesn't depend on the value.
constexpr bool IsFlagSet(DevFlags) { return true; }

/// A developer's switches. No rule of the game reads them.
struct DevGameSettings {
    bool HasOption(DevFlags option) const { return HasFlags(Options, option); }
    void SetOption(DevFlags option, bool on) { SetFlags(Options, option, on); }

    void Fields(auto& field) {
        field("RandomSeed", RandomSeed);
        field("CamPreset", CamPreset);
        field("AutoTime", AutoTime);
        field("AutoScore", AutoScore);
        field("CamOrthoSize", CamOrthoSize);
        field("CamAngle", CamAngle);
        field("CamDistance", CamDistance);
        field("Options", Options);
    }

    int RandomSeed = 0;
    int CamPreset = -1;
    float AutoTime = 300;
    int AutoScore = 0;
    float CamOrthoSize = 120;
    float CamAngle = 65;
    float CamDistance = 220.7f;
    // One switch is on from the start, so a fresh record isn't the same as None.
    DevFlags Options = DevFlags::UseSpecifiedRandom;
};
