/*
 * Plays at random: Act draws an action by weight, and the action becomes commands to the pilot,
 * often after a look at the game's state. Actions can nest, as SwitchAway calls Act while the
 * application is paused. A finger may stay down and pauses may be open from one action to the
 * next, so those that need a clean start call LetGo first. A stubborn monkey leaves the draw when
 * a game is over and insists on continuing it.
 */
#include "soak/Monkey.h"

#include <algorithm>

#include "game/sim/GameSimMode.h"
#include "host/ads/AdStandIns.h"
#include "host/ads/PlaceholderAd.h"

namespace {

/// As a share of the screen's size.
constexpr float OffScreen = 0.5f;
constexpr int VideoFrames = static_cast<int>(PlaceholderAd::VideoSeconds * DrivenGame::FramesPerSecond);

// One shared type of cargo is enough.
bool Takes(const DriveState::Dock& dock, const DriveState::Boat& boat) {
    return std::ranges::find_first_of(dock.CargoTypes, boat.Cargo) != dock.CargoTypes.end();
}

}  // namespace

// The first number is the weight in a running game, the second the weight elsewhere. They add up
// to 136 and 85, so Wait gets 60 of 136 draws in a game. A weight of 0 rules an action out there.
const Monkey::Action Monkey::Actions[] = {
    {&Monkey::Wait, 60, 6},          {&Monkey::Hesitate, 4, 8},        {&Monkey::Poke, 6, 4},
    {&Monkey::Scribble, 8, 3},       {&Monkey::SteerBoat, 40, 1},      {&Monkey::FireCannon, 6, 0},
    {&Monkey::PressButton, 3, 14},   {&Monkey::PressTwoButtons, 1, 5}, {&Monkey::WatchVideo, 0, 30},
    {&Monkey::SwitchAway, 1, 3},     {&Monkey::SwitchNetwork, 2, 2},   {&Monkey::BreakAds, 3, 3},
    {&Monkey::SwitchAutoplay, 2, 0}, {&Monkey::PlayOn, 0, 6},
};

void Monkey::DisturbBoot() {
    constexpr void (Monkey::*Disturbances[])() = {&Monkey::Poke, &Monkey::SwitchAway, &Monkey::SwitchNetwork,
                                                  &Monkey::BreakAds};
    for (int count = _Random.Range(0, 10); count > 0; --count) {
        (this->*AnyOf(Disturbances))();
        Hesitate();
    }
    // The disturbances can leave the finger down, and whoever goes on after the boot needs it up.
    LetGo();
}

void Monkey::Arrive() { _IsStubborn = !OneIn(3); }

void Monkey::Act() {
    // Comes before the draw, so while a stubborn monkey faces a finished game no other action gets
    // a turn, not even inside SwitchAway.
    if (_IsStubborn && _Pilot.Game.Sim().IsGameOver()) return InsistOnContinuing();

    const auto weight = _Pilot.Game.Sim().IsRunning() ? &Action::WeightInGame : &Action::WeightElsewhere;
    int total = 0;
    for (const Action& action : Actions) total += action.*weight;

    int roll = _Random.Range(0, total);
    for (const Action& action : Actions) {
        // Walks along the weights until the roll is used up. In a game, 62 becomes 2 after Wait's
        // 60 and -2 after Hesitate's 4, so Hesitate runs.
        roll -= action.*weight;
        if (roll < 0) return (this->*action.Run)();
    }
}

// Establishes what the pilot's ways through the menus need: the finger up and no pause open,
// however many were counted.
void Monkey::LetGo() {
    LiftFinger();
    while (_Pauses > 0) NotifyPause(false);
}

void Monkey::Wait() { _Pilot.Do("frames {}", _Random.Range(10, 120)); }

/// Menus and ads change over a frame or two, and that is where two things can overtake one another.
void Monkey::Hesitate() { _Pilot.Do("frames {}", _Random.Range(1, 4)); }

void Monkey::Poke() { Drag({AnyPoint()}); }

void Monkey::Scribble() {
    const DriveState state = _Pilot.Game.State();
    // Mostly starts on a boat if there is one, so that the scribble has something to take hold of.
    std::vector<Vector2> points{state.Boats.empty() || OneIn(3) ? AnyPoint() : AnyOf(state.Boats).Point()};
    for (int turns = _Random.Range(1, OneIn(10) ? 40 : 4); turns > 0; --turns) {
        points.push_back(AnyPoint(OneIn(3) ? OffScreen : 0));
    }
    // A pointer that is held goes on reporting from far outside the window.
    if (OneIn(20)) points.push_back(AnyPoint(1000));
    Drag(points);
}

/// To a dock that takes its cargo, or else over the edge.
void Monkey::SteerBoat() {
    DriveState state = _Pilot.Game.State();
    if (!OneIn(10)) {
        // Usually leaves alone the boats that are busy: those not ready that are docked or already
        // have a path.
        std::erase_if(state.Boats, [](const auto& boat) { return !boat.Ready && (boat.Docked || boat.PathPoints); });
    }
    if (state.Boats.empty()) return;
    const DriveState::Boat& boat = AnyOf(state.Boats);
    // Removes the docks that don't suit the chosen boat. None may remain, and then the path ends
    // at a random point.
    std::erase_if(state.Docks, [&](const DriveState::Dock& dock) { return !Takes(dock, boat); });

    std::vector<Vector2> points{boat.Point()};
    // Halfway between a random point and the middle of the screen, so the detour stays in the
    // central half: on a width of 800, between 200 and 600.
    if (boat.Ready || OneIn(3)) points.push_back(Lerp(AnyPoint(), Device::Current().Screen.Size() / 2.0f, 0.5f));
    points.push_back(state.Docks.empty() ? AnyPoint(OffScreen) : AnyOf(state.Docks).Point());
    Drag(points);
}

