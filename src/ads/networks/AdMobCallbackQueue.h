#pragma once

#include <list>
#include <string>
#include <string_view>

#include "ads/sdk/AdTypes.h"

namespace Pelmor::Ad {

enum class AdMobCallbackType {
    Unknown = 0,
    AdCached = 1,
    AdCacheFailed = 2,
    AdOpened = 3,
    AdFailed = 4,
    AdDismissed = 5,
    AdClicked = 6,
    AdClosed = 7,
    AdWillLeaveApplication = 8,
    AdStarted = 9,
};

struct CallbackQueueEntry {
    AdMobCallbackType CBType = AdMobCallbackType::Unknown;
    AdType IAdType = AdType::Card;
    std::string AdUnitID;
    std::string Error;
    bool Complete = false;
};

/// The AdMob SDK's reports on their way to the main thread, oldest first. Spent entries are used again, so a steady
/// flow allocates nothing. The handler's lock guards it.
class AdMobCallbackQueue {
public:
    void QueueCallback(AdMobCallbackType callback, AdType type, std::string_view adUnitID, std::string_view error,
                       bool complete);
    /// Copies the oldest entry out and removes it; false when there is none.
    bool Take(CallbackQueueEntry& entry);

private:
    CallbackQueueEntry& GetQueueEntry();
    void ReturnQueueEntry();

    std::list<CallbackQueueEntry> _CallbackQueue;
    std::list<CallbackQueueEntry> _CallbackPool;
};

}  // namespace Pelmor::Ad
