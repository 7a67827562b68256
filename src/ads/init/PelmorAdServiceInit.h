#pragma once

#include "ads/sdk/AdTypes.h"

namespace Pelmor::Ad {

class PelmorAdServiceHandler;
struct AdServiceInitializationInfo;

/// Sets up a single network, for callers outside the ad manager.
namespace PelmorAdServiceInit {

/// The manager's handler of the network. One that can serve nothing on this device is disabled, and the answer is none.
PelmorAdServiceHandler* CreatePelmorAdService(AdService service);
/// False for what is no network.
bool FillInDefaultInitializeInfoForService(AdService service, AdServiceInitializationInfo& info);

}  // namespace PelmorAdServiceInit
}  // namespace Pelmor::Ad
