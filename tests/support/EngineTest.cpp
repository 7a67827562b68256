/*
 * Drives an engine by hand, one frame at a time, on the test's device. The clock moves before the
 * engine runs, and a touch is reported just before the frame that takes it in.
 */
#include "support/EngineTest.h"

#include <cmath>

EngineTest::EngineTest() { RestartEngine(); }

// emplace destroys the old engine before it builds the new one.
void EngineTest::RestartEngine() { Running.emplace(Hardware.Interfaces); }

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // 1/60 s becomes 16667 microseconds.
        Hardware.Clock.Now += std::chrono::microseconds(std::lround(FrameTime * 1e6f));
        Running->Frame(FrameTime);
    }
}

// Rounds to the nearest frame: 0.5 s is 30 frames.
void EngineTest::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / FrameTime))); }

void EngineTest::TouchDown(Vector2 point) {
    Hardware.Controls.ReportTouch(0, TouchPhase::Began, _Finger = point);
    RunFrames();
}

void EngineTest::TouchMove(Vector2 point) {
    Hardware.Controls.ReportTouch(0, TouchPhase::Moved, _Finger = point);
    RunFrames();
}

void EngineTest::TouchUp() {
    Hardware.Controls.ReportTouch(0, TouchPhase::Ended, _Finger);
    RunFrames();
}

void EngineTest::Tap(Vector2 point) {
    TouchDown(point);
    TouchUp();
}
