#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/cycles/AdServiceInfo.h"
#include "ads/cycles/AdSpaceTrackingInfo.h"
#include "ads/init/AdServiceInitInfo.h"
#include "ads/manager/AdConsent.h"
#include "ads/manager/AdErrors.h"
#include "ads/sdk/AdReplies.h"
#include "engine/core/Signal.h"
#include "foundation/bridge/BridgeManager.h"

class PelmorLocaleInfo;

namespace Pelmor::Utilities {
class ApplicationVersionInfo;
}

namespace Pelmor::Ad {

class PelmorAdServiceHandler;
struct PelmorAdCycleInfo;

/// The text is the game's name of the ad space, never a network's id.
using AdEventDelegate_String = Signal<AdService, AdType, std::string_view>;
using AdEventDelegate_StringString = Signal<AdService, AdType, std::string_view, std::string_view /*error*/>;
using AdEventDelegate_StringBool = Signal<AdService, AdType, std::string_view, bool /*completed*/>;

/// Mediates between the game and the ad networks. It owns a handler for each network, starts them one after another,
/// draws the network that serves the next ad by the configured weights, and turns what they report into events.
class AdManager : public BridgeManager<AdManager> {
public:
    using TrackingMap = std::map<std::string, AdSpaceTrackingInfo, std::less<>>;

    /// The last reply of the Java side.
    struct Reply {
        AdService Service = AdService::Unknown;
        AdType Type = AdType::Card;
        std::string MappedAdSpaceName;
        std::string AdSpaceName;
        bool Completed = false;
        std::string Error;
    };

    /// The keys that a reply must have, beside the network's.
    struct RequiredKeys {
        bool Type = false;
        bool AdSpace = false;
        bool Completed = false;
        bool Error = false;
    };

    static constexpr std::string_view ObjectName = AdReplies::ReceiverName;
    static constexpr std::string_view LogChannel = "Ad";
    static constexpr std::string_view RemoteConfigKey = "AdManager";
    static constexpr std::string_view CycleInfosKey = "cycleInfos";

    AdManager();

    static bool GetVerboseLogging();
    static void SetVerboseLogging(bool verbose);
    void UpdateVerboseLoggingOnAllServices(bool onlyIfEnabled);
    static std::string_view GetAdServiceAnalyticCode(AdService service);

    /// Developer facilities, which this build lacks.
    static bool UseTestAdSpaceNames() { return false; }
    static void SetUseTestAdSpaceNames(bool use);
    static bool UseTestDevicesIfAvailable() { return false; }
    static void SetUseTestDevicesIfAvailable(bool use);
    static void ResetCurrentOrientation() {}
    static void DumpAdServiceInfo() {}
    void OnPause(bool /*paused*/) {}

    /// The handlers.
    static PelmorAdServiceHandler* CreateAdServiceHandler(AdService service);
    static void DestroyAdService(AdService service, std::string_view reason);
    PelmorAdServiceHandler* GetAdServiceHandler(AdService service, bool createIfNotFound);
    PelmorAdServiceHandler* GetServiceHandler(AdService service) const;
    /// Whether the network can serve the type on this device and has a weight for it. It need not have started.
    bool IsAdServiceEnabled(AdType type, AdService service);
    void RemoveAdService(AdService service, bool destroy, std::string_view reason);
    /// True when every running network took the new settings.
    bool ReapplyConsentSettings(const AdConsent& consent);

    /// Starts one network every half second, as long as the device is online.
    void InitializeAdServicesStaggered(AdServicePlatform platform, const AdConsent& consent,
                                       std::vector<std::string> prefetchVideoNames,
                                       std::vector<std::string> prefetchCardNames, std::string_view fileName);
    bool Initialized() const { return _InitializationDelayCompleted; }
    static AdServicePlatform GetCurrentPlatform();
    int GetValidServiceCount(AdType type) const { return OfType(type, ValidServices_Video, ValidServices_Card); }
    void Ad_ServiceInitializeSuccessful(AdService service);
    void Ad_ServiceInitializeFailed(AdService service, std::string_view error);
    void PrefetchVideos(AdService service) { Prefetch(service, AdType::Video); }
    void PrefetchCards(AdService service) { Prefetch(service, AdType::Card); }
    Routine DelayedPrefetch(AdService service);

