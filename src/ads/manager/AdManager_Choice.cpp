/*
 * Chooses which network serves the next ad of an ad space. Configuration fills one list of weights
 * and limits per network, and each pair of ad type and ad space has a tracking record with the
 * state of every network, the counts of the running cycle and the last choice. A query draws a
 * network by weight, asks it for an ad, and strikes it out and draws again if it has none. Closed
 * ads raise the counts, which move a network to second choice once its limit is reached.
 */
#include <algorithm>

#include "ads/AdJSON.h"
#include "ads/cycles/PelmorAdCycleInfo.h"
#include "ads/manager/AdManager.h"
#include "ads/networks/PelmorAdServiceHandler.h"
#include "engine/math/SharedRandom.h"
#include "foundation/device/PelmorNetworkHelper.h"

namespace Pelmor::Ad {

using enum AdAvailabilityState;

void AdManager::ProcessConfigurationData(const Utilities::ApplicationVersionInfo& appVersion,
                                         const PelmorLocaleInfo* locale, std::string_view json) {
    const std::optional<JSONObject> config = ParseObject(json);
    if (!config) return;
    std::vector<PelmorAdCycleInfo> cycles;
    DictionaryHelper::ReadCustomList(*config, CycleInfosKey, cycles);
    // Cycles are applied in order, so where several are valid for one type, the last sets the
    // maximum number of ads.
    for (const PelmorAdCycleInfo& cycle : cycles) ProcessAdCycle(appVersion, locale, cycle);
}

void AdManager::ProcessAdCycle(const Utilities::ApplicationVersionInfo& appVersion, const PelmorLocaleInfo* locale,
                               const PelmorAdCycleInfo& cycle) {
    if (cycle.IsValid(appVersion, locale)) {
        OfType(cycle.Type, MaxAdsInCycle_Video, MaxAdsInCycle_Card) = cycle.MaxAdsInCycle;
        for (const auto& [service, info] : cycle.AdServiceInfoDict) SetAdServiceInfo(cycle.Type, info);
    }
    // This runs for an invalid cycle too, so that every network has a record afterwards, if only
    // one with default values.
    for (const AdService service : AdNetworks) {
        if (!HasAdServiceInfoForService(service)) AdServiceInfoList.emplace_back().Service = service;
    }
}

void AdManager::SetAdServiceInfo(AdType type, const AdServiceInfo& info) {
    if (AdServiceInfo* listed = GetAdServiceInfoForService(info.Service)) {
        listed->Merge(type, info);
    } else {
        AdServiceInfoList.push_back(info);
    }
}

// The pointer leads into a vector and must not be kept: adding a record can move them all.
AdServiceInfo* AdManager::GetAdServiceInfoForService(AdService service) {
    const int index = FindAdServiceInList(service);
    return index < 0 ? nullptr : &AdServiceInfoList[index];
}

int AdManager::FindAdServiceInList(AdService service) const {
    const auto found = std::ranges::find(AdServiceInfoList, service, &AdServiceInfo::Service);
    return found == AdServiceInfoList.end() ? -1 : static_cast<int>(found - AdServiceInfoList.begin());
}

// A negative result, also given for a missing record, keeps the network out of the draw. Zero does
// not: such a network can still win an even draw.
int AdManager::WeightOf(AdService service, AdType type) const {
    const int index = FindAdServiceInList(service);
    return index < 0 ? -1 : AdServiceInfoList[index].GetServiceWeight(type);
}

bool AdManager::FindServiceWithAd(AdType type, std::string_view adSpace) {
    ResetTrackingInfo(type, adSpace, false);
    return AskRemainingServices(type, adSpace);
}

bool AdManager::AskRemainingServices(AdType type, std::string_view adSpace) {
    AdSpaceTrackingInfo* tracking = GetTrackingInfoForTypeAndSpace(type, adSpace);
    if (!tracking || !PelmorNetworkHelper::CheckNetworkStatus()) return false;
    do {
        const AdService service = DetermineServiceForAdSpace(type, adSpace);
        if (service == AdService::Unknown) return false;
        if (IsAdAvailable_Internal(service, type, adSpace)) return true;
        // Striking the network out is what ends the loop, since the next draw can no longer return
        // it.
        tracking->PossibleServices[service] = NotAvailableOrServiceDisabled;
        ++tracking->CurrentAvailableAttemptCount;
    } while (tracking->HasAnyPotentialServicesAvailable());
    return false;
}

void AdManager::ResetTrackingInfo(AdType type, std::string_view adSpace, bool force) {
    // The index operator creates the record on the first query. GetTrackingInfoForTypeAndSpace
    // only looks records up, so an ad space that was never queried is neither drawn for nor
    // counted.
    AdSpaceTrackingInfo& tracking = GetTrackingInfoForType(type)[std::string(adSpace)];
    if (tracking.HasAnyPotentialServicesAvailable() && !force) return;
    tracking.CurrentAvailableAttemptCount = 0;
    // The cycle's counts are left alone, so a refill does not give a network that reached its
    // limit a fresh start.
    FillPossibleServices(type, tracking);
}

void AdManager::FillPossibleServices(AdType type, AdSpaceTrackingInfo& tracking) {
    for (const AdService service : AdNetworks) {
        tracking.PossibleServices[service] = AvailabilityOf(service, type, tracking.CurrentServiceCount[service]);
    }
}

AdAvailabilityState AdManager::AvailabilityOf(AdService service, AdType type, int timesInCycle) {
    const AdServiceInfo* info = GetAdServiceInfoForService(service);
    const PelmorAdServiceHandler* handler = GetServiceHandler(service);
    if (!info || !handler || !handler->IsEnabled()) return NotAvailableOrServiceDisabled;
    if (!MayServe(service)) return NotPrivacyCompliant;
    if (!info->HasWeight(type)) return NotAvailableOrServiceDisabled;
    const int limit = info->GetMaxTimesInCycle(type);
    // A negative limit means no limit. With a limit of 2, counts of 0 and 1 leave the network
    // enabled, and 2 makes it a second choice, which can still be drawn when the main draw finds
    // nobody.
    return limit >= 0 && timesInCycle >= limit ? EnabledButMaxCountReached : ServiceEnabled;
}

AdService AdManager::DetermineServiceForAdSpace(AdType type, std::string_view adSpace) {
    AdSpaceTrackingInfo* tracking = GetTrackingInfoForTypeAndSpace(type, adSpace);
    if (!tracking) return AdService::Unknown;
    const auto total = [&](AdAvailabilityState state) { return TotalWeight(type, *tracking, state); };

    // A network that consent rules out keeps its share of the draw, and that share goes to nobody.
    const int64_t mainTotal = total(ServiceEnabled) + total(NotPrivacyCompliant);
    // With 30 for enabled networks and 70 for ruled-out ones, tickets 0 to 29 find a winner.
    // Higher ones find none, and the draw falls through to the networks that have reached their
    // limit.
    AdService winner = DetermineWinningService(type, *tracking, mainTotal, ServiceEnabled);
    if (winner == AdService::Unknown) {
        winner = DetermineWinningService(type, *tracking, total(EnabledButMaxCountReached), EnabledButMaxCountReached);
    }
    // Unknown is stored as well, and a display that follows then fails with ServiceNotFound.
    return tracking->CurrentService = winner;
}

int64_t AdManager::TotalWeight(AdType type, const AdSpaceTrackingInfo& tracking, AdAvailabilityState state) const {
    int64_t total = 0;
    for (const AdService service : AdNetworks) {
        // A weight of -1 must not lower the total, hence the floor of zero. The 64-bit sum leaves
        // room for several large weights.
        if (tracking.PossibleServices[service] == state) total += std::max(WeightOf(service, type), 0);
    }
    return total;
}

// Walks the candidates and subtracts each weight from the ticket until it drops below zero. With
// weights 50, 0 and 30 and a ticket of 60, the rest is 10, 10 and then -20, so the third wins; a
// zero weight cannot win here. If the total is zero, each candidate counts as 1 instead: ticket 1
// of three goes to the second.
AdService AdManager::DetermineWinningService(AdType type, const AdSpaceTrackingInfo& tracking, int64_t totalWeight,
                                             AdAvailabilityState state) const {
    const auto isCandidate = [&](AdService service) {
        return tracking.PossibleServices[service] == state && WeightOf(service, type) >= 0;
    };
    const bool isEvenDraw = totalWeight <= 0;
    int64_t ticket = SharedRandom::Range(0, isEvenDraw ? std::ranges::count_if(AdNetworks, isCandidate) : totalWeight);
    for (const AdService service : AdNetworks) {
        if (!isCandidate(service)) continue;
        ticket -= isEvenDraw ? 1 : WeightOf(service, type);
        if (ticket < 0) return service;
    }
    return AdService::Unknown;
}

AdService AdManager::GetServiceForAdSpace(AdType type, std::string_view adSpace) {
    const AdSpaceTrackingInfo* tracking = GetTrackingInfoForTypeAndSpace(type, adSpace);
    // Without a record the answer is AppLovin rather than Unknown, so DisplayAd goes on to check
    // whether that network is enabled.
    return tracking ? tracking->CurrentService : AdService::AppLovin;
}

AdSpaceTrackingInfo* AdManager::GetTrackingInfoForTypeAndSpace(AdType type, std::string_view adSpace) {
    TrackingMap& records = GetTrackingInfoForType(type);
    const auto found = records.find(adSpace);
    return found == records.end() ? nullptr : &found->second;
}

void AdManager::CountAd(AdService service, AdType type, std::string_view adSpace) {
    AdSpaceTrackingInfo* tracking = GetTrackingInfoForTypeAndSpace(type, adSpace);
    if (!tracking || !IsNetwork(service)) return;
    ++tracking->CurrentAdInCycle;
    ++tracking->CurrentServiceCount[service];
}

void AdManager::UpdateAdSpaceTracking(AdType type, std::string_view adSpace) {
    AdSpaceTrackingInfo* tracking = GetTrackingInfoForTypeAndSpace(type, adSpace);
    if (!tracking) return;
    // With a maximum of 3, the third closed ad ends the cycle. The comparison also holds when new
    // configuration lowers the maximum below the current count.
    if (tracking->CurrentAdInCycle >= GetMaxAdsInCycle(type)) {
        tracking->CurrentAdInCycle = 0;
        tracking->CurrentServiceCount = {};
    }
    // The refill reads the counts, so it has to follow their reset. It also brings back networks
    // struck out for having no ad, but leaves the recorded choice as it was.
    FillPossibleServices(type, *tracking);
}

}  // namespace Pelmor::Ad
