/*
 * Treats the four rules as one record, each under its own key. Clearing, reading and writing all
 * go through one visitor, so a key is spelled in a single place. The existence and validity checks
 * name the rules by hand, and a new rule has to be added there as well.
 */
#include "foundation/requirements/PelmorRequirements.h"

#include "foundation/json/DictionaryHelper.h"

namespace Pelmor::Utilities {
namespace {

/// Calls `visit` with each rule and its key.
void ForEachRule(auto& requirements, const auto& visit) {
    visit("SR", requirements.SystemRequirements);
    visit("LR", requirements.LocaleRequirements);
    visit("DR", requirements.DateRequirements);
    visit("ABR", requirements.ABTestingRequirements);
}

}  // namespace

void PelmorRequirements::Clear() {
    ForEachRule(*this, [](std::string_view, IPelmorRequirements& rule) { rule.Clear(); });
}

bool PelmorRequirements::FromDict(const JSONObject& dict) {
    // A virtual call, so a subclass also drops the rules it adds before the common ones are read.
    Clear();
    ForEachRule(*this, [&](std::string_view key, auto& rule) { DictionaryHelper::ReadObject(dict, key, rule); });
    return true;
}

std::optional<JSONObject> PelmorRequirements::ToDict() const {
    JSONObject dict;
    ForEachRule(*this, [&](std::string_view key, const auto& rule) {
        // A default rule is left out of the record, as it would let everyone pass anyway.
        if (!rule.IsDefault()) DictionaryHelper::AddObject(key, rule, dict);
    });
    return dict;
}

bool PelmorRequirements::HasRequirements() const {
    return SystemRequirementsExist() || LocaleRequirementsExist() || DateRequirementsExist() ||
           ABTestingRequirementsExist();
}

bool PelmorRequirements::IsValid(const ApplicationVersionInfo& appVersion, const PelmorLocaleInfo* checkLocale,
                                 DateTime checkTime, const ABTestGroups& userGroups) const {
    // Stops at the first rule that fails.
    return SystemRequirements.IsValid(appVersion) && LocaleRequirements.IsValid(checkLocale) &&
           DateRequirements.IsValid(checkTime) && ABTestingRequirements.IsValid(userGroups);
}

}  // namespace Pelmor::Utilities
