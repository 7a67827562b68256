#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "desktop/device/Typeface.h"
#include "drive/DriveState.h"
#include "drive/PatientWebClient.h"
#include "engine/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/device/MemoryDevice.h"
#include "game/sim/AutoController.h"

class GlobalData;
class OffscreenDisplay;
struct HostOptions;

/// Why something that was asked of the driver could not be done.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One run of the whole program on an in-memory device, with the real type family and web client, in frames of exactly
/// 1/60 s. One seed and one series of calls always give one result. Points are pixels from the top left, and whatever
/// cannot be done throws DriveError.
class DrivenGame {
public:
    static constexpr int FramesPerSecond = 60;
    static constexpr int DefaultSeed = 1;
    static constexpr float DefaultPatience = 30;  ///< Seconds of game time.

    /// Gives the device the shipped content, and the identifier that it has in every run of the driver.
    static void Furnish(DeviceFacts& facts);

    /// Starts the application, and runs no frame yet. The hardware's facts name the content and data folders.
    DrivenGame(MemoryDevice& hardware, DeviceLog& log, const HostOptions& host, int seed);
    ~DrivenGame();

    void RunFrames(int64_t count = 1);
    /// Runs frames for as long as the condition doesn't hold, and answers false when the time is up first.
    bool RunUntil(const auto& condition, float seconds = DefaultPatience) {
        for (int64_t frames = 0; !condition(); ++frames) {
            if (static_cast<double>(frames) >= double{seconds} * FramesPerSecond) return false;
            RunFrames();
        }
        return true;
    }
    void RunUntilScreen(std::string_view screen, float seconds = DefaultPatience);

    /// Touches the middle of a button that State lists, which takes two frames. Where that would be the stray second
    /// touch of a double tap, it first waits until it is a tap of its own.
    void Tap(std::string_view button);
    /// Each reports one phase of the one finger, and runs one frame.
    void Down(Vector2 point);
    void Move(Vector2 point);
    void Up();

    void SetAutoplay(bool on) { _IsAutoplaying = on; }
    void NotifyPause(bool paused) { _Engine.NotifyPause(paused); }
    void SetOnline(bool online);
    /// Sends the quit notice, and answers the program's exit status.
    int Quit();

    DriveState State() const { return DriveState::Observe(_Sim, Screen()); }
    /// The top of the menu stack; empty before there is one.
    std::string_view Screen() const;
    GameSimMode& Sim() const { return *_Sim; }
    bool IsFingerDown() const { return _Finger.has_value(); }
    void SaveScreenshot(const std::string& file);

    /// Called at the end of every frame. What it throws ends the call that ran the frame.
    Delegate<void()> AfterFrame;

private:
    void Frame();
    void Report(TouchPhase phase, Vector2 point);
    void RequireFinger(bool isDown) const;

    MemoryDevice& _Hardware;
    PatientWebClient _Web;
    Typeface _Typeface;
    Device _Device;
    std::unique_ptr<OffscreenDisplay> _Display;
    Engine _Engine;

    Ref<GlobalData> _Registry;
    Ref<GameSimMode> _Sim;
    AutoController _Player;
    bool _IsAutoplaying = false;
    std::optional<Vector2> _Finger;
};