    /// Fetching and removing go to every network that serves the type.
    void FetchAd(AdType type, std::string_view adSpace);
    void RemoveAd(AdType type, std::string_view adSpace);
    /// Also chooses the network that the next display goes to.
    bool IsAdAvailable(AdType type, std::string_view adSpace);
    /// The outcome comes through the events; a failure may come before this returns.
    void DisplayAd(AdType type, std::string_view adSpace);

    void FetchAd_Video(std::string_view adSpace) { FetchAd(AdType::Video, adSpace); }
    void RemoveAd_Video(std::string_view adSpace) { RemoveAd(AdType::Video, adSpace); }
    bool IsAdAvailable_Video(std::string_view adSpace) { return FindServiceWithAd(AdType::Video, adSpace); }
    void DisplayAd_Video(std::string_view adSpace) { DisplayAd(AdType::Video, adSpace); }
    void FetchAd_Card(std::string_view adSpace) { FetchAd(AdType::Card, adSpace); }
    void RemoveAd_Card(std::string_view adSpace) { RemoveAd(AdType::Card, adSpace); }
    bool IsAdAvailable_Card(std::string_view adSpace) { return FindServiceWithAd(AdType::Card, adSpace); }
    void DisplayAd_Card(std::string_view adSpace) { DisplayAd(AdType::Card, adSpace); }

    /// The same for one network.
    void FetchAd_Internal(AdService service, AdType type, std::string_view adSpace);
    void RemoveAd_Internal(AdService service, AdType type, std::string_view adSpace);
    bool IsAdAvailable_Internal(AdService service, AdType type, std::string_view adSpace);
    void DisplayAd_Internal(AdService service, AdType type, std::string_view adSpace);
    AdService GetForceAdService(AdType type) const { return OfType(type, ForcedAdService_Video, ForcedAdService_Card); }

    /// The ad cycles. Text that is no JSON object changes nothing.
    void ProcessConfigurationData(const Utilities::ApplicationVersionInfo& appVersion, const PelmorLocaleInfo* locale,
                                  std::string_view json);
    void ProcessAdCycle(const Utilities::ApplicationVersionInfo& appVersion, const PelmorLocaleInfo* locale,
                        const PelmorAdCycleInfo& cycle);
    void SetAdServiceInfo(AdType type, const AdServiceInfo& info);
    AdServiceInfo* GetAdServiceInfoForService(AdService service);
    /// -1 when the network has no record.
    int FindAdServiceInList(AdService service) const;
    bool HasAdServiceInfoForService(AdService service) const { return FindAdServiceInList(service) >= 0; }
    int GetMaxAdsInCycle(AdType type) const { return OfType(type, MaxAdsInCycle_Video, MaxAdsInCycle_Card); }

    /// The choice of a network. One that had no ad stays out of the draw until none is left or an ad is closed.
    void ResetTrackingInfo(AdType type, std::string_view adSpace, bool force);
    /// These draw among the networks that are left, and never bring the others back.
    bool IsAdAvailable_Video_Internal(std::string_view adSpace) { return AskRemainingServices(AdType::Video, adSpace); }
    bool IsAdAvailable_Card_Internal(std::string_view adSpace) { return AskRemainingServices(AdType::Card, adSpace); }
    AdService DetermineServiceForAdSpace(AdType type, std::string_view adSpace);
    AdService GetServiceForAdSpace(AdType type, std::string_view adSpace);
    TrackingMap& GetTrackingInfoForType(AdType type) {
        return OfType(type, AdSpaceTracking_Video, AdSpaceTracking_Card);
    }
    AdSpaceTrackingInfo* GetTrackingInfoForTypeAndSpace(AdType type, std::string_view adSpace);

    /// What the handlers report.
    void AdClicked(AdService service, AdType type, std::string_view adSpace) const;
    void AdOpened(AdService service, AdType type, std::string_view adSpace) const;
    void AdFailed(AdService service, AdType type, std::string_view adSpace, std::string_view error) const;
    void AdReceived(AdService service, AdType type, std::string_view adSpace) const;
    void AdFailedToReceive(AdService service, AdType type, std::string_view adSpace) const;
    void AdWillLeaveApplication(AdService service, AdType type, std::string_view adSpace) const;
    void AdDismissed(AdService service, AdType type, std::string_view adSpace, bool completed);

