#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/java/JavaRuntime.h"

/// The way to the Java side. What cannot be found or made gives an error line and no handle.
namespace PelmorAndroidUtilities {

inline constexpr std::string_view KestanPlayerClassPath = JavaRuntime::PlayerClassPath;
inline constexpr std::string_view PelmorUtilitiesActivityClassPath =
    "com.pelmor.pelmorutilities.PelmorUtilitiesActivity";

JavaHandle GetAndroidJavaClass(std::optional<std::string_view> classPath);
/// With the constructor that takes no arguments.
JavaHandle CreateAndroidJavaObject(std::optional<std::string_view> classPath);
JavaHandle GetCurrentActivity();
JavaHandle GetPelmorUtilitiesActivityClass();

/// A Java timestamp counts milliseconds since 1970.
DateTime ConvertJavaTimestampToDateTimeUtc(int64_t javaTimestamp);
DateTime ConvertJavaTimestampToDateTimeLocal(int64_t javaTimestamp);

/// There is no verbose logging on this platform.
constexpr bool GetVerboseLogging() { return false; }
constexpr void SetVerboseLogging(bool /*enabled*/) {}

}  // namespace PelmorAndroidUtilities
