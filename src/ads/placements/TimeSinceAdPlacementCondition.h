/*
 * Declares the time-based conditions as one shared base with two thin kinds. The base owns the
 * time stamp and the check, while each kind owns its configuration and decides what calls
 * Trigger_Internal. The base reaches that configuration through TimeSinceConfig, so one check
 * serves both.
 */
#pragma once

#include "ads/placements/AdPlacementCondition.h"
#include "ads/sdk/AdTypes.h"
#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"

namespace Pelmor::Ad {

class AdPlacementManager;

/// Refuses requests for some seconds after a trigger. Its two kinds differ in what the trigger is.
class TimeSinceAdPlacementCondition : public AdPlacementCondition {
public:
    struct TimeSinceConfigValues : ConfigValues {
        static constexpr std::string_view _SecondsTillReadyConfigKey = "STR";

        bool FromDict(const JSONObject& dict) override;
        std::optional<JSONObject> ToDict() const override;

        int SecondsTillReady = 0;
    };

    struct TimeSinceSaveDataValues : SaveDataValues {
        // The stored name of the time stamp. Data written under another key would not be found, so
        // changing it loses the stamps already saved.
        static constexpr std::string_view _LastTriggerKey = "LT";

        bool FromDict(const JSONObject& dict) override;
        std::optional<JSONObject> ToDict() const override;

        DateTime LastTriggerTime;
    };

    // Each kind returns its own _Config here. Config passes on the same object, so a change made
    // through either is seen by the next check.
    virtual TimeSinceConfigValues& TimeSinceConfig() = 0;
    ConfigValues& Config() override { return TimeSinceConfig(); }
    SaveDataValues& BaseSaveData() override { return _SaveData; }

protected:
    // Restarts the wait. A trigger during a wait replaces the earlier stamp, so with 30 seconds
    // and triggers at 0 and 20, requests are refused until 50.
    void Trigger_Internal();

private:
    bool IsValid_Internal() override;

    TimeSinceSaveDataValues _SaveData;
};

/// Triggered by the game.
class GeneralTimeSinceAdPlacementCondition : public TimeSinceAdPlacementCondition {
public:
    struct GeneralTimeSinceConfigValues : TimeSinceConfigValues {
        AdPlacementConditionType ConditionType() const override { return AdPlacementConditionType::TimeSince; }
    };

    explicit GeneralTimeSinceAdPlacementCondition(std::string name = "", int seconds = 0);

    TimeSinceConfigValues& TimeSinceConfig() override { return _Config; }
    void Trigger() { Trigger_Internal(); }

private:
    GeneralTimeSinceConfigValues _Config;
};

/// Triggered whenever the ad of any placement is closed.
class TimeSinceLastAdAdPlacementCondition : public TimeSinceAdPlacementCondition {
public:
    struct TimeSinceLastAdConfigValues : TimeSinceConfigValues {
        AdPlacementConditionType ConditionType() const override { return AdPlacementConditionType::TimeSinceLastAd; }
    };

    explicit TimeSinceLastAdAdPlacementCondition(std::string name = "", int seconds = 0);
    ~TimeSinceLastAdAdPlacementCondition() override;
    // Copying is ruled out because the listener is bound to one object's address, and a copied
    // object would not have been registered by its constructor.
    TimeSinceLastAdAdPlacementCondition(const TimeSinceLastAdAdPlacementCondition&) = delete;
    TimeSinceLastAdAdPlacementCondition& operator=(const TimeSinceLastAdAdPlacementCondition&) = delete;

    TimeSinceConfigValues& TimeSinceConfig() override { return _Config; }

private:
    void ListenToPlacements(bool listens);
    // The arguments are ignored, so network and ad type make no difference to the wait.
    void OnAdDismissed(std::string_view, AdService, AdType, std::string_view, bool) { Trigger_Internal(); }

    TimeSinceLastAdConfigValues _Config;
    Ref<AdPlacementManager> _Placements;
};

}  // namespace Pelmor::Ad
