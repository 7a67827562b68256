#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

class GameSimMode;

/// What a player can see of the running program. Places are pixels from the screen's top left corner.
struct DriveState {
    struct Place {
        Vector2 Point() const { return {X, Y}; }

        void Fields(auto& field) {
            field("x", X);
            field("y", Y);
        }

        float X = 0, Y = 0;
    };

    struct Boat : Place {
        void Fields(auto& field) {
            Place::Fields(field);
            field("type", Type);
            field("cargo", Cargo);
            field("spawning", Spawning);
            field("docked", Docked);
            field("ready", Ready);
            field("pathPoints", PathPoints);
            field("toDock", ToDock);
        }

        int Type = 0;
        std::vector<int> Cargo;
        bool Spawning = false;
        bool Docked = false;
        bool Ready = false;  ///< It has finished at its dock.
        int PathPoints = 0;
        bool ToDock = false;
    };

    /// Its place is its entry point.
    struct Dock : Place {
        void Fields(auto& field) {
            Place::Fields(field);
            field("cargoTypes", CargoTypes);
            field("occupied", Occupied);
        }

        std::vector<int> CargoTypes;
        bool Occupied = false;
    };

    /// That of the running engine, which may have no simulation.
    static DriveState Observe(const GameSimMode* sim, std::string_view screen);

    std::string ToJson() const;

    void Fields(auto& field) {
        field("frame", Frame);
        field("screen", Screen);
        field("state", State);
        field("level", Level);
        field("score", Score);
        field("highScore", HighScore);
        field("paused", Paused);
        field("buttons", Buttons);
        field("boats", Boats);
        field("docks", Docks);
        field("pirates", Pirates);
        field("cannons", Cannons);
        field("cyclones", Cyclones);
    }

    int64_t Frame = 0;
    std::string Screen;  ///< The top of the menu stack.
    std::string State;   ///< The simulation's.
    int Level = -1;
    int Score = 0;
    int HighScore = 0;
    bool Paused = false;
    std::vector<std::string> Buttons;  ///< Those that a finger could press now.
    std::vector<Boat> Boats;
    std::vector<Dock> Docks;
    std::vector<Place> Pirates, Cannons, Cyclones;
};

/// Turns the engine's screen points, which count from the bottom, into the driver's, and back.
Vector2 FlipVertically(Vector2 point);
/// Where a point of the world is seen.
Vector2 PixelOf(Vector3 worldPoint);
