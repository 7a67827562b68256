#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Math.h"
#include "foundation/collections/OrderedMap.h"
#include "foundation/text/EnumType.h"

class JSONValue;
class JSONObject;
using JSONList = std::vector<JSONValue>;

/// What reading, converting or adding JSON raises when the data cannot be used.
class JSONError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One value of a JSON document. It remembers its exact kind: a 32-bit integer is not a 64-bit one.
/// A nested list or object cannot be changed once it is stored, so copies of the value share it.
class JSONValue {
public:
    enum class Kind { Null, Boolean, String, Int32, Int64, UInt32, UInt64, Single, Double, Enum, Vector, List, Object };

    JSONValue() = default;
    JSONValue(std::nullptr_t) {}
    JSONValue(bool value) : _Value(value) {}
    JSONValue(char character) : _Value(std::string(1, character)) {}
    JSONValue(const char* text) : _Value(std::string(text)) {}
    JSONValue(std::string_view text) : _Value(std::string(text)) {}
    JSONValue(std::string text) : _Value(std::move(text)) {}
    JSONValue(std::int32_t value) : _Value(value) {}
    JSONValue(std::int64_t value) : _Value(value) {}
    JSONValue(std::uint32_t value) : _Value(value) {}
    JSONValue(std::uint64_t value) : _Value(value) {}
    JSONValue(float value) : _Value(value) {}
    JSONValue(double value) : _Value(value) {}
    explicit JSONValue(Vector3 value) : _Value(value) {}
    JSONValue(EnumValue value) : _Value(value) {}
    template <NamedEnum Enum>
    JSONValue(Enum value) : _Value(EnumValue{&EnumTypeOf<Enum>, static_cast<std::int64_t>(value)}) {}
    JSONValue(JSONList list);
    JSONValue(JSONObject object);
    /// It would pass for a boolean otherwise.
    JSONValue(const void*) = delete;

    Kind GetKind() const { return static_cast<Kind>(_Value.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }

    /// What it holds when it is of exactly that type (bool, std::string, std::int64_t, JSONList, ...), else null.
    template <class Type>
    const Type* As() const {
        if constexpr (std::is_same_v<Type, JSONList> || std::is_same_v<Type, JSONObject>) {
            const auto* shared = std::get_if<std::shared_ptr<const Type>>(&_Value);
            return shared ? shared->get() : nullptr;
        } else {
            return std::get_if<Type>(&_Value);
        }
    }

    /// Converts among booleans, numbers and texts, rounding fractions to the nearest integer (halves to even).
    /// When the value does not convert or does not fit, the first gives none and the second throws JSONError.
    std::optional<JSONValue> TryConvertTo(Kind kind) const;
    JSONValue ConvertedTo(Kind kind) const;

    /// The text form: text as it is, numbers in decimal, "True" or "False", an enumeration value's name, nothing for
    /// null, and compact JSON for a list or an object.
    std::string ToString() const;

    /// The same kind with the same content, all the way down.
    bool operator==(const JSONValue& other) const;

private:
    // In the order of Kind.
    std::variant<std::monostate, bool, std::string, std::int32_t, std::int64_t, std::uint32_t, std::uint64_t, float,
                 double, EnumValue, Vector3, std::shared_ptr<const JSONList>, std::shared_ptr<const JSONObject>>
        _Value;
};
ENUM_NAMES(JSONValue::Kind, Null, Boolean, String, Int32, Int64, UInt32, UInt64, Single, Double, Enum, Vector, List,
           Object)

/// A map from text to JSON value, in the order in which its keys were first added.
class JSONObject : public OrderedMap<std::string, JSONValue> {
public:
    using OrderedMap::OrderedMap;

    /// Throws JSONError when the key is already there.
    void Add(std::string_view key, JSONValue value);
};
