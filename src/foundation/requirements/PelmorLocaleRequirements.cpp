/*
 * Filters devices by a list of locales to accept and a list to leave out. Both lists are read and
 * written as records, and each record decides for itself whether it matches the device.
 */
#include "foundation/requirements/PelmorLocaleRequirements.h"

#include <algorithm>

#include "foundation/json/DictionaryHelper.h"

namespace Pelmor::Utilities {
namespace {

constexpr std::string_view LocalesKey = "L";
constexpr std::string_view OmitLocalesKey = "OL";

}  // namespace

void PelmorLocaleRequirements::Clear() {
    Locales.clear();
    OmitLocales.clear();
}

bool PelmorLocaleRequirements::FromDict(const JSONObject& dict) {
    PelmorLocaleRequirements::Clear();
    DictionaryHelper::ReadCustomList(dict, LocalesKey, Locales);
    DictionaryHelper::ReadCustomList(dict, OmitLocalesKey, OmitLocales);
    return true;
}

std::optional<JSONObject> PelmorLocaleRequirements::ToDict() const {
    JSONObject dict;
    DictionaryHelper::AddCustomList(LocalesKey, Locales, dict);
    DictionaryHelper::AddCustomList(OmitLocalesKey, OmitLocales, dict);
    return dict;
}

bool PelmorLocaleRequirements::IsValid(const PelmorLocaleInfo* checkLocale, bool strict) const {
    if (!checkLocale) return true;
    // One test serves both lists, so `strict` tightens or loosens them together.
    const auto matches = [&](const PelmorLocaleInfo& rule) { return rule.IsValidForDevice(checkLocale, strict); };
    // The empty list needs its own test, since any_of finds nothing in it. A device that matches
    // both lists fails: the omitted ones win.
    return (Locales.empty() || std::any_of(Locales.begin(), Locales.end(), matches)) &&
           std::none_of(OmitLocales.begin(), OmitLocales.end(), matches);
}

}  // namespace Pelmor::Utilities
