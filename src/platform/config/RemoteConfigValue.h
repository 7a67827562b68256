#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "foundation/json/IParsableJSONListElement.h"

namespace Pelmor::RemoteConfig {

enum class RemoteConfigValueType { String = 0, Float = 1, Int = 2, Bool = 3 };
ENUM_NAMES(RemoteConfigValueType, String, Float, Int, Bool)

/// One configuration value. Its type is fixed when it is made; later values come as text.
class RemoteConfigValue : public Utilities::IParsableJSONListElement {
public:
    RemoteConfigValue() = default;
    explicit RemoteConfigValue(RemoteConfigValueType type) : _ValueType(type) {}
    explicit RemoteConfigValue(std::string text) : _StringValue(std::move(text)) {}
    explicit RemoteConfigValue(const char* text) : _StringValue(text) {}
    explicit RemoteConfigValue(float value);
    explicit RemoteConfigValue(int value);
    explicit RemoteConfigValue(bool value);

    RemoteConfigValue Clone() const { return *this; }

    RemoteConfigValueType ValueType() const { return _ValueType; }
    bool IsValid() const { return _IsValid; }
    void SetIsValid(bool valid) { _IsValid = valid; }

    /// A value of another type gives an error line and false, 0 or the empty text.
    bool GetBoolValue() const;
    float GetFloatValue() const;
    int GetIntValue() const;
    std::string GetStringValue() const;
    /// The value as text, whatever its type.
    const std::string& GetSourceValue() const { return _StringValue; }

    /// False, with an error line and nothing changed, when the text is no value of the type.
    bool UpdateValue(std::string_view text);

    /// The record form is {"VT": "Int", "V": 3}. Reading answers whether there was a "V".
    bool FromDict(const JSONObject& dict) override { return FromDict(&dict); }
    bool FromDict(const JSONObject* dict);
    std::optional<JSONObject> ToDict() const override;

private:
    static constexpr std::string_view _ValueTypeDictKey = "VT";
    static constexpr std::string_view _ValueDictKey = "V";

    bool CheckType(RemoteConfigValueType expected) const;
    bool Parse(std::string_view text);

    RemoteConfigValueType _ValueType = RemoteConfigValueType::String;
    std::string _StringValue;
    float _FloatValue = 0;
    int _IntValue = 0;
    bool _BoolValue = false;
    bool _IsValid = true;
};

}  // namespace Pelmor::RemoteConfig
