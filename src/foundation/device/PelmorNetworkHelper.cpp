/*
 * Reports reachability on request, and polls for changes while there are listeners. The first
 * listener switches the updates on and the last to leave switches them off. OnUpdate compares the
 * device's value with CurrentReachability, which keeps the last value seen even while polling is
 * off, so a change in between is reported at the next check.
 */
#include "foundation/device/PelmorNetworkHelper.h"

#include "engine/core/Time.h"
#include "foundation/log/PelmorLog.h"

bool PelmorNetworkHelper::CheckNetworkStatus() {
    return Device::Current().Facts.Reachability != NetworkReachability::NotReachable;
}

void PelmorNetworkHelper::AddOnNetworkReachabilityChangedDelegate(const ChangeSignal::Listener& listener) {
    PelmorNetworkHelper& instance = GetInstance();
    if (OnNetworkReachabilityChanged->IsEmpty()) {
        PelmorLog::ForceLog(LogChannel, "*** PelmorNetworkHelper: Enabling network reachability check!");
        instance.SetEnabled(true);
        // Starts with the full interval already elapsed, so the next update checks at once.
        instance.TimeSinceLastReachabilityCheck = ReachabilityCheckTime;
    }
    OnNetworkReachabilityChanged->Add(listener);
}

void PelmorNetworkHelper::RemoveOnNetworkReachabilityChangedDelegate(const ChangeSignal::Listener& listener) {
    PelmorNetworkHelper& instance = GetInstance();
    OnNetworkReachabilityChanged->Remove(listener);
    if (OnNetworkReachabilityChanged->IsEmpty()) {
        PelmorLog::ForceLog(LogChannel, "*** PelmorNetworkHelper: Disabling network reachability check!");
        instance.SetEnabled(false);
    }
}

// Without this the first check would compare against the default, NotReachable, and could report a
// change that never took place.
void PelmorNetworkHelper::OnCreate() { *CurrentReachability = Device::Current().Facts.Reachability; }

void PelmorNetworkHelper::OnUpdate() {
    if (OnNetworkReachabilityChanged->IsEmpty()) return;
    TimeSinceLastReachabilityCheck += Time::Delta();
    if (TimeSinceLastReachabilityCheck < ReachabilityCheckTime) return;
    TimeSinceLastReachabilityCheck = 0;

    const NetworkReachability previous = *CurrentReachability;
    const NetworkReachability current = Device::Current().Facts.Reachability;
    if (current == previous) return;
    // The stored value is replaced only after the listeners have run, so during the call
    // CurrentReachability still gives the previous one.
    PelmorLog::ForceLog(LogChannel, "*** NetworkReachability changed: was {0}, now {1}!", previous, current);
    (*OnNetworkReachabilityChanged)(previous, current);
    *CurrentReachability = current;
}
