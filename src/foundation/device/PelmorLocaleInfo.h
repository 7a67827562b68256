#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/IParsableJSONListElement.h"

/// A locale: the device's, or one that a targeting rule asks for. Any field may be empty.
class PelmorLocaleInfo : public Pelmor::Utilities::IParsableJSONListElement {
public:
    PelmorLocaleInfo() = default;
    explicit PelmorLocaleInfo(const JSONObject& dict) { PelmorLocaleInfo::FromDict(dict); }
    /// Text that does not parse leaves every field empty.
    explicit PelmorLocaleInfo(std::string_view json);

    bool FromDict(const JSONObject& dict) override;
    std::optional<JSONObject> ToDict() const override;

    /// Equal but for case; so an empty value matches only another.
    static bool StrictCompareValues(std::string_view source, std::string_view check);
    /// Whether this rule fits the device. Unless it is strict, what either side leaves empty fits anything.
    bool IsValidForDevice(const PelmorLocaleInfo* device, bool strict) const;

    std::string Country;
    std::string Country_iso3;
    std::string LanguageCode;
};
