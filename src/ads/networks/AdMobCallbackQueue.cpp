/*
 * Two lists trade nodes: QueueCallback moves one from the pool to the queue's tail and fills it,
 * and Take copies the head before its node goes back.
 */
#include "ads/networks/AdMobCallbackQueue.h"

namespace Pelmor::Ad {

void AdMobCallbackQueue::QueueCallback(AdMobCallbackType callback, AdType type, std::string_view adUnitID,
                                       std::string_view error, bool complete) {
    CallbackQueueEntry& entry = GetQueueEntry();
    // A reused entry still holds its last report, so every field has to be overwritten.
    entry.CBType = callback;
    entry.IAdType = type;
    entry.AdUnitID = adUnitID;
    entry.Error = error;
    entry.Complete = complete;
}

bool AdMobCallbackQueue::Take(CallbackQueueEntry& entry) {
    if (_CallbackQueue.empty()) return false;
    entry = _CallbackQueue.front();
    ReturnQueueEntry();
    return true;
}

CallbackQueueEntry& AdMobCallbackQueue::GetQueueEntry() {
    if (_CallbackPool.empty()) _CallbackPool.emplace_back();
    _CallbackQueue.splice(_CallbackQueue.end(), _CallbackPool, _CallbackPool.begin());
    return _CallbackQueue.back();
}

void AdMobCallbackQueue::ReturnQueueEntry() {
    _CallbackPool.splice(_CallbackPool.end(), _CallbackQueue, _CallbackQueue.begin());
}

}  // namespace Pelmor::Ad
