#pragma once

#include <memory>

#include "app/save/GamePreferences.h"

/// Every player's preferences, kept in "Data/prefs.data". Changes stay in memory until Save.
namespace PreferenceManager {

void Initialize();
/// False when the file is missing or unusable, which changes nothing in memory.
bool Load();
bool Save();
/// Saves only what has changed since the file was read or written: a file that could not be read is not written over
/// with defaults, and nothing at all is written before Initialize.
void SaveChanges();

/// A player who has none gets the defaults. None before Initialize.
std::shared_ptr<GamePreferences> GetPlayer(int id);

}  // namespace PreferenceManager
