#pragma once

#include "ads/networks/PelmorAdServiceHandler.h"
#include "ads/sdk/KestanAdsSdk.h"

namespace Pelmor::Ad {

/// The engine maker's network. Its SDK loads ads by itself and tells nothing of one but how it ended, so the opening is
/// reported only then.
class PelmorAdServiceHandler_KestanAds : public PelmorAdServiceHandler {
public:
    bool IsAvailableOnDevice(AdType type, bool anyType) const override;
    bool InitializeAdServiceHandler(AdManager& manager, const AdConsent& consent,
                                    const AdServiceInitializationInfo& info) override;
    void ShutdownAdServiceHandler(AdManager&) override { DisableAdServiceHandler(); }
    bool ReapplyConsentSettings(bool hasConsent, bool isAgeRestricted) override;

    void FetchAd(AdType type, const std::string& id) override;
    bool IsAdAvailable(AdType type, const std::string& id) override;
    void DisplayAd(AdType type, const std::string& id) override;

private:
    bool IsRunning() const;
    void SendConsent(std::string_view logFormat) const;
    void KestanAds_ResultCallback(KestanAdsSdk::ShowResult result);

    KestanAdsSdk* const _Sdk = KestanAdsSdk::Installed->get();
    std::string _CurrentAdSpace;      ///< The video being shown.
    std::string _CurrentCardAdSpace;  ///< The card last fetched.
    std::string _CurrentCardAdSpace_Showing;
    AdConsent _Consent;
};

}  // namespace Pelmor::Ad
