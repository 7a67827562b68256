/*
 * Forwards analytics calls to a Java class found through FirebaseBridge, turning texts, numbers
 * and parameter lists into Java values on the way. Simple calls go through CallBridge; events with
 * parameters and user attributes go through LogWithMaps, which builds one map for each kind.
 * Initialize and EnableReporting keep _Status up to date, but the sending methods do not consult
 * it, so the caller has to ask EventReporting first.
 */
#include "platform/analytics/PelmorFirebaseAnalytics.h"

#include <algorithm>

#include "foundation/log/PelmorLog.h"
#include "platform/FirebaseBridge.h"
#include "platform/analytics/AndroidHelper.h"

using namespace Pelmor::Analytics;

namespace {

constexpr std::string_view _LogChannel = "FIREBASE";
/// The most parameters that the service takes with one event.
constexpr size_t _MaxAttribs = 30;

JavaHandle BridgeClass() { return FirebaseBridge::FindClass(_LogChannel, "PelmorFirebaseAnalytics"); }

JavaValue ToJava(std::string_view text) { return std::string(text); }
JavaValue ToJava(std::integral auto value) { return value; }

void CallBridge(std::string_view method, const auto&... arguments) {
    if (const JavaHandle bridge = BridgeClass()) bridge->Call(method, ToJava(arguments)...);
}

void LogWithMaps(std::string_view eventName, const Parameters& parameters) {
    const JavaHandle bridge = BridgeClass();
    if (!bridge) return;
    const auto attribs = parameters.AttribToArray();
    const auto metrics = parameters.MetricToArray();
    // Attributes take their places first and metrics get what is left: 25 attributes leave room
    // for 5 metrics, and 40 leave none. The min keeps the unsigned subtraction from wrapping
    // round.
    const size_t roomForMetrics = _MaxAttribs - std::min(attribs.Keys.size(), _MaxAttribs);
    bridge->Call("LogEvent", ToJava(eventName),
                 AndroidHelper::DualArrayToHashMap(attribs.Keys, attribs.Values, attribs.Keys.size(), _MaxAttribs),
                 AndroidHelper::DualArrayToHashMap(metrics.Keys, metrics.Values, metrics.Keys.size(), roomForMetrics));
}

}  // namespace

bool PelmorFirebaseAnalytics::Initialize(std::string_view userID, bool enableAnalytics) {
    // Set before the attempt, so that a failed repeat does not keep the status of an earlier
    // success.
    _Status = ServiceStatus::Supported;
    try {
        const JavaHandle bridge = BridgeClass();
        const bool isReady = bridge && bridge->Call<bool>("Init", ToJava(userID), enableAnalytics);
        // This replaces the status instead of adding to it. With reporting on it becomes 2 + 4 =
        // 6, which equals EventReporting; a leftover Supported bit would make it 7 and fail that
        // comparison.
        if (isReady) _Status = ServiceStatus::Initialized;
        // The flag is set even when Init has refused, giving 1 + 4 = 5, which does not count as
        // EventReporting. An exception skips this line.
        SetFlags(_Status, ServiceStatus::ReportingOn, enableAnalytics);
        return isReady;
    } catch (const std::exception& failure) {
        PelmorLog::Error(_LogChannel, "Initialize_Firebase failed: {0}", failure.what());
        return false;
    }
}

void PelmorFirebaseAnalytics::EnableReporting(bool on) {
    // The bridge is told first, so if the call throws, the flag keeps its old value. With no
    // bridge the flag still changes.
    CallBridge("EnableAnalytics", on);
    SetFlags(_Status, ServiceStatus::ReportingOn, on);
}

void PelmorFirebaseAnalytics::SetUserId(std::string_view userId) { CallBridge("SetUserId", userId); }

void PelmorFirebaseAnalytics::LogEvent(std::string_view eventName) { CallBridge("LogEvent", eventName); }

void PelmorFirebaseAnalytics::LogEvent(std::string_view eventName, std::string_view attrib, std::string_view value) {
    CallBridge("LogEvent", eventName, attrib, value);
}

void PelmorFirebaseAnalytics::LogEvent(std::string_view eventName, std::string_view attrib, int value) {
    CallBridge("LogEvent", eventName, attrib, value);
}

void PelmorFirebaseAnalytics::LogEvent(const Event& event) {
    // An event without parameters goes by its name alone, with no maps built.
    event.ParamCount() == 0 ? LogEvent(event.Name) : LogWithMaps(event.Name, event);
}

void PelmorFirebaseAnalytics::LogScreen(std::string_view name, std::string_view className) {
    CallBridge("SetScreenName", name, className);
}

void PelmorFirebaseAnalytics::LogDynamicAttributes(const UserAttributes& attribs) {
    // UserAttributes sets no limit, so the cut in LogWithMaps can take effect here; an Event holds
    // at most 10 + 10 = 20 parameters and always fits.
    LogWithMaps(UserAttributes::AttributeEvent, attribs);
}

void PelmorFirebaseAnalytics::SetAttribute(std::string_view name, std::string_view value) {
    CallBridge("SetAttribute", name, value);
}

void PelmorFirebaseAnalytics::SetMetric(std::string_view name, int value) { SetAttribute(name, std::to_string(value)); }
