/*
 * Keeps one optional start-up record for each network of a platform and converts them to and from
 * JSON. The platform constructor fills the slots from the networks' defaults. Reading empties them
 * first and fills only those found in the dictionary, so no default shows through for an absent
 * network.
 */
#include "ads/init/AdPlatformInitializationInfo.h"

#include "ads/AdJSON.h"
#include "foundation/text/CompositeFormat.h"

namespace Pelmor::Ad {
namespace {

constexpr std::string_view ServicePlatformKey = "ServicePlatform";

}  // namespace

AdPlatformInitializationInfo::AdPlatformInitializationInfo(AdServicePlatform platform) : ServicePlatform(platform) {
    for (const AdService service : AdNetworks) {
        ServiceInitInfo[service] = AdServiceInitializationInfo::GetDefaultInitializationInfoForService(service);
    }
}

bool AdPlatformInitializationInfo::FromDict(const JSONObject& dict) {
    // A missing or unknown name keeps the platform already set, which is AdServicePlatformCount
    // for a record built straight from a dictionary.
    ServicePlatform = ReadName(dict, ServicePlatformKey, ServicePlatform);
    ServiceInitInfo = {};
    for (const AdService service : AdNetworks) {
        if (const JSONObject* entry = Utilities::JSONTools::ReadDictionary(dict, NameOf(service))) {
            ServiceInitInfo[service].emplace(*entry);
        }
    }
    return true;
}

std::optional<JSONObject> AdPlatformInitializationInfo::ToDict() const {
    JSONObject dict;
    dict.Add(ServicePlatformKey, NameOf(ServicePlatform));
    for (const AdService service : AdNetworks) {
        if (const AdServiceInitializationInfo* entry = EntryOf(service)) {
            // The key is the service that the record names, which may differ from its slot. If
            // slot A is empty and the record in slot B names A, this replaces the null written for
            // A. In the reverse order, TryAdd below leaves the record in place.
            dict[NameOf(entry->Service)] = Utilities::RecordToValue(*entry);
        } else {
            dict.TryAdd(NameOf(service), nullptr);
        }
    }
    return dict;
}

std::string AdPlatformInitializationInfo::Dump(std::string_view indent, std::string text) const {
    text += CompositeFormat("{0}{1}\n", indent, ServicePlatform);
    text += CompositeFormat("{0}\t{1} service init info entries...\n", indent, AdNetworks.size());
    for (const auto& entry : ServiceInitInfo) {
        text += entry ? entry->Dump(std::string(indent) + "\t\t") : CompositeFormat("{0}\t\tNULL\n", indent);
    }
    return text;
}

const AdServiceInitializationInfo* AdPlatformInitializationInfo::EntryOf(AdService service) const {
    // IsNetwork comes first, since only a network has a slot to look into.
    return IsNetwork(service) && ServiceInitInfo[service] ? &*ServiceInitInfo[service] : nullptr;
}

}  // namespace Pelmor::Ad
