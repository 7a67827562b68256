/*
 * Turns JSON text into JSONValue by recursive descent over a view that shrinks from the front as
 * characters are taken. ReadDocument starts at depth 0, and ReadValue picks a string, object, list
 * or bare word, calling itself through the containers. Faults take two routes: a missing value
 * travels up as none and turns the enclosing container into null, while an open container at the
 * end of the text, a cut-off escape or too much nesting throws JSONError and ends the whole read.
 * The public functions differ in how they treat null, the error and a value of the wrong kind.
 */
#include <charconv>
#include <sstream>

#include "engine/core/Utf8.h"
#include "foundation/json/JSONText.h"
#include "foundation/log/PelmorLog.h"
#include "foundation/text/NumberText.h"

namespace Pelmor::Utilities {
namespace {

constexpr std::string_view LogChannel = "PelmorTarvo";
constexpr std::string_view Blanks = " \t\n\r";
constexpr std::string_view BlanksAndCommas = " \t\n\r,";
// A word stops before any of these, so in [true] the bracket is left for the list to close on.
constexpr std::string_view WordBreaks = " \t\n\r{}[],:\"";
constexpr const char* EndOfText = "PeekChar_InvalidStream_-1";
constexpr const char* EndOfTextInEscape = "NextChar_InvalidStream_-1";

/// For a number beyond a double's range a stream gives zero or the largest double, with the number's sign.
double NearestDouble(std::string_view word) {
    std::istringstream stream{std::string(word)};
    stream.imbue(std::locale::classic());
    double value = 0;
    // For 1e999 the stream reports failure but still stores the largest double, so its state is
    // not checked.
    stream >> value;
    return value;
}

JSONValue ParseFloat(std::string_view word) {
    if (const std::optional<double> value = ParseNumber<double>(word)) return *value;
    const char* const end = word.data() + word.size();
    // This second parse only tells a number out of range from a malformed word: 1.2.3 stops at its
    // second point, short of the end, and becomes 0.0 with a log entry.
    double unused = 0;
    const std::from_chars_result result = std::from_chars(word.data(), end, unused);
    if (result.ec == std::errc::result_out_of_range && result.ptr == end) return NearestDouble(word);
    PelmorLog::Error(LogChannel, "Failed to double-type parse number:{0}", word);
    return 0.0;
}

// Gives Int64 whenever the number fits. 9223372036854775808 is one too large and becomes UInt64,
// and so does the zero that stands for an unreadable integer.
JSONValue ParseInteger(std::string_view word) {
    if (const std::optional<std::int64_t> value = ParseNumber<std::int64_t>(word)) return *value;
    PelmorLog::ForceLog(LogChannel, "Attempting to uint64 parse value:{0}", word);
    const std::optional<std::uint64_t> value = ParseNumber<std::uint64_t>(word);
    if (value) {
        PelmorLog::ForceLog(LogChannel, "SUCCESS uint64 parse value:{0}", word);
    } else {
        PelmorLog::Error(LogChannel, "Failed to int64 and uint64-type parse number:{0}", word);
    }
    return value.value_or(0);
}

std::optional<JSONValue> ParseWord(std::string_view word) {
    if (word == "true") return true;
    if (word == "false") return false;
    if (word == "null") return JSONValue();
    // An empty word, as left by a stray bracket or colon, finds nothing here and so counts as no
    // value too.
    if (word.find_first_of("-0123456789") != 0) return std::nullopt;
    return word.find_first_of(".Ee") == std::string_view::npos ? ParseInteger(word) : ParseFloat(word);
}

class Reader {
public:
    explicit Reader(std::string_view text) : _Rest(text) {}

    JSONValue ReadDocument() {
        // Only a text without any characters throws here. One of nothing but blanks leaves an
        // empty word below and reads as null.
        if (_Rest.empty()) throw JSONError(EndOfText);
        Skip(Blanks);
        return ReadValue(0).value_or(JSONValue());
    }

private:
    /// None when no value stands here, which is a fault of the enclosing list or object.
    std::optional<JSONValue> ReadValue(int depth) {
        if (Accept('"')) return ReadString();
        const bool isObject = Accept('{');
        if (!isObject && !Accept('[')) return ParseWord(TakeUntil(WordBreaks));
        // The outermost container arrives with depth 0, so 512 levels are read and the 513th
        // throws. This bounds the recursion.
        if (depth == MaxJSONDepth) throw JSONError(CompositeFormat("JSON is nested deeper than {0} levels", depth));
        return isObject ? ReadObject(depth + 1) : ReadList(depth + 1);
    }

    JSONValue ReadObject(int depth) {
        JSONObject object;
        while (!AcceptToken('}')) {
            if (!Accept('"')) return AbandonContainer();
            const std::string key = ReadString();
            if (!AcceptToken(':')) return AbandonContainer();
            MoveToToken();
            std::optional<JSONValue> value = ReadValue(depth);
            if (!value) return AbandonContainer();
            // Assignment lets the last value of a repeated key win, where Add would throw.
            object[key] = std::move(*value);
        }
        return object;
    }

