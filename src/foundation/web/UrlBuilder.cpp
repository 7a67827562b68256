#include "foundation/web/UrlBuilder.h"

#include <fmt/core.h>

namespace {

constexpr char GETParameterStart = '?';
constexpr char GETParamterDelimiter = '&';
constexpr char GETParameterValueAssignment = '=';
constexpr char ValueDelimiter = ',';

std::string PercentEncoded(std::string_view text) {
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char character : text) {
        if (Unreserved.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return encoded;
}

}  // namespace

std::string UrlBuilder::ToString() const {
    std::string url = _Url;
    char beforeName = GETParameterStart;
    for (const auto& [name, values] : _GETParameters) {
        url += std::exchange(beforeName, GETParamterDelimiter) + PercentEncoded(name);
        char beforeValue = GETParameterValueAssignment;
        for (const std::string& value : values)
            url += std::exchange(beforeValue, ValueDelimiter) + PercentEncoded(value);
    }
    return url;
}
