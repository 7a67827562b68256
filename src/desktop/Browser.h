#pragma once

#include <string>
#include <string_view>

/// Whether a folder of the search path, which lists folders split by colons, holds an executable file of that name.
/// An empty entry stands for the current folder, as it does when a program is started by name.
bool IsOnPath(std::string_view program, std::string_view path);

/// Hands a web address to the desktop's opener. False when there is no opener to hand it to.
bool OpenBrowser(const std::string& address);
