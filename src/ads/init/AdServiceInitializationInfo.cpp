/*
 * Carries one network's start settings between JSON, a map of text values and a readable dump.
 * FromDict and ToDict walk the same table of flags, so both agree on the key names, while Dump
 * lists the flags by hand. Defaults come from PelmorAdServiceInit, which holds the keys a network
 * requires.
 */
#include "ads/init/AdServiceInitializationInfo.h"

#include "ads/AdJSON.h"
#include "ads/init/PelmorAdServiceInit.h"
#include "foundation/text/CompositeFormat.h"

namespace Pelmor::Ad {
namespace {

using Info = AdServiceInitializationInfo;

constexpr std::string_view ServiceKey = "Service";
constexpr std::string_view InitializationInfoKey = "InitializationInfo";

struct Flag {
    std::string_view Key;
    bool Info::*Field;
};

// A flag added to the struct needs a row here to be read and written, and its own line in Dump.
constexpr Flag Flags[] = {
    {"VideoMediation", &Info::VideoMediationService},
    {"CardMediation", &Info::CardMediationService},
    {"PrefetchVideo", &Info::PrefetchVideo},
    {"PrefetchCard", &Info::PrefetchCard},
};

// Dump masks only these two keys; other values, the app id among them, are printed as they are.
bool IsSecret(std::string_view key) { return key == Info::SDKKeyKey || key == Info::AppSignatureKey; }

}  // namespace

std::optional<Info> AdServiceInitializationInfo::GetDefaultInitializationInfoForService(AdService service) {
    Info info;
    if (!PelmorAdServiceInit::FillInDefaultInitializeInfoForService(service, info)) return std::nullopt;
    return info;
}

// A Service that reads as Unknown ends the parse early but still returns true: the map is then
// empty and the flags keep their earlier values.
bool AdServiceInitializationInfo::FromDict(const JSONObject& dict) {
    InitializationInfo.clear();
    Service = ReadName(dict, ServiceKey, AdService::Unknown);
    if (Service == AdService::Unknown) return true;
    for (const Flag& flag : Flags) this->*flag.Field = DictionaryHelper::ReadBool(dict, flag.Key);
    for (const auto& [key, value] : ReadSection(dict, InitializationInfoKey)) {
        // Values become text here, so a number in the JSON comes back from ToDict as a string.
        InitializationInfo[key] = value.ToString();
    }
    return true;
}

std::optional<JSONObject> AdServiceInitializationInfo::ToDict() const {
    JSONObject values;
    for (const auto& [key, value] : InitializationInfo) values.Add(key, value);

    JSONObject dict;
    dict.Add(ServiceKey, NameOf(Service));
    for (const Flag& flag : Flags) dict.Add(flag.Key, this->*flag.Field);
    dict.Add(InitializationInfoKey, std::move(values));
    return dict;
}

std::string AdServiceInitializationInfo::Dump(std::string_view indent, std::string text) const {
    text += CompositeFormat("{0}{1}\n", indent, Service);
    text += CompositeFormat("{0}\tVideoMediation  = {1}\n", indent, VideoMediationService);
    text += CompositeFormat("{0}\tCardMediation = {1}\n", indent, CardMediationService);
    text += CompositeFormat("{0}\tPrefetchVideo  = {1}\n", indent, PrefetchVideo);
    text += CompositeFormat("{0}\tPrefetchCard = {1}\n", indent, PrefetchCard);
    for (const auto& [key, value] : InitializationInfo) {
        // An empty secret is printed as empty, which shows that its value has not been filled in.
        text += CompositeFormat("{0}\t\t{1}:{2}\n", indent, key, IsSecret(key) && !value.empty() ? "********" : value);
    }
    return text;
}

std::string AdServiceInitializationInfo::ValueOf(std::string_view key) const {
    const std::string* value = InitializationInfo.Find(key);
    return value ? *value : "";
}

}  // namespace Pelmor::Ad
