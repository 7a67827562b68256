/*
 * Sends both kinds of report to the log as errors, which appear whatever the channel's state; the
 * two callback functions do nothing with what they are given.
 */
#include "foundation/log/PelmorAssert.h"

#include "foundation/log/PelmorLog.h"

namespace PelmorAssert {

void Code(std::string_view description, Type) { PelmorLog::Error(LogChannel, "Code: {0}", description); }

void Resource(std::string_view description, Type) { PelmorLog::Error(LogChannel, "Resource: {0}", description); }

void RegisterAssertCallbacks(const std::function<void()>&, const std::function<void()>&) {}

void UnregisterAssertCallbacks(const std::function<void()>&, const std::function<void()>&) {}

}  // namespace PelmorAssert
