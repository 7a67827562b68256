#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "ads/networks/AdMob_AdInfo.h"
#include "ads/networks/PelmorAdServiceHandler.h"

namespace Pelmor::Ad {

/// The AdMob network. Its SDK reports on a thread of its own, so every report is queued, and the main thread passes one
/// on to the manager in each frame.
class PelmorAdServiceHandler_AdMob : public PelmorAdServiceHandler {
public:
    PelmorAdServiceHandler_AdMob() { _Link->Handler = this; }
    ~PelmorAdServiceHandler_AdMob() override;

    bool IsAvailableOnDevice(AdType, bool) const override { return true; }
    bool InitializeAdServiceHandler(AdManager& manager, const AdConsent& consent,
                                    const AdServiceInitializationInfo& info) override;
    void ShutdownAdServiceHandler(AdManager& manager) override;
    bool ReapplyConsentSettings(bool hasConsent, bool isAgeRestricted) override;

    void FetchAd(AdType type, const std::string& adUnitID) override;
    bool IsAdAvailable(AdType type, const std::string& adUnitID) override;
    void DisplayAd(AdType type, const std::string& adUnitID) override;

    /// All videos share one record, which takes the id of the latest call.
    AdMob_AdInfo* GetAdInfo(AdType type, const std::string& adUnitID, bool createIfNotFound);
    bool HasConsent() const { return _Consent.HasConsent; }
    bool IsAgeRestricted() const { return _Consent.IsAgeRestricted; }

private:
    friend class AdMob_AdInfo;
    friend class AdMob_AdInfo_Card;
    friend class AdMob_AdInfo_Video;

    /// Shared with the SDK's listeners, so that a report which comes too late finds the handler gone.
    struct Link {
        std::recursive_mutex Mutex;
        PelmorAdServiceHandler_AdMob* Handler;
    };

    void OnUpdate() override;

    /// Guards the queue, the map of senders and the records' state. Never held while the manager is called.
    std::unique_lock<std::recursive_mutex> Lock() const { return std::unique_lock(_Link->Mutex); }

    bool Initialize_Internal(const std::string& appId, const AdConsent& consent);
    /// The error that keeps the handler from working; empty when there is none.
    std::string_view ValidateOperation() const;
    AdMob_AdInfo* RecordIfEnabled(AdType type, const std::string& adUnitID);
    AdMobSdk::Request MakeRequest() const;

    void HookRewardVideoEvents();
    void UnhookRewardVideoEvents();
    AdMobSdk::Ad::Listener MakeListener(AdType type) const;
    AdMob_AdInfo* GetCardInfoForSender(const AdMobSdk::Ad& sender) const;

    bool TakeCallback();
    void ReportCallback(const CallbackQueueEntry& entry) const;

    AdMobSdk* const _Sdk = AdMobSdk::Installed->get();
    const std::shared_ptr<Link> _Link = std::make_shared<Link>();
    AdMobCallbackQueue _Callbacks;
    CallbackQueueEntry _TakenCallback;
    AdConsent _Consent;
    std::map<std::string, AdMob_AdInfo_Card> _InterstitialMap;
    std::map<const AdMobSdk::Ad*, AdMob_AdInfo_Card*> _InterstitiaAdToInfolMap;
    AdMob_AdInfo_Video _RewardedVideoInfo{*this};
    bool _RewardVideoEventsHooked = false;
};

}  // namespace Pelmor::Ad
