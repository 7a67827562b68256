/*
 * Converts between text and UTF-8 bytes, and reads hexadecimal numbers leniently. The two UTF-8
 * functions share CopyIfUtf8 and report failure by their result; ConvertHexStringToInt reports
 * through PelmorAssert and carries on with what digits it has.
 */
#include "foundation/crypto/PelmorEncodingHelper.h"

#include <algorithm>

#include "engine/core/Utf8.h"
#include "foundation/log/PelmorAssert.h"
#include "foundation/text/CompositeFormat.h"

namespace PelmorEncodingHelper {
namespace {

bool CopyIfUtf8(std::string_view text, auto& destination) {
    const bool isValid = Utf8::IsValid(text);
    // Invalid text assigns an empty range, so the destination is emptied and holds no old content.
    destination.assign(text.begin(), isValid ? text.end() : text.begin());
    return isValid;
}

/// Letters after F count on from 16.
std::optional<std::uint32_t> DigitValue(char character) {
    if (character >= '0' && character <= '9') return character - '0';
    if (character >= 'A' && character <= 'Z') return character - 'A' + 10;
    if (character >= 'a' && character <= 'z') return character - 'a' + 10;
    return std::nullopt;
}

std::vector<std::uint32_t> DigitsIn(std::string_view text) {
    std::vector<std::uint32_t> digits;
    for (const char character : text) {
        const std::optional<std::uint32_t> digit = DigitValue(character);
        // Characters that are neither digits nor letters are skipped: "1F-2" gives 1, 15 and 2.
        if (!digit) continue;
        if (*digit > 0xF)
            PelmorAssert::Code(CompositeFormat("ConvertHexStringToInt: Invalid character in string '{0}'", text));
        digits.push_back(*digit);
    }
    return digits;
}

}  // namespace

bool ConvertStringToByteArrayWithUtf8Encoder(std::optional<std::string_view> text, std::vector<std::uint8_t>& bytes) {
    // Without a text the result is false and the destination keeps its content.
    return text && CopyIfUtf8(*text, bytes);
}

bool ConvertByteArrayToStringWithUtf8Encoder(std::optional<std::span<const std::uint8_t>> bytes, std::string& text) {
    // The temporary string lives until the call returns, long enough for the view on it.
    return bytes && CopyIfUtf8(std::string(bytes->begin(), bytes->end()), text);
}

int ConvertHexStringToInt(std::string_view text, int digitCount) {
    PelmorAssert::Code(!text.empty(), "ConvertHexStringToInt: Empty String!");
    const std::vector<std::uint32_t> digits = DigitsIn(text);
    if (digits.empty()) {
        PelmorAssert::Code(CompositeFormat("ConvertHexStringToInt: Cleaned string is empty for '{0}'", text));
        return -1;
    }
    if (digitCount <= 0) {
        PelmorAssert::Code(CompositeFormat("ConvertHexStringToInt: Not enough digits ({0} desired, {1} found) in {2}",
                                           digitCount, digits.size(), text));
    }

    // The last digits count: "12AB" with a count of 2 gives 0xAB, or 171. A count of zero or less,
    // or beyond the digits found, takes them all.
    const size_t taken = digitCount > 0 ? std::min(static_cast<size_t>(digitCount), digits.size()) : digits.size();
    // Unsigned, so that more than eight digits wrap and leave the low 32 bits. "FFFFFFFF" comes
    // out as -1.
    std::uint32_t value = 0;
    for (const std::uint32_t digit : std::span(digits).last(taken)) value = value * 16 + digit;
    return static_cast<int>(value);
}

}  // namespace PelmorEncodingHelper
