#pragma once

#include <string>

/// The device's unique identifier: random, made on the first call and kept in the data folder. When it cannot be kept
/// there, it lasts for this run only. Whatever is there that holds no identifier, a folder or a file far too large
/// included, may be the user's, and is kept under a name of its own, with a warning, before a new one is written.
/// Called before the game's log exists, so warnings go to the console's standard error.
std::string LoadDeviceIdentifier(const std::string& dataFolder);
