/*
 * Sets the contract between the program's analytics calls and the back end that sends them, with
 * the status bits that tell how far the back end has got. Initialize takes the user ID and the
 * first reporting choice, and EnableReporting changes that choice later. What is sent may be a
 * bare name, a name with one pair, a whole Event or a set of user attributes.
 */
#pragma once

#include <string_view>

#include "engine/core/Flags.h"
#include "platform/analytics/Event.h"

namespace Pelmor::Analytics {

// The values are bits: EventReporting is Initialized and ReportingOn together, 2 + 4 = 6, and does
// not include the Supported bit.
enum class ServiceStatus { None = 0, Supported = 1, Initialized = 2, ReportingOn = 4, EventReporting = 6 };
constexpr bool IsFlagSet(ServiceStatus) { return true; }

/// An analytics back end. It sends what it is given; whether it should is for its owner to ask.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual bool Initialize(std::string_view userID, bool enableAnalytics) = 0;
    virtual ServiceStatus GetStatus() const = 0;
    virtual bool IsSupported() const = 0;
    virtual std::string_view GetName() const = 0;
    /// Whether it is initialised, with reporting on.
    virtual bool EventReporting() const = 0;
    virtual void EnableReporting(bool on) = 0;

    virtual void LogEvent(std::string_view eventName) = 0;
    virtual void LogEvent(std::string_view eventName, std::string_view attrib, std::string_view value) = 0;
    virtual void LogEvent(std::string_view eventName, std::string_view attrib, int value) = 0;
    virtual void LogEvent(const Event& event) = 0;
    virtual void LogScreen(std::string_view name, std::string_view className) = 0;
    virtual void LogDynamicAttributes(const UserAttributes& attribs) = 0;
    virtual void SetAttribute(std::string_view name, std::string_view value) = 0;
    virtual void SetMetric(std::string_view name, int value) = 0;

    virtual void EnableDebugLogging(bool enable) = 0;
    virtual void EnableDebugReporting(bool enable) = 0;
};

}  // namespace Pelmor::Analytics
