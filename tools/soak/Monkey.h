#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "foundation/helpers/RandomStream.h"
#include "harness/Pilot.h"

/// Does at random whatever a player and a phone can do to the game, with just enough sense for games to get somewhere.
class Monkey {
public:
    Monkey(Pilot& pilot, int seed) : _Pilot(pilot), _Random(seed) {}

    void DisturbBoot();
    /// Takes a new mood, for a new harbour.
    void Arrive();
    void Act();
    /// Lifts the finger and ends the application's pauses.
    void LetGo();

private:
    struct Action {
        void (Monkey::*Run)();
        int WeightInGame, WeightElsewhere;
    };
    static const Action Actions[];

    void Wait();
    void Hesitate();
    void Poke();
    void Scribble();
    void SteerBoat();
    void FireCannon();
    void PressButton();
    void PressTwoButtons();
    void WatchVideo();
    void InsistOnContinuing();
    void SwitchAway();
    void SwitchNetwork();
    void BreakAds();
    void SwitchAutoplay();
    void PlayOn();

    void Drag(const std::vector<Vector2>& points);
    void LiftFinger();
    void NotifyPause(bool paused);
    Vector2 AnyPoint(float overhang = 0);
    bool OneIn(int odds) { return _Random.Range(0, odds) == 0; }
    const auto& AnyOf(const auto& list) { return list[_Random.Range(0, static_cast<int>(std::size(list)))]; }

    Pilot& _Pilot;
    RandomStream _Random;
    int _Pauses = 0;
    /// It never quits and continues whenever it may, which is how games reach high scores and their hazards.
    bool _IsStubborn = false;
};
