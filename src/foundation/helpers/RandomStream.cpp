/*
 * Draws numbers from a ring of 55 entries, where each draw replaces one entry by its difference
 * from the one 21 places ahead and moves on by one. The constructor fills and mixes the ring, and
 * after that the number of draws made so far decides what comes next. A stream that is given no
 * seed takes one from the device or the clock.
 */
#include "foundation/helpers/RandomStream.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/core/DateTime.h"
#include "engine/device/Device.h"
#include "engine/math/SharedRandom.h"

namespace {

constexpr int32_t Modulus = std::numeric_limits<int32_t>::max();
constexpr int32_t SeedConstant = 161803398;
/// How far ahead in the state lies the entry that is subtracted.
constexpr size_t Lag = 21;

/// For two numbers from 0 to the modulus.
int32_t Subtract(int32_t a, int32_t b) { return a >= b ? a - b : a - b + Modulus; }

int ClockSeed() { return static_cast<int>(DateTime::Now().Ticks() % 100'000'000); }

int DeviceSeed() {
    const double tilt = Device::Current().Facts.Acceleration.x * 0x1p31f;
    // The clamp precedes the cast because a double beyond int's range has no defined conversion: a
    // reading of 1 scales to 2147483648 and is cut to 2147483647.
    const int seed = std::isnan(tilt) ? 0 : static_cast<int>(std::clamp<double>(tilt, -Modulus, Modulus));
    return seed != 0 ? seed : ClockSeed();
}

}  // namespace

SubtractiveGenerator::SubtractiveGenerator(int32_t seed) {
    const size_t size = _State.size();
    // The lowest int is raised by one first, since its absolute value would not fit.
    int32_t previous = _State.back() = Subtract(SeedConstant, std::abs(std::max(seed, -Modulus)));
    int32_t next = 1;
    for (size_t i = 1; i < size; ++i) {
        // As 21 and 55 share no factor, the steps reach every place but the last exactly once: 20,
        // 41, 7 and so on.
        _State[Lag * i % size - 1] = next;
        previous = std::exchange(next, Subtract(previous, next));
    }
    // Four rounds of mixing, so that near seeds give unrelated sequences.
    for (size_t i = 0; i < 4 * size; ++i) _State[i % size] = Subtract(_State[i % size], _State[(i + 31) % size]);
}

double SubtractiveGenerator::NextDouble() {
    int32_t& entry = _State[_Index];
    entry = Subtract(entry, _State[(_Index + Lag) % _State.size()]);
    _Index = (_Index + 1) % _State.size();
    // Entries start below the modulus and their differences stay below it, so the quotient never
    // reaches 1.
    return entry / double{Modulus};
}

int64_t SubtractiveGenerator::Next(int64_t limit) {
    if (limit < 0) throw std::out_of_range("A random range ends before it starts");
    // Truncates: 0.75 with a limit of 10 gives 7. A limit of 0 still uses up a draw.
    return static_cast<int64_t>(NextDouble() * static_cast<double>(limit));
}

RandomStream::RandomStream() : RandomStream(DeviceSeed()) {}

void RandomStream::TestRandomSeedTimes() {
    constexpr int Limit = 10'000;
    const auto repeat = [](const auto& draw) {
        for (int i = 0; i < 10'000'000; ++i) draw();
    };
    SharedRandom::Seed(ClockSeed());
    RandomStream stream(ClockSeed());
    repeat([] { SharedRandom::Value(); });
    repeat([&] { stream.SysRandStream.NextDouble(); });
    repeat([] { SharedRandom::Range(0, Limit); });
    repeat([&] { stream.Range(0, Limit); });
    repeat([&] { stream.SysRandStream.Next(Limit); });
}
