#include "foundation/text/Excerpt.h"

#include <fmt/core.h>

#include "engine/core/Utf8.h"

namespace {

void AppendShown(std::string& shown, char32_t character) {
    switch (character) {
        case '\n': shown += "\\n"; return;
        case '\r': shown += "\\r"; return;
        case '\t': shown += "\\t"; return;
        default:
            if (character < 0x20 || character == 0x7F)
                shown += fmt::format("\\x{:02X}", static_cast<int>(character));
            else
                Utf8::Append(shown, character);
    }
}

}  // namespace

std::string Excerpt(std::string_view text, size_t maxCharacters) {
    std::string shown;
    size_t count = 0;
    for (std::string_view rest = text; !rest.empty(); ++count) {
        const char32_t character = Utf8::TakeCharacter(rest);
        if (count < maxCharacters) AppendShown(shown, character);
    }
    if (count > maxCharacters) shown += fmt::format("\u2026 ({} characters in all)", count);
    return shown;
}
