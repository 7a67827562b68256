#include "foundation/text/CompositeFormat.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <fmt/format.h>

#include "foundation/text/NumberText.h"

namespace {

using OptionalText = std::optional<std::string>;

/// Takes what follows the first separator off the text.
std::optional<std::string_view> CutAt(std::string_view& text, char separator) {
    const size_t position = text.find(separator);
    if (position == std::string_view::npos) return std::nullopt;
    const std::string_view tail = text.substr(position + 1);
    text = text.substr(0, position);
    return tail;
}

size_t FirstDigit(const std::string& number) { return number.starts_with('-') ? 1 : 0; }

size_t EndOfWholePart(const std::string& number) { return std::min(number.find('.'), number.size()); }

std::string WithLeadingZeros(std::string number, size_t wholeDigits) {
    const size_t present = EndOfWholePart(number) - FirstDigit(number);
    if (present < wholeDigits) number.insert(FirstDigit(number), wholeDigits - present, '0');
    return number;
}

std::string WithThousandsSeparators(std::string number) {
    for (size_t end = EndOfWholePart(number); end > FirstDigit(number) + 3; end -= 3) number.insert(end - 3, ",");
    return number;
}

std::string WithDecimals(auto number, size_t decimals) {
    return fmt::format("{:.{}f}", static_cast<long double>(number), decimals);
}

/// In a picture, "0" is a digit that is always written and "#" one that is written when it matters.
std::string FormatByPicture(auto number, std::string_view picture) {
    const std::string_view fraction = CutAt(picture, '.').value_or("");
    const auto zeros = [](std::string_view part) {
        return static_cast<size_t>(std::count(part.begin(), part.end(), '0'));
    };
    std::string text = WithDecimals(number, fraction.size());
    for (size_t decimals = fraction.size(); decimals > zeros(fraction) && text.ends_with('0'); --decimals)
        text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return WithLeadingZeros(text, zeros(picture));
}

OptionalText FormatValue(const std::string& text, std::string_view) { return text; }

template <class Number>
OptionalText FormatValue(Number number, std::string_view format) {
    if (format.empty()) {
        if constexpr (std::is_integral_v<Number>) {
            return std::to_string(number);
        } else {
            return NumberToText(number);
        }
    }
    if (format.find_first_not_of("#0.") == std::string_view::npos) return FormatByPicture(number, format);

    const std::optional<std::uint8_t> digits = ParseNumber<std::uint8_t>(format.substr(1));
    if (!digits && format.size() > 1) return std::nullopt;
    const int letter = std::toupper(static_cast<unsigned char>(format[0]));
    if (letter == 'F') return WithDecimals(number, digits.value_or(2));
    if (letter == 'N') return WithThousandsSeparators(WithDecimals(number, digits.value_or(2)));
    if constexpr (std::is_integral_v<Number>) {
        const auto bits = static_cast<std::uint64_t>(number);
        if (letter == 'D') return WithLeadingZeros(std::to_string(number), digits.value_or(0));
        if (format[0] == 'X') return WithLeadingZeros(fmt::format("{:X}", bits), digits.value_or(0));
        if (format[0] == 'x') return WithLeadingZeros(fmt::format("{:x}", bits), digits.value_or(0));
    }
    return std::nullopt;
}

OptionalText FillInPlaceholder(std::string_view placeholder, FormatArguments arguments) {
    const std::string_view format = CutAt(placeholder, ':').value_or("");
    const std::optional<std::int16_t> alignment = ParseNumber<std::int16_t>(CutAt(placeholder, ',').value_or("0"));
    const std::optional<size_t> index = ParseNumber<size_t>(placeholder);
    if (!alignment || !index || *index >= arguments.size()) return std::nullopt;

    OptionalText text = std::visit([&](const auto& value) { return FormatValue(value, format); }, arguments[*index]);
    if (!text || *alignment == 0) return text;
    return *alignment < 0 ? fmt::format("{:<{}}", *text, -*alignment) : fmt::format("{:>{}}", *text, +*alignment);
}

OptionalText TryFillIn(std::string_view format, FormatArguments arguments) {
    std::string text;
    while (!format.empty()) {
        const char character = format.front();
        format.remove_prefix(1);
        if (character != '{' && character != '}') {
            text += character;
        } else if (format.starts_with(character)) {
            text += character;
            format.remove_prefix(1);
        } else {
            std::string_view placeholder = format;
            const std::optional<std::string_view> rest = CutAt(placeholder, '}');
            if (character == '}' || !rest) return std::nullopt;
            const OptionalText value = FillInPlaceholder(placeholder, arguments);
            if (!value) return std::nullopt;
            text += *value;
            format = *rest;
        }
    }
    return text;
}

}  // namespace

std::string FillInFormat(std::string_view format, FormatArguments arguments) {
    OptionalText text = arguments.empty() ? std::nullopt : TryFillIn(format, arguments);
    return text ? std::move(*text) : std::string(format);
}
