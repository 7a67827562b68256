#pragma once

#include <cstdint>

/// The engine's shared random generator. Unless it is given a seed, a run takes one from the device's clock.
namespace SharedRandom {

void Seed(uint64_t seed);
/// From 0 up to, but not including, 1.
float Value();
/// From `min` up to, but not including, `max`; `min` when there is nothing between them.
int64_t Range(int64_t min, int64_t max);

}  // namespace SharedRandom
