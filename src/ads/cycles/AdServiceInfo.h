#pragma once

#include <optional>
#include <string_view>

#include "ads/sdk/AdTypes.h"
#include "foundation/json/IParsableJSONListElement.h"

namespace Pelmor::Ad {

inline constexpr int DefaultMaxAdsInCycle = 10;

/// One network's share of the ads of each type. A negative weight takes it out of the draw, and a negative limit sets
/// none.
struct AdServiceInfo : Utilities::IParsableJSONListElement {
    AdServiceInfo() = default;
    explicit AdServiceInfo(std::string_view json);
    explicit AdServiceInfo(const JSONObject& dict) { AdServiceInfo::FromDict(dict); }

    /// A mistyped flag or number leaves its field as it is.
    bool FromDict(const JSONObject& dict) override;
    std::optional<JSONObject> ToDict() const override;

    /// The weight that counts: -1 unless the network both has one and can serve the type.
    int GetServiceWeight(AdType type) const;
    int GetServiceWeight_Video() const { return GetServiceWeight(AdType::Video); }
    int GetServiceWeight_Card() const { return GetServiceWeight(AdType::Card); }
    bool HasWeight(AdType type) const { return GetServiceWeight(type) >= 0; }
    int GetMaxTimesInCycle(AdType type) const { return OfType(type, MaxTimesInCycle_Video, MaxTimesInCycle_Card); }
    bool AllowMaxCyclesToBeExceeded(AdType type) const {
        return OfType(type, AllowMaxCyclesToBeExceeded_Video, AllowMaxCyclesToBeExceeded_Card);
    }

    void SetCanServe(AdType type, bool canServe);
    /// Takes the other record's limit and weight for that type.
    void Merge(AdType type, const AdServiceInfo& other);

    AdService Service = AdService::AppLovin;
    bool AllowMaxCyclesToBeExceeded_Video = true;
    int MaxTimesInCycle_Video = -1;
    int ServiceWeight_Video = -1;
    int RunTimeScalar_Video = -1;
    bool AllowMaxCyclesToBeExceeded_Card = true;
    int MaxTimesInCycle_Card = -1;
    int ServiceWeight_Card = -1;
    int RunTimeScalar_Card = -1;
};

}  // namespace Pelmor::Ad
