/*
 * Lays JSON out in one pass, token by token, without checking that it is well formed. A string
 * counts as one token, so the braces, commas and blanks inside it cause no line breaks and are
 * kept.
 */
#include "foundation/json/PelmorJSONHelper.h"

#include "foundation/text/StringBuilderExtensionMethods.h"

namespace Pelmor::Utilities {
namespace {

/// The string that the text starts with, its quotes included.
std::string_view LeadingString(std::string_view text) {
    // A backslash takes the next character with it, so that an escaped quote does not end the
    // string.
    size_t end = 1;
    while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    // substr stops at the end of the text, so a string without a closing quote yields the rest of
    // it.
    return text.substr(0, end + 1);
}

}  // namespace

std::string PelmorJSONHelper::FormatJSONForSave(std::string_view json) {
    std::string text;
    int depth = 0;
    const auto breakLine = [&](int depthChange) {
        depth += depthChange;
        StringBuilderExtensionMethods::AppendNewLineAndIndent(text, depth, false, 2);
    };

    for (size_t i = 0; i < json.size();) {
        const char character = json[i];
        const std::string_view token = character == '"' ? LeadingString(json.substr(i)) : json.substr(i, 1);
        const bool startsLine = i == 0 || json[i - 1] == '\n';
        i += token.size();

        if (character == '}' || (character == ']' && !startsLine)) breakLine(-1);
        if (character != ' ') text += token;
        if (character == ',') breakLine(0);
        if (character == '{' || character == '[') breakLine(+1);
        if (character == '}' && !json.substr(i).starts_with(',')) text += '\n';
    }
    return text;
}

}  // namespace Pelmor::Utilities
