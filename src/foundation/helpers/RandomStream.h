#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// Knuth's subtractive generator. One seed gives one sequence on every machine.
class SubtractiveGenerator {
public:
    /// The seed's sign makes no difference.
    explicit SubtractiveGenerator(int32_t seed);

    /// In [0, 1).
    double NextDouble();
    /// In [0, limit), or 0 for a limit of 0. Throws std::out_of_range for a negative one.
    int64_t Next(int64_t limit);

private:
    std::array<int32_t, 55> _State{};
    size_t _Index = 0;
};

/// A stream of random numbers that its seed determines.
class RandomStream {
public:
    /// Seeded from the accelerometer or, when that reads 0, from the clock.
    RandomStream();
    explicit RandomStream(int seedValue) : SeedValue(seedValue), SysRandStream(seedValue) {}

    int GetSeed() const { return SeedValue; }

    /// From 0 to 1.
    float value() { return static_cast<float>(SysRandStream.NextDouble()); }
    float Range(float min, float max) { return (max - min) * value() + min; }
    /// `max` itself is never drawn, unless it is `min`. It must not be less.
    int Range(int min, int max) { return static_cast<int>(min + SysRandStream.Next(int64_t{max} - min)); }
    float RandomRange(float min, float max) { return Range(min, max); }
    int RandomRange(int min, int max) { return Range(min, max); }

    /// A load for a profiler to look at: ten million draws of each kind. It reports nothing.
    static void TestRandomSeedTimes();

private:
    int SeedValue;
    SubtractiveGenerator SysRandStream;
};