    JSONValue ReadList(int depth) {
        JSONList list;
        while (!AcceptToken(']')) {
            std::optional<JSONValue> value = ReadValue(depth);
            if (!value) return AbandonContainer();
            list.push_back(std::move(*value));
        }
        return list;
    }

    /// Goes to the end of a faulty list or object, so that the rest of its parent is still read.
    JSONValue AbandonContainer() {
        // The count starts at 1 for the faulty container itself, and both sorts of bracket count
        // alike. Strings are read whole so that a bracket inside one does not count: after the x
        // in [x, {"a": "]"}] the count goes 2, 1, 0.
        for (size_t open = 1; open > 0;) {
            TakeUntil("{}[]\"");
            // The result is null even when the text ends here; an enclosing container then throws
            // when it looks for its next token.
            if (_Rest.empty()) break;
            switch (Take()) {
                case '"': ReadString(); break;
                case '{':
                case '[': ++open; break;
                default: --open;
            }
        }
        return {};
    }

    // Expects the opening quote to be taken already. The end of the text closes a string as well,
    // so an unclosed one is an error only through the container around it.
    std::string ReadString() {
        std::string text;
        while (true) {
            // This must come before the test for a lone backslash, which would take the backslash
            // and leave the u to be dropped as an unknown escape.
            if (_Rest.starts_with("\\u")) {
                text += ReadUnicodeEscapes();
            } else if (Accept('\\')) {
                if (!_Rest.empty()) text += TakeEscape();
            } else if (_Rest.empty() || Accept('"')) {
                return text;
            } else {
                text += TakeUntil("\"\\");
            }
        }
    }

    /// An unknown escape is dropped with the whole character after the backslash, however many bytes it takes.
    std::string_view TakeEscape() {
        constexpr std::string_view Letters = "\"\\/bfnrt";
        // Matches Letters position by position: n is at index 5, and so is the line feed.
        constexpr std::string_view Meanings = "\"\\/\b\f\n\r\t";
        const size_t known = Letters.find(_Rest.front());
        if (known == std::string_view::npos) {
            Utf8::TakeCharacter(_Rest);
            return {};
        }
        _Rest.remove_prefix(1);
        return Meanings.substr(known, 1);
    }

    /// A whole run of them, because one character may take two.
    std::string ReadUnicodeEscapes() {
        constexpr size_t DigitCount = 4;
        std::u16string units;
        while (_Rest.starts_with("\\u")) {
            _Rest.remove_prefix(2);
            // Four characters are read whatever they are, so an escape that the text cuts off is an error.
            if (_Rest.size() < DigitCount) throw JSONError(EndOfTextInEscape);
            const std::string_view digits = _Rest.substr(0, DigitCount);
            std::uint16_t unit = 0;
            const char* const end = digits.data() + digits.size();
            // The prefix is already gone but the four characters stay, so they turn up in the
            // string as ordinary text.
            if (std::from_chars(digits.data(), end, unit, 16).ptr != end) break;
            units.push_back(unit);
            _Rest.remove_prefix(DigitCount);
        }
        return Utf8::FromUtf16(units);
    }

    void MoveToToken() {
        // Treating commas as blanks is what makes missing and spare ones harmless inside
        // containers.
        Skip(BlanksAndCommas);
        if (_Rest.empty()) throw JSONError(EndOfText);
    }

    bool AcceptToken(char token) {
        MoveToToken();
        return Accept(token);
    }

    bool Accept(char character) {
        if (!_Rest.starts_with(character)) return false;
        _Rest.remove_prefix(1);
        return true;
    }

    // Needs at least one character left, which AbandonContainer checks first.
    char Take() { return TakeText(1).front(); }
    void Skip(std::string_view characters) { TakeText(_Rest.find_first_not_of(characters)); }
    std::string_view TakeUntil(std::string_view characters) { return TakeText(_Rest.find_first_of(characters)); }

    // A search that finds nothing passes npos, and substr cuts that down to the whole rest.
    std::string_view TakeText(size_t length) {
        const std::string_view text = _Rest.substr(0, length);
        _Rest.remove_prefix(text.size());
        return text;
    }

    std::string_view _Rest;
};

template <class Container>
std::optional<Container> ReadContainer(std::string_view json, JSONValue::Kind kind) {
    const JSONValue value = ReadJSON(json);
    if (value.IsNull()) return std::nullopt;
    // Copies the outer container, because the value that owns it ends with this function; nested
    // ones stay shared.
    if (const auto* container = value.As<Container>()) return *container;
    throw JSONError(CompositeFormat("Expected a JSON {0} but found: {1}", kind, value.GetKind()));
}

}  // namespace

JSONValue ReadJSON(std::string_view text) { return Reader(text).ReadDocument(); }

JSONValue ReadJSONOrNull(std::string_view text) {
    try {
        return ReadJSON(text);
    } catch (const JSONError&) {
        return {};
    }
}

std::optional<JSONObject> TarvoQNExtensions::dictionaryFromJson(std::string_view json) {
    return ReadContainer<JSONObject>(json, JSONValue::Kind::Object);
}

std::optional<JSONList> TarvoQNExtensions::listFromJson(std::string_view json) {
    return ReadContainer<JSONList>(json, JSONValue::Kind::List);
}

}  // namespace Pelmor::Utilities
