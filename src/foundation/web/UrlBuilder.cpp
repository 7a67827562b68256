/*
 * Appends the stored parameters to the address in the map's order, encoding each name and value
 * separately so that the separators stay literal.
 */
#include "foundation/web/UrlBuilder.h"

#include <fmt/core.h>

namespace {

constexpr char _GETParameterStart = '?';
constexpr char _GETParamterDelimiter = '&';
constexpr char _GETParameterValueAssignment = '=';
constexpr char _ValueDelimiter = ',';

std::string PercentEncoded(std::string_view text) {
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char character : text) {
        if (Unreserved.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            // Where char is signed, a byte above 127 would format as a negative number without the
            // cast; the two UTF-8 bytes of é become %C3%A9.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return encoded;
}

}  // namespace

std::string UrlBuilder::ToString() const {
    std::string url = _Url;
    char beforeName = _GETParameterStart;
    for (const auto& [name, values] : _GETParameters) {
        // The exchange yields the question mark once and ampersands afterwards: a with 1 and 2,
        // then b with 3, gives ?a=1,2&b=3.
        url += std::exchange(beforeName, _GETParamterDelimiter) + PercentEncoded(name);
        char beforeValue = _GETParameterValueAssignment;
        for (const std::string& value : values)
            url += std::exchange(beforeValue, _ValueDelimiter) + PercentEncoded(value);
    }
    return url;
}
