/*
 * Converts one ad cycle between JSON and its record, and tests whether it fits an application
 * version and a locale. Reading starts from a fresh record, so nothing of an earlier read
 * survives, and a faulty part falls back without spoiling the others. The networks sit in one
 * nested object and are looked up there by name.
 */
#include "ads/cycles/PelmorAdCycleInfo.h"

#include "ads/AdJSON.h"

namespace Pelmor::Ad {
namespace {

constexpr std::string_view TypeKey = "AT";
constexpr std::string_view MaxAdsInCycleKey = "MAIC";
constexpr std::string_view SystemRequirementsKey = "SR";
constexpr std::string_view LocaleRequirementsKey = "LR";
constexpr std::string_view AdServiceInfoKey = "ASI";

template <class Requirements>
Requirements ReadRequirements(const JSONObject& dict, std::string_view key) {
    // A JSON error in one block of requirements gives default requirements, and the rest of the
    // cycle is still read.
    try {
        return Utilities::RecordFromDict<Requirements>(ReadSection(dict, key));
    } catch (const JSONError&) {
        return {};
    }
}

}  // namespace

PelmorAdCycleInfo::PelmorAdCycleInfo(std::string_view json) {
    if (const auto dict = ParseObject(json)) PelmorAdCycleInfo::FromDict(*dict);
}

bool PelmorAdCycleInfo::FromDict(const JSONObject& dict) {
    *this = {};
    // Type is its own fallback. The reset above has just made it Video, so an unknown name gives
    // Video.
    Type = ReadName(dict, TypeKey, Type);
    ReadIfPresent(dict, MaxAdsInCycleKey, MaxAdsInCycle);
    SystemRequirements = ReadRequirements<Utilities::PelmorSystemRequirements>(dict, SystemRequirementsKey);
    LocaleRequirements = ReadRequirements<Utilities::PelmorLocaleRequirements>(dict, LocaleRequirementsKey);

    const JSONObject networks = ReadSection(dict, AdServiceInfoKey);
    for (const AdService service : AdNetworks) {
        if (const JSONObject* entry = Utilities::JSONTools::ReadDictionary(networks, NameOf(service))) {
            // The map key comes from the name looked up, the record's Service from the entry's own
            // content. An entry that names no service therefore stays at AppLovin, whichever key
            // it stands under.
            AdServiceInfoDict.try_emplace(service, *entry);
        }
    }
    return true;
}

std::optional<JSONObject> PelmorAdCycleInfo::ToDict() const {
    JSONObject networks;
    for (const auto& [service, info] : AdServiceInfoDict) networks.Add(NameOf(service), Utilities::RecordToValue(info));

    JSONObject dict;
    dict.Add(TypeKey, NameOf(Type));
    dict.Add(MaxAdsInCycleKey, MaxAdsInCycle);
    DictionaryHelper::AddObject(SystemRequirementsKey, SystemRequirements, dict);
    DictionaryHelper::AddObject(LocaleRequirementsKey, LocaleRequirements, dict);
    DictionaryHelper::AddDictionary(dict, AdServiceInfoKey, networks);
    return dict;
}

bool PelmorAdCycleInfo::IsValid(const Utilities::ApplicationVersionInfo& appVersion,
                                const PelmorLocaleInfo* locale) const {
    const bool fitsSystem = SystemRequirements.IsValid(appVersion);
    const bool fitsLocale = LocaleRequirements.IsValid(locale, false);
    return fitsSystem && fitsLocale;
}

}  // namespace Pelmor::Ad
