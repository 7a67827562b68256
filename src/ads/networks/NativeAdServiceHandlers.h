#pragma once

#include "ads/networks/PelmorAdServiceHandler.h"
#include "foundation/files/PelmorPathUtilities.h"

namespace Pelmor::Ad {

/// A network behind the Java side. Such networks differ only in how they are started, each by a Java class of its own.
class NativeAdServiceHandler : public PelmorAdServiceHandler {
public:
    bool IsAvailableOnDevice(AdType type, bool anyType) const override { return OffersAdType(type, anyType); }
    bool PreInit(AdManager& manager, AdService service) override;
    bool InitializeAdServiceHandler(AdManager& manager, const AdConsent& consent,
                                    const AdServiceInitializationInfo& info) override;
    void ShutdownAdServiceHandler(AdManager&) override { DisableAdServiceHandler(); }
    bool ReapplyConsentSettings(bool hasConsent, bool isAgeRestricted) override;

protected:
    /// None, with an assertion and an error line, when the Java side lacks it.
    JavaHandle FindNetworkClass(std::string_view className) const;

private:
    virtual bool Initialize_Internal(const AdConsent& consent, const AdServiceInitializationInfo& info) = 0;
};

class PelmorAdServiceHandler_AppLovin : public NativeAdServiceHandler {
private:
    bool Initialize_Internal(const AdConsent& consent, const AdServiceInitializationInfo& info) override;
};

class PelmorAdServiceHandler_Chartboost : public NativeAdServiceHandler {
private:
    bool Initialize_Internal(const AdConsent& consent, const AdServiceInitializationInfo& info) override;
};

class PelmorAdServiceHandler_Facebook : public NativeAdServiceHandler {
public:
    /// The file that lists a platform's test devices.
    static std::string GetDeviceListFilename(RuntimePlatform platform = RunningPlatform);

    /// An ad space has a single placement, so there is none to move on to.
    void NextPlacementString(AdType) {}
    std::string GetPlacementString(AdType, std::string name, bool /*isFetch*/) const { return name; }
    std::string GetOriginalAdSpaceName(AdType, std::string name) const { return name; }

private:
    bool Initialize_Internal(const AdConsent& consent, const AdServiceInitializationInfo& info) override;
};

}  // namespace Pelmor::Ad
