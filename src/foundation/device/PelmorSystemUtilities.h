#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/RunLocal.h"
#include "engine/device/RuntimePlatform.h"
#include "foundation/log/LogChannels.h"
#include "foundation/versions/ApplicationVersionInfo.h"

/// Facts about the device: its system version, its identifiers, and the time as a time service tells it.
namespace PelmorSystemUtilities {

inline constexpr std::string_view LogChannel = UtilitiesLogChannel;

/// Answers whether the version is valid.
bool GetOSVersionNumber(Pelmor::Utilities::ApplicationVersionInfo& version);
/// These answer whether the system's version is known. An invalid version passes both comparisons.
bool IsOSVersionNumberLessThan(const Pelmor::Utilities::ApplicationVersionInfo& other, bool& isLess);
bool IsOSVersionNumberGreaterThan(const Pelmor::Utilities::ApplicationVersionInfo& other, bool& isGreater);

/// None of these is available on this platform.
constexpr int64_t GetOSTotalStorage() { return -1; }
constexpr int64_t GetOSFreeStorage() { return -1; }
inline std::optional<std::vector<std::string>> GetDeviceTypes(RuntimePlatform) { return std::nullopt; }
inline std::string GetDeviceTypeString(RuntimePlatform) { return {}; }
constexpr void DumpAssemblyInformation(bool /*dumpClassLists*/) {}

void PrepAdvertisingID();
/// Empty until the platform has answered; "*Unsupported*" or "*Error*" when it has none to give.
std::string GetAdvertisingID();
std::string GetVendorID();
bool IsAdTrackingEnabled();

/// A setting: where GetNISTTime asks. The reply holds time="<microseconds since 1970>".
inline RunLocal<std::string> TimeServiceAddress{"https://time.gov/actualtime.cgi?lzbc=tideline"};
/// Blocks the frame until the service has answered or the time is up.
bool GetNISTTime(bool local, DateTime& dateTime, int64_t timeoutInTicks);

}  // namespace PelmorSystemUtilities

namespace PelmorSystemUtilities_Android {

namespace AndroidVersion {
/// Such as "9" or "8.1.0".
std::string RELEASE();
std::string DEBUG_OUTPUT();
}  // namespace AndroidVersion

bool GetAndroidVersionNumber(Pelmor::Utilities::ApplicationVersionInfo& version);
/// A part that is absent is 0. False when one that is present is not a number.
bool GetAndroidVersionNumber(int& major, int& minor, int& patch);

}  // namespace PelmorSystemUtilities_Android
