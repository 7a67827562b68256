/*
 * Moves typed values into and out of JSON objects by key. Reading follows three patterns: scalars
 * fall back to a default, lists of strings, maps and pointers replace the caller's variable, and
 * lists of numbers or booleans are appended to it. In all three the flag that is reported tells
 * whether the key is there, not whether its value was of use. Writers of lists and maps mostly
 * leave out empty ones, so a reader must take a missing key for an empty value. JSONTools
 * interprets the single values, and the functions in Detail write the log lines.
 */
#include "foundation/json/DictionaryHelper.h"

#include <algorithm>

#include "foundation/log/LogChannels.h"
#include "foundation/log/PelmorLog.h"

namespace Pelmor::Utilities::DictionaryHelper {
namespace {

// The default stands in for a missing key only. A value that is there goes to `read`, null
// included, and what that returns is the result. `success` may be null.
template <class Value, class Read>
Value ReadScalar(const JSONObject& dict, std::string_view key, Value defaultValue, bool* success, Read read) {
    const JSONValue* value = dict.Find(key);
    if (success) *success = value != nullptr;
    return value ? read(*value) : defaultValue;
}

// A missing key leaves the destination as it was, while a key whose value yields nothing empties
// it. The caller has already done the reading when this is called, so for a missing key `found` is
// thrown away.
template <class Value, class Found>
bool Replace(const JSONObject& dict, std::string_view key, Value& destination, Found found) {
    if (!dict.contains(key)) return false;
    // A pointer is stored as it comes, null included; the other results are optionals, where none
    // becomes an empty container.
    if constexpr (std::is_pointer_v<Value>) {
        destination = found;
    } else {
        destination = std::move(found).value_or(Value());
    }
    return true;
}

// Adds to what the destination holds: {1} and the list [2, 3] give {1, 2, 3}. Should reading an
// element throw, those before it have already been added.
bool AppendElements(const JSONObject& dict, std::string_view key, auto& destination, auto read) {
    const JSONValue* value = dict.Find(key);
    if (!value) return false;
    for (const JSONValue& element : JSONTools::RequireList(*value)) destination.push_back(read(element));
    return true;
}

// For readers that take a value instead of an object and a key. The null is static so that the
// reference outlives the call.
const JSONValue& ValueOrNull(const JSONObject& dict, std::string_view key) {
    static const JSONValue null;
    const JSONValue* value = dict.Find(key);
    return value ? *value : null;
}

bool BoolOrFalse(const JSONValue& value) { return JSONTools::ReadBool(value); }

// JSON keys are text, so each key goes through its JSON form: the int 7 becomes "7".
JSONObject ToObject(const auto& map) {
    JSONObject object;
    for (const auto& [key, value] : map) object.Add(JSONValue(key).ToString(), value);
    return object;
}

// Compares across kinds by conversion. Nulls are settled first, so that none is converted, then a
// list or an object in `a`.
bool AreValuesEqual(const JSONValue& a, const JSONValue& b) {
    if (a.IsNull() || b.IsNull()) return a == b;
    if (a.As<JSONList>()) return a.As<JSONList>() == b.As<JSONList>();
    if (a.As<JSONObject>()) return a.As<JSONObject>() == b.As<JSONObject>();
    // A conversion that succeeds settles the matter, whether or not the values then match. The
    // other direction is tried only when `a` has no form of `b`'s kind.
    if (const std::optional<JSONValue> converted = a.TryConvertTo(b.GetKind())) return *converted == b;
    const std::optional<JSONValue> converted = b.TryConvertTo(a.GetKind());
    return converted && *converted == a;
}

}  // namespace

std::string ReadString(const JSONObject& dict, std::string_view key, std::string_view defaultValue, bool* success) {
    if (success) *success = dict.contains(key);
    // The default is applied inside the call and "" after it, so a key whose value gives no string
    // reads as "" and not as the default.
    return ReadOptionalString(dict, key, std::string(defaultValue)).value_or("");
}

// Unlike the readers that go through Replace, this one writes to `*value` even when the key is
// missing, and then it is the default. The pointer must not be null.
bool ReadString(const JSONObject& dict, std::string_view key, std::string* value, std::string_view defaultValue) {
    *value = ReadString(dict, key, defaultValue);
    return dict.contains(key);
}

// Keeps apart what ReadString merges: a value that gives no string stays none here.
std::optional<std::string> ReadOptionalString(const JSONObject& dict, std::string_view key,
                                              std::optional<std::string> defaultValue) {
    const JSONValue* value = dict.Find(key);
    return value ? JSONTools::ReadString(*value) : std::move(defaultValue);
}

bool ReadBool(const JSONObject& dict, std::string_view key, bool defaultValue, bool* success) {
    return ReadScalar(dict, key, defaultValue, success, BoolOrFalse);
}

int ReadInt(const JSONObject& dict, std::string_view key, int defaultValue, bool* success) {
    return ReadScalar(dict, key, defaultValue, success, JSONTools::ReadInt);
}

std::uint32_t ReadUInt(const JSONObject& dict, std::string_view key, std::uint32_t defaultValue, bool* success) {
    return ReadScalar(dict, key, defaultValue, success, JSONTools::ReadUInt);
}

std::int64_t ReadInt64(const JSONObject& dict, std::string_view key, std::int64_t defaultValue, bool* success) {
    return ReadScalar(dict, key, defaultValue, success, JSONTools::ReadInt64);
}

// Has no success flag, so a caller who must tell a missing key from a stored default has to ask
// the object itself.
std::uint64_t ReadUInt64(const JSONObject& dict, std::string_view key, std::uint64_t defaultValue) {
    return ReadScalar(dict, key, defaultValue, nullptr, JSONTools::ReadUInt64);
}

double ReadDouble(const JSONObject& dict, std::string_view key, double defaultValue, bool* success) {
    return ReadScalar(dict, key, defaultValue, success, JSONTools::ReadDouble);
}

float ReadFloat(const JSONObject& dict, std::string_view key, float defaultValue, bool* success) {
    return ReadScalar(dict, key, defaultValue, success, JSONTools::ReadFloat);
}

// Here the default is none. `success` tells a missing key from a value that was looked at.
std::optional<EnumValue> ReadGenericEnum(const EnumType& type, const JSONObject& dict, std::string_view key,
                                         bool* success) {
    return ReadScalar(dict, key, std::optional<EnumValue>(), success,
                      [&](const JSONValue& value) { return JSONTools::ReadGenericEnum(type, value); });
}

// This and the typed adders below fix the type of both value and default, so an int passed to
// AddInt64 is stored as 64 bits wide. Whether a default is written is decided in AddScalar alone.
void AddString(JSONObject& dict, std::string_view key, std::string_view value, std::string_view defaultValue,
               bool addIfDefault) {
    AddScalar(dict, key, value, defaultValue, addIfDefault);
}

void AddBool(JSONObject& dict, std::string_view key, bool value, bool defaultValue, bool addIfDefault) {
    AddScalar(dict, key, value, defaultValue, addIfDefault);
}

void AddInt(JSONObject& dict, std::string_view key, int value, int defaultValue, bool addIfDefault) {
    AddScalar(dict, key, value, defaultValue, addIfDefault);
}

void AddInt64(JSONObject& dict, std::string_view key, std::int64_t value, std::int64_t defaultValue,
              bool addIfDefault) {
    AddScalar(dict, key, value, defaultValue, addIfDefault);
}

void AddUInt(JSONObject& dict, std::string_view key, std::uint32_t value, std::uint32_t defaultValue,
             bool addIfDefault) {
    AddScalar(dict, key, value, defaultValue, addIfDefault);
}

void AddULong(JSONObject& dict, std::string_view key, std::uint64_t value, std::uint64_t defaultValue,
              bool addIfDefault) {
    AddScalar(dict, key, value, defaultValue, addIfDefault);
}

void AddFloat(JSONObject& dict, std::string_view key, float value, float defaultValue, bool addIfDefault) {
    AddScalar(dict, key, value, defaultValue, addIfDefault);
}

void AddDouble(JSONObject& dict, std::string_view key, double value, double defaultValue, bool addIfDefault) {
    AddScalar(dict, key, value, defaultValue, addIfDefault);
}

// A value that holds no enum is dropped without a log line, and the answer of TryAdd is not passed
// on, so the caller cannot tell whether anything was added.
void AddGenericEnum(JSONObject& dict, std::string_view key, const JSONValue& value) {
    if (value.As<EnumValue>()) dict.TryAdd(key, value);
}

// True says only that the key is there. Check the pointer before using it, here and in
// ReadDictionary.
bool ReadJSONList(const JSONObject& dict, std::string_view key, const JSONList*& value) {
    return Replace(dict, key, value, JSONTools::ReadJSONList(dict, key));
}

bool ReadDictionary(const JSONObject& dict, std::string_view key, const JSONObject*& value) {
    return Replace(dict, key, value, JSONTools::ReadDictionary(dict, key));
}

bool ReadStringList(const JSONObject& dict, std::string_view key, StringList& value) {
    // The argument is evaluated before Replace looks for the key, so the reader needs a value even
    // when there is none.
    return Replace(dict, key, value, JSONTools::ReadStringList(ValueOrNull(dict, key)));
}

bool ReadStringListList(const JSONObject& dict, std::string_view key, std::vector<StringList>& value) {
    return Replace(dict, key, value, JSONTools::ReadStringListList(ValueOrNull(dict, key)));
}

bool ReadDictionaryStringString(const JSONObject& dict, std::string_view key, StringMap& value) {
    return Replace(dict, key, value, JSONTools::ReadDictionaryStringString(dict, key));
}

bool ReadDictionaryIntString(const JSONObject& dict, std::string_view key, OrderedMap<int, std::string>& value) {
    return Replace(dict, key, value, JSONTools::ReadDictionaryIntString(dict, key));
}

bool ReadDictionaryIntInt(const JSONObject& dict, std::string_view key, OrderedMap<int, int>& value) {
    return Replace(dict, key, value, JSONTools::ReadDictionaryIntInt(dict, key));
}

bool ReadDictionaryStringStringList(const JSONObject& dict, std::string_view key,
                                    OrderedMap<std::string, StringList>& value) {
    return Replace(dict, key, value, JSONTools::ReadDictionaryStringStringList(dict, key));
}

// To get the list's numbers alone, pass an empty vector.
bool ReadIntList(const JSONObject& dict, std::string_view key, std::vector<int>& value) {
    return AppendElements(dict, key, value, JSONTools::ReadInt);
}

bool ReadBoolList(const JSONObject& dict, std::string_view key, std::vector<bool>& value) {
    return AppendElements(dict, key, value, BoolOrFalse);
}

// An empty list leaves no key, so ReadIntList later answers false and does not touch its
// destination.
void AddIntList(JSONObject& dict, std::string_view key, const std::vector<int>& list) {
    if (!list.empty()) dict.Add(key, JSONList(list.begin(), list.end()));
}

// With `addIfDefault` an empty list is written too. ReadStringList then finds the key and empties
// its destination, where a missing key would leave the old strings.
void AddStringList(JSONObject& dict, std::string_view key, const StringList& list, bool addIfDefault) {
    if (addIfDefault || !list.empty()) dict.Add(key, JSONList(list.begin(), list.end()));
}

// The string and int map writers below end here, so an empty map leaves no key for them either.
void AddDictionary(JSONObject& dict, std::string_view key, const JSONObject& value) {
    if (!value.empty()) dict.Add(key, value);
}

void AddDictionaryStringString(JSONObject& dict, std::string_view key, const StringMap& map) {
    AddDictionary(dict, key, ToObject(map));
}

void AddDictionaryIntString(JSONObject& dict, std::string_view key, const OrderedMap<int, std::string>& map) {
    AddDictionary(dict, key, ToObject(map));
}

// Writes a list of objects, one for each map. An empty map still takes its place, so positions are
// kept: two maps, the second empty, give two elements. Only a list without maps is left out.
void AddDictionaryStringStringList(JSONObject& dict, std::string_view key, const std::vector<StringMap>& maps) {
    JSONList list;
    for (const StringMap& map : maps) list.push_back(ToObject(map));
    if (!list.empty()) dict.Add(key, std::move(list));
}

// A record that gives no object, or an empty one, changes nothing: whatever lies under the key
// stays, and no error is logged.
void AddObject(std::string_view key, const IParsableJSONListElement& record, JSONObject& dict) {
    std::optional<JSONObject> object = record.ToDict();
    if (!object || object->empty()) return;
    if (dict.contains(key)) Detail::ReportExistingKey(key);
    // Assigned rather than added, so that the new object replaces an old one once that has been
    // reported.
    dict[key] = std::move(*object);
}

// The record is not touched unless the key yields an object. After that the answer is the record's
// own.
bool ReadObject(const JSONObject& dict, std::string_view key, IParsableJSONListElement& record) {
    const JSONObject* object = JSONTools::ReadDictionary(dict, key);
    return object && record.FromDict(*object);
}

// Two nulls are equal, but null and an empty object are not. With sizes equal, finding each member
// of `a` in `b` is enough, and order plays no part: {x: 1, y: 2} equals {y: 2, x: 1}.
bool DictionaryEquals(const JSONObject* a, const JSONObject* b) {
    if (!a || !b) return a == b;
    return a->size() == b->size() && std::all_of(a->begin(), a->end(), [&](const JSONObject::value_type& member) {
               const JSONValue* other = b->Find(member.first);
               return other && AreValuesEqual(member.second, *other);
           });
}

// Only logs. What becomes of the value is the caller's affair: AddObject goes on and overwrites.
void Detail::ReportExistingKey(std::string_view key) {
    PelmorLog::Error(UtilitiesLogChannel, "Key already exists: {0}", key);
}

void Detail::ReportDuplicateKey(std::string_view key) {
    PelmorLog::Error(UtilitiesLogChannel, "Duplicate key entries in given array:: {0}", key);
}

void Detail::ReportUnknownEnumKey(std::string_view key) {
    PelmorLog::Error(UtilitiesLogChannel, "ReadEnumKeyDictionary: Errors parsing keyEnum {0}", key);
}

// Turns a JSONError into none and two log lines, the error's own text and then the key with both
// kinds, so that a caller can skip one bad entry and go on. Other exceptions pass through.
std::optional<JSONValue> Detail::ConvertOrReport(std::string_view key, const JSONValue& value, JSONValue::Kind kind) {
    try {
        return value.ConvertedTo(kind);
    } catch (const JSONError& error) {
        PelmorLog::Error(UtilitiesLogChannel, error.what());
        PelmorLog::Error(UtilitiesLogChannel, "Invalid Cast Exception: key:({0}) for object: {1} + expectedType: {2}",
                         key, value.GetKind(), kind);
        return std::nullopt;
    }
}

}  // namespace Pelmor::Utilities::DictionaryHelper
