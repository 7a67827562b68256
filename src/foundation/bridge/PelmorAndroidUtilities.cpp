/*
 * Finds Java classes, makes Java objects and converts Java timestamps. Both lookups check the path
 * first and then ask JavaRuntime; a failure is logged and comes back as an empty handle, so
 * callers must test what they get. The activity getters build on GetAndroidJavaClass, and the one
 * for the utilities class keeps its result.
 */
#include "foundation/bridge/PelmorAndroidUtilities.h"

#include "engine/core/RunLocal.h"
#include "foundation/log/LogChannels.h"
#include "foundation/log/PelmorLog.h"

namespace PelmorAndroidUtilities {
namespace {

/// None until the first request looks the class up; a class that is missing then stays missing for the run.
RunLocal<std::optional<JavaHandle>> PelmorUtilitiesActivityClass;

bool CheckClassPath(std::optional<std::string_view> classPath, std::string_view complaint) {
    if (classPath && !classPath->empty()) return true;
    // The log line tells a missing path from an empty one.
    PelmorLog::Error(UtilitiesLogChannel, complaint, classPath ? "<empty>" : "<null>");
    return false;
}

// Turns the exception into an empty handle, so that the caller can log it like a failed lookup.
JavaHandle TryConstruct(std::string_view classPath) {
    try {
        return JavaRuntime::Current().NewObject(classPath);
    } catch (const JavaError&) {
        return nullptr;
    }
}

}  // namespace

JavaHandle GetAndroidJavaClass(std::optional<std::string_view> classPath) {
    if (!CheckClassPath(classPath, "GetAndroidJavaClass called with null or empty string: {0}")) return nullptr;
    JavaHandle found = JavaRuntime::Current().FindClass(*classPath);
    PelmorLog::ErrorIf(!found, UtilitiesLogChannel, "\tFailed to retrieve android class:({0})", *classPath);
    return found;
}

JavaHandle CreateAndroidJavaObject(std::optional<std::string_view> classPath) {
    if (!CheckClassPath(classPath, "CreateAndroidJavaObject called with null or empty string: {0}")) return nullptr;
    JavaHandle made = TryConstruct(*classPath);
    PelmorLog::ErrorIf(!made, UtilitiesLogChannel, "\tFailed to created android java object of class:({0})",
                       *classPath);
    return made;
}

JavaHandle GetCurrentActivity() {
    const JavaHandle player = GetAndroidJavaClass(KestanPlayerClassPath);
    // A missing player class has already been logged by the lookup.
    return player ? player->Get<JavaHandle>("currentActivity") : nullptr;
}

JavaHandle GetPelmorUtilitiesActivityClass() {
    std::optional<JavaHandle>& kept = *PelmorUtilitiesActivityClass;
    // The outer optional tells whether the lookup has run, the handle inside whether it succeeded.
    // An empty handle is therefore kept too, and the error is logged once.
    if (!kept) kept = GetAndroidJavaClass(PelmorUtilitiesActivityClassPath);
    return *kept;
}

DateTime ConvertJavaTimestampToDateTimeUtc(int64_t javaTimestamp) {
    // A double holds whole milliseconds exactly up to 2^53. For example, 1500 gives one and a half
    // seconds after the epoch.
    return DateTime::UnixEpoch().AddMilliseconds(static_cast<double>(javaTimestamp));
}

DateTime ConvertJavaTimestampToDateTimeLocal(int64_t javaTimestamp) {
    return ConvertJavaTimestampToDateTimeUtc(javaTimestamp).ToLocalTime();
}

}  // namespace PelmorAndroidUtilities
