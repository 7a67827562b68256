/*
 * Holds the tuning numbers and colours of the game, with defaults that apply until something
 * replaces them. Fields names the members for the serializer, and Copy goes the same way. Equal
 * compares two records apart from their continues, and ApplyConfiguration changes nothing but
 * those. A new number therefore needs a member, a line in Fields and a place in Equal's
 * comparison, or copies and comparisons miss it.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "game/settings/CameraSettings.h"

namespace Pelmor::RemoteConfig {
// A declaration is enough, since the class is only taken by reference here; code that calls into
// it has to include its header.
class RemoteConfig;
}

/// How the boats of one size handle.
struct BoatSetting {
    static bool Equal(const BoatSetting& a, const BoatSetting& b) { return a == b; }
    // Defaulted, so a new member joins the comparison by itself. Floats have to match exactly, and
    // GameSettings::Equal comes through here for its list of boats.
    bool operator==(const BoatSetting&) const = default;

    void Fields(auto& field) {
        field("MaxSpeed", MaxSpeed);
        field("TurningSpeed", TurningSpeed);
        field("WarningRadius", WarningRadius);
        field("KillByPirateLoadedTime", KillByPirateLoadedTime);
        field("KillByPirateUnloadedTime", KillByPirateUnloadedTime);
        field("CycloneAngularResistance", CycloneAngularResistance);
    }

    float MaxSpeed = 40;
    // At 120 a boat needs 1.5 seconds to turn right round to the opposite heading.
    float TurningSpeed = 120;  ///< Degrees per second.
    float WarningRadius = 20;
    // Loaded and unloaded boats have separate times, though both start at 4 seconds.
    float KillByPirateLoadedTime = 4;
    float KillByPirateUnloadedTime = 4;
    float CycloneAngularResistance = 2;
};

/// The tuning that holds in every harbour. Distances are world units, and times are seconds.
struct GameSettings {
    static constexpr std::string_view CargoColorMaterialName = "_Color";
    static constexpr size_t MaxCargoColors = 4;
    // Sizes run from 0 to 2 and serve as indices, so lists with an entry for each size need at
    // least this many.
    static constexpr size_t BoatSizeCount = 3;

    /// A deep copy through the binary serializer; none, with an assertion, when that fails.
    static std::optional<GameSettings> Copy(const GameSettings& settings);
    /// Leaves out the continues. A record with more than MaxCargoColors equals none, not even itself.
    static bool Equal(const GameSettings& a, const GameSettings& b);

    /// For each game: -1 for no limit.
    int ContinuesAllowed() const { return _ContinuesAllowed; }
    // Touches the continues only; the rest of the tuning stays as it was loaded.
    void ApplyConfiguration(const Pelmor::RemoteConfig::RemoteConfig& remoteConfig);
    bool FromRC(const Pelmor::RemoteConfig::RemoteConfig&) { return true; }

    // The names are part of the stored form, so renaming one here cuts it off from data that was
    // saved under the old name.
    void Fields(auto& field) {
        field("CargoColors", CargoColors);
        field("AnyCargoColor", AnyCargoColor);
        field("CargoUnloadTime", CargoUnloadTime);
        field("AutoDockDistance", AutoDockDistance);
        field("SpawnAlertTime", SpawnAlertTime);
        field("BoatSettings", BoatSettings);
        field("GoodPathColor", GoodPathColor);
        field("GoodPathThickness", GoodPathThickness);
        field("BadPathColor", BadPathColor);
        field("BadPathThickness", BadPathThickness);
        field("TouchDistanceToDock", TouchDistanceToDock);
        field("InteractTouchDistance", InteractTouchDistance);
        field("DistanceBetweenBoatAndFirstPoint", DistanceBetweenBoatAndFirstPoint);
        field("DistanceFirstPointOutsideDock", DistanceFirstPointOutsideDock);
        field("SmallDistanceBetweenPoints", SmallDistanceBetweenPoints);
        field("LargeDistanceBetweenPoints", LargeDistanceBetweenPoints);
        field("EdgePointDistance", EdgePointDistance);
        field("CloseToEdgeDistance", CloseToEdgeDistance);
        field("PathEndsAtDockAdjust", PathEndsAtDockAdjust);
        field("RemoveBoatDistance", RemoveBoatDistance);
        field("SafeSpawnRadius", SafeSpawnRadius);
        field("CycloneRotationalSpeed", CycloneRotationalSpeed);
        field("CycloneSpeed", CycloneSpeed);
        field("CannonballSpeed", CannonballSpeed);
        field("CannonballRadius", CannonballRadius);
        field("MonsterWarningRadius", MonsterWarningRadius);
        field("PirateSpeed", PirateSpeed);
        field("PirateWarningRadius", PirateWarningRadius);
        field("CameraSettings", CameraSettings);
        // Stored and copied like the rest although Equal ignores it, so two records can be equal
        // and still allow different numbers of continues.
        field("_ContinuesAllowed", _ContinuesAllowed);
    }

    // The defaults fill all four places that MaxCargoColors allows. A fifth colour would make
    // Equal answer false for the record, and an empty list is a fault to GameSettingsAsset.
    std::vector<Color> CargoColors{{0.9372549f, 0.59607846f, 0.23529412f, 1},
                                   {0.3764706f, 0.20784314f, 0.54901963f, 1},
                                   {0.37254903f, 0.6666667f, 0.47843137f, 1},
                                   {0.67058825f, 0.14509805f, 0.14117648f, 1}};
    Color AnyCargoColor{0.5f, 0.5f, 0.5f, 1};  ///< Of a dock that takes everything.
    float CargoUnloadTime = 2;
    float AutoDockDistance = 10.5f;
    float SpawnAlertTime = 0;
    // Empty by default, so a bare record isn't playable: GameSettingsAsset::FindFault asks for at
    // least three entries.
    std::vector<BoatSetting> BoatSettings;  ///< Small, medium and large.

    // The last value is the opacity, so a good path is translucent at 0.4 while a bad one is
    // solid.
    Color GoodPathColor{0.65f, 0.77f, 0.89f, 0.4f};
    float GoodPathThickness = 2;
    Color BadPathColor{0.8509804f, 0.33333334f, 0.3019608f, 1};
    float BadPathThickness = 1;

    float TouchDistanceToDock = 3;
    // IsTouchedAt in SceneObject compares this with a squared distance, where 20.25 reaches 4.5
    // units. A change therefore acts there by its square root: 81 would reach 9.
    float InteractTouchDistance = 20.25f;
    float DistanceBetweenBoatAndFirstPoint = 10.56f;
    float DistanceFirstPointOutsideDock = 13.5f;
    float SmallDistanceBetweenPoints = 3.8f;
    float LargeDistanceBetweenPoints = 42.25f;
    float EdgePointDistance = 2.25f;
    float CloseToEdgeDistance = 8.25f;
    float PathEndsAtDockAdjust = 1.7f;
    float RemoveBoatDistance = 29.6f;
    float SafeSpawnRadius = 42.25f;

    // One full turn takes 6 seconds at this rate.
    float CycloneRotationalSpeed = 60;  ///< Degrees per second.
    float CycloneSpeed = 20;
    float CannonballSpeed = 118.31f;
    float CannonballRadius = 12.67f;
    float MonsterWarningRadius = 12.67f;
    float PirateSpeed = 10.56f;
    float PirateWarningRadius = 16.9f;

    ::CameraSettings CameraSettings;

private:
    static constexpr std::string_view _RCPrefix = "Game_";
    static constexpr std::string_view _ContinuesAllowedKey = "TL_Game_ContinuesAllowed";

    // One continue for each game until a stored record or the remote configuration says otherwise.
    int _ContinuesAllowed = 1;
};
