#pragma once

#include <string_view>

#include "engine/core/Signal.h"
#include "engine/device/Device.h"
#include "foundation/bridge/BridgeManager.h"

/// Tells whether the internet is reachable and, while anyone listens, looks for a change once a second.
class PelmorNetworkHelper : public BridgeManager<PelmorNetworkHelper> {
public:
    /// Called with the previous and the current reachability.
    using ChangeSignal = Signal<NetworkReachability, NetworkReachability>;

    static constexpr std::string_view ObjectName = "NetworkHelperGameObj";
    static constexpr std::string_view LogChannel = "NetworkHelper";
    static constexpr float ReachabilityCheckTime = 1;

    /// The default time-out of web requests, in seconds.
    static constexpr int WebRequestTimeout() { return 10; }
    /// Asks the device afresh.
    static bool CheckNetworkStatus();

    static void AddOnNetworkReachabilityChangedDelegate(const ChangeSignal::Listener& listener);
    static void RemoveOnNetworkReachabilityChangedDelegate(const ChangeSignal::Listener& listener);

    /// The last value seen.
    static inline RunLocal<NetworkReachability> CurrentReachability{NetworkReachability::NotReachable};

private:
    void OnCreate() override;
    void OnUpdate() override;

    static inline RunLocal<ChangeSignal> OnNetworkReachabilityChanged;
    float TimeSinceLastReachabilityCheck = 0;
};
