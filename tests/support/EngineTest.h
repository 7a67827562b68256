#pragma once

#include <optional>

#include "engine/Engine.h"
#include "support/DeviceTest.h"

/// A running engine on the test's device.
class EngineTest : public DeviceTest {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    EngineTest();

    /// Ends the run without a quit notice and starts another, with the same device and folders.
    void RestartEngine();

    /// Runs frames of 1/60 s, and moves the device's clock with them.
    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    /// Each reports one touch phase and runs one frame. Pixels from the bottom left.
    void TouchDown(Vector2 point);
    void TouchMove(Vector2 point);
    void TouchUp();
    void Tap(Vector2 point);

    std::optional<Engine> Running;

private:
    Vector2 _Finger;
};
