#pragma once

#include <functional>

#include "engine/device/Device.h"

/// The answer comes in the next frame. False, and no answer, on a device without an advertising identifier.
bool RequestAdvertisingIdentifierAsync(std::function<void(const AdvertisingIdentity&)> answer);
