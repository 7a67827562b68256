#include "engine/math/SharedRandom.h"

#include <optional>
#include <random>

#include "engine/core/RunLocal.h"
#include "engine/device/Device.h"

namespace {

RunLocal<std::optional<std::mt19937_64>> Generator;

std::mt19937_64& Seeded() {
    if (!*Generator) SharedRandom::Seed(Device::Current().Clock.UtcNow().time_since_epoch().count());
    return **Generator;
}

}  // namespace

void SharedRandom::Seed(uint64_t seed) { Generator->emplace(seed); }

float SharedRandom::Value() { return static_cast<float>(Seeded()() >> 40) * 0x1p-24f; }

int64_t SharedRandom::Range(int64_t min, int64_t max) {
    return max > min ? std::uniform_int_distribution<int64_t>(min, max - 1)(Seeded()) : min;
}
