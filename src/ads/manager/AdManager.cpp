/*
 * Takes the game's requests for ads and passes them to the network handlers, then turns the
 * handlers' reports into events. Fetching and removing go to every enabled network, but a display
 * goes to the single network recorded for the ad space by an earlier availability query, so
 * IsAdAvailable belongs before DisplayAd. The _Internal methods translate the game's ad space name
 * into the network's own id and pick the native or the ordinary call where a handler offers both.
 * A dismissal also feeds the counts that steer the next choice.
 */
#include "ads/manager/AdManager.h"

#include <algorithm>

#include "ads/networks/PelmorAdServiceHandler.h"
#include "foundation/device/PelmorNetworkHelper.h"
#include "foundation/log/PelmorLog.h"

namespace Pelmor::Ad {
namespace {

// Kept outside the manager, so that the static getter and setter work while no instance exists.
RunLocal<bool> PelmorAd_VerboseLogging;

}  // namespace

AdManager::AdManager() {
    ExposeStartSteps();
    ExposeReplies();
}

void AdManager::OnCreate() {
    PelmorLog::ForceLog(LogChannel, "PelmorAd: Creating instance of AdManager!");
    // Setting the flag to its own value changes nothing in it, but logs the state and passes it on
    // to the handlers of an existing manager.
    SetVerboseLogging(GetVerboseLogging());
}

bool AdManager::GetVerboseLogging() { return *PelmorAd_VerboseLogging; }

void AdManager::SetVerboseLogging(bool verbose) {
    *PelmorAd_VerboseLogging = verbose;
    PelmorLog::ForceLog(LogChannel, "Verbose logging is now {0}", verbose ? "ENABLED" : "DISABLED");
    // The argument means onlyIfEnabled, not the new value. Both values get past the early return
    // there: true because the flag has just been stored as on, false because the check is then
    // skipped. The flag must therefore be stored before this call.
    if (AdManager* manager = ExistingInstance()) manager->UpdateVerboseLoggingOnAllServices(verbose);
}

void AdManager::UpdateVerboseLoggingOnAllServices(bool onlyIfEnabled) {
    const bool verbose = GetVerboseLogging();
    if (onlyIfEnabled && !verbose) return;
    PelmorAdServiceHandler::SetVerboseLogging_Native(verbose);
    for (const auto& [service, handler] : ServiceHandlers) {
        if (handler) handler->SetVerboseLogging(verbose);
    }
}

std::string_view AdManager::GetAdServiceAnalyticCode(AdService service) {
    switch (service) {
        case AdService::Chartboost: return "CB";
        case AdService::KestanAds: return "KA";
        case AdService::AdMob: return "AM";
        case AdService::AppLovin: return "AL";
        case AdService::Facebook: return "FB";
        default: return "??";
    }
}

void AdManager::SetUseTestAdSpaceNames(bool use) {
    if (use) PelmorLog::ForceWarn(LogChannel, "UseTestAdSpaceNames only supported in PELMOR_DEVELOPER_BUILD builds!");
}

void AdManager::SetUseTestDevicesIfAvailable(bool use) {
    if (use) PelmorLog::ForceWarn(LogChannel, "TestDevices only supported in PELMOR_DEVELOPER_BUILD builds!");
}

void AdManager::FetchAd(AdType type, std::string_view adSpace) {
    // An offline fetch is dropped without an event and is not queued for later.
    if (!PelmorNetworkHelper::CheckNetworkStatus()) return;
    // Only cards wait for the start to complete; a video fetch goes on to the enabled networks at
    // once. The search of the list keeps a repeated request for the same ad space from being
    // queued twice.
    if (type == AdType::Card && !Initialized()) {
        if (std::ranges::count(_PendingCardFetches, adSpace) == 0) _PendingCardFetches.emplace_back(adSpace);
        return;
    }
    for (const AdService service : AdNetworks) {
        if (IsAdServiceEnabled(type, service)) FetchAd_Internal(service, type, adSpace);
    }
}

void AdManager::RemoveAd(AdType type, std::string_view adSpace) {
    for (const AdService service : AdNetworks) {
        if (IsAdServiceEnabled(type, service)) RemoveAd_Internal(service, type, adSpace);
    }
}

bool AdManager::IsAdAvailable(AdType type, std::string_view adSpace) {
    // The order matters: FindServiceWithAd draws a network and records it, so nothing is drawn
    // before the start has completed or for another ad type.
    return Initialized() && IsVideoOrCard(type) && FindServiceWithAd(type, adSpace);
}

// Each failed check raises the failed event before this returns. The service in that event is
// Unknown until a network has been looked up.
void AdManager::DisplayAd(AdType type, std::string_view adSpace) {
    const auto fail = [&](AdService service, std::string_view error) { AdFailed(service, type, adSpace, error); };
    if (!PelmorNetworkHelper::CheckNetworkStatus()) return fail(AdService::Unknown, AdError_NoConnection);
    if (!Initialized()) return fail(AdService::Unknown, AdError_NotInitialized);
    // This reads the recorded choice and draws nothing new, so repeated displays without a new
    // query go to the same network.
    const AdService service = GetServiceForAdSpace(type, adSpace);
    if (service == AdService::Unknown) return fail(service, AdError_ServiceNotFound);
    // The network may have been disabled since it was drawn.
    if (!IsAdServiceEnabled(type, service)) return fail(service, AdError_ServiceDisabled);
    DisplayAd_Internal(service, type, adSpace);
}

void AdManager::FetchAd_Internal(AdService service, AdType type, std::string_view adSpace) {
    const AdService forced = GetForceAdService(type);
    PelmorAdServiceHandler* handler = GetServiceHandler(service);
    // With AppLovin forced for videos, FetchAd still calls this for each enabled network, but only
    // AppLovin gets past this line. Removing and displaying do not look at the forced network.
    if (!handler || (forced != AdService::Unknown && forced != service)) return;
    const std::string id = handler->GetMappedAdSpaceName(type, adSpace, true);
    handler->IsNative() ? handler->FetchAd_Native(type, id) : handler->FetchAd(type, id);
}

void AdManager::RemoveAd_Internal(AdService service, AdType type, std::string_view adSpace) {
    PelmorAdServiceHandler* handler = GetServiceHandler(service);
    if (handler) handler->RemoveAd(type, handler->GetMappedAdSpaceName(type, adSpace, false));
}

bool AdManager::IsAdAvailable_Internal(AdService service, AdType type, std::string_view adSpace) {
    PelmorAdServiceHandler* handler = GetServiceHandler(service);
    if (!handler) return false;
    const std::string id = handler->GetMappedAdSpaceName(type, adSpace, false);
    return handler->IsNative() ? handler->IsAdAvailable_Native(type, id) : handler->IsAdAvailable(type, id);
}

void AdManager::DisplayAd_Internal(AdService service, AdType type, std::string_view adSpace) {
    PelmorAdServiceHandler* handler = GetServiceHandler(service);
    if (!handler) return AdFailed(AdService::Unknown, type, adSpace, AdError_ServiceNotFound);
    const std::string id = handler->GetMappedAdSpaceName(type, adSpace, false);
    handler->IsNative() ? handler->DisplayAd_Native(type, id) : handler->DisplayAd(type, id);
}

void AdManager::AdClicked(AdService service, AdType type, std::string_view adSpace) const {
    OnAdClickedEvent(service, type, adSpace);
}

void AdManager::AdOpened(AdService service, AdType type, std::string_view adSpace) const {
    OnAdOpenedEvent(service, type, adSpace);
}

void AdManager::AdFailed(AdService service, AdType type, std::string_view adSpace, std::string_view error) const {
    OnAdFailedEvent(service, type, adSpace, error);
}

void AdManager::AdReceived(AdService service, AdType type, std::string_view adSpace) const {
    OnAdReceivedEvent(service, type, adSpace);
}

void AdManager::AdFailedToReceive(AdService service, AdType type, std::string_view adSpace) const {
    OnAdFailedToReceiveEvent(service, type, adSpace);
}

void AdManager::AdWillLeaveApplication(AdService service, AdType type, std::string_view adSpace) const {
    OnAdWillLeaveApplicationEvent(service, type, adSpace);
}

// The ad is counted first, because the tracking update compares that count with the cycle's limit.
// The event comes last, so a listener that asks for the next ad already sees the new state. An ad
// closed before its end counts as well.
void AdManager::AdDismissed(AdService service, AdType type, std::string_view adSpace, bool completed) {
    CountAd(service, type, adSpace);
    UpdateAdSpaceTracking(type, adSpace);
    OnAdDismissedEvent(service, type, adSpace, completed);
}

}  // namespace Pelmor::Ad
