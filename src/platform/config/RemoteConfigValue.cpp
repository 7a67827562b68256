#include "platform/config/RemoteConfigValue.h"

#include "foundation/json/DictionaryHelper.h"
#include "foundation/log/PelmorLog.h"
#include "foundation/text/Excerpt.h"
#include "foundation/text/NumberText.h"
#include "platform/config/RemoteConfig.h"

using namespace Pelmor::Utilities;

namespace Pelmor::RemoteConfig {
namespace {

using enum RemoteConfigValueType;

/// Always false, for the caller to pass on.
bool Fail(std::string_view format, const auto&... arguments) {
    PelmorLog::Error(RemoteConfig::LogChannel, format, arguments...);
    return false;
}

std::optional<bool> ParseBool(std::string_view text) {
    if (text == "true" || text == "True" || text == "1") return true;
    if (text == "false" || text == "False" || text == "0") return false;
    return std::nullopt;
}

template <class Value>
bool Assign(Value& field, std::optional<Value> parsed) {
    if (parsed) field = *parsed;
    return parsed.has_value();
}

}  // namespace

RemoteConfigValue::RemoteConfigValue(float value)
    : _ValueType(Float), _StringValue(NumberToText(value)), _FloatValue(value) {}

RemoteConfigValue::RemoteConfigValue(int value)
    : _ValueType(Int), _StringValue(std::to_string(value)), _IntValue(value) {}

RemoteConfigValue::RemoteConfigValue(bool value)
    : _ValueType(Bool), _StringValue(value ? "True" : "False"), _BoolValue(value) {}

bool RemoteConfigValue::GetBoolValue() const { return CheckType(Bool) && _BoolValue; }

float RemoteConfigValue::GetFloatValue() const { return CheckType(Float) ? _FloatValue : 0; }

int RemoteConfigValue::GetIntValue() const { return CheckType(Int) ? _IntValue : 0; }

std::string RemoteConfigValue::GetStringValue() const { return CheckType(String) ? _StringValue : ""; }

bool RemoteConfigValue::CheckType(RemoteConfigValueType expected) const {
    return _ValueType == expected ||
           Fail("PelmorFirebaseRemoteConfigValue: Get{1}Value - Value Type mismatch! ValueType: {0}", _ValueType,
                expected);
}

bool RemoteConfigValue::UpdateValue(std::string_view text) {
    if (!Parse(text)) return false;
    _StringValue = text;
    return true;
}

bool RemoteConfigValue::Parse(std::string_view text) {
    switch (_ValueType) {
        case String: return true;
        case Float:
            return Assign(_FloatValue, ParseNumber<float>(text)) ||
                   Fail("UpdateValue - Unable to parse to float! Source Value: {0}", Excerpt(text));
        case Int:
            return Assign(_IntValue, ParseNumber<int>(text)) ||
                   Fail("UpdateValue - Unable to parse to int! Source Value: {0}", Excerpt(text));
        case Bool:
            return Assign(_BoolValue, ParseBool(text)) ||
                   Fail("UpdateValue - Invalid bool value! Source Value: {0}", Excerpt(text));
    }
    return Fail("UpdateValue - Value Type Unknown! ValueType: {0}", _ValueType);
}

bool RemoteConfigValue::FromDict(const JSONObject* dict) {
    using namespace DictionaryHelper;
    if (!dict) return Fail("FromDict - No Dictionary provided!");
    const JSONValue type = dict->contains(_ValueTypeDictKey) ? *dict->Find(_ValueTypeDictKey) : JSONValue("String");
    const std::optional<EnumValue> named = type.As<std::string>() || type.As<EnumValue>()
                                               ? JSONTools::ReadGenericEnum(EnumTypeOf<RemoteConfigValueType>, type)
                                               : std::nullopt;
    if (!named) return Fail("FromDict - Value Type Unknown! ValueType: {0}", Excerpt(type.ToString()));
    switch (static_cast<RemoteConfigValueType>(named->Value)) {
        case String: *this = RemoteConfigValue(ReadString(*dict, _ValueDictKey)); break;
        case Float: *this = RemoteConfigValue(ReadFloat(*dict, _ValueDictKey)); break;
        case Int: *this = RemoteConfigValue(ReadInt(*dict, _ValueDictKey)); break;
        case Bool: *this = RemoteConfigValue(ReadBool(*dict, _ValueDictKey)); break;
    }
    return dict->contains(_ValueDictKey);
}

std::optional<JSONObject> RemoteConfigValue::ToDict() const {
    JSONObject dict;
    dict.Add(_ValueTypeDictKey, NameOrNumberOf(_ValueType));
    switch (_ValueType) {
        case String: dict.Add(_ValueDictKey, _StringValue); break;
        case Float: dict.Add(_ValueDictKey, _FloatValue); break;
        case Int: dict.Add(_ValueDictKey, _IntValue); break;
        case Bool: dict.Add(_ValueDictKey, _BoolValue); break;
        default: Fail("ToDict - Value Type Unknown! ValueType: {0}", _ValueType);
    }
    return dict;
}

}  // namespace Pelmor::RemoteConfig
