/*
 * Turns placement events into analytics calls. Each handler picks a pair of names and passes it to
 * one shared function, which looks up the network's analytic code and chooses the call by ad type.
 * The location sent is the placement, except for availability and fetches, which have none and
 * send the ad space instead.
 */
#include "ads/glue/TL_AdAnalytics.h"

#include "ads/manager/AdManager.h"
#include "platform/analytics/TL_AnalyticsHelper.h"

namespace TL_AdAnalytics {
namespace {

/// An event's name for each ad type; empty where none is sent.
struct EventNames {
    std::string_view Card, Video;
};

constexpr EventNames Available = {"InterstitialAdAvailable", "VideoAdAvailable"};
constexpr EventNames Unavailable = {"InterstitialAdUnAvailable", "VideoAdUnAvailable"};
constexpr EventNames Fetch = {"InterstitialAdFetch", "InterstitialAdFetch"};
constexpr EventNames Clicked = {"InterstitialAdClicked", "VideoAdClicked"};
constexpr EventNames Opened = {"InterstitialAdOpened", "VideoAdOpened"};
constexpr EventNames Failed = {"InterstitialAdFailed", "VideoAdFailed"};
// The empty name keeps this event from being sent for a video.
constexpr EventNames FailedToReceive = {"InterstitialAdFailedToReceive", ""};
constexpr EventNames Dismissed = {"InterstitialAdDismiss", "VideoAdDismiss"};
// A card sends the same name however it was closed. Only for a video does the name tell a full
// watch from an early close.
constexpr EventNames Completed = {"InterstitialAdDismiss", "VideoAdComplete"};

void LogAdAnalyticEvent(AdType type, AdService service, const EventNames& names, std::string_view location,
                        std::string_view error = {}) {
    const std::string_view network = Pelmor::Ad::AdManager::GetAdServiceAnalyticCode(service);
    // A type that is neither card nor video sends nothing. Every table must give a card name, as
    // only the video name is tested for being empty.
    if (type == AdType::Card) {
        TL_AnalyticsHelper::LogInterstitialAd(network, names.Card, location, error);
    } else if (type == AdType::Video && !names.Video.empty()) {
        TL_AnalyticsHelper::LogVideoAd(network, names.Video, location, error);
    }
}

}  // namespace

void LogAdAvailability(AdType type, std::string_view adSpace, bool available) {
    // This event and the fetch carry no network, so both go out with the code for Unknown.
    LogAdAnalyticEvent(type, AdService::Unknown, available ? Available : Unavailable, adSpace);
}

void LogAdFetch(AdType type, std::string_view adSpace) { LogAdAnalyticEvent(type, AdService::Unknown, Fetch, adSpace); }

void OnAdPlacementClicked(std::string_view placement, AdService service, AdType type, std::string_view) {
    LogAdAnalyticEvent(type, service, Clicked, placement);
}

void OnAdPlacementOpened(std::string_view placement, AdService service, AdType type, std::string_view) {
    LogAdAnalyticEvent(type, service, Opened, placement);
}

void OnAdPlacementFailed(std::string_view placement, AdService service, AdType type, std::string_view,
                         std::string_view error) {
    // Only this event passes an error. The text goes through the attribute length helper first,
    // and the other events send an empty one.
    LogAdAnalyticEvent(type, service, Failed, placement, TL_AnalyticsHelper::SanitizeEventAttributeLength(error));
}

void OnAdPlacementFailedToReceive(std::string_view placement, AdService service, AdType type, std::string_view) {
    LogAdAnalyticEvent(type, service, FailedToReceive, placement);
}

void OnAdPlacementDismissed(std::string_view placement, AdService service, AdType type, std::string_view,
                            bool completed) {
    LogAdAnalyticEvent(type, service, completed ? Completed : Dismissed, placement);
}

}  // namespace TL_AdAnalytics
