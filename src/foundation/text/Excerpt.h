#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// The most characters of an outside text that a log line shows.
inline constexpr size_t MaxExcerptCharacters = 100;

/// Text from outside the game, such as a name in a list or a value from a server, as a log line shows it: cut short
/// after `maxCharacters`, with its length, and with control characters written as escapes, so that it can neither
/// flood the log nor pass for a line of its own.
std::string Excerpt(std::string_view text, size_t maxCharacters = MaxExcerptCharacters);
