/*
 * Decodes and encodes UTF-8 through utf8proc, and converts UTF-16 and UTF-32 into it. Text is read
 * by taking characters off the front of a view, and written one character at a time by Append.
 * FromFileBytes picks a path by the byte-order mark: wide text is first split into units, then
 * joined into characters.
 */
#include "engine/core/Utf8.h"

#include <utf8proc.h>

using namespace std::string_view_literals;

namespace {

constexpr char32_t FirstHighSurrogate = 0xD800;
constexpr char32_t FirstLowSurrogate = 0xDC00;
constexpr char32_t FirstPairedCharacter = 0x10000;

bool IsSurrogate(char32_t unit, char32_t first) { return unit >= first && unit < first + 0x400; }

/// The length of the first character, or a negative number when the text starts with none.
utf8proc_ssize_t Decode(std::string_view text, utf8proc_int32_t& character) {
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    return utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size()), &character);
}

template <class Unit>
std::basic_string<Unit> ReadUnits(std::string_view bytes, bool isBigEndian) {
    std::basic_string<Unit> units;
    for (; bytes.size() >= sizeof(Unit); bytes.remove_prefix(sizeof(Unit))) {
        char32_t unit = 0;
        for (size_t i = 0; i < sizeof(Unit); ++i) {
            // The most significant byte is shifted in first, so little-endian units are read from
            // their end: 41 00 gives 0x0041.
            unit = unit << 8 | static_cast<unsigned char>(bytes[isBigEndian ? i : sizeof(Unit) - 1 - i]);
        }
        units.push_back(static_cast<Unit>(unit));
    }
    // Bytes too few for a whole unit become one replacement character rather than vanishing.
    if (!bytes.empty()) units.push_back(Utf8::Replacement);
    return units;
}

std::string FromUtf32(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) Utf8::Append(text, character);
    return text;
}

}  // namespace

namespace Utf8 {

char32_t TakeCharacter(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const utf8proc_ssize_t length = Decode(text, character);
    // A failed decode still drops one byte, so loops over the text come to an end and decoding
    // resumes right after it: FF 41 yields U+FFFD, then A.
    text.remove_prefix(length > 0 ? static_cast<size_t>(length) : 1);
    return length > 0 ? static_cast<char32_t>(character) : Replacement;
}

std::string_view TakeCharacters(std::string_view& text, size_t count) {
    const std::string_view whole = text;
    for (; count > 0 && !text.empty(); --count) TakeCharacter(text);
    return whole.substr(0, whole.size() - text.size());
}

void Append(std::string& text, char32_t character) {
    // Surrogates and values above 0x10FFFF are replaced here, so what remains fits in four bytes.
    if (!utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(character))) character = Replacement;
    utf8proc_uint8_t bytes[4];
    const utf8proc_ssize_t length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes);
    text.append(bytes, bytes + length);
}

bool IsValid(std::string_view text) {
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const utf8proc_ssize_t length = Decode(text, character);
        if (length <= 0) return false;
        text.remove_prefix(static_cast<size_t>(length));
    }
    return true;
}

std::string ToUpper(std::string_view text) {
    std::string upper;
    while (!text.empty()) {
        const auto character = static_cast<utf8proc_int32_t>(TakeCharacter(text));
        Append(upper, static_cast<char32_t>(utf8proc_toupper(character)));
    }
    return upper;
}

std::string FromUtf16(std::u16string_view units) {
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t character = units[i];
        // Only a high unit directly followed by a low one forms a pair; a lone half goes to
        // Append, which replaces it.
        if (IsSurrogate(character, FirstHighSurrogate) && i + 1 < units.size() &&
            IsSurrogate(units[i + 1], FirstLowSurrogate)) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; the ++i skips the low
            // half.
            character =
                FirstPairedCharacter + ((character - FirstHighSurrogate) << 10) + units[++i] - FirstLowSurrogate;
        }
        Append(text, character);
    }
    return text;
}

std::u16string ToUtf16(char32_t character) {
    if (character < FirstPairedCharacter) return {static_cast<char16_t>(character)};
    const char32_t bits = character - FirstPairedCharacter;
    return {static_cast<char16_t>(FirstHighSurrogate + (bits >> 10)),
            static_cast<char16_t>(FirstLowSurrogate + (bits & 0x3FF))};
}

std::string FromFileBytes(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) return std::string(bytes.substr(3));
    // This must come before the UTF-16 test, since FF FE begins both marks. The sv suffix keeps
    // the zero bytes, at which a plain literal would end.
    if (bytes.starts_with("\xFF\xFE\0\0"sv)) return FromUtf32(ReadUnits<char32_t>(bytes.substr(4), false));
    if (bytes.starts_with("\0\0\xFE\xFF"sv)) return FromUtf32(ReadUnits<char32_t>(bytes.substr(4), true));
    if (bytes.starts_with("\xFF\xFE")) return FromUtf16(ReadUnits<char16_t>(bytes.substr(2), false));
    if (bytes.starts_with("\xFE\xFF")) return FromUtf16(ReadUnits<char16_t>(bytes.substr(2), true));
    // Without a mark the bytes are returned as they are, invalid ones included.
    return std::string(bytes);
}

}  // namespace Utf8