    /// What the Java side reports.
    bool ParseReturnMessage(std::string_view text, RequiredKeys required);
    const Reply& LastReply() const { return _Message; }
    std::string GetUnmappedAdSpaceName(AdService service, AdType type, const std::string& mappedName) const;

    AdEventDelegate_String OnAdClickedEvent;
    AdEventDelegate_String OnAdOpenedEvent;
    AdEventDelegate_StringString OnAdFailedEvent;
    AdEventDelegate_String OnAdReceivedEvent;
    AdEventDelegate_String OnAdFailedToReceiveEvent;
    AdEventDelegate_String OnAdWillLeaveApplicationEvent;
    AdEventDelegate_StringBool OnAdDismissedEvent;

    std::optional<AdServiceInitInfo> ServiceInitInfo;
    /// Unless it is Unknown, the only network that fetches the type.
    AdService ForcedAdService_Video = AdService::Unknown;
    AdService ForcedAdService_Card = AdService::Unknown;

private:
    /// The networks that mediate others are started first.
    enum class InitPass { Mediators, Others };

    static constexpr float StaggeredInitializationTime = 0.5f;
    static constexpr float _InitializationDelay = 1.5f;

    void OnCreate() override;

    template <class Handler>
    PelmorAdServiceHandler* InstanceAdServiceHandler(AdService service);

    void ExposeStartSteps();
    void InitializeAdServiceHandler();
    void StartNextService(const AdPlatformInitializationInfo& platform);
    /// False when the network is passed over.
    bool InitializeAdService(AdService service, const AdPlatformInitializationInfo& platform);
    bool MayServe(AdService service) const;
    bool FitsCurrentPass(AdService service) const;
    bool IsMediating(AdType type, PelmorAdServiceHandler& handler);
    bool CheckDeviceFor(AdType type, PelmorAdServiceHandler& handler, AdServiceInfo& info);
    void AdoptMediator(AdType type, PelmorAdServiceHandler& handler, const AdServiceInfo& info);
    Ref<PelmorAdServiceHandler>& MediationHandler(AdType type);
    void CompleteInitialization();
    const AdPlatformInitializationInfo* FindPlatformInfo();
    void Prefetch(AdService service, AdType type);

    int WeightOf(AdService service, AdType type) const;
    bool FindServiceWithAd(AdType type, std::string_view adSpace);
    bool AskRemainingServices(AdType type, std::string_view adSpace);
    void FillPossibleServices(AdType type, AdSpaceTrackingInfo& tracking);
    AdAvailabilityState AvailabilityOf(AdService service, AdType type, int timesInCycle);
    int64_t TotalWeight(AdType type, const AdSpaceTrackingInfo& tracking, AdAvailabilityState state) const;
    AdService DetermineWinningService(AdType type, const AdSpaceTrackingInfo& tracking, int64_t totalWeight,
                                      AdAvailabilityState state) const;
    void CountAd(AdService service, AdType type, std::string_view adSpace);
    void UpdateAdSpaceTracking(AdType type, std::string_view adSpace);

    void ExposeReplies();
    void ExposeAdReply(const std::string& name, auto hook, auto report, auto... details);
    void Callback_ServiceInitializeCompleted(const std::string& text);
    void WithHandlerHook(const auto& hook, const auto& report);

    std::map<AdService, Ref<PelmorAdServiceHandler>> ServiceHandlers;
    std::map<AdService, bool> ServiceHandlersValidState;  ///< False bars a network from getting a new handler.
    Ref<PelmorAdServiceHandler> MediationServiceHandler_Video;
    Ref<PelmorAdServiceHandler> MediationServiceHandler_Card;
    AdConsent _Consent;

    size_t CurrentAdServiceInitIdx = 0;
    InitPass CurrentAdServiceInitPass = InitPass::Mediators;
    int ValidServices_Video = 0;
    int ValidServices_Card = 0;
    std::vector<std::string> PrefetchVideoNames;
    std::vector<std::string> PrefetchCardNames;
    std::vector<std::string> _PendingCardFetches;
    bool _InitializationDelayCompleted = false;

    std::vector<AdServiceInfo> AdServiceInfoList;
    int MaxAdsInCycle_Video = DefaultMaxAdsInCycle;
    int MaxAdsInCycle_Card = DefaultMaxAdsInCycle;
    TrackingMap AdSpaceTracking_Video;
    TrackingMap AdSpaceTracking_Card;

    Reply _Message;
};

}  // namespace Pelmor::Ad
