#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ads/placements/AdPlacement.h"

namespace Pelmor::Ad {

/// Holds the placements and the global conditions that every interstitial must pass as well, and sees to it that only
/// one placement is shown at a time.
class AdPlacementManager : public AdPlacementEvents, public Tracked {
public:
    using Placements = OrderedMap<std::string, std::unique_ptr<AdPlacement>>;
    using NameCallback = std::function<void(std::string_view name)>;
    using ConditionCallback = std::function<void(std::string_view placement, std::string_view condition)>;

    static constexpr std::string_view LogChannel = "AdPlacement";
    static constexpr std::string_view RemoteConfigKey = "AdPlacements";
    static constexpr std::string_view GlobalConditionsKey = "GC";
    static constexpr std::string_view PlacementsKey = "P";

    static AdPlacementManager& Instance();
    /// Expires first, so that its conditions leave it alone as they are destroyed with it.
    ~AdPlacementManager() { Expire(); }

    /// Replaces the placements and global conditions; text that is no JSON object counts as empty. Always true.
    bool Initialize(std::string_view json);
    void Uninitialize();

    /// False when the placement shows nothing. Otherwise it is active until it reports finished.
    bool ShowPlacement(std::string_view key);
    bool HidePlacement(std::string_view key);
    /// Hides the placement if it is the active one, whatever name its configuration gives it.
    void Deactivate(const AdPlacement& placement);
    bool HasActivePlacement() const { return !_ActivePlacement.empty(); }

    bool IsAdAvailable(AdType type, std::string_view adSpace) const;
    /// Asks the networks for an ad, unless one of them has one.
    void Fetch(AdType type, std::string_view adSpace) const;

    /// A global condition, or one of a placement. None, with an assertion, when it is missing.
    AdPlacementCondition* GetCondition(std::string_view name) const;
    AdPlacementCondition* GetCondition(std::string_view key, std::string_view name) const;

    /// Names everything that can be overridden; the callbacks look for a value, and call one of the three below.
    void ApplyOverrides(const NameCallback& onGlobalCondition, const NameCallback& onPlacement,
                        const ConditionCallback& onPlacementCondition) const;
    void OverrideGlobalCondition(std::string_view name, std::string_view json) const;
    void OverridePlacement(std::string_view key, std::string_view json) const;
    void OverridePlacementCondition(std::string_view key, std::string_view name, std::string_view json) const;

    static std::string GetGlobalConditionRemoteConfigKey(std::string_view name);
    static std::string GetPlacementRemoteConfigKey(std::string_view key);
    static std::string GetPlacementConditionRemoteConfigKey(std::string_view key, std::string_view name);

    static JSONObject SerializeConfig(const AdPlacementConditions& conditions, const Placements& placements);
    static JSONObject SerializeConditions(const AdPlacementConditions& conditions);
    static JSONObject SerializePlacements(const Placements& placements);
    static void DeserializeConfig(const JSONObject& dict, AdPlacementConditions& conditions, Placements& placements);
    static void DeserializeConditions(const JSONObject& dict, AdPlacementConditions& conditions);
    static void DeserializePlacements(const JSONObject& dict, Placements& placements);

    JSONObject SerializeSaveData() const;
    void DeserializeSaveData(const JSONObject& dict) const;

    Signal<AdType, std::string_view, bool /*available*/> OnAdAvailableEvent;
    Signal<AdType, std::string_view> OnFetchEvent;

private:
    static constexpr std::string_view _GlobalConditionRemoteConfigPrefix = "AP_GC_";
    static constexpr std::string_view _PlacementRemoteConfigPrefix = "AP_P_";
    static constexpr std::string_view _PlacementConditionRemoteConfigPrefix = "AP_PC_";

    AdPlacement* FindPlacement(std::string_view key) const;
    /// The same, with an assertion when there is none.
    AdPlacement* GetPlacement(std::string_view key) const;
    void RelayEventsOf(AdPlacement& placement);

    AdPlacementConditions _GlobalConditions;
    Placements _Placements;
    std::string _ActivePlacement;
};

}  // namespace Pelmor::Ad
