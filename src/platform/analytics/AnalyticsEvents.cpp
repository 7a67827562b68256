/*
 * Keeps a fixed table of known events and a run-local set of those switched off. An event is
 * enabled when its name is in the table and not in the set. The set starts empty, so every known
 * event is on until EnableEvent or ConfigureEvents switches it off.
 */
#include "platform/analytics/AnalyticsEvents.h"

#include <algorithm>
#include <set>

#include "engine/core/RunLocal.h"

namespace AnalyticsEvents {
namespace {

// A new constant in the header needs an entry here too, or EventExists denies it and EventEnabled
// stays false whatever the configuration says.
constexpr std::string_view _AllEvents[] = {TestEvent,
                                           Initialize,
                                           DelayedInitialize,
                                           NewInstall,
                                           NewUpdate,
                                           LocalNotify,
                                           Attributes,
                                           Metrics,
                                           ApplicationPause,
                                           ApplicationResume,
                                           Settings,
                                           InterstitialAdAvailable,
                                           InterstitialAdClicked,
                                           InterstitialAdDismiss,
                                           InterstitialAdFailed,
                                           InterstitialAdFetch,
                                           InterstitialAdOpened,
                                           InterstitialAdUnAvailable,
                                           InterstitialAdFailedToReceive,
                                           VideoAdAvailable,
                                           VideoAdClicked,
                                           VideoAdComplete,
                                           VideoAdDismiss,
                                           VideoAdFailed,
                                           VideoAdOpened,
                                           VideoAdUnAvailable,
                                           PlayerInfo,
                                           LevelStart,
                                           ContinueScreen,
                                           LevelEnd,
                                           SpeedUp,
                                           SpeedNormal};

// The transparent comparison lets contains take a string_view without building a string.
RunLocal<std::set<std::string, std::less<>>> _Disabled;

}  // namespace

bool EventExists(std::string_view event) { return std::ranges::count(_AllEvents, event) > 0; }

bool EventEnabled(std::string_view event) { return EventExists(event) && !_Disabled->contains(event); }

void EnableEvent(std::string_view event, bool enable) {
    if (enable) {
        _Disabled->erase(std::string(event));
    } else {
        // An unknown name is stored as well, but without effect, since EventEnabled looks in the
        // table first.
        _Disabled->emplace(event);
    }
}

void ConfigureEvents(std::span<const std::string> enabledEvents) {
    for (const std::string_view event : _AllEvents) {
        // A list of "LevelStart" and "LevelEnd" switches off the 30 others of the 32 known events,
        // and an empty list switches off all of them. Two calls in a row leave on at most the
        // events that both lists name.
        if (std::count(enabledEvents.begin(), enabledEvents.end(), event) == 0) EnableEvent(event, false);
    }
}

}  // namespace AnalyticsEvents
