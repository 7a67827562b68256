/*
 * Turns the game's ad, player and general events into Event objects and passes them to
 * AnalyticsManager. The general functions gather their pairs for LogAttributes, while the two ad
 * functions build their events step by step, because their attributes depend on the event's name.
 * Attributes are added in a fixed order and are subject to the limits of Event. The cause of the
 * last pause is held here too, apart from the events.
 */
#include "platform/analytics/TL_AnalyticsHelper.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Utf8.h"
#include "foundation/device/PelmorNetworkHelper.h"
#include "platform/analytics/AnalyticsManager.h"

using namespace AnalyticsEvents;
using Pelmor::Analytics::Event;

namespace TL_AnalyticsHelper {
namespace {

// Written by SetPauseCause and read by PauseCause; no event built here carries it.
RunLocal<std::string> _PauseCause;

void LogAttributes(std::string_view eventName,
                   const std::vector<std::pair<std::string_view, std::string_view>>& attributes) {
    Event event(eventName);
    // AddAttribute shortens long values and drops pairs after the tenth, so in a large map the
    // order decides which ones are sent.
    for (const auto& [key, value] : attributes) event.AddAttribute(key, value);
    AnalyticsManager::LogEvent(event);
}

}  // namespace

void LogInterstitialAd(std::string_view networkCode, std::string_view eventName, std::string_view location,
                       std::string_view error) {
    Event event(eventName);
    event.AddAttribute(LocationKeyName, location);
    SetNetworkStatusAttribute(event);
    // These three events go out without a network code. A failure event that is none of them
    // carries Location, NetworkStatus, Network and Error, in that order.
    if (eventName != InterstitialAdAvailable && eventName != InterstitialAdUnAvailable &&
        eventName != InterstitialAdFetch) {
        event.AddAttribute(AdNetworkKeyName, networkCode);
    }
    if (eventName == InterstitialAdFailed) event.AddAttribute(ErrorKeyName, error);
    AnalyticsManager::LogEvent(event);
}

void LogVideoAd(std::string_view networkCode, std::string_view eventName, std::string_view location,
                std::string_view error) {
    Event event(eventName);
    SetNetworkStatusAttribute(event);
    // Unlike for interstitials, the location is left out along with the network code, so these two
    // events carry only the network status.
    if (eventName != VideoAdAvailable && eventName != VideoAdUnAvailable) {
        event.AddAttribute(AdNetworkKeyName, networkCode);
        event.AddAttribute(LocationKeyName, location);
    }
    if (eventName == VideoAdFailed) event.AddAttribute(ErrorKeyName, error);
    AnalyticsManager::LogEvent(event);
}

void LogPlayerInfo(int highScore, int gamesPlayed) {
    // The numbers are sent as text attributes, not metrics. The temporary strings live until the
    // call returns, which is long enough, as the event copies them.
    Log2AttribEvent(PlayerInfo, "HighScore", std::to_string(highScore), "GamesPlayed", std::to_string(gamesPlayed));
}

void LogGameEvent(std::string_view eventName, std::string_view attribute, std::string_view value) {
    LogEvent(eventName, attribute, value);
}

void LogGameEvent(std::string_view eventName, const StringMap& params) { LogEvent(eventName, params); }

void LogEvent(std::string_view eventName, std::string_view attribute, std::string_view value) {
    LogAttributes(eventName, {{attribute, value}});
}

void LogEvent(std::string_view eventName, const StringMap& params) {
    LogAttributes(eventName, {params.begin(), params.end()});
}

void Log2AttribEvent(std::string_view eventName, std::string_view key0, std::string_view value0, std::string_view key1,
                     std::string_view value1) {
    LogAttributes(eventName, {{key0, value0}, {key1, value1}});
}

void Log3AttribEvent(std::string_view eventName, std::string_view key0, std::string_view value0, std::string_view key1,
                     std::string_view value1, std::string_view key2, std::string_view value2) {
    LogAttributes(eventName, {{key0, value0}, {key1, value1}, {key2, value2}});
}

std::string SanitizeEventAttributeLength(std::string_view parameter) {
    // This cuts without dots, and the result passes AddAttribute unchanged: a text of 120
    // characters keeps its first 100 here, but would become 97 and three dots if added directly.
    return std::string(Utf8::TakeCharacters(parameter, Event::MaxAttribLength));
}

void SetNetworkStatusAttribute(Event& event) {
    // Updating instead of adding means that a second call on the same event refreshes the value
    // and does not use up another of its ten places.
    event.UpdateAttribute(NetworkStatusKeyName, BoolAsString(PelmorNetworkHelper::CheckNetworkStatus()));
}

// The reference is to the held text itself, so a caller that needs the old cause after
// SetPauseCause must copy it first.
const std::string& PauseCause() { return *_PauseCause; }

void SetPauseCause(std::string_view cause) { *_PauseCause = cause; }

}  // namespace TL_AnalyticsHelper
