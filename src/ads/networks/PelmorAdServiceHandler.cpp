/*
 * Translates between the game's ad space names and a network's ids, passes native operations to
 * one shared Java class and reports outcomes to the manager. A request carries an id down to Java;
 * an event comes back with an id, which the OnAd methods turn into the game's name again. PreInit
 * or InitializeAdServiceHandler has to set AdMngr before anything is reported. Fetching and
 * showing through Java also need the handler to be enabled, or they end before Java is called.
 */
#include "ads/networks/PelmorAdServiceHandler.h"

#include "ads/manager/AdManager.h"
#include "engine/java/JavaRuntime.h"
#include "foundation/log/PelmorAssert.h"
#include "foundation/log/PelmorLog.h"

namespace Pelmor::Ad {
namespace {

// An empty optional means that the class has not been looked up yet. An optional holding an empty
// handle means that the lookup failed, so a failure is remembered too and not tried again.
RunLocal<std::optional<JavaHandle>> HandlerClass;

std::string Translate(const StringMap& names, std::string_view name) {
    const std::string* translation = names.Find(name);
    return translation ? *translation : std::string(name);
}

}  // namespace

const JavaHandle& PelmorAdServiceHandler::PASH_Handler_Class() {
    std::optional<JavaHandle>& handle = *HandlerClass;
    // The emplace runs only on the first call and yields the stored handle, so the error below is
    // logged once, when that first lookup finds nothing.
    if (!handle && !handle.emplace(JavaRuntime::Current().FindClass(_PASH_Handler_Name))) {
        const std::string problem =
            CompositeFormat("AdHandler (Android): Failed to retrieve android class {0}!", _PASH_Handler_Name);
        PelmorAssert::Code(problem, PelmorAssert::Type::Once);
        PelmorLog::Error(AdManager::LogChannel, problem);
    }
    return *handle;
}

void PelmorAdServiceHandler::SetVerboseLogging_Native(bool verbose) {
    if (const JavaHandle& java = PASH_Handler_Class()) java->Call("PASH_SetVerboseLogging", verbose);
}

bool PelmorAdServiceHandler::GetVerboseLogging_Native() {
    const JavaHandle& java = PASH_Handler_Class();
    return java && java->Call<bool>("PASH_GetVerboseLogging");
}

bool PelmorAdServiceHandler::PreInit(AdManager& manager, AdService service) {
    AdMngr = &manager;
    _Service = service;
    return true;
}

bool PelmorAdServiceHandler::InitializeAdServiceHandler(AdManager& manager, const AdConsent&,
                                                        const AdServiceInitializationInfo& info) {
    AdMngr = &manager;
    SetupAdSpaceNameMappings(info);
    return true;
}

void PelmorAdServiceHandler::SetupAdSpaceNameMappings(const AdServiceInitializationInfo& info) {
    // HasAdSpaceNames reads through AdMngr, so this test has to come first.
    if (!AdMngr) return;
    if (HasAdSpaceNames()) {
        for (const std::string& adSpace : AdMngr->ServiceInitInfo->AdSpaceNames) {
            // An ad space for which the network has no id is left out, and Translate then returns
            // its name unchanged.
            if (const std::string* id = info.InitializationInfo.Find(adSpace)) MapAdSpaceName(adSpace, *id);
        }
    }
    _TestMappedAdSpaceName_Video = info.ValueOf(TestAdSpaceName_Video);
    _TestMappedAdSpaceName_Card = info.ValueOf(TestAdSpaceName_Card);
}

void PelmorAdServiceHandler::MapAdSpaceName(const std::string& adSpace, const std::string& id) {
    // The first ad space to claim an id keeps it, because an event brings only the id and must
    // lead back to one name. If A and B both have id 7, A is mapped to 7, while B is logged and
    // stays unmapped, so B translates to "B". Repeating the pair A and 7 changes nothing and logs
    // nothing.
    if (AdSpaceNameUnmappings.TryAdd(id, adSpace)) {
        AdSpaceNameMappings[adSpace] = id;
    } else if (const std::string& owner = AdSpaceNameUnmappings[id]; owner != adSpace) {
        PelmorLog::Error(AdManager::LogChannel, "{0}: AdSpaceName unmapping {1} already contained for {2} --> {3}",
                         _Service, id, adSpace, owner);
    }
}

std::string PelmorAdServiceHandler::GetMappedAdSpaceName(AdType, std::string_view adSpace, bool) const {
    return Translate(AdSpaceNameMappings, adSpace);
}

std::string PelmorAdServiceHandler::GetUnmappedAdSpaceName(AdType, std::string_view id) const {
    return Translate(AdSpaceNameUnmappings, id);
}

void PelmorAdServiceHandler::DisplayAd(AdType type, const std::string& id) {
    // The default for a handler that cannot show ads itself: the manager still gets an answer, as
    // a failure.
    OnAdFailed(type, id, AdError_MissingImplementation);
}

/// Without the Java class, nothing happens and the answer is false.
template <class Result>
Result PelmorAdServiceHandler::CallForAd(std::string_view method, AdType type, const std::string& id) const {
    const JavaHandle& java = PASH_Handler_Class();
    // Service and type cross to Java as plain ints, so the enum values have to agree with those on
    // the Java side. Result() is valid for void as well, which lets one template serve calls with
    // and without an answer.
    return java ? java->Call<Result>(method, static_cast<int>(_Service), static_cast<int>(type), id) : Result();
}

void PelmorAdServiceHandler::FetchAd_Native(AdType type, const std::string& id) {
    if (ValidateOperation_Native(type)) CallForAd<void>("PASH_FetchAd", type, id);
}

bool PelmorAdServiceHandler::IsAdAvailable_Native(AdType type, const std::string& id) {
    // A disabled handler answers false without asking Java.
    return ValidateOperation_Native(type) && CallForAd<bool>("PASH_IsAdAvailable", type, id);
}

void PelmorAdServiceHandler::DisplayAd_Native(AdType type, const std::string& id) {
    // The checks run from the most general cause to the most specific, so the manager hears the
    // first one that applies. A disabled service is reported as such and not as a missing ad,
    // although IsAdAvailable_Native would be false for it too.
    if (IsInvalidType(type)) return OnAdFailed(type, id, AdError_InvalidType);
    if (!IsEnabled()) return OnAdFailed(type, id, AdError_ServiceDisabled);
    if (!IsAdAvailable_Native(type, id)) return OnAdFailed(type, id, AdError_AdNotAvailable);
    // Only a refusal is reported here. When Java accepts, the outcome arrives later as a message
    // to the manager.
    if (!CallForAd<bool>("PASH_DisplayAd", type, id)) OnAdFailed(type, id, AdError_ProviderInternal);
}

bool PelmorAdServiceHandler::ReapplyConsentSettings_Native(bool hasConsent, bool isAgeRestricted) const {
    PelmorLog::ForceLog(AdManager::LogChannel, "{0} (Android): ReapplyConsentSettings_Native: HC {1}, AR {2}", _Service,
                        hasConsent, isAgeRestricted);
    const JavaHandle& java = PASH_Handler_Class();
    return java && java->Call<bool>("PASH_ReapplyConsent", static_cast<int>(_Service), hasConsent, isAgeRestricted);
}

void PelmorAdServiceHandler::OnAdOpened(AdType type, std::string_view id) const {
    AdMngr->AdOpened(_Service, type, GetUnmappedAdSpaceName(type, id));
}

void PelmorAdServiceHandler::OnAdClicked(AdType type, std::string_view id) const {
    AdMngr->AdClicked(_Service, type, GetUnmappedAdSpaceName(type, id));
}

void PelmorAdServiceHandler::OnAdWillLeaveApplication(AdType type, std::string_view id) const {
    AdMngr->AdWillLeaveApplication(_Service, type, GetUnmappedAdSpaceName(type, id));
}

void PelmorAdServiceHandler::OnAdDismissed(AdType type, std::string_view id, bool completed) const {
    AdMngr->AdDismissed(_Service, type, GetUnmappedAdSpaceName(type, id), completed);
}

void PelmorAdServiceHandler::OnAdFailed(AdType type, std::string_view id, std::string_view error) const {
    AdMngr->AdFailed(_Service, type, GetUnmappedAdSpaceName(type, id), error);
}

// The merge can only switch logging on. With the handler at false and the manager at true the
// result is true; a handler already at true stays there until SetVerboseLogging(false).
void PelmorAdServiceHandler::AdoptVerboseLogging() { _VerboseLogging |= AdManager::GetVerboseLogging(); }

bool PelmorAdServiceHandler::HasAdSpaceNames() const {
    return AdMngr->ServiceInitInfo && !AdMngr->ServiceInitInfo->AdSpaceNames.empty();
}

bool PelmorAdServiceHandler::OffersAdType(AdType type, bool anyType) const {
    // With anyType the type itself is not looked at, so nothing is logged.
    if (anyType || IsVideoOrCard(type)) return true;
    PelmorLog::ForceLog(AdManager::LogChannel, "{0} (Android): AdType {1} not available!", _Service, type);
    return false;
}

}  // namespace Pelmor::Ad
