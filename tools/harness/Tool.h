#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>

/// Throws the formatted complaint unless the condition holds.
template <class... Args>
void Require(bool condition, fmt::format_string<const Args&...> complaint, const Args&... args) {
    if (!condition) throw std::runtime_error(fmt::format(complaint, args...));
}

/// Empty when there is no such file.
std::string FileContents(const std::string& path);

/// The main function of a tool that is told how much to do and, optionally, from which seed. `amount` is its word for
/// the first, for the usage line.
int RunTool(int argc, char* argv[], std::string_view amount, const std::function<void(int amount, int seed)>& run);
