/*
 * Reads typed values out of JSON without making callers test kinds. The scalar reads match exact
 * kinds and fall back to a default, and ReadList and ReadMap apply such a read to each element
 * through a function pointer, giving none when there is no list or object. The integer keys and
 * values of dictionaries go through ConvertedTo instead, so bad ones throw JSONError rather than
 * turn into zero. RequireList and RequireObject throw as well, for callers that cannot go on
 * without the container.
 */
#include "foundation/json/JSONTools.h"

#include "foundation/text/CompositeFormat.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/Split.h"

namespace Pelmor::Utilities::JSONTools {
namespace {

/// Zero unless the value is of one of the accepted kinds.
template <class Result, class... Accepted>
Result ReadNumber(const JSONValue& value) {
    // A value has one exact kind, so at most one of the accepted types assigns and their order
    // does not matter. The cast wraps: 4294967297 read as a 32-bit int gives 1.
    Result result{};
    ((value.As<Accepted>() ? void(result = static_cast<Result>(*value.As<Accepted>())) : void()), ...);
    return result;
}

template <class Element>
std::optional<std::vector<Element>> ReadList(const JSONValue& value, Element (*readElement)(const JSONValue&)) {
    const auto* list = value.As<JSONList>();
    if (!list) return std::nullopt;
    std::vector<Element> elements;
    // An element of the wrong kind keeps its place with whatever the element read falls back to:
    // as integers, [1, "x", 3] gives 1, 0, 3.
    for (const JSONValue& element : *list) elements.push_back(readElement(element));
    return elements;
}

template <class Key, class Value>
std::optional<OrderedMap<Key, Value>> ReadMap(const JSONObject* object, Key (*readKey)(const JSONValue&),
                                              Value (*readValue)(const JSONValue&)) {
    if (!object) return std::nullopt;
    OrderedMap<Key, Value> map;
    // The key becomes a text value for readKey. When two keys convert to the same one, the later
    // value replaces the earlier.
    for (const auto& [key, value] : *object) map[readKey(key)] = readValue(value);
    return map;
}

std::string TextForm(const JSONValue& value) { return value.ToString(); }

std::string TextOrEmpty(const JSONValue& value) { return ReadString(value).value_or(""); }

std::string TextFormOfPresent(const JSONValue& value) {
    // Null has an empty text form, so without this it would pass for an empty text.
    if (value.IsNull()) throw JSONError("A list of texts holds null");
    return value.ToString();
}

StringList ConvertToStringList(const JSONValue& value) {
    // Throws for anything but a list, so the optional below is sure to hold one.
    RequireList(value);
    return *ReadStringList(value);
}

int ConvertToInt(const JSONValue& value) {
    // Null does not convert to a number, so it is answered first. Otherwise the conversion yields
    // an Int32, which ReadInt accepts: 2.5 becomes 2.
    return value.IsNull() ? 0 : ReadInt(value.ConvertedTo(JSONValue::Kind::Int32));
}

Vector3 ParseVector3(std::string text) {
    // The text is a copy of its own, so the brackets can be erased. The parts below are views into
    // it, so it must not change after the split.
    std::erase_if(text, [](char character) { return character == '(' || character == ')'; });
    const std::vector<std::string_view> parts = Split(text, ",");
    Vector3 vector;
    // More than three parts give the default vector, while fewer set only the leading components.
    // A part that is no number counts as 0.
    if (parts.size() > 3) return vector;
    for (int i = 0; i < std::ssize(parts); ++i) vector[i] = ParseNumber<float>(parts[i]).value_or(0);
    return vector;
}

[[noreturn]] void ThrowWrongKind(std::string_view expected, const JSONValue& value) {
    throw JSONError(
        CompositeFormat("Expected {0} but found the {1} '{2}'", expected, value.GetKind(), value.ToString()));
}

}  // namespace

bool ReadBool(const JSONValue& value, bool defaultValue) { return value.As<bool>() ? *value.As<bool>() : defaultValue; }

std::optional<std::string> ReadString(const JSONValue& value, std::optional<std::string> defaultValue) {
    if (const auto* text = value.As<std::string>()) return *text;
    return defaultValue;
}

// ReadJSON makes an Int64 of an integer that fits one. Values of the unsigned kinds read as zero
// here.
int ReadInt(const JSONValue& value) { return ReadNumber<int, std::int64_t, std::int32_t>(value); }

std::int64_t ReadInt64(const JSONValue& value) { return ReadNumber<std::int64_t, std::int64_t, std::int32_t>(value); }

// A negative Int64 wraps, so -1 gives 4294967295, but a value of kind Int32 reads as zero.
std::uint32_t ReadUInt(const JSONValue& value) { return ReadNumber<std::uint32_t, std::int64_t, std::uint32_t>(value); }

std::uint64_t ReadUInt64(const JSONValue& value) {
    // Going through 32 unsigned bits keeps the sign from spreading: an Int32 of -1 gives
    // 4294967295, while an Int64 of -1 gives 18446744073709551615.
    if (const auto* narrow = value.As<std::int32_t>()) return static_cast<std::uint32_t>(*narrow);
    return ReadNumber<std::uint64_t, std::uint64_t, std::uint32_t, std::int64_t>(value);
}

// Int64 is accepted because ReadJSON makes one of a number written without a point, such as 3.
// Int32 and the unsigned kinds give zero.
double ReadDouble(const JSONValue& value) { return ReadNumber<double, std::int64_t, double, float>(value); }

float ReadFloat(const JSONValue& value) { return static_cast<float>(ReadDouble(value)); }

Vector3 ReadVector3(const JSONValue& value) {
    if (const auto* vector = value.As<Vector3>()) return *vector;
    if (const auto* text = value.As<std::string>()) return ParseVector3(*text);
    const std::vector<float> numbers = ReadFloatList(value).value_or(std::vector<float>());
    return numbers.size() == 3 ? Vector3(numbers[0], numbers[1], numbers[2]) : Vector3();
}

std::optional<EnumValue> ReadGenericEnum(const EnumType& type, const JSONValue& value) {
    // Types are compared by address. A value of another enumeration is not text either, so it ends
    // in the throw below, as null does.
    if (const auto* stored = value.As<EnumValue>(); stored && stored->Type == &type) return *stored;
    const auto* name = value.As<std::string>();
    if (!name) ThrowWrongKind("the name of an enumeration's value", value);
    const std::optional<std::int64_t> found = type.ValueOfName(*name);
    if (!found) return std::nullopt;
    return EnumValue{&type, *found};
}

std::optional<std::vector<float>> ReadFloatList(const JSONValue& value) { return ReadList(value, ReadFloat); }

std::optional<std::vector<int>> ReadIntList(const JSONValue& value) { return ReadList(value, ReadInt); }

std::optional<StringList> ReadStringList(const JSONValue& value) { return ReadList(value, TextFormOfPresent); }

std::optional<std::vector<StringList>> ReadStringListList(const JSONValue& value) {
    const auto* list = value.As<JSONList>();
    if (!list) return std::nullopt;
    std::vector<StringList> lists;
    for (const JSONValue& element : *list) {
        // Elements that are not lists leave no gap, so positions in the result can differ from
        // those in the source.
        if (std::optional<StringList> texts = ReadList(element, TextOrEmpty)) lists.push_back(std::move(*texts));
    }
    return lists;
}

const JSONList* ReadJSONList(const JSONObject& base, std::string_view key) {
    const JSONValue* value = base.Find(key);
    return value ? value->As<JSONList>() : nullptr;
}

const JSONObject* ReadDictionary(const JSONObject& base, std::string_view key) {
    const JSONValue* value = base.Find(key);
    return value ? value->As<JSONObject>() : nullptr;
}

std::optional<StringMap> ReadDictionaryStringString(const JSONObject& base, std::string_view key) {
    return ReadMap(ReadDictionary(base, key), TextForm, TextForm);
}

std::optional<OrderedMap<std::string, StringList>> ReadDictionaryStringStringList(const JSONObject& base,
                                                                                  std::string_view key) {
    return ReadMap(ReadDictionary(base, key), TextForm, ConvertToStringList);
}

std::optional<OrderedMap<int, int>> ReadDictionaryIntInt(const JSONObject& base, std::string_view key) {
    return ReadMap(ReadDictionary(base, key), ConvertToInt, ConvertToInt);
}

std::optional<OrderedMap<int, std::string>> ReadDictionaryIntString(const JSONObject& base, std::string_view key) {
    return ReadMap(ReadDictionary(base, key), ConvertToInt, TextForm);
}

std::string WriteDictionaryIntInt(const std::optional<OrderedMap<int, int>>& dictionary) {
    if (!dictionary) return "";
    JSONObject object;
    // The keys are distinct integers and so give distinct texts, which means Add finds no
    // duplicate to throw for.
    for (const auto& [key, value] : *dictionary) object.Add(std::to_string(key), value);
    return toJson(object);
}

// The reference points into the list that the value holds, so it must not outlive the value.
const JSONList& RequireList(const JSONValue& value) {
    if (!value.As<JSONList>()) ThrowWrongKind("a list", value);
    return *value.As<JSONList>();
}

const JSONObject& RequireObject(const JSONValue& value) {
    if (!value.As<JSONObject>()) ThrowWrongKind("an object", value);
    return *value.As<JSONObject>();
}

}  // namespace Pelmor::Utilities::JSONTools
