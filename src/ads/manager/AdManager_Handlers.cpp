/*
 * Creates, finds, disables and destroys the handler component that stands for each ad network
 * under the manager's own object. Lookups run through two maps: ServiceHandlers holds the
 * handlers, and ServiceHandlersValidState remembers whether creation may be tried, so a refused
 * service isn't built on every request. Destroying a registered service clears its entry in both,
 * after which the next creating lookup builds it anew. Consent changes are handed to the same
 * registered handlers.
 */
#include "ads/manager/AdManager.h"
#include "ads/networks/NativeAdServiceHandlers.h"
#include "ads/networks/PelmorAdServiceHandler_AdMob.h"
#include "ads/networks/PelmorAdServiceHandler_KestanAds.h"
#include "foundation/log/PelmorAssert.h"
#include "foundation/log/PelmorLog.h"

namespace Pelmor::Ad {

// The child object's name, formed from the service, is what detects a second creation. An existing
// child with the right component is returned as it is, without another PreInit; one that lacks the
// component is passed over, and a new object of the same name is made.
template <class Handler>
PelmorAdServiceHandler* AdManager::InstanceAdServiceHandler(AdService service) {
    const std::string name = CompositeFormat("Pelmor.Ad.PelmorAdServiceHandler_{0}", service);
    if (const GameObject* existing = Object().FindChild(name)) {
        PelmorAssert::Code(CompositeFormat("CreateAdServiceHandler: Handler already present. Service = {0}", service));
        if (Handler* handler = existing->GetComponent<Handler>()) return handler;
    }
    Handler& handler = GameObject::Create(name, &Object()).AddComponent<Handler>();
    PelmorLog::ForceLog(LogChannel, "Created instance of handler for {0} (handler name {1}) (object name {2})", service,
                        handler.Object().Name(), name);
    handler.PreInit(*this, service);
    return &handler;
}

PelmorAdServiceHandler* AdManager::CreateAdServiceHandler(AdService service) {
    AdManager& manager = GetInstance();
    switch (service) {
        case AdService::Chartboost: return manager.InstanceAdServiceHandler<PelmorAdServiceHandler_Chartboost>(service);
        case AdService::KestanAds: return manager.InstanceAdServiceHandler<PelmorAdServiceHandler_KestanAds>(service);
        case AdService::AdMob: return manager.InstanceAdServiceHandler<PelmorAdServiceHandler_AdMob>(service);
        case AdService::AppLovin: return manager.InstanceAdServiceHandler<PelmorAdServiceHandler_AppLovin>(service);
        case AdService::Facebook: return manager.InstanceAdServiceHandler<PelmorAdServiceHandler_Facebook>(service);
        default: return nullptr;
    }
}

void AdManager::DestroyAdService(AdService service, std::string_view /*reason*/) {
    AdManager& manager = GetInstance();
    PelmorAdServiceHandler* handler = manager.GetServiceHandler(service);
    // The handler has to be fetched before this erase, which drops the map's reference to it. The
    // erase count also tells whether the service was registered at all; if not, its valid state
    // stays as it was.
    if (manager.ServiceHandlers.erase(service) == 0) return;
    manager.ServiceHandlersValidState.erase(service);
    if (!handler) return;
    handler->ShutdownAdServiceHandler(manager);
    // It lives to the end of the frame, and must not be found again until then.
    handler->Object().SetParent(nullptr);
    handler->Object().Destroy();
}

PelmorAdServiceHandler* AdManager::GetAdServiceHandler(AdService service, bool createIfNotFound) {
    PelmorAdServiceHandler* handler = GetServiceHandler(service);
    if (handler || !createIfNotFound) return handler;
    // No recorded state means creation may be tried, while a recorded false blocks it. An existing
    // handler was already returned above, so the mark has no effect on it.
    const auto state = ServiceHandlersValidState.find(service);
    if (state != ServiceHandlersValidState.end() && !state->second) return nullptr;

    handler = CreateAdServiceHandler(service);
    if (handler) ServiceHandlers[service] = handler;
    ServiceHandlersValidState[service] = handler != nullptr;
    return handler;
}

PelmorAdServiceHandler* AdManager::GetServiceHandler(AdService service) const {
    const auto found = ServiceHandlers.find(service);
    return found == ServiceHandlers.end() ? nullptr : found->second.Get();
}

// Asking can create the handler as a side effect. A weight of 0 still counts as enabled; only a
// negative one, such as -1, turns the service off for this ad type.
bool AdManager::IsAdServiceEnabled(AdType type, AdService service) {
    const PelmorAdServiceHandler* handler = GetAdServiceHandler(service, true);
    if (!handler) {
        PelmorLog::Error(LogChannel, "IsAdServiceEnabled: Handler not found for {0}", service);
        return false;
    }
    return handler->IsAvailableOnDevice(type, false) && WeightOf(service, type) >= 0;
}

void AdManager::RemoveAdService(AdService service, bool destroy, std::string_view reason) {
    PelmorAdServiceHandler* handler = GetServiceHandler(service);
    if (!handler) return;
    destroy ? DestroyAdService(service, reason) : handler->DisableAdServiceHandler();
}

bool AdManager::ReapplyConsentSettings(const AdConsent& consent) {
    if (consent == _Consent) return true;
    _Consent = consent;
    bool allAccepted = true;
    for (const auto& [service, handler] : ServiceHandlers) {
        if (!handler || !handler->IsEnabled()) continue;
        // The &= calls each enabled handler even after one has refused, where && would stop at the
        // first false and leave the others with the old consent.
        allAccepted &= handler->IsNative()
                           ? handler->ReapplyConsentSettings_Native(consent.HasConsent, consent.IsAgeRestricted)
                           : handler->ReapplyConsentSettings(consent.HasConsent, consent.IsAgeRestricted);
    }
    return allAccepted;
}

// When the consent allows no network in general, a service can still pass by being privacy
// compliant itself.
bool AdManager::MayServe(AdService service) const {
    return _Consent.AllowsAnyNetwork() || PelmorAdServiceHandler::IsPrivacyCompliant(service);
}

}  // namespace Pelmor::Ad
