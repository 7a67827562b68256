#pragma once

#include "engine/device/Device.h"

/// The machine's own calendar clock and time zone.
class SystemClock : public WallClock {
public:
    TimePoint UtcNow() const override;
    std::chrono::seconds UtcOffsetAt(TimePoint moment) const override;
    void Sleep(std::chrono::microseconds duration) override;
};
