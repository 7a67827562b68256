#include "foundation/text/PelmorStringHelper.h"

#include <cstdlib>

#include "engine/core/Utf8.h"
#include "foundation/log/PelmorAssert.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/Split.h"

namespace PelmorStringHelper {

Vector3 StringToVector3(std::string_view text) {
    if (const std::vector<std::string_view> pieces = Split(text, ","); pieces.size() == 3) {
        const auto x = ParseNumber<float>(pieces[0]);
        const auto y = ParseNumber<float>(pieces[1]);
        const auto z = ParseNumber<float>(pieces[2]);
        if (x && y && z) return {*x, *y, *z};
    }
    PelmorAssert::Code(CompositeFormat("Invalid Vector3 string: {0}", text));
    return {};
}

int NumberOfCharInString(std::string_view text, char16_t character) {
    int count = 0;
    while (!text.empty()) {
        for (const char16_t unit : Utf8::ToUtf16(Utf8::TakeCharacter(text))) count += unit == character;
    }
    return count;
}

std::string_view GetOrdinalSuffix(int value) {
    const int lastTwoDigits = std::abs(value % 100);
    if (lastTwoDigits / 10 == 1) return "th";
    switch (lastTwoDigits % 10) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

}  // namespace PelmorStringHelper
