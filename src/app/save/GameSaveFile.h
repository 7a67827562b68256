#pragma once

#include <vector>

#include "game/levels/GameStateSim.h"

struct BoatState {
    void Fields(auto& field) {
        field("PosX", PosX);
        field("PosY", PosY);
        field("PosZ", PosZ);
        field("RotX", RotX);
        field("RotY", RotY);
        field("RotZ", RotZ);
        field("RotW", RotW);
        field("Type", Type);
        field("Cargo", Cargo);
    }

    float PosX = 0, PosY = 0, PosZ = 0;
    float RotX = 0, RotY = 0, RotZ = 0, RotW = 0;
    int Type = 0;
    int Cargo = 0;
};

struct GameObjectState {
    void Fields(auto& field) { field("Boats", Boats); }

    std::vector<BoatState> Boats;
};

/// The game in progress, as it is written at quit for a player whose options ask for that. Nothing reads it back yet.
struct GameSaveFile {
    void Fields(auto& field) {
        field("LevelID", LevelID);
        field("State", State);
        field("Data", Data);
    }

    int LevelID = -1;
    GameStateSim State;
    GameObjectState Data;
};
