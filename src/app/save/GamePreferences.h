/*
 * Holds a player's settings, with some of the yes-or-no choices packed into one set of bits that
 * HasOption reads and SetOption changes.
 */
#pragma once

#include "engine/core/Flags.h"

/// One player's settings.
struct GamePreferences {
    // Each value is a separate bit, so a further option needs the next unused power of two, 256.
    enum class Option {
        AutoDocking = 1,
        HasAudio = 2,
        VerticalMenus = 4,
        HorizontalMenus = 8,
        VerticalGame = 16,
        HorizontalGame = 32,
        SaveInProgress = 64,
        BoatCollisions = 128,
    };
    friend constexpr bool IsFlagSet(Option) { return true; }

    bool HasOption(Option option) const { return HasFlags(Options, option); }
    void SetOption(Option option, bool on) { SetFlags(Options, option, on); }

    /// Lets the screen turn to portrait and to landscape, each if that option is set, and never upside down.
    void ApplyAutoRotation(Option portrait, Option landscape) const;

    void Fields(auto& field) {
        field("UniqueID", UniqueID);
        field("SoundEnabled", SoundEnabled);
        field("MusicVolume", MusicVolume);
        field("EffectsVolume", EffectsVolume);
        field("FastForwardSpeed", FastForwardSpeed);
        field("HighQuality", HighQuality);
        field("Options", Options);
    }

    int UniqueID = 0;  ///< The player's.
    bool SoundEnabled = true;
    float MusicVolume = 0.75f;
    float EffectsVolume = 0.75f;
    // PreferenceManager puts this default back when a loaded speed lies outside 0.1 to 10.
    float FastForwardSpeed = 1.5f;
    bool HighQuality = true;
    // The defaults add up to 1 + 2 + 4 + 16 + 128 = 151, so both horizontal options and
    // SaveInProgress start off.
    Option Options =
        Option::AutoDocking | Option::HasAudio | Option::VerticalMenus | Option::VerticalGame | Option::BoatCollisions;
};
