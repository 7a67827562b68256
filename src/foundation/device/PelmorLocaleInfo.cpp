/*
 * Carries a locale between JSON and three text fields, and matches one locale against another.
 * FromDict and ToDict share the keys "Cc", "Cc3" and "La", so a key must change in both.
 */
#include "foundation/device/PelmorLocaleInfo.h"

#include "foundation/json/DictionaryHelper.h"
#include "foundation/text/StringExtensionMethods.h"

using namespace Pelmor::Utilities;

PelmorLocaleInfo::PelmorLocaleInfo(std::string_view json) {
    const JSONValue parsed = ReadJSONOrNull(json);
    // The qualified name makes plain that no override in a derived class runs during construction.
    if (const auto* dict = parsed.As<JSONObject>()) PelmorLocaleInfo::FromDict(*dict);
}

bool PelmorLocaleInfo::FromDict(const JSONObject& dict) {
    Country = DictionaryHelper::ReadString(dict, "Cc");
    Country_iso3 = DictionaryHelper::ReadString(dict, "Cc3");
    LanguageCode = DictionaryHelper::ReadString(dict, "La");
    return true;
}

std::optional<JSONObject> PelmorLocaleInfo::ToDict() const {
    JSONObject dict;
    DictionaryHelper::AddString(dict, "Cc", Country);
    DictionaryHelper::AddString(dict, "Cc3", Country_iso3);
    DictionaryHelper::AddString(dict, "La", LanguageCode);
    return dict;
}

bool PelmorLocaleInfo::StrictCompareValues(std::string_view source, std::string_view check) {
    return StringExtensionMethods::EqualsCaseInsensitive(source, check);
}

bool PelmorLocaleInfo::IsValidForDevice(const PelmorLocaleInfo* device, bool strict) const {
    if (!device) return !strict;
    const auto fits = [strict](std::string_view rule, std::string_view actual) {
        // A rule "us" fits a device's "US" either way. A rule "de" fits an empty value only when
        // not strict, and when strict, empty fits just empty.
        return (!strict && (rule.empty() || actual.empty())) || StrictCompareValues(rule, actual);
    };
    return fits(Country, device->Country) && fits(Country_iso3, device->Country_iso3) &&
           fits(LanguageCode, device->LanguageCode);
}
