#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Ordinal modes compare character by character. The others take the different spellings of one character ("é" as one
/// code or as two) to be the same, and do so alike in every culture.
enum class StringComparison {
    CurrentCulture = 0,
    CurrentCultureIgnoreCase = 1,
    InvariantCulture = 2,
    InvariantCultureIgnoreCase = 3,
    Ordinal = 4,
    OrdinalIgnoreCase = 5,
};

/// Searching, comparing and cutting UTF-8 text.
namespace StringExtensionMethods {

/// False, with an assertion, for a mode that is none of the six.
bool Contains(std::string_view text, std::string_view substring, StringComparison comparison);
bool ContainsCurrentCulture(std::string_view text, std::string_view substring);
bool ContainsCurrentCultureIgnoreCase(std::string_view text, std::string_view substring);
bool ContainsInvariantCulture(std::string_view text, std::string_view substring);
bool ContainsInvariantCultureIgnoreCase(std::string_view text, std::string_view substring);
bool ContainsCaseSensitive(std::string_view text, std::string_view substring);
bool ContainsCaseInsensitive(std::string_view text, std::string_view substring);
bool EqualsCaseInsensitive(std::string_view text, std::string_view other);

/// Pieces of that many characters, and the remainder. None for an empty text or a length below 1.
std::vector<std::string> Split(std::string_view text, int pieceLength);

}  // namespace StringExtensionMethods
