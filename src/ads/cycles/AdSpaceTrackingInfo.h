#pragma once

#include <algorithm>

#include "ads/sdk/AdTypes.h"

namespace Pelmor::Ad {

enum class AdAvailabilityState {
    NotAvailableOrServiceDisabled = 0,
    ServiceEnabled = 1,
    EnabledButMaxCountReached = 2,  ///< Drawn only when no other network wins.
    NotPrivacyCompliant = 3,
};

enum class AdPostion { FullScreen = 2 };

/// Where the choice of a network stands for one ad type in one ad space.
struct AdSpaceTrackingInfo {
    bool HasAnyPotentialServicesAvailable() const {
        return std::any_of(PossibleServices.begin(), PossibleServices.end(), [](AdAvailabilityState state) {
            return state == AdAvailabilityState::ServiceEnabled ||
                   state == AdAvailabilityState::EnabledButMaxCountReached;
        });
    }

    AdPostion Postion = AdPostion::FullScreen;
    int CurrentAdInCycle = 0;
    AdService CurrentService = AdService::AppLovin;  ///< The last draw's winner, which a display goes to.
    int CurrentAvailableAttemptCount = 0;
    AdService LastAdUsedInCycle = AdService::AppLovin;
    PerNetwork<int> CurrentServiceCount;
    PerNetwork<AdAvailabilityState> PossibleServices;
};

}  // namespace Pelmor::Ad
