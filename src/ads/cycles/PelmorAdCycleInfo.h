#pragma once

#include <map>

#include "ads/cycles/AdServiceInfo.h"
#include "foundation/requirements/PelmorLocaleRequirements.h"
#include "foundation/requirements/PelmorSystemRequirements.h"

namespace Pelmor::Ad {

/// One ad cycle of the remote configuration: the networks' weights and limits for one ad type, and the devices that
/// they are meant for.
struct PelmorAdCycleInfo : Utilities::IParsableJSONListElement {
    PelmorAdCycleInfo() = default;
    explicit PelmorAdCycleInfo(std::string_view json);

    /// A mistyped value leaves its field at the default.
    bool FromDict(const JSONObject& dict) override;
    std::optional<JSONObject> ToDict() const override;

    bool IsValid(const Utilities::ApplicationVersionInfo& appVersion, const PelmorLocaleInfo* locale) const;

    AdType Type = AdType::Video;
    int MaxAdsInCycle = DefaultMaxAdsInCycle;
    Utilities::PelmorSystemRequirements SystemRequirements;
    Utilities::PelmorLocaleRequirements LocaleRequirements;
    /// A record describes the network that it names itself, whatever its key.
    std::map<AdService, AdServiceInfo> AdServiceInfoDict;
};

}  // namespace Pelmor::Ad
