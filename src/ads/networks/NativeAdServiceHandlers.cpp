/*
 * Starts the ad networks whose SDKs are driven from Java. InitializeAdServiceHandler does the
 * shared part, then hands over to the network's Initialize_Internal, which reads its settings,
 * finds its Java class and passes on the consent flags. A true result means only that Java's
 * Initialize returned true; the handler counts as initialized once EnableAdServiceHandler has run.
 * Later consent changes go through the Java class that all native handlers share, not through the
 * network's own.
 */
#include "ads/networks/NativeAdServiceHandlers.h"

#include "ads/manager/AdManager.h"
#include "engine/java/JavaRuntime.h"
#include "foundation/log/PelmorAssert.h"
#include "foundation/log/PelmorLog.h"

namespace Pelmor::Ad {

using Info = AdServiceInitializationInfo;

bool NativeAdServiceHandler::PreInit(AdManager& manager, AdService service) {
    _IsNative = true;
    return PelmorAdServiceHandler::PreInit(manager, service);
}

bool NativeAdServiceHandler::InitializeAdServiceHandler(AdManager& manager, const AdConsent& consent,
                                                        const Info& info) {
    AdoptVerboseLogging();
    // A repeated call still takes in the verbosity above, but leaves the ad space records and the
    // running SDK as they are.
    if (Initialized()) return true;
    // Sets AdMngr and fills the ad space records before the network starts, so that ids can be
    // translated as soon as the network reports.
    PelmorAdServiceHandler::InitializeAdServiceHandler(manager, consent, info);
    return Initialize_Internal(consent, info);
}

bool NativeAdServiceHandler::ReapplyConsentSettings(bool hasConsent, bool isAgeRestricted) {
    // Before the start, or while the handler is disabled, Java is not called and the answer is
    // true. Java's own answer counts only when the handler is both initialized and enabled.
    return !Initialized() || !IsEnabled() || ReapplyConsentSettings_Native(hasConsent, isAgeRestricted);
}

JavaHandle NativeAdServiceHandler::FindNetworkClass(std::string_view className) const {
    JavaHandle java = JavaRuntime::Current().FindClass(className);
    if (!java) {
        const std::string problem = CompositeFormat(
            "{0} (Android): Initialize_Internal failed to retrieve android class {1}!", _Service, className);
        PelmorAssert::Code(problem);
        PelmorLog::Error(AdManager::LogChannel, problem);
    }
    return java;
}

bool PelmorAdServiceHandler_AppLovin::Initialize_Internal(const AdConsent& consent, const Info& info) {
    const std::string sdkKey = info.ValueOf(Info::SDKKeyKey);
    if (sdkKey.empty()) return false;
    PelmorLog::ForceLog(AdManager::LogChannel, "AppLovin (Android): Initialize");
    const JavaHandle java = FindNetworkClass("com.pelmor.ad.PASH_AppLovin");
    // The arguments reach Java by position, so their order and types have to match the Java
    // method. A missing class gives false without a call.
    return java && java->Call<bool>("Initialize", sdkKey, consent.RequirePrivacyCompliantNetworks, consent.HasConsent,
                                    consent.IsAgeRestricted, _VerboseLogging);
}

bool PelmorAdServiceHandler_Chartboost::Initialize_Internal(const AdConsent& consent, const Info& info) {
    const std::string appId = info.ValueOf(Info::AppIdKey);
    const std::string appSignature = info.ValueOf(Info::AppSignatureKey);
    if (!HasAdSpaceNames() || appId.empty() || appSignature.empty()) return false;
    // Exactly "1" switches this on; "true" or "01" would leave it off.
    const bool requestAdsAtOnce = info.ValueOf("RequestAdsOnFirstSession") == "1";
    PelmorLog::ForceLog(AdManager::LogChannel, "Chartboost (Android): Initialize_Internal");
    // Replaces the value that AdoptVerboseLogging merged: if the handler had true and the manager
    // has false, the merge gives true and this line makes it false.
    _VerboseLogging = AdManager::GetVerboseLogging();
    const JavaHandle java = FindNetworkClass("com.pelmor.ad.PASH_Chartboost");
    return java && java->Call<bool>("Initialize", appId, appSignature, consent.RequirePrivacyCompliantNetworks,
                                    consent.HasConsent, consent.IsAgeRestricted, requestAdsAtOnce);
}

std::string PelmorAdServiceHandler_Facebook::GetDeviceListFilename(RuntimePlatform platform) {
    return CompositeFormat("FBAN_Devices_{0}.txt", PelmorPathUtilities::GetPlatformFolderName(platform));
}

bool PelmorAdServiceHandler_Facebook::Initialize_Internal(const AdConsent& consent, const Info&) {
    // Both stay empty and only fill their places in the Java method's argument list.
    const std::string noSdkKey, noTestDevices;
    PelmorLog::ForceLog(AdManager::LogChannel, "Facebook (Android): Initialize");
    const JavaHandle java = FindNetworkClass("com.pelmor.ad.PASH_Facebook");
    return java && java->Call<bool>("Initialize", noSdkKey, consent.RequirePrivacyCompliantNetworks, consent.HasConsent,
                                    consent.IsAgeRestricted, _VerboseLogging, noTestDevices);
}

}  // namespace Pelmor::Ad
