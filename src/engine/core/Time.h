#pragma once

#include <cstdint>

/// The frame clock. It stands still within a frame.
namespace Time {

/// Seconds that the current frame stands for.
float Delta();
/// Seconds of all frames so far, the current one included.
double Now();
/// Frames begun so far.
int64_t FrameCount();

}  // namespace Time
