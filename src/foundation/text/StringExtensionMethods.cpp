#include "foundation/text/StringExtensionMethods.h"

#include <cstdlib>

#include <utf8proc.h>

#include "engine/core/Utf8.h"
#include "foundation/log/PelmorAssert.h"

namespace StringExtensionMethods {
namespace {

using enum StringComparison;

/// Unicode's composed form; the text itself when it is not UTF-8.
std::string Composed(std::string_view text) {
    uint8_t* bytes = nullptr;
    const auto size = utf8proc_map(reinterpret_cast<const uint8_t*>(text.data()), std::ssize(text), &bytes,
                                   static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    std::string composed = size < 0 ? std::string(text) : std::string(bytes, bytes + size);
    std::free(bytes);
    return composed;
}

/// The form in which texts that the mode takes to be equal have the same bytes.
std::string Comparable(std::string_view text, StringComparison comparison) {
    switch (comparison) {
        case Ordinal: return std::string(text);
        case OrdinalIgnoreCase: return Utf8::ToUpper(text);
        case CurrentCultureIgnoreCase:
        case InvariantCultureIgnoreCase: return Utf8::ToUpper(Composed(text));
        default: return Composed(text);
    }
}

}  // namespace

bool Contains(std::string_view text, std::string_view substring, StringComparison comparison) {
    if (comparison < CurrentCulture || comparison > OrdinalIgnoreCase) {
        PelmorAssert::Code("StringExtensionMethods(): The passed in string comparison enum is invalid.");
        return false;
    }
    return Comparable(text, comparison).find(Comparable(substring, comparison)) != std::string::npos;
}

bool ContainsCurrentCulture(std::string_view text, std::string_view substring) {
    return Contains(text, substring, CurrentCulture);
}

bool ContainsCurrentCultureIgnoreCase(std::string_view text, std::string_view substring) {
    return Contains(text, substring, CurrentCultureIgnoreCase);
}

bool ContainsInvariantCulture(std::string_view text, std::string_view substring) {
    return Contains(text, substring, InvariantCulture);
}

bool ContainsInvariantCultureIgnoreCase(std::string_view text, std::string_view substring) {
    return Contains(text, substring, InvariantCultureIgnoreCase);
}

bool ContainsCaseSensitive(std::string_view text, std::string_view substring) {
    return Contains(text, substring, Ordinal);
}

bool ContainsCaseInsensitive(std::string_view text, std::string_view substring) {
    return Contains(text, substring, OrdinalIgnoreCase);
}

bool EqualsCaseInsensitive(std::string_view text, std::string_view other) {
    return Utf8::ToUpper(text) == Utf8::ToUpper(other);
}

std::vector<std::string> Split(std::string_view text, int pieceLength) {
    std::vector<std::string> pieces;
    while (pieceLength > 0 && !text.empty()) pieces.emplace_back(Utf8::TakeCharacters(text, pieceLength));
    return pieces;
}

}  // namespace StringExtensionMethods
