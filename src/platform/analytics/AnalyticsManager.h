#pragma once

#include <string>
#include <string_view>

#include "platform/analytics/AnalyticsEvents.h"
#include "platform/analytics/Event.h"

namespace Pelmor::RemoteConfig {
class RemoteConfig;
}
namespace Pelmor::Analytics {
class AnalyticsService;
}

/// The program's one way to analytics. What is not enabled, or cannot be sent, is dropped without a word.
namespace AnalyticsManager {

inline constexpr std::string_view RemoteConfigKey = "AnalyticsManager";
inline constexpr std::string_view EventsKey = "events";

bool Initialize();
void ApplyConfiguration(const Pelmor::RemoteConfig::RemoteConfig& remoteConfig);
/// {"events": [...]} names the events that stay enabled. Any other text changes nothing.
void ConfigureAnalytics(std::string_view configJson);

inline bool IsEventEnabled(std::string_view eventId) { return AnalyticsEvents::EventEnabled(eventId); }
constexpr bool IsServiceEnabled(const Pelmor::Analytics::AnalyticsService& /*service*/) { return true; }
void SetEventReportingEnabled(bool enabled);
std::string GetUserId();

void LogEvent(const Pelmor::Analytics::Event& event);
void LogEvent(std::string_view eventName);
void LogEvent(std::string_view eventName, std::string_view attrib, std::string_view value);
void LogEvent(std::string_view eventName, std::string_view attrib, int value);

/// These are sent whichever events are enabled. A screen goes by its own name and that of its scene object.
void LogScreen(std::string_view screenName, std::string_view objectName);
void SetUserProperty(std::string_view key, std::string_view value);
void SetUserProperty(std::string_view key, int value);

}  // namespace AnalyticsManager
