#pragma once

#include <string>
#include <string_view>

#include "ads/manager/AdConsent.h"
#include "ads/sdk/AdTypes.h"
#include "engine/java/JavaObject.h"
#include "engine/scene/Component.h"
#include "foundation/collections/OrderedMap.h"

namespace Pelmor::Ad {

class AdManager;
struct AdServiceInitializationInfo;

/// The ad manager's way to one network. A managed handler calls the network's SDK itself; a native one goes through the
/// Java side, which answers by messages to the manager. An `id` is the network's own name of an ad space.
class PelmorAdServiceHandler : public Component {
public:
    static constexpr std::string_view TestAdSpaceName_Video = "NetworkTest_Video";
    static constexpr std::string_view TestAdSpaceName_Card = "NetworkTest";

    static bool SupportsVideoAds(AdService service) { return IsNetwork(service); }
    static bool SupportsCardAds(AdService service) { return IsNetwork(service); }
    static bool IsPrivacyCompliant(AdService service) { return IsNetwork(service) && service != AdService::Facebook; }
    static bool IsVideoMediationService(AdService) { return false; }
    static bool IsCardMediationService(AdService) { return false; }
    static void SetVerboseLogging_Native(bool verbose);
    static bool GetVerboseLogging_Native();

    /// The network has reported a successful start, and is not started again.
    bool Initialized() const { return _Initialized; }
    bool IsEnabled() const { return _IsEnabled; }
    bool IsNative() const { return _IsNative; }

    virtual bool IsAvailableOnDevice(AdType /*type*/, bool /*anyType*/) const { return false; }
    virtual bool PreInit(AdManager& manager, AdService service);
    /// True when the start has begun. The manager enables the handler once it hears that the start has succeeded.
    virtual bool InitializeAdServiceHandler(AdManager& manager, const AdConsent& consent,
                                            const AdServiceInitializationInfo& info);
    virtual void ShutdownAdServiceHandler(AdManager& /*manager*/) {}
    virtual void EnableAdServiceHandler() { _Initialized = _IsEnabled = true; }
    virtual void DisableAdServiceHandler() { _IsEnabled = false; }
    virtual bool ReapplyConsentSettings(bool /*hasConsent*/, bool /*isAgeRestricted*/) { return true; }
    virtual void SetVerboseLogging(bool verbose) { _VerboseLogging = verbose; }

    /// A name or id that is not in the network's record stands for itself.
    virtual void SetupAdSpaceNameMappings(const AdServiceInitializationInfo& info);
    virtual std::string GetMappedAdSpaceName(AdType type, std::string_view adSpace, bool isFetch) const;
    virtual std::string GetUnmappedAdSpaceName(AdType type, std::string_view id) const;

    virtual void FetchAd(AdType /*type*/, const std::string& /*id*/) {}
    virtual void RemoveAd(AdType /*type*/, const std::string& /*id*/) {}
    virtual bool IsAdAvailable(AdType /*type*/, const std::string& /*id*/) { return false; }
    virtual void DisplayAd(AdType type, const std::string& id);

    virtual void FetchAd_Native(AdType type, const std::string& id);
    virtual bool IsAdAvailable_Native(AdType type, const std::string& id);
    virtual void DisplayAd_Native(AdType type, const std::string& id);
    bool ReapplyConsentSettings_Native(bool hasConsent, bool isAgeRestricted) const;

    /// Called around each reply of the Java side: with true before the game hears of it, and with false after.
    virtual void ServiceInitializeCompleted(bool /*preGameCall*/, bool /*successful*/) {}
    virtual void AdClicked(bool, AdType, const std::string& /*id*/) {}
    virtual void AdOpened(bool, AdType, const std::string& /*id*/) {}
    virtual void AdFailed(bool, AdType, const std::string& /*id*/, const std::string& /*error*/) {}
    virtual void AdReceived(bool, AdType, const std::string& /*id*/) {}
    virtual void AdFailedToReceive(bool, AdType, const std::string& /*id*/) {}
    virtual void AdWillLeaveApplication(bool, AdType, const std::string& /*id*/) {}
    virtual void AdDismissed(bool, AdType, const std::string& /*id*/, bool /*completed*/) {}

protected:
    /// These report to the manager, under the game's name of the ad space.
    void OnAdOpened(AdType type, std::string_view id) const;
    void OnAdClicked(AdType type, std::string_view id) const;
    void OnAdWillLeaveApplication(AdType type, std::string_view id) const;
    void OnAdDismissed(AdType type, std::string_view id, bool completed) const;
    void OnAdFailed(AdType type, std::string_view id, std::string_view error) const;

    void AdoptVerboseLogging();
    bool HasAdSpaceNames() const;
    /// For a network that has videos and cards; logs any other type.
    bool OffersAdType(AdType type, bool anyType) const;

    AdManager* AdMngr = nullptr;  ///< It owns the handler.
    AdService _Service = AdService::Unknown;
    bool _IsNative = false;
    bool _VerboseLogging = true;

private:
    static constexpr std::string_view _PASH_Handler_Name = "com.pelmor.ad.PASH_Handler";

    /// Looked up once a run; none when the Java side lacks it.
    static const JavaHandle& PASH_Handler_Class();

    bool IsInvalidType(AdType type) const { return IsVideoOrCard(type) && !IsNetwork(_Service); }
    bool ValidateOperation_Native(AdType type) const { return !IsInvalidType(type) && _IsEnabled; }
    template <class Result>
    Result CallForAd(std::string_view method, AdType type, const std::string& id) const;
    void MapAdSpaceName(const std::string& adSpace, const std::string& id);

    bool _Initialized = false;
    bool _IsEnabled = false;
    StringMap AdSpaceNameMappings;
    StringMap AdSpaceNameUnmappings;
    std::string _TestMappedAdSpaceName_Video;
    std::string _TestMappedAdSpaceName_Card;
};

}  // namespace Pelmor::Ad
