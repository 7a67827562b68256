#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ads/placements/AdPlacementConditions.h"
#include "ads/placements/AdPlacementEvents.h"

namespace Pelmor::Ad {

/// A named moment of the game at which an ad may be shown. It stands for one ad type and one ad space, has conditions
/// of its own, and passes on the ad manager's events for as long as its ad is up.
class AdPlacement : public AdPlacementEvents, public Tracked {
public:
    struct ConfigValues : Utilities::IParsableJSONListElement {
        bool FromDict(const JSONObject& dict) override;
        std::optional<JSONObject> ToDict() const override;
        /// An override knows the name and the switch only.
        void FromOverrideDict(const JSONObject& dict);
        JSONObject ToOverrideDict() const;

        std::string Name;
        AdType PlacementAdType = AdType::Card;
        std::string AdSpaceName;
        bool Enabled = true;
    };

    static constexpr std::string_view ConditionsKey = "C";

    AdPlacement() = default;
    explicit AdPlacement(const JSONObject& dict) { DeserializeConfig(dict); }

    /// The player asks for a video, so nothing that keeps ads from coming too often applies to one.
    bool IgnoreGlobalConditions() const { return Config.PlacementAdType == AdType::Video; }
    AdPlacementCondition* GetCondition(std::string_view name) const;

    void PreFetch() const;
    /// True when a display was requested. Its end is never reported before this has returned.
    bool Show();
    bool Hide();
    void Finish(bool failed, bool completed);

    void OverridePlacement(std::string_view json);
    void OverrideCondition(std::string_view name, std::string_view json) const;

    JSONObject SerializeConfig() const;
    void DeserializeConfig(const JSONObject& dict);
    JSONObject SerializeSaveData() const;
    void DeserializeSaveData(const JSONObject& dict) const;

    ConfigValues Config;
    AdPlacementConditions Conditions;

private:
    void HookAdManagerEvents() { ListenToAdManager(true); }
    void UnhookAdManagerEvents() { ListenToAdManager(false); }
    void ListenToAdManager(bool listens);

    void OnAdClicked(AdService service, AdType type, std::string_view adSpace);
    void OnAdOpened(AdService service, AdType type, std::string_view adSpace);
    void OnAdFailed(AdService service, AdType type, std::string_view adSpace, std::string_view error);
    void OnAdReceived(AdService service, AdType type, std::string_view adSpace);
    void OnAdFailedToReceive(AdService service, AdType type, std::string_view adSpace);
    void OnAdWillLeaveApplication(AdService service, AdType type, std::string_view adSpace);
    void OnAdDismissed(AdService service, AdType type, std::string_view adSpace, bool completed);

    bool AssertOwnAdSpace(std::string_view adSpace, std::string_view event) const;
    void ReportEnd(std::function<void()> report);
    std::string DescribeMissingCondition(std::string_view name) const;

    bool _IsInsideDisplayCall = false;
};

}  // namespace Pelmor::Ad
