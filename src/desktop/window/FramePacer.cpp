/*
 * Measures frames from their real starts, but schedules them from the previous due time so that
 * small delays don't add up.
 */
#include "desktop/window/FramePacer.h"

#include <algorithm>
#include <utility>

float FramePacer::BeginFrame(Clock::time_point now) {
    return std::min(std::chrono::duration<float>(now - std::exchange(_LastFrame, now)).count(), LongestFrame);
}

FramePacer::Clock::time_point FramePacer::ScheduleNext(int framesPerSecond) {
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    // At 50 frames a second, starting over 20 ms late restarts the schedule from that frame.
    if (_LastFrame - _NextFrame > period) _NextFrame = _LastFrame;
    return _NextFrame += period;
}