void Monkey::FireCannon() {
    const DriveState state = _Pilot.Game.State();
    if (state.Cannons.empty()) return;
    const bool isAimed = !state.Pirates.empty() && OneIn(2);
    Drag({AnyOf(state.Cannons).Point(), isAimed ? AnyOf(state.Pirates).Point() : AnyPoint(OffScreen)});
}

void Monkey::PressButton() {
    // A finger left down by an earlier drag has to go up before the tap.
    LiftFinger();
    std::vector<std::string> buttons = VisibleButtons();
    // Or no game would last.
    if (_IsStubborn || !OneIn(4)) std::erase(buttons, "Quit");
    if (!buttons.empty()) _Pilot.Do("tap {}", AnyOf(buttons));
}

void Monkey::PressTwoButtons() {
    PressButton();
    // No wait is asked for in between, so the second action can meet a screen that is still
    // changing.
    OneIn(3) ? SwitchAway() : PressButton();
}

void Monkey::WatchVideo() {
    LetGo();
    if (IsVisible("Right")) _Pilot.Do("tap Right");
    // Up to twice the length of a video, so it is sometimes left early and sometimes outlasted.
    _Pilot.Do("frames {}", _Random.Range(1, 2 * VideoFrames));
}

void Monkey::InsistOnContinuing() {
    LetGo();
    // Undoes what SwitchNetwork and BreakAds may have done, since a missing ad could stand in the
    // way of continuing.
    _Pilot.Do("network on");
    for (const AdStandIns::AdService network : Pelmor::Ad::AdNetworks) _Pilot.Do("ads {} None", NameOf(network));
    while (_Pilot.Game.Sim().StateName() == "EndGame") Wait();
    Wait();
    if (IsVisible("AdClose")) _Pilot.Do("tap AdClose");
    Wait();
    if (IsVisible("Right")) {
        _Pilot.Do("tap Right");
        // A few frames more than the video lasts, so that it has ended before the pilot looks for
        // a way on.
        _Pilot.Do("frames {}", VideoFrames + 10);
    }
    // Also the way out when no Right button was offered: the pilot then takes whatever leads to a
    // game.
    _Pilot.ReachGame();
}

void Monkey::SwitchAway() {
    NotifyPause(true);
    // A second pause without a resume in between, which the loop below has to match.
    if (OneIn(4)) NotifyPause(true);
    // Act may come back here. The inner call then resumes until no pause is open, the outer one's
    // included, and the outer loop finds nothing left to do.
    for (int actions = _Random.Range(0, 3); actions > 0; --actions) Act();
    while (_Pauses > 0) NotifyPause(false);
    // One resume too many, which NotifyPause sends but doesn't count.
    if (OneIn(10)) NotifyPause(false);
}

void Monkey::SwitchNetwork() { _Pilot.Do("network {}", OneIn(5) ? "off" : "on"); }

void Monkey::BreakAds() {
    using AdStandIns::Fault;
    const auto faults = EnumNames(Fault());
    // Two times in three the fault is None, which repairs the networks it reaches, so ads don't
    // stay broken for good.
    const std::string_view fault = OneIn(3) ? AnyOf(faults).Name : NameOf(Fault::None);
    const bool isEverywhere = OneIn(2);
    for (const AdStandIns::AdService network : Pelmor::Ad::AdNetworks) {
        if (isEverywhere || OneIn(3)) _Pilot.Do("ads {} {}", NameOf(network), fault);
    }
}

void Monkey::SwitchAutoplay() { _Pilot.Do("autoplay {}", OneIn(2) ? "on" : "off"); }

/// Whatever state all this has led to, its buttons must lead back to a game.
void Monkey::PlayOn() {
    LetGo();
    _Pilot.ReachGame();
}

/// Now and then the finger stays down through whatever comes next.
void Monkey::Drag(const std::vector<Vector2>& points) {
    // The drag before may have left the finger down. The list must hold at least one point; a
    // single one makes a press without movement.
    LiftFinger();
    _Pilot.Do("down {:.0f} {:.0f}", points[0].x, points[0].y);
    const float speed = _Random.Range(10.0f, OneIn(4) ? 400.0f : 60.0f);
    for (size_t i = 1; i < points.size(); ++i) {
        // A distance of 1000 at speed 50 takes 20 moves. The cap of 60 keeps points far outside
        // the window from taking thousands, and equal points take none.
        const float steps = std::min(std::ceil(Distance(points[i - 1], points[i]) / speed), 60.0f);
        for (float step = 1; step <= steps; ++step) {
            // The last step has a share of 1, so the finger arrives at the point itself before
            // turning to the next.
            const Vector2 point = Lerp(points[i - 1], points[i], step / steps);
            _Pilot.Do("move {:.0f} {:.0f}", point.x, point.y);
        }
    }
    if (!OneIn(8)) LiftFinger();
}

void Monkey::LiftFinger() {
    if (_Pilot.Game.IsFingerDown()) _Pilot.Do("up");
}

void Monkey::NotifyPause(bool paused) {
    // Held at 0, or a surplus resume would leave -1 and the next pause would go uncounted and
    // never be resumed.
    _Pauses = std::max(0, _Pauses + (paused ? 1 : -1));
    _Pilot.Do("app {}", paused ? "pause" : "resume");
}

Vector2 Monkey::AnyPoint(float overhang) {
    // The overhang is a share of the screen on either side: with 0.5 and a width of 800, x runs
    // from -400 to 1200.
    const Vector2 share{_Random.Range(-overhang, 1 + overhang), _Random.Range(-overhang, 1 + overhang)};
    return share * Device::Current().Screen.Size();
}
