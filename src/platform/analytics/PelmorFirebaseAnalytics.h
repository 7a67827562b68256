/*
 * Implements the analytics service over a Java bridge, with a single status value as its only
 * state. Initialize has to succeed before EventReporting can be true; turning reporting on earlier
 * sets only that one flag.
 */
#pragma once

#include <string_view>

#include "platform/analytics/AnalyticsService.h"

/// The analytics back end that hands everything to the Java bridge. Without the bridge every call is skipped.
class PelmorFirebaseAnalytics : public Pelmor::Analytics::AnalyticsService {
public:
    using ServiceStatus = Pelmor::Analytics::ServiceStatus;

    static constexpr bool SystemSupport() { return true; }

    bool Initialize(std::string_view userID, bool enableAnalytics) override;
    ServiceStatus GetStatus() const override { return _Status; }
    // The answer is constant and does not tell whether the bridge was found or initialised.
    bool IsSupported() const override { return SystemSupport(); }
    std::string_view GetName() const override { return "FirebaseEvents"; }
    // This compares the whole value and does not test single bits, so any further flag in _Status
    // would make it false.
    bool EventReporting() const override { return _Status == ServiceStatus::EventReporting; }
    void EnableReporting(bool on) override;
    // This is not part of AnalyticsService, so it can be called only through this type.
    void SetUserId(std::string_view userId);

    void LogEvent(std::string_view eventName) override;
    void LogEvent(std::string_view eventName, std::string_view attrib, std::string_view value) override;
    void LogEvent(std::string_view eventName, std::string_view attrib, int value) override;
    void LogEvent(const Pelmor::Analytics::Event& event) override;
    void LogScreen(std::string_view name, std::string_view className) override;
    void LogDynamicAttributes(const Pelmor::Analytics::UserAttributes& attribs) override;
    void SetAttribute(std::string_view name, std::string_view value) override;
    void SetMetric(std::string_view name, int value) override;

    void EnableDebugLogging(bool /*enable*/) override {}
    void EnableDebugReporting(bool /*enable*/) override {}

private:
    ServiceStatus _Status = ServiceStatus::Supported;
};
