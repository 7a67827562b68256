#pragma once

#include <string>
#include <string_view>

/// Characters in and out of UTF-8 text. What is not a character becomes the replacement character, U+FFFD.
namespace Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

/// Takes the first character, or one stray byte, off a text that is not empty.
char32_t TakeCharacter(std::string_view& text);
/// Takes that many characters off the text, or all that it has.
std::string_view TakeCharacters(std::string_view& text, size_t count);
void Append(std::string& text, char32_t character);
bool IsValid(std::string_view text);
std::string ToUpper(std::string_view text);

std::string FromUtf16(std::u16string_view units);
/// The character's one or two UTF-16 code units.
std::u16string ToUtf16(char32_t character);

/// The text in a file's bytes. They are UTF-8 unless a byte-order mark says UTF-16 or UTF-32; the mark is dropped.
std::string FromFileBytes(std::string_view bytes);

}  // namespace Utf8
