/*
 * Starts the ad networks one after another in two passes over AdNetworks, with a delayed call
 * between starts. The first pass takes services that mediate and adopts at most one mediator for
 * each ad type; the second takes the others and leaves out ad types that a mediator already
 * covers. InitializeAdServicesStaggered resets the shared index, pass and mediators, and
 * InitializeAdServiceHandler then reschedules itself until both passes are through and
 * CompleteInitialization is due. The delayed calls go by the names that ExposeStartSteps
 * registers. Replies from the networks later enable or disable their handlers and set off
 * prefetching.
 */
#include "ads/manager/AdManager.h"
#include "ads/manager/PelmorAdDebug.h"
#include "ads/networks/PelmorAdServiceHandler.h"
#include "foundation/device/PelmorNetworkHelper.h"
#include "foundation/log/PelmorAssert.h"
#include "foundation/text/CompositeFormat.h"

namespace Pelmor::Ad {
namespace {

constexpr std::string_view TickCall = "InitializeAdServiceHandler";
constexpr std::string_view CompletionCall = "CompleteInitialization";
constexpr int TooLittleMemoryMegabytes = 256;
constexpr float PrefetchDelay = 2.5f;

RunLocal<AdServicePlatform> CurrentPlatform(AdServicePlatform::AdServicePlatformCount);

bool SupportsAds(AdType type, AdService service) {
    return type == AdType::Video ? PelmorAdServiceHandler::SupportsVideoAds(service)
                                 : PelmorAdServiceHandler::SupportsCardAds(service);
}

bool IsMediationService(AdType type, AdService service) {
    return type == AdType::Video ? PelmorAdServiceHandler::IsVideoMediationService(service)
                                 : PelmorAdServiceHandler::IsCardMediationService(service);
}

}  // namespace

AdServicePlatform AdManager::GetCurrentPlatform() { return *CurrentPlatform; }

void AdManager::ExposeStartSteps() {
    Expose(std::string(TickCall), [this] { InitializeAdServiceHandler(); });
    Expose(std::string(CompletionCall), [this] { CompleteInitialization(); });
}

void AdManager::InitializeAdServicesStaggered(AdServicePlatform platform, const AdConsent& consent,
                                              std::vector<std::string> prefetchVideoNames,
                                              std::vector<std::string> prefetchCardNames, std::string_view fileName) {
    AdServiceInitInfo::SetServiceInitInfoName(fileName);
    _Consent = consent;
    ValidServices_Video = ValidServices_Card = 0;
    *CurrentPlatform = platform;
    CurrentAdServiceInitIdx = 0;
    CurrentAdServiceInitPass = InitPass::Mediators;
    MediationServiceHandler_Video = MediationServiceHandler_Card = nullptr;
    PrefetchVideoNames = std::move(prefetchVideoNames);
    PrefetchCardNames = std::move(prefetchCardNames);
    // An existing ServiceInitInfo is kept, so a repeated start doesn't build it again.
    if (!ServiceInitInfo) ServiceInitInfo.emplace();
    PelmorAdDebug::OverrideAdSettings();
    // A tick still pending from an earlier start will pick up the reset index and pass. A second
    // one would make two chains work through the same list.
    if (!IsCallPending(TickCall)) CallAfter(TickCall, StaggeredInitializationTime);
}

void AdManager::InitializeAdServiceHandler() {
    if (IsCallPending(TickCall)) return;
    const AdPlatformInitializationInfo* platform = FindPlatformInfo();
    // Without platform information or a network connection the index stays where it is, so the
    // ticks go on and try the same service again later.
    if (platform && PelmorNetworkHelper::CheckNetworkStatus()) StartNextService(*platform);

    // The end of the first pass rewinds the index and schedules another tick; the end of the
    // second schedules the completion instead, and the ticks stop.
    if (CurrentAdServiceInitIdx >= AdNetworks.size()) {
        if (CurrentAdServiceInitPass == InitPass::Others) return CallAfter(CompletionCall, _InitializationDelay);
        CurrentAdServiceInitIdx = 0;
        CurrentAdServiceInitPass = InitPass::Others;
    }
    CallAfter(TickCall, StaggeredInitializationTime);
}

void AdManager::StartNextService(const AdPlatformInitializationInfo& platform) {
    while (CurrentAdServiceInitIdx < AdNetworks.size()) {
        // The index moves on before the result is known, so a refused service isn't retried within
        // the pass. If the first two entries are refused and the third starts, this tick ends with
        // the index at 3, and the next begins with the fourth entry.
        if (InitializeAdService(AdNetworks[CurrentAdServiceInitIdx++], platform)) return;
    }
}

// True means that this tick is used up, false that the caller may go straight on to the next
// service.
bool AdManager::InitializeAdService(AdService service, const AdPlatformInitializationInfo& platform) {
    // The limit is inclusive: a device with 256 MB starts no service, one with 257 MB may.
    if (Device::Current().Facts.MemoryMegabytes <= TooLittleMemoryMegabytes) return false;
    const AdServiceInitializationInfo* entry = platform.EntryOf(service);
    PelmorAdServiceHandler* handler = entry ? GetAdServiceHandler(entry->Service, true) : nullptr;
    if (!handler || !MayServe(service) || !FitsCurrentPass(service)) return false;
    // An adopted mediator was already started in the first pass and must not be initialized twice.
    if (IsMediating(AdType::Video, *handler) || IsMediating(AdType::Card, *handler)) return true;
    AdServiceInfo* info = GetAdServiceInfoForService(service);
    if (!info) return false;

    // Both checks run before either result is used, because each also records in info whether its
    // ad type can be served. Joined in one || expression, the second could be skipped.
    const bool servesVideos = CheckDeviceFor(AdType::Video, *handler, *info);
    const bool servesCards = CheckDeviceFor(AdType::Card, *handler, *info);
    if (!servesVideos && !servesCards) {
        // The mark blocks only a new creation; the handler that exists now is still found by
        // lookups.
        if (ServiceHandlers.contains(service)) ServiceHandlersValidState[service] = false;
        return false;
    }
    if (!handler->InitializeAdServiceHandler(*this, _Consent, *entry)) return false;

    // Adoption waits until the handler has accepted initialization, so a mediator that refuses
    // doesn't shut the other services out of its ad type.
    if (CurrentAdServiceInitPass == InitPass::Mediators) {
        AdoptMediator(AdType::Card, *handler, *info);
        AdoptMediator(AdType::Video, *handler, *info);
    }
    return true;
}

// A service that mediates only videos fits both passes, so if it wasn't adopted in the first it
// gets another chance in the second. One that mediates both types fits the first pass only.
bool AdManager::FitsCurrentPass(AdService service) const {
    const bool mediatesVideos = IsMediationService(AdType::Video, service);
    const bool mediatesCards = IsMediationService(AdType::Card, service);
    if (CurrentAdServiceInitPass == InitPass::Mediators) return mediatesVideos || mediatesCards;
    return !(mediatesVideos && mediatesCards);
}

bool AdManager::IsMediating(AdType type, PelmorAdServiceHandler& handler) {
    return CurrentAdServiceInitPass == InitPass::Others && MediationHandler(type) == &handler;
}

bool AdManager::CheckDeviceFor(AdType type, PelmorAdServiceHandler& handler, AdServiceInfo& info) {
    // Mediation counts in the second pass only. Once a video mediator is adopted, for example, the
    // services that follow can still qualify for cards but not for videos.
    const bool isMediated = CurrentAdServiceInitPass == InitPass::Others && MediationHandler(type);
    const bool canServe = SupportsAds(type, info.Service) && handler.IsAvailableOnDevice(type, false) && !isMediated;
    info.SetCanServe(type, canServe);
    if (canServe) ++OfType(type, ValidServices_Video, ValidServices_Card);
    return canServe;
}

void AdManager::AdoptMediator(AdType type, PelmorAdServiceHandler& handler, const AdServiceInfo& info) {
    if (!info.HasWeight(type) || !IsMediationService(type, info.Service)) return;
    Ref<PelmorAdServiceHandler>& mediator = MediationHandler(type);
    // The first mediator adopted for an ad type keeps the place; a later one is reported and
    // changes nothing.
    if (mediator) {
        PelmorAssert::Code(CompositeFormat("Mediation ad service {0} for {2} found... one already enabled {1}",
                                           handler.Object().Name(), mediator->Object().Name(),
                                           type == AdType::Video ? "video" : "card"));
    } else {
        mediator = &handler;
    }
}

Ref<PelmorAdServiceHandler>& AdManager::MediationHandler(AdType type) {
    return OfType(type, MediationServiceHandler_Video, MediationServiceHandler_Card);
}

void AdManager::CompleteInitialization() {
    // Set before the loop, so that the fetches below already see the delay as completed.
    _InitializationDelayCompleted = true;
    for (const std::string& adSpace : _PendingCardFetches) FetchAd_Card(adSpace);
}

const AdPlatformInitializationInfo* AdManager::FindPlatformInfo() {
    return ServiceInitInfo ? ServiceInitInfo->GetInitInfoForPlatform(*CurrentPlatform, false) : nullptr;
}

void AdManager::Ad_ServiceInitializeSuccessful(AdService service) {
    // The handler is enabled before any prefetch is asked of it.
    if (PelmorAdServiceHandler* handler = GetServiceHandler(service)) handler->EnableAdServiceHandler();
    const AdPlatformInitializationInfo* platform = FindPlatformInfo();
    const AdServiceInitializationInfo* entry = platform ? platform->EntryOf(service) : nullptr;
    if (!entry) return;
    if (entry->PrefetchVideo) PrefetchVideos(entry->Service);
    if (entry->PrefetchCard) PrefetchCards(entry->Service);
}

void AdManager::Ad_ServiceInitializeFailed(AdService service, std::string_view /*error*/) {
    if (PelmorAdServiceHandler* handler = GetServiceHandler(service)) handler->DisableAdServiceHandler();
}

void AdManager::Prefetch(AdService service, AdType type) {
    // A negative weight rules the service out for this ad type, while 0 still lets it prefetch.
    if (WeightOf(service, type) < 0) return;
    for (const std::string& adSpace : OfType(type, PrefetchVideoNames, PrefetchCardNames)) {
        if (!adSpace.empty()) FetchAd_Internal(service, type, adSpace);
    }
}

// Waits 2.5 seconds and then asks for both ad types, without consulting the platform entry's
// prefetch flags.
Routine AdManager::DelayedPrefetch(AdService service) {
    co_await Seconds{PrefetchDelay};
    PrefetchVideos(service);
    PrefetchCards(service);
}

}  // namespace Pelmor::Ad
