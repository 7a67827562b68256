/*
 * Declares free functions with the parameters of the placement manager's signals, so that they can
 * be hooked up as listeners directly. The ad component does this for all but OnAdPlacementOpened,
 * which it calls from its own handler.
 */
#pragma once

#include <string_view>

#include "ads/sdk/AdTypes.h"

/// Tells analytics of the placement manager's events. Each takes the arguments of its event.
namespace TL_AdAnalytics {

using Pelmor::Ad::AdService;
using Pelmor::Ad::AdType;

void LogAdAvailability(AdType type, std::string_view adSpace, bool available);
void LogAdFetch(AdType type, std::string_view adSpace);
void OnAdPlacementClicked(std::string_view placement, AdService service, AdType type, std::string_view adSpace);
void OnAdPlacementOpened(std::string_view placement, AdService service, AdType type, std::string_view adSpace);
void OnAdPlacementFailed(std::string_view placement, AdService service, AdType type, std::string_view adSpace,
                         std::string_view error);
void OnAdPlacementFailedToReceive(std::string_view placement, AdService service, AdType type, std::string_view adSpace);
// For a video, completed chooses between two event names; for a card it makes no difference.
void OnAdPlacementDismissed(std::string_view placement, AdService service, AdType type, std::string_view adSpace,
                            bool completed);

}  // namespace TL_AdAnalytics
