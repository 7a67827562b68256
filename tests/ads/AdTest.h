#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ads/manager/AdManager.h"
#include "host/ads/AdStandIns.h"
#include "support/EngineTest.h"

using namespace Pelmor::Ad;
using AdStandIns::Fault;

/// The ad library on the stand-in networks and the shipped ids, without the game.
class AdTest : public EngineTest {
protected:
    using Lines = std::vector<std::string>;

    static constexpr std::string_view VideoSpace = "RewardedVideo";
    static constexpr std::string_view CardSpace = "Interstitial";

    AdTest();

    /// A new run, with the stand-ins installed and nothing configured.
    void Restart(bool adMobHasOwnThread = false);
    static AdManager& Ads() { return AdManager::GetInstance(); }
    static std::string_view SpaceOf(AdType type) { return type == AdType::Video ? VideoSpace : CardSpace; }

    void Configure(std::string_view json);
    /// The networks share both ad types evenly, and the others serve nothing.
    void Serve(const std::vector<AdService>& networks);
    void BeginStart(const AdConsent& consent = {});
    /// Runs until the start is complete, and forgets its events.
    void StartNetworks(const AdConsent& consent = {});

    /// Queries and displays.
    void Display(AdType type);
    void CloseAd();
    /// A message of the Java side, at once.
    void Reply(std::string_view operation, const std::string& json);
    /// The manager's events since the last call, as "dismissed AdMob Video RewardedVideo true".
    Lines TakeEvents();

private:
    void Connect(bool adMobHasOwnThread);

    Lines _Events;
};
