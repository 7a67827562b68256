/*
 * Runs the whole application on a device held in memory and lets a caller play it through frames,
 * touches and device events. Time moves by a fixed step in Frame, which other methods reach
 * through RunFrames or Report, so game time doesn't depend on the machine's speed. Touches go
 * through Down, Move and Up, which keep the one finger's state in _Finger and spend a frame on
 * each report. Points are in pixels from the top left and are flipped on the way to the engine.
 * Misuse and an ended application are reported as DriveError.
 */
#include "drive/DrivenGame.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/Application.h"
#include "app/GlobalData.h"
#include "desktop/Folders.h"
#include "desktop/OffscreenDisplay.h"
#include "engine/math/SharedRandom.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchRouter.h"
#include "game/sim/GameSimMode.h"
#include "host/Host.h"
#include "ui/screens/TL_UIManager.h"

void DrivenGame::Furnish(DeviceFacts& facts) {
    facts.ContentFolder = FindContentFolder();
    // A random identifier would put each run into other test groups.
    facts.UniqueIdentifier = "tideline-drive";
}

DrivenGame::DrivenGame(MemoryDevice& hardware, DeviceLog& log, const HostOptions& host, int seed)
    : _Hardware(hardware),
      _Device{hardware.Screen, hardware.Facts, hardware.Controls, hardware.Clock, hardware.Audio, _Web, _Typeface, log},
      _Engine(_Device) {
    // The game's own stream takes its seed from the tilt of the device.
    SharedRandom::Seed(static_cast<uint64_t>(seed));
    // Has to be set before the application starts, or the seed would come too late for the game's
    // own stream.
    hardware.Facts.Acceleration.x = SharedRandom::Value();

    InstallHost(host);
    StartApplication();
    // An application that has already asked to exit is not searched for its registry and
    // simulation.
    if (_Engine.RequestedExitStatus()) return;

    _Registry = &GlobalData::Singletons();
    _Sim = _Registry->Object().GetComponent<GameSimMode>();
    if (_Sim) _Player.Initialize(*_Sim);
}

// Defined here, where OffscreenDisplay is a complete type, as deleting the display requires.
DrivenGame::~DrivenGame() = default;

void DrivenGame::RunFrames(int64_t count) {
    for (int64_t i = 0; i < count; ++i) Frame();
}

void DrivenGame::Frame() {
    if (_Engine.RequestedExitStatus()) throw DriveError("the application has ended");
    // The clock moves before the engine's frame, so that the frame sees the new time. The step is
    // rounded to whole microseconds: at 60 frames a second it would be 16667.
    _Hardware.Clock.Now += std::chrono::microseconds(std::lround(1e6 / FramesPerSecond));
    _Engine.Frame(1.0f / FramesPerSecond);
    // The autopilot acts after the engine's frame, on the state which that frame left behind.
    if (_IsAutoplaying && _Sim && _Sim->IsRunning()) _Player.Sim(_Sim->WorldBounds(), _Sim->Settings());
    if (AfterFrame) AfterFrame();
}

void DrivenGame::RunUntilScreen(std::string_view screen, float seconds) {
    if (RunUntil([&] { return Screen() == screen; }, seconds)) return;
    throw DriveError(fmt::format("the screen is still {} after {} s, not {}", Screen(), seconds, screen));
}

void DrivenGame::Tap(std::string_view button) {
    const std::vector<UI::Button*> buttons = UI::PressableButtons();
    const auto found =
        std::ranges::find(buttons, button, [](const UI::Button* b) { return std::string_view(b->Object().Name()); });
    if (found == buttons.end()) {
        throw DriveError(
            fmt::format("there is no button {} to press, only [{}]", button, fmt::join(State().Buttons, ", ")));
    }
    const Vector2 middle = UI::ScreenRectOf((*found)->Object()).Center();
    // A tap too soon after another at the same place could be dropped as a stray second touch, so
    // the double tap time is let pass first.
    if (UI::IsStraySecondTouch(middle)) _Hardware.Clock.Sleep(UI::DoubleTapTime);
    // The middle is in the engine's coordinates, while Down takes the driver's; Report flips it
    // back. A tap thus takes two frames, one for Down and one for Up.
    Down(FlipVertically(middle));
    Up();
}

void DrivenGame::Down(Vector2 point) {
    RequireFinger(false);
    Report(TouchPhase::Began, point);
}

void DrivenGame::Move(Vector2 point) {
    RequireFinger(true);
    Report(TouchPhase::Moved, point);
}

void DrivenGame::Up() {
    RequireFinger(true);
    // The finger is lifted where it was last reported. The point is passed by value, because
    // Report empties _Finger before it uses the point.
    Report(TouchPhase::Ended, *_Finger);
}

void DrivenGame::RequireFinger(bool isDown) const {
    if (IsFingerDown() != isDown) throw DriveError(isDown ? "the finger is not down" : "the finger is already down");
}

void DrivenGame::Report(TouchPhase phase, Vector2 point) {
    _Finger = phase == TouchPhase::Ended ? std::nullopt : std::optional(point);
    _Hardware.Controls.ReportTouch(0, phase, FlipVertically(point));
    Frame();
}

void DrivenGame::SetOnline(bool online) {
    using enum NetworkReachability;
    _Hardware.Facts.Reachability = online ? ReachableViaLocalAreaNetwork : NotReachable;
}

int DrivenGame::Quit() {
    _Engine.NotifyQuit();
    // If quitting leaves no exit status, the answer is 0.
    return _Engine.RequestedExitStatus().value_or(0);
}

std::string_view DrivenGame::Screen() const {
    // The view is empty while there is no registry or UI manager, so a wait for a named screen
    // simply goes on.
    return _Registry && _Registry->UIMgr() ? _Registry->UIMgr()->ActiveUID() : std::string_view();
}

void DrivenGame::SaveScreenshot(const std::string& file) {
    // The display is made for the first screenshot and kept for later ones, so a run without
    // screenshots does not pay for it.
    if (!_Display) _Display = std::make_unique<OffscreenDisplay>(_Typeface);
    _Display->SaveScreenshot(file);
}
