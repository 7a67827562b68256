#pragma once

#include <chrono>

/// Holds a frame rate by the clock, whatever the display's own rate is.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr float LongestFrame = 0.1f;

    explicit FramePacer(Clock::time_point start) : _LastFrame(start), _NextFrame(start) {}

    /// Returns the seconds that the frame stands for.
    float BeginFrame(Clock::time_point now);
    /// When the next frame is due. A little lateness is made up for, and a stall is not.
    Clock::time_point ScheduleNext(int framesPerSecond);

private:
    Clock::time_point _LastFrame, _NextFrame;
};
