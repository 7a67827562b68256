#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ads/sdk/AdTypes.h"
#include "engine/scene/Component.h"

namespace Pelmor::RemoteConfig {
class RemoteConfig;
}

/// The game's own ad component. It starts the networks, gives the simulation and the screens one call that shows a
/// placement, keeps the game silent and untouchable while an ad is up, and tells analytics of every ad event.
class TL_AdManager : public Component {
public:
    using FinishedCallback = std::function<void(bool failed, bool completed)>;
    using OpenedCallback = std::function<void()>;

    static constexpr std::string_view FreeVideo_AdSpaceName = "RewardedVideo";

    static constexpr std::string_view VideoAdUnavailable = "Video Unavailable";
    static constexpr std::string_view TryAgainLater = "Try again later!";
    static constexpr std::string_view VideoAdDismissed = "Video Dismissed";

    /// Comes before the start of the networks. A configuration with any cycle gives every network a record, and so all
    /// five are started, though one that it gives no weight never serves; without a cycle none is started.
    void ApplyConfiguration(Pelmor::RemoteConfig::RemoteConfig& config);
    void Initialize();
    void HookEvents() { ListenToPlacements(true); }
    void UnhookEvents() { ListenToPlacements(false); }

    /// `opened` runs when the ad opens, at once when none is shown, and in any case before `finished`, which gets:
    ///   - (true, false) when the ad failed or the device is offline;
    ///   - (false, true) in the next frame when the placement shows nothing;
    ///   - (false, completed) when the ad is closed; a video is completed when it was watched to its end.
    /// A request replaces the callbacks of the one before.
    void ShowAdPlacement(std::string_view placement, FinishedCallback finished = {}, OpenedCallback opened = {});
    static bool IsVideoAdAvailable();
    /// Runs the request's `opened` now, unless it has run.
    void FireAdPlacementOpenedEvent();

    bool VerboseLogging() const;
    void SetVerboseLogging(bool verbose);

private:
    using AdService = Pelmor::Ad::AdService;
    using AdType = Pelmor::Ad::AdType;

    static constexpr std::string_view _Interstitial_AdSpaceName = "Interstitial";
    static constexpr std::string_view _PelmorAdInitDefaultFile = "PelmorAdInit";

    void ListenToPlacements(bool listens);
    void OnAdPlacementOpened(std::string_view placement, AdService service, AdType type, std::string_view adSpace);
    void OnAdPlacementFinished(std::string_view placement, bool failed, bool completed);
    Routine DelayedAdPlacementFinished(std::string placement, bool failed, bool completed);

    FinishedCallback _OnAdPlacementFinishedCallback;
    OpenedCallback _OnAdPlacementOpenedCallback;
    bool _IsRequestShown = false;  ///< The latest request got an ad.
};
