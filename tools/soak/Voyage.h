#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "soak/Tally.h"

/// One run of the program, from launch to quit, in which a Monkey plays laps of all the harbours under a Lookout's eye.
/// The seed chooses the screen, the configuration and everything that the monkey does.
struct Voyage {
    /// The options with which the driver starts the same run.
    std::string DriverOptions() const;
    /// Writes each command to `script` before carrying it out, and throws at the first thing that goes wrong.
    void Sail(std::ostream& script, Tally& tally) const;

    int Seed = 0;
    int64_t Frames = 0;  ///< The last lap is finished after that many.
};
