#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Between text and its UTF-8 bytes, and from hexadecimal text to numbers. Nothing here throws.
namespace PelmorEncodingHelper {

/// Both answer false for no input, with the destination untouched, and for what is not UTF-8, with it emptied.
bool ConvertStringToByteArrayWithUtf8Encoder(std::optional<std::string_view> text, std::vector<std::uint8_t>& bytes);
bool ConvertByteArrayToStringWithUtf8Encoder(std::optional<std::span<const std::uint8_t>> bytes, std::string& text);

/// The value of the last `digitCount` digits, wrapped to 32 bits; signs such as "#" and blanks are skipped.
/// Bad input is an assertion, and a text without digits gives -1.
int ConvertHexStringToInt(std::string_view text, int digitCount);

}  // namespace PelmorEncodingHelper
