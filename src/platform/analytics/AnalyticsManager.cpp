/*
 * Stands between the game and the Firebase analytics service and drops what may not be sent.
 * Initialize creates the service and must succeed first; until then the logging functions do
 * nothing. Events have to pass Accepts, which asks for reporting and for the event's own switch,
 * while screens and user properties need reporting only. ConfigureAnalytics sets those switches
 * from JSON.
 */
#include "platform/analytics/AnalyticsManager.h"

#include <memory>

#include "engine/core/RunLocal.h"
#include "engine/device/Device.h"
#include "foundation/json/JSONTools.h"
#include "foundation/log/PelmorAssert.h"
#include "foundation/log/PelmorLog.h"
#include "platform/analytics/PelmorFirebaseAnalytics.h"
#include "platform/config/RemoteConfig.h"

using namespace Pelmor::Analytics;
using namespace Pelmor::Utilities;

namespace AnalyticsManager {
namespace {

constexpr std::string_view _LogChannel = "AnalyticsManager";

RunLocal<std::unique_ptr<AnalyticsService>> _AnalyticsService;
RunLocal<bool> _IsInitialized;

// Dereferences without a check, so it may be called only once Initialize has made the service.
AnalyticsService& Service() { return **_AnalyticsService; }

// The flag is tested first: it becomes true only after the service exists, which keeps Service()
// off an empty pointer.
bool IsReporting() { return *_IsInitialized && Service().EventReporting(); }

bool Accepts(std::string_view eventName) { return IsReporting() && IsEventEnabled(eventName); }

}  // namespace

bool Initialize() {
    // After a success, later calls skip this block. After a failure the next call makes a new
    // service and tries again.
    if (!*_IsInitialized && PelmorFirebaseAnalytics::SystemSupport()) {
        *_AnalyticsService = std::make_unique<PelmorFirebaseAnalytics>();
        *_IsInitialized = Service().Initialize(GetUserId(), true);
    }
    return *_IsInitialized;
}

void ApplyConfiguration(const Pelmor::RemoteConfig::RemoteConfig& remoteConfig) {
    const std::string configJson = remoteConfig.GetStringValue(RemoteConfigKey);
    // ConfigureAnalytics asserts on an empty text, so an empty setting is passed over here and the
    // switches stay as they are.
    if (!configJson.empty()) ConfigureAnalytics(configJson);
}

void ConfigureAnalytics(std::string_view configJson) {
    if (configJson.empty()) return PelmorAssert::Code("Passed empty config string into ConfigureAnalytics");
    const JSONValue config = ReadJSONOrNull(configJson);
    if (!config.As<JSONObject>()) return PelmorLog::Warn(_LogChannel, "The configuration is not a JSON object");
    const JSONList* events = JSONTools::ReadJSONList(*config.As<JSONObject>(), EventsKey);
    // Without a list the switches stay as they are, whereas an empty list goes on and switches
    // every known event off.
    if (!events) return;
    std::vector<std::string> names;
    for (const JSONValue& event : *events) names.push_back(event.ToString());
    AnalyticsEvents::ConfigureEvents(names);
}

void SetEventReportingEnabled(bool enabled) {
    // IsReporting would not do here: it is false while reporting is off, so reporting could never
    // be switched on again. A request before initialization is dropped, not remembered.
    if (*_AnalyticsService && HasFlags(Service().GetStatus(), ServiceStatus::Initialized)) {
        Service().EnableReporting(enabled);
    }
}

std::string GetUserId() { return Device::Current().Facts.UniqueIdentifier; }

void LogEvent(const Event& event) {
    if (Accepts(event.Name)) Service().LogEvent(event);
}

void LogEvent(std::string_view eventName) {
    if (Accepts(eventName)) Service().LogEvent(eventName);
}

void LogEvent(std::string_view eventName, std::string_view attrib, std::string_view value) {
    if (Accepts(eventName)) Service().LogEvent(eventName, attrib, value);
}

void LogEvent(std::string_view eventName, std::string_view attrib, int value) {
    if (Accepts(eventName)) Service().LogEvent(eventName, attrib, value);
}

void LogScreen(std::string_view screenName, std::string_view objectName) {
    if (IsReporting()) Service().LogScreen(screenName, objectName);
}

void SetUserProperty(std::string_view key, std::string_view value) {
    if (IsReporting()) Service().SetAttribute(key, value);
}

void SetUserProperty(std::string_view key, int value) {
    // The overload decides the kind: a number is set as a metric, a text as an attribute.
    if (IsReporting()) Service().SetMetric(key, value);
}

}  // namespace AnalyticsManager
