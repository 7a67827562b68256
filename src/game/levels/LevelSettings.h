#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A level's pacing table: what may be in the harbour at each score.
struct LevelSettings {
    /// Applies while MinCargo <= the cargo delivered < MaxCargo.
    struct PacingElement {
        void Fields(auto& field) {
            field("TimeBetweenBoats", TimeBetweenBoats);
            field("MinCargo", MinCargo);
            field("MaxCargo", MaxCargo);
            field("CargoTypes", CargoTypes);
            field("MaxSmallBoats", MaxSmallBoats);
            field("MaxMediumBoats", MaxMediumBoats);
            field("MaxLargeBoats", MaxLargeBoats);
            field("MaxCyclones", MaxCyclones);
            field("MaxPirates", MaxPirates);
            field("MaxMonsters", MaxMonsters);
            field("AllowMultiCargoBoats", AllowMultiCargoBoats);
        }

        float TimeBetweenBoats = 0;
        int MinCargo = 0;
        int MaxCargo = 0;
        int CargoTypes = 0;
        int MaxSmallBoats = 0;
        int MaxMediumBoats = 0;
        int MaxLargeBoats = 0;
        int MaxCyclones = 0;
        int MaxPirates = 0;
        int MaxMonsters = 0;
        bool AllowMultiCargoBoats = false;
    };

    static std::string Serialize(const LevelSettings& settings);
    /// Both throw RecordError. The second overwrites the fields that the text has.
    static LevelSettings Deserialize(std::string_view json);
    static LevelSettings& Deserialize(std::string_view json, LevelSettings& settings);

    void Fields(auto& field) { field("Pacing", Pacing); }

    std::vector<PacingElement> Pacing;
};

/// A pacing table by itself, as an authoring tool stores it.
struct LevelSettingsAsset {
    void Fields(auto& field) { field("Settings", Settings); }

    LevelSettings Settings;
};

/// What a level asks of the player. No level has any yet.
struct LevelGoals {
    struct Goal {
        void Fields(auto& field) { field("Name", Name); }

        std::string Name;
    };

    void Fields(auto& field) { field("Goals", Goals); }

    std::vector<Goal> Goals;
};
