/*
 * Runs AdMob through its plugin, with one record for each card id and a single one for videos. An
 * SDK event enters through the listener from MakeListener, which finds the record and lets Deliver
 * update it under the lock. What the records queue is taken out by OnUpdate, one entry a frame,
 * and reported to the manager after the lock is released. The lock and the handler pointer live in
 * the shared Link, so listeners can outlast the handler.
 */
#include "ads/networks/PelmorAdServiceHandler_AdMob.h"

#include <utility>

#include "ads/manager/AdManager.h"
#include "foundation/log/PelmorLog.h"

namespace Pelmor::Ad {
namespace {

using Event = AdMobSdk::Event;

void Deliver(AdMob_AdInfo& record, Event event, const std::optional<std::string>& message) {
    switch (event) {
        case Event::Loaded: return record.AdCached();
        case Event::FailedToLoad: return record.AdFailed(message ? *message : AdError_ProviderInternal);
        case Event::Opening: return record.AdOpened();
        // The start of playback changes nothing in the record; Opening has already been passed on.
        case Event::Started: return;
        case Event::Rewarded: return record.AdCompleted();
        case Event::Closed: return record.AdDismissed();
        case Event::LeavingApplication: return record.AdWillLeaveApplication();
    }
}

}  // namespace

PelmorAdServiceHandler_AdMob::~PelmorAdServiceHandler_AdMob() {
    // Waits for a listener that is still at work in this handler. Later ones find the null pointer
    // and return. The lock is released at the end of this body, before the members, and with them
    // this handler's share of the Link, are destroyed.
    const auto lock = Lock();
    _Link->Handler = nullptr;
}

bool PelmorAdServiceHandler_AdMob::InitializeAdServiceHandler(AdManager& manager, const AdConsent& consent,
                                                              const AdServiceInitializationInfo& info) {
    AdoptVerboseLogging();
    if (Initialized()) return true;
    PelmorAdServiceHandler::InitializeAdServiceHandler(manager, consent, info);
    const std::string appId = info.ValueOf("AppID");
    // Without ad spaces or an app id the start is given up before the SDK is touched, and the
    // manager hears of no success.
    if (!HasAdSpaceNames() || appId.empty()) return false;
    if (consent.RequirePrivacyCompliantNetworks && !consent.AllowsPersonalisedAds()) {
        PelmorLog::ForceLog(AdManager::LogChannel, "\tPCR Fail: HC {0}, AR {1}", consent.HasConsent,
                            consent.IsAgeRestricted);
        return false;
    }
    return Initialize_Internal(appId, consent);
}

bool PelmorAdServiceHandler_AdMob::Initialize_Internal(const std::string& appId, const AdConsent& consent) {
    PelmorLog::ForceLog(AdManager::LogChannel, "AdMob (Plugin): Initialize_Internal");
    // Has to precede HookRewardVideoEvents, which uses _Sdk without a test of its own.
    if (!_Sdk) return false;
    _Consent = consent;
    _Sdk->Start(appId);
    // The video listener is in place before the manager hears of the success and can begin to
    // fetch.
    HookRewardVideoEvents();
    AdMngr->Ad_ServiceInitializeSuccessful(AdService::AdMob);
    return true;
}

void PelmorAdServiceHandler_AdMob::ShutdownAdServiceHandler(AdManager&) {
    DisableAdServiceHandler();
    UnhookRewardVideoEvents();
}

bool PelmorAdServiceHandler_AdMob::ReapplyConsentSettings(bool hasConsent, bool isAgeRestricted) {
    PelmorLog::ForceLog(AdManager::LogChannel, "AdMob (Plugin): ReapplyConsentSettings: HC {0}, AR {1}", hasConsent,
                        isAgeRestricted);
    // Nothing is sent to the SDK here. MakeRequest reads these fields, so the change takes effect
    // with the next request.
    _Consent.HasConsent = hasConsent;
    _Consent.IsAgeRestricted = isAgeRestricted;
    return true;
}

void PelmorAdServiceHandler_AdMob::FetchAd(AdType type, const std::string& adUnitID) {
    if (AdMob_AdInfo* record = RecordIfEnabled(type, adUnitID)) record->FetchAd();
}

bool PelmorAdServiceHandler_AdMob::IsAdAvailable(AdType type, const std::string& adUnitID) {
    const AdMob_AdInfo* record = RecordIfEnabled(type, adUnitID);
    return record && record->IsAdAvailable();
}

void PelmorAdServiceHandler_AdMob::DisplayAd(AdType type, const std::string& adUnitID) {
    AdMob_AdInfo* record = RecordIfEnabled(type, adUnitID);
    // Without a record, because the handler is disabled or the type is neither video nor card, the
    // call ends with no report.
    if (record && !record->DisplayAd()) OnAdFailed(type, adUnitID, AdError_AdNotAvailable);
}

AdMob_AdInfo* PelmorAdServiceHandler_AdMob::GetAdInfo(AdType type, const std::string& adUnitID, bool createIfNotFound) {
    if (type == AdType::Video) {
        _RewardedVideoInfo.SetAdUnitID(adUnitID);
        return &_RewardedVideoInfo;
    }
    if (type != AdType::Card || (!createIfNotFound && !_InterstitialMap.contains(adUnitID))) return nullptr;
    // An existing record is returned untouched, since try_emplace builds one only for a new id.
    // Map nodes do not move, so the pointer stays valid while other cards are added.
    return &_InterstitialMap.try_emplace(adUnitID, *this, adUnitID).first->second;
}

std::string_view PelmorAdServiceHandler_AdMob::ValidateOperation() const {
    return IsEnabled() && _Sdk ? "" : AdError_ServiceDisabled;
}

AdMob_AdInfo* PelmorAdServiceHandler_AdMob::RecordIfEnabled(AdType type, const std::string& adUnitID) {
    return ValidateOperation().empty() ? GetAdInfo(type, adUnitID, true) : nullptr;
}

AdMobSdk::Request PelmorAdServiceHandler_AdMob::MakeRequest() const {
    AdMobSdk::Request request;
    // Without leave for personalised ads the request carries npa=1; otherwise the extras stay
    // empty.
    if (!_Consent.AllowsPersonalisedAds()) request.Extras.emplace("npa", "1");
    return request;
}

void PelmorAdServiceHandler_AdMob::HookRewardVideoEvents() {
    // The flag makes a second call harmless, and lets UnhookRewardVideoEvents skip a handler that
    // was never started, where _Sdk may be null.
    if (std::exchange(_RewardVideoEventsHooked, true)) return;
    _Sdk->GetRewardedVideo().SetListener(MakeListener(AdType::Video));
}

void PelmorAdServiceHandler_AdMob::UnhookRewardVideoEvents() {
    if (std::exchange(_RewardVideoEventsHooked, false)) _Sdk->GetRewardedVideo().SetListener({});
}

AdMobSdk::Ad::Listener PelmorAdServiceHandler_AdMob::MakeListener(AdType type) const {
    // The listener holds its own share of the Link, so the mutex exists even after the handler is
    // gone. The mutex is recursive, so code that Deliver calls may lock it again on the same
    // thread.
    return [link = _Link, type](const AdMobSdk::Ad& sender, Event event, const std::optional<std::string>& message) {
        const std::lock_guard lock(link->Mutex);
        PelmorAdServiceHandler_AdMob* handler = link->Handler;
        if (!handler) return;
        AdMob_AdInfo* record =
            type == AdType::Video ? &handler->_RewardedVideoInfo : handler->GetCardInfoForSender(sender);
        if (record) Deliver(*record, event, message);
    };
}

AdMob_AdInfo* PelmorAdServiceHandler_AdMob::GetCardInfoForSender(const AdMobSdk::Ad& sender) const {
    // Reads a map that the lock guards, so the caller must hold it. An event from an unknown
    // sender gives null and is dropped.
    const auto found = _InterstitiaAdToInfolMap.find(&sender);
    return found == _InterstitiaAdToInfolMap.end() ? nullptr : found->second;
}

void PelmorAdServiceHandler_AdMob::OnUpdate() {
    // TakeCallback copies out one entry and frees the lock before the report, so the manager may
    // call back into the handler. Three waiting entries take three frames.
    if (TakeCallback()) ReportCallback(_TakenCallback);
}

bool PelmorAdServiceHandler_AdMob::TakeCallback() {
    const auto lock = Lock();
    return _Callbacks.Take(_TakenCallback);
}

void PelmorAdServiceHandler_AdMob::ReportCallback(const CallbackQueueEntry& entry) const {
    const AdType type = entry.IAdType;
    const std::string& id = entry.AdUnitID;
    switch (entry.CBType) {
        case AdMobCallbackType::AdCacheFailed:
            return AdMngr->AdFailedToReceive(_Service, type, GetUnmappedAdSpaceName(type, id));
        case AdMobCallbackType::AdOpened: return OnAdOpened(type, id);
        case AdMobCallbackType::AdFailed: return OnAdFailed(type, id, entry.Error);
        case AdMobCallbackType::AdDismissed: return OnAdDismissed(type, id, entry.Complete);
        case AdMobCallbackType::AdClicked: return OnAdClicked(type, id);
        case AdMobCallbackType::AdWillLeaveApplication: return OnAdWillLeaveApplication(type, id);
        // Other kinds of entry are used up without a report to the manager.
        default: return;
    }
}

}  // namespace Pelmor::Ad
