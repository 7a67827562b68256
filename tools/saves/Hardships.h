#pragma once

#include <string>
#include <string_view>

/// What can keep a game from saving. Each lasts as long as the process, leaves the folder's files as they are, and
/// answers in a few words how it was brought about.
namespace Hardships {

std::string_view FillDisk(const std::string& dataFolder);
std::string_view ForbidWriting(const std::string& dataFolder);

/// Takes back the one thing that outlasts the process, so that the folder can be removed.
void AllowWriting(const std::string& dataFolder);

}  // namespace Hardships
