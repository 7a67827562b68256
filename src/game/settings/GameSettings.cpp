/*
 * Copies and compares the tuning record and takes the number of continues from remote
 * configuration. Equality is tolerant for colours but exact for the numbers.
 */
#include "game/settings/GameSettings.h"

#include <algorithm>
#include <tuple>

#include "game/settings/CopyRecord.h"
#include "platform/config/RemoteConfig.h"

namespace {

/// As with vectors, a difference whose squared length is below 1e-10 is none.
bool SameColor(Color a, Color b) {
    // Example: a difference of 0.001 in one channel squares to 1e-6, which is far above the bound,
    // so the colours differ.
    const Color d = a - b;
    return d.R * d.R + d.G * d.G + d.B * d.B + d.A * d.A < 1e-10f;
}

// The tuple holds references, so it mustn't outlive the record. A number that isn't listed here
// doesn't count in Equal.
auto NumbersOf(const GameSettings& s) {
    return std::tie(s.CargoUnloadTime, s.AutoDockDistance, s.SpawnAlertTime, s.BoatSettings, s.GoodPathThickness,
                    s.BadPathThickness, s.TouchDistanceToDock, s.InteractTouchDistance,
                    s.DistanceBetweenBoatAndFirstPoint, s.DistanceFirstPointOutsideDock, s.SmallDistanceBetweenPoints,
                    s.LargeDistanceBetweenPoints, s.EdgePointDistance, s.CloseToEdgeDistance, s.PathEndsAtDockAdjust,
                    s.RemoveBoatDistance, s.SafeSpawnRadius, s.CycloneRotationalSpeed, s.CycloneSpeed,
                    s.CannonballSpeed, s.CannonballRadius, s.MonsterWarningRadius, s.PirateSpeed,
                    s.PirateWarningRadius);
}

}  // namespace

std::optional<GameSettings> GameSettings::Copy(const GameSettings& settings) { return CopyRecord(settings); }

bool GameSettings::Equal(const GameSettings& a, const GameSettings& b) {
    // Checking the size of one list is enough, because the comparison after it fails when the
    // lengths differ.
    return a.CargoColors.size() <= MaxCargoColors && std::ranges::equal(a.CargoColors, b.CargoColors, SameColor) &&
           SameColor(a.AnyCargoColor, b.AnyCargoColor) && SameColor(a.GoodPathColor, b.GoodPathColor) &&
           SameColor(a.BadPathColor, b.BadPathColor) && NumbersOf(a) == NumbersOf(b) &&
           CameraSettings::Equal(a.CameraSettings, b.CameraSettings);
}

void GameSettings::ApplyConfiguration(const Pelmor::RemoteConfig::RemoteConfig& remoteConfig) {
    // Overwrites the stored value with whatever the configuration answers, without a check of its
    // range.
    _ContinuesAllowed = remoteConfig.GetIntValue(_ContinuesAllowedKey);
}
