#pragma once

#include "engine/core/Signal.h"

namespace Pelmor::Ad {

/// Afterwards the listener is on the signal's list once, or not at all. It lets one list of subscriptions serve both
/// for hooking and for unhooking.
template <class... Args>
void SetListening(bool listens, Signal<Args...>& signal, const typename Signal<Args...>::Listener& listener) {
    signal.Remove(listener);
    if (listens) signal.Add(listener);
}

}  // namespace Pelmor::Ad
