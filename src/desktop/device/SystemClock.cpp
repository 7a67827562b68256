/*
 * Answers the engine's questions about time from the standard library and the system's time zone.
 */
#include "desktop/device/SystemClock.h"

#include <ctime>
#include <thread>

WallClock::TimePoint SystemClock::UtcNow() const {
    return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::UtcOffsetAt(TimePoint moment) const {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
    std::tm local{};
    // A moment that localtime_r cannot convert is given the offset of UTC.
    return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

void SystemClock::Sleep(std::chrono::microseconds duration) { std::this_thread::sleep_for(duration); }
