/*
 * Runs the KestanAds SDK, which answers a shown ad with a single result. DisplayAd notes the id in
 * the field for its type and starts the ad; KestanAds_ResultCallback later takes the id from
 * there, since the result does not name the ad, and turns it into an opening followed by a
 * dismissal or a failure. Consent is kept in _Consent and sent to the SDK as metadata when privacy
 * compliance is required.
 */
#include "ads/networks/PelmorAdServiceHandler_KestanAds.h"

#include <utility>

#include "ads/manager/AdManager.h"
#include "foundation/log/PelmorLog.h"

namespace Pelmor::Ad {

using ShowResult = KestanAdsSdk::ShowResult;

bool PelmorAdServiceHandler_KestanAds::IsAvailableOnDevice(AdType type, bool anyType) const {
    return OffersAdType(type, anyType) && _Sdk && _Sdk->IsSupported();
}

bool PelmorAdServiceHandler_KestanAds::InitializeAdServiceHandler(AdManager& manager, const AdConsent& consent,
                                                                  const AdServiceInitializationInfo& info) {
    AdoptVerboseLogging();
    _Consent = consent;
    // Tested before Initialized, so even a running handler answers false when the required consent
    // is lacking.
    if (consent.RequirePrivacyCompliantNetworks && !consent.AllowsPersonalisedAds()) return false;
    if (Initialized()) return true;
    PelmorAdServiceHandler::InitializeAdServiceHandler(manager, consent, info);
    const std::string gameId = info.ValueOf(AdServiceInitializationInfo::AppIdKey);
    if (gameId.empty() || !_Sdk) return false;

    // Sent before Start, so that the SDK has the consent value when it begins.
    if (consent.RequirePrivacyCompliantNetworks) SendConsent("PelmorAd: KestanAds: Setting CS to {0}.");
    _Sdk->Start(gameId, false);
    manager.Ad_ServiceInitializeSuccessful(AdService::KestanAds);
    return true;
}

bool PelmorAdServiceHandler_KestanAds::ReapplyConsentSettings(bool hasConsent, bool isAgeRestricted) {
    PelmorLog::ForceLog(AdManager::LogChannel, "KestanAds (Plugin): ReapplyConsentSettings_Internal: HC {0}, AR {1}",
                        hasConsent, isAgeRestricted);
    _Consent.HasConsent = hasConsent;
    _Consent.IsAgeRestricted = isAgeRestricted;
    if (_Consent.RequirePrivacyCompliantNetworks) {
        SendConsent("\tSetting CS to {0}.");
    } else {
        PelmorLog::ForceLog(AdManager::LogChannel, "\tPrivacyCompliant not required?");
    }
    return true;
}

void PelmorAdServiceHandler_KestanAds::SendConsent(std::string_view logFormat) const {
    // The SDK gets the value as text: without leave for personalised ads it is "False", both in
    // the log and in the metadata.
    const std::string value = _Consent.AllowsPersonalisedAds() ? "True" : "False";
    PelmorLog::ForceLog(AdManager::LogChannel, logFormat, value);
    if (_Sdk) _Sdk->SetMetaData({"gdpr", {{"consent", value}}});
}

void PelmorAdServiceHandler_KestanAds::FetchAd(AdType type, const std::string& id) {
    // Repeated fetches of the same card do nothing until its result has come and cleared the
    // field.
    if (type != AdType::Card || _CurrentCardAdSpace == id || !_Sdk) return;
    _CurrentCardAdSpace = id;
    _Sdk->IsReady(id);
}

bool PelmorAdServiceHandler_KestanAds::IsAdAvailable(AdType type, const std::string& id) {
    return IsVideoOrCard(type) && IsRunning() && _Sdk->IsReady(id);
}

void PelmorAdServiceHandler_KestanAds::DisplayAd(AdType type, const std::string& id) {
    if (!IsVideoOrCard(type)) return OnAdFailed(type, id, AdError_InvalidType);
    if (!IsRunning()) return OnAdFailed(type, id, AdError_ServiceDisabled);
    // Content is asked for only when the SDK says the ad is ready; otherwise the null leads to the
    // failure below.
    const auto content = _Sdk->IsReady(id) ? _Sdk->GetContent(id) : nullptr;
    if (!content || !content->CanBeShown()) return OnAdFailed(type, id, AdError_AdNotAvailable);

    // Has to be set before Show, because the callback reads the id and the type from these fields.
    OfType(type, _CurrentAdSpace, _CurrentCardAdSpace_Showing) = id;
    // The result may come after the handler is gone, so the reference is tested before use.
    content->Show([self = Ref(this)](ShowResult result) {
        if (self) self->KestanAds_ResultCallback(result);
    });
}

bool PelmorAdServiceHandler_KestanAds::IsRunning() const { return IsEnabled() && _Sdk && _Sdk->IsInitialized(); }

// A filled _CurrentCardAdSpace_Showing marks the result as a card's; otherwise it is taken as a
// video's.
void PelmorAdServiceHandler_KestanAds::KestanAds_ResultCallback(ShowResult result) {
    // The ad is forgotten before it is reported, since a listener may show the next one.
    const AdType type = _CurrentCardAdSpace_Showing.empty() ? AdType::Video : AdType::Card;
    const std::string id = std::exchange(OfType(type, _CurrentAdSpace, _CurrentCardAdSpace_Showing), "");
    // Lets FetchAd accept the same card id again.
    if (type == AdType::Card) _CurrentCardAdSpace.clear();

    // Sent for a failed show as well, so the manager sees an opening before each outcome.
    OnAdOpened(type, id);
    switch (result) {
        case ShowResult::Finished: return OnAdDismissed(type, id, true);
        // A skipped card still counts as completed, while a skipped video does not.
        case ShowResult::Skipped: return OnAdDismissed(type, id, type == AdType::Card);
        case ShowResult::Failed: return OnAdFailed(type, id, AdError_ProviderInternal);
    }
}

}  // namespace Pelmor::Ad
