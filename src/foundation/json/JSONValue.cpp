/*
 * Implements conversion, text form and equality for JSONValue, and the strict Add of JSONObject.
 * ConvertedTo relies on TryConvertTo, which brings each number to WideNumber first, so one
 * rounding and range check serves all numeric targets. ToString and the JSON writer call each
 * other: lists and objects go to toJson, and the writer comes back only for kinds that are not
 * containers, so the calls end.
 */
#include "foundation/json/JSONValue.h"

#include <cmath>
#include <limits>
#include <optional>

#include <strings.h>

#include "foundation/json/JSONText.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/NumberText.h"

namespace {

using Kind = JSONValue::Kind;

/// Wide enough to hold every 64-bit integer exactly.
using WideNumber = long double;

template <class... Types>
std::optional<WideNumber> Widen(const JSONValue& value) {
    std::optional<WideNumber> number;
    ((value.As<Types>() ? void(number = *value.As<Types>()) : void()), ...);
    return number;
}

std::optional<WideNumber> NumberIn(const JSONValue& value) {
    if (const auto* enumValue = value.As<EnumValue>()) return enumValue->Value;
    // A boolean counts as 0 or 1, so true converts to the number 1.
    return Widen<bool, std::int32_t, std::int64_t, std::uint32_t, std::uint64_t, float, double>(value);
}

template <class Number>
std::optional<JSONValue> ToNumber(const JSONValue& value) {
    // Text is parsed directly as the target type and skips the rounding and range check below.
    if (const auto* text = value.As<std::string>()) return ParseNumber<Number>(*text);
    std::optional<WideNumber> number = NumberIn(value);
    if (!number) return std::nullopt;
    // Rounding comes before the range check, so 2147483647.4 still fits an Int32.
    if (std::is_integral_v<Number>) number = std::nearbyint(*number);
    // A NaN fails both comparisons and an infinity one of them, so neither converts, even from
    // Single to Double.
    const bool fits = *number >= std::numeric_limits<Number>::lowest() && *number <= std::numeric_limits<Number>::max();
    if (!fits) return std::nullopt;
    return static_cast<Number>(*number);
}

std::optional<JSONValue> ToBoolean(const JSONValue& value) {
    if (const auto* text = value.As<std::string>()) {
        if (strcasecmp(text->c_str(), "true") == 0) return true;
        if (strcasecmp(text->c_str(), "false") == 0) return false;
    }
    // Text that is neither word holds no number here, so "1" does not convert although the number
    // 1 does.
    if (const std::optional<WideNumber> number = NumberIn(value)) return *number != 0;
    return std::nullopt;
}

struct TextForm {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(EnumValue value) const { return value.Type->NameOfValue(value.Value); }
    template <class Container>
    std::string operator()(const std::shared_ptr<const Container>& container) const {
        return Pelmor::Utilities::toJson(*container);
    }
    // Overload resolution prefers the three above, which leaves booleans, texts, numbers and
    // vectors to this one.
    std::string operator()(const auto& scalar) const { return CompositeFormat("{0}", scalar); }
};

}  // namespace

JSONValue::JSONValue(JSONList list) : _Value(std::make_shared<const JSONList>(std::move(list))) {}

// The header cannot define this inside the class, where JSONObject is still incomplete.
JSONValue::JSONValue(JSONObject object) : _Value(std::make_shared<const JSONObject>(std::move(object))) {}

std::optional<JSONValue> JSONValue::TryConvertTo(Kind kind) const {
    // Coming first, this lets a list or object convert to its own kind.
    if (GetKind() == kind) return *this;
    // Containers do not convert even to String, although ToString would give their JSON.
    if (As<JSONList>() || As<JSONObject>()) return std::nullopt;
    switch (kind) {
        case Kind::Boolean: return ToBoolean(*this);
        // Null becomes empty text here, while for a boolean or a number it gives none.
        case Kind::String: return ToString();
        case Kind::Int32: return ToNumber<std::int32_t>(*this);
        case Kind::Int64: return ToNumber<std::int64_t>(*this);
        case Kind::UInt32: return ToNumber<std::uint32_t>(*this);
        case Kind::UInt64: return ToNumber<std::uint64_t>(*this);
        case Kind::Single: return ToNumber<float>(*this);
        case Kind::Double: return ToNumber<double>(*this);
        default: return std::nullopt;
    }
}

JSONValue JSONValue::ConvertedTo(Kind kind) const {
    if (std::optional<JSONValue> converted = TryConvertTo(kind)) return std::move(*converted);
    throw JSONError(CompositeFormat("The {0} '{1}' does not convert to {2}", GetKind(), ToString(), kind));
}

std::string JSONValue::ToString() const { return std::visit(TextForm(), _Value); }

bool JSONValue::operator==(const JSONValue& other) const {
    // The variant holds containers by pointer, and comparing those would call two equal lists
    // different unless they shared storage.
    if (As<JSONList>() && other.As<JSONList>()) return *As<JSONList>() == *other.As<JSONList>();
    if (As<JSONObject>() && other.As<JSONObject>()) return *As<JSONObject>() == *other.As<JSONObject>();
    return _Value == other._Value;
}

void JSONObject::Add(std::string_view key, JSONValue value) {
    if (!TryAdd(key, std::move(value))) throw JSONError(CompositeFormat("The key '{0}' is already present", key));
}
