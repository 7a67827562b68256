#pragma once

#include <string>

/// ../share/tideline, seen from the executable, whatever the current folder. Throws when the content is not there.
std::string FindContentFolder();

/// tideline/ in the user's XDG data folder. Throws when the user has no home.
std::string DefaultDataFolder();
