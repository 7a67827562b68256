#pragma once

#include <string_view>

#include "ads/sdk/AdTypes.h"
#include "engine/core/Signal.h"

namespace Pelmor::Ad {

/// What a placement reports while it is shown, and the placement manager for all of them. The texts are the
/// placement's name, then the ad space.
struct AdPlacementEvents {
    using AdPlacementDelegate = Signal<std::string_view, AdService, AdType, std::string_view>;
    using AdPlacementFailedDelegate =
        Signal<std::string_view, AdService, AdType, std::string_view, std::string_view /*error*/>;
    using AdPlacementDismissedDelegate =
        Signal<std::string_view, AdService, AdType, std::string_view, bool /*completed*/>;

    AdPlacementDelegate OnAdPlacementClickedEvent;
    AdPlacementDelegate OnAdPlacementOpenedEvent;
    AdPlacementFailedDelegate OnAdPlacementFailedEvent;
    AdPlacementDelegate OnAdPlacementReceivedEvent;
    AdPlacementDelegate OnAdPlacementFailedToReceiveEvent;
    AdPlacementDelegate OnAdPlacementWillLeaveApplicationEvent;
    AdPlacementDismissedDelegate OnAdPlacementDismissedEvent;
    /// Once for every placement that was shown, after its failure or dismissal.
    Signal<std::string_view, bool /*failed*/, bool /*completed*/> OnAdPlacementFinishedEvent;
};

}  // namespace Pelmor::Ad
