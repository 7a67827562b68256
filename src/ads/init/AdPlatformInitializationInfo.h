#pragma once

#include "ads/init/AdServiceInitializationInfo.h"

namespace Pelmor::Ad {

/// What the networks need in order to start on one platform.
struct AdPlatformInitializationInfo : Utilities::IParsableJSONListElement {
    /// With every network's default record.
    explicit AdPlatformInitializationInfo(AdServicePlatform platform);
    explicit AdPlatformInitializationInfo(const JSONObject& dict) { AdPlatformInitializationInfo::FromDict(dict); }

    bool FromDict(const JSONObject& dict) override;
    std::optional<JSONObject> ToDict() const override;
    std::string Dump(std::string_view indent = "", std::string text = "") const;

    /// None for an empty slot, and for what is no network.
    const AdServiceInitializationInfo* EntryOf(AdService service) const;

    AdServicePlatform ServicePlatform = AdServicePlatform::AdServicePlatformCount;
    PerNetwork<std::optional<AdServiceInitializationInfo>> ServiceInitInfo;
};

}  // namespace Pelmor::Ad
