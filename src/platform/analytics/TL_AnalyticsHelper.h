#pragma once

#include <string>
#include <string_view>

#include "foundation/collections/OrderedMap.h"
#include "platform/analytics/AnalyticsEvents.h"
#include "platform/analytics/Event.h"

/// Builds the game's events and hands them to AnalyticsManager.
namespace TL_AnalyticsHelper {

inline constexpr std::string_view AdNetworkKeyName = "Network";
inline constexpr std::string_view LocationKeyName = "Location";
inline constexpr std::string_view NetworkStatusKeyName = "NetworkStatus";
inline constexpr std::string_view ErrorKeyName = "Error";

/// `networkCode` is the ad network's analytics code. Each event takes only the attributes that apply to it.
void LogInterstitialAd(std::string_view networkCode, std::string_view eventName, std::string_view location,
                       std::string_view error = {});
void LogVideoAd(std::string_view networkCode, std::string_view eventName, std::string_view location,
                std::string_view error = {});

void LogPlayerInfo(int highScore, int gamesPlayed);
void LogGameEvent(std::string_view eventName, std::string_view attribute, std::string_view value);
void LogGameEvent(std::string_view eventName, const StringMap& params);
void LogEvent(std::string_view eventName, std::string_view attribute, std::string_view value);
void LogEvent(std::string_view eventName, const StringMap& params);
void Log2AttribEvent(std::string_view eventName, std::string_view key0, std::string_view value0, std::string_view key1,
                     std::string_view value1);
void Log3AttribEvent(std::string_view eventName, std::string_view key0, std::string_view value0, std::string_view key1,
                     std::string_view value1, std::string_view key2, std::string_view value2);

/// As much of the text as an attribute holds.
std::string SanitizeEventAttributeLength(std::string_view parameter);
constexpr std::string_view BoolAsString(bool value) { return value ? "True" : "False"; }
void SetNetworkStatusAttribute(Pelmor::Analytics::Event& event);

/// Why the application was last paused.
const std::string& PauseCause();
void SetPauseCause(std::string_view cause);

}  // namespace TL_AnalyticsHelper
