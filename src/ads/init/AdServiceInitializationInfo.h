#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ads/sdk/AdTypes.h"
#include "foundation/json/IParsableJSONListElement.h"

namespace Pelmor::Ad {

/// What one network needs in order to start on one platform.
struct AdServiceInitializationInfo : Utilities::IParsableJSONListElement {
    static constexpr std::string_view AppIdKey = "APPId";
    static constexpr std::string_view AppSignatureKey = "APPSignature";
    static constexpr std::string_view SDKKeyKey = "SDKKey";

    AdServiceInitializationInfo() = default;
    explicit AdServiceInitializationInfo(const JSONObject& dict) { AdServiceInitializationInfo::FromDict(dict); }
    /// With empty values under the network's required keys. None for what is no network.
    static std::optional<AdServiceInitializationInfo> GetDefaultInitializationInfoForService(AdService service);

    bool FromDict(const JSONObject& dict) override;
    std::optional<JSONObject> ToDict() const override;
    /// The values of secret keys are masked.
    std::string Dump(std::string_view indent = "", std::string text = "") const;

    /// Empty when the key is missing.
    std::string ValueOf(std::string_view key) const;

    AdService Service = AdService::Unknown;
    bool VideoMediationService = false;
    bool CardMediationService = false;
    bool PrefetchVideo = false;
    bool PrefetchCard = false;
    /// The network's keys, and its own id for each of the application's ad spaces.
    StringMap InitializationInfo;
};

}  // namespace Pelmor::Ad
