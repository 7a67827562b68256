#pragma once

#include <cstdint>

/// What a soak has been through, so that its report shows that the game was really played.
struct Tally {
    int64_t Frames = 0;
    int64_t FramesPlayed = 0;  ///< Those in which the simulation stepped.
    int Laps = 0;              ///< Of all the harbours.
    int Games = 0;
    int Crashes = 0;
    int Continues = 0;
    int Ads = 0;
    int CargoDelivered = 0;
    int CargoPlundered = 0;
    int BestScore = 0;
    int64_t LongestEmptyHarbour = 0;  ///< Frames.
    int64_t LargestHeapGrowth = 0;    ///< Bytes.
};
