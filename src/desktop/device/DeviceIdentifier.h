#pragma once

#include <string>

/// The device's unique identifier: random, made on the first call and kept in the data folder. When it cannot be kept
/// there, it lasts for this run only.
std::string LoadDeviceIdentifier(const std::string& dataFolder);
