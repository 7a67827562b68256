#pragma once

#include "engine/math/Shapes.h"

class Boat;
class GameSimMode;
struct GameSettings;

/// A simple player for unattended runs: it sends loaded boats to docks that take their cargo and empty ones out to sea,
/// with no regard for the coast or for one another. Its owner calls Sim once a frame while a game runs.
class AutoController {
public:
    void Initialize(GameSimMode& sim) { _Sim = &sim; }

    /// Makes a pass over the boats, at most 15 times a second.
    void Sim(const Bounds& worldBounds, const GameSettings& settings);
    /// Takes the turn of a pass, and steers nothing.
    void Observe() { TakeTurn(); }

private:
    static constexpr float _UpdateRate = 0.0666667f;

    bool TakeTurn();
    void SendToDock(Boat& boat, const GameSettings& settings) const;
    void SendOutToSea(Boat& boat, const Bounds& worldBounds, const GameSettings& settings) const;
    void SendToNextDock(Boat& boat, const Bounds& worldBounds, const GameSettings& settings) const;

    GameSimMode* _Sim = nullptr;
    double _LastUpdate = 0;
};
