/*
 * Turns JSON values into text that the reader takes back. TextOf makes one Writer for each call,
 * and its Write overloads call each other down through lists and objects, appending to _Text,
 * while _Depth tracks the nesting for indentation. A bare list or object goes directly to its own
 * overload without being wrapped in a JSONValue.
 */
#include <cmath>

#include <fmt/core.h>

#include "engine/core/Utf8.h"
#include "foundation/json/JSONText.h"
#include "foundation/text/NumberText.h"

namespace Pelmor::Utilities {
namespace {

class Writer {
public:
    static std::string TextOf(const auto& value, bool isIndented) {
        Writer writer(isIndented);
        writer.Write(value);
        // A member is not moved by a plain return, so without the move the whole text would be
        // copied.
        return std::move(writer._Text);
    }

private:
    explicit Writer(bool isIndented) : _IsIndented(isIndented) {}

    void Write(const JSONValue& value) {
        using enum JSONValue::Kind;
        switch (value.GetKind()) {
            case Null: _Text += "null"; break;
            case Boolean: _Text += *value.As<bool>() ? "true" : "false"; break;
            case Int32:
            case Int64:
            case UInt32:
            case UInt64: _Text += value.ToString(); break;
            case Single: WriteFloat(*value.As<float>()); break;
            case Double: WriteFloat(*value.As<double>()); break;
            case List: Write(*value.As<JSONList>()); break;
            case Object: Write(*value.As<JSONObject>()); break;
            // Covers texts, enumeration values and vectors. The last two become quoted text and
            // read back as strings.
            default: WriteString(value.ToString());
        }
    }

    void Write(const JSONList& list) { WriteContainer('[', list, ']'); }
    void Write(const JSONObject& object) { WriteContainer('{', object, '}'); }

    void Write(const JSONObject::value_type& member) {
        WriteString(member.first);
        _Text += _IsIndented ? ": " : ":";
        Write(member.second);
    }

    void WriteContainer(char opening, const auto& elements, char closing) {
        _Text += opening;
        ++_Depth;
        const char* separator = "";
        for (const auto& element : elements) {
            // The separator is empty for the first element and a comma from the second on.
            _Text += std::exchange(separator, ",");
            BreakLine();
            Write(element);
        }
        --_Depth;
        // The depth is lowered first, so the closing bracket lines up with the line that opened
        // it. An empty container stays together as [] or {}.
        if (!elements.empty()) BreakLine();
        _Text += closing;
    }

    void BreakLine() {
        if (_IsIndented) _Text.append("\n").append(2 * _Depth, ' ');
    }

    template <class Float>
    void WriteFloat(Float value) {
        if (!std::isfinite(value)) return Write(JSONValue());
        std::string text = NumberToText(value);
        // The reader makes a double of it, and for a very few 32-bit floats rounding twice lands on a neighbour.
        if (static_cast<Float>(ParseNumber<double>(text).value_or(0.0)) != value) text = NumberToText(double{value});
        _Text += text;
        // Without a point or exponent, ParseWord in the reader would take 3 for an integer; as 3.0
        // it stays a float.
        if (text.find_first_of(".E") == std::string::npos) _Text += ".0";
    }

    void WriteString(std::string_view text) {
        _Text += '"';
        while (!text.empty()) WriteCharacter(Utf8::TakeCharacter(text));
        _Text += '"';
    }

    void WriteCharacter(char32_t character) {
        constexpr std::u32string_view Escaped = U"\"\\\b\f\n\r\t";
        // Pairs with Escaped by position: the line feed is at index 4, and so is n.
        constexpr std::string_view Letters = "\"\\bfnrt";
        if (const size_t index = Escaped.find(character); index != std::u32string_view::npos) {
            _Text += {'\\', Letters[index]};
        } else if (character >= ' ' && character <= '~') {
            _Text += static_cast<char>(character);
        } else {
            // A character above U+FFFF has two UTF-16 units and gets two escapes: U+1F600 becomes
            // d83d and de00, which the reader joins again because it decodes a run of escapes
            // together.
            for (const unsigned unit : Utf8::ToUtf16(character)) _Text += fmt::format("\\u{:04x}", unit);
        }
    }

    const bool _IsIndented;
    size_t _Depth = 0;
    std::string _Text;
};

}  // namespace

std::string WriteJSON(const JSONValue& value, bool format) { return Writer::TextOf(value, format); }

std::string TarvoQNExtensions::toJson(const JSONObject& object, bool format) { return Writer::TextOf(object, format); }

std::string TarvoQNExtensions::toJson(const JSONList& list, bool format) { return Writer::TextOf(list, format); }

}  // namespace Pelmor::Utilities
