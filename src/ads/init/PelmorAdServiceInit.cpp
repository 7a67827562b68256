/*
 * Gets a network's handler from the ad manager that already exists, and builds the blank settings
 * record that a network starts from. Neither function creates a manager: without one, the handler
 * request asserts and yields null.
 */
#include "ads/init/PelmorAdServiceInit.h"

#include "ads/init/AdServiceInitializationInfo.h"
#include "ads/manager/AdManager.h"
#include "ads/networks/PelmorAdServiceHandler.h"
#include "foundation/log/PelmorAssert.h"
#include "foundation/text/CompositeFormat.h"

namespace Pelmor::Ad::PelmorAdServiceInit {
namespace {

std::vector<std::string_view> RequiredKeysOf(AdService service) {
    using Info = AdServiceInitializationInfo;
    switch (service) {
        case AdService::Chartboost: return {Info::AppIdKey, Info::AppSignatureKey};
        case AdService::KestanAds: return {Info::AppIdKey};
        case AdService::AppLovin: return {Info::SDKKeyKey};
        default: return {};
    }
}

}  // namespace

PelmorAdServiceHandler* CreatePelmorAdService(AdService service) {
    AdManager* manager = AdManager::ExistingInstance();
    if (!manager) {
        PelmorAssert::Code(CompositeFormat("CreateAdServiceHandler: Invalid AdManager. Service = {0}", service));
        return nullptr;
    }
    PelmorAdServiceHandler* handler = manager->GetAdServiceHandler(service, true);
    // A null handler is passed straight on; only an existing one is asked about the device.
    if (!handler || handler->IsAvailableOnDevice(AdType::Video, true)) return handler;
    manager->RemoveAdService(service, false, "Not available on device.");
    return nullptr;
}

bool FillInDefaultInitializeInfoForService(AdService service, AdServiceInitializationInfo& info) {
    // The record is reset first, so no keys of an earlier network survive. This happens even when
    // the answer is false.
    info = {};
    info.Service = service;
    for (const std::string_view key : RequiredKeysOf(service)) info.InitializationInfo[key] = "";
    return IsNetwork(service);
}

}  // namespace Pelmor::Ad::PelmorAdServiceInit
