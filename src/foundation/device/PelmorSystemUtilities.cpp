/*
 * Gathers the device's identifiers, its Android version and the time from a web service, and keeps
 * the identifiers and the version text for the run. The advertising identifier arrives through a
 * callback, so a getter may return before it is there. GetNISTTime instead waits: it checks the
 * network, polls the request and picks the time out of the reply. Version questions all end in
 * AndroidVersion::RELEASE, which asks Java until it has a text.
 */
#include "foundation/device/PelmorSystemUtilities.h"

#include <cmath>
#include <stdexcept>

#include "engine/device/Advertising.h"
#include "engine/device/WebClient.h"
#include "foundation/bridge/PelmorAndroidUtilities.h"
#include "foundation/device/PelmorNetworkHelper.h"
#include "foundation/log/PelmorLog.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/Split.h"

using Pelmor::Utilities::ApplicationVersionInfo;

namespace PelmorSystemUtilities {
namespace {

RunLocal<std::string> _VendorID;
RunLocal<std::string> _AdvertisingID;
// Counts as enabled until the platform answers, and an error leaves it as it was.
RunLocal<bool> _AdTrackingEnabled{true};

void OnAdvertisingIdentity(const AdvertisingIdentity& identity) {
    if (identity.Error.empty()) {
        *_AdvertisingID = identity.Identifier;
        *_AdTrackingEnabled = identity.IsTrackingEnabled;
    } else {
        PelmorLog::Error(LogChannel, "RequestAdvertisingIdentifierAsync error:{0})", identity.Error);
        *_AdvertisingID = "*Error*";
    }
}

/// None, with an error line, when there is no good reply in time.
std::optional<std::string> AskTimeService(TimeSpan timeout) {
    const std::string& address = *TimeServiceAddress;
    Device& device = Device::Current();
    // The client's own limit lies beyond the caller's, which is the one that counts.
    const auto transfer =
        device.Web.Send({.Url = address, .TimeoutSeconds = static_cast<float>(timeout.TotalSeconds()) + 1});
    const DateTime start = DateTime::UtcNow();
    // Waits on the calling thread, looking about once a millisecond. The limit is tested only
    // while the transfer is unfinished, so a reply that is done is still taken.
    while (!transfer->IsDone()) {
        if (DateTime::UtcNow() - start > timeout) {
            PelmorLog::Error(LogChannel, "Timeout acquiring time from {0}", address);
            return std::nullopt;
        }
        device.Clock.Sleep(std::chrono::milliseconds(1));
    }
    const WebReply& reply = transfer->Reply();
    if (const std::string problem = reply.Problem(); !problem.empty()) {
        PelmorLog::Error(LogChannel, "Error acquiring time from {0}: {1}", address, problem);
        return std::nullopt;
    }
    return reply.Text;
}

std::optional<DateTime> FindTime(std::string_view reply) {
    constexpr std::string_view Opening = "time=\"";
    const size_t opening = reply.find(Opening);
    if (opening == std::string_view::npos) return std::nullopt;
    // Cuts off everything through the opening quote, so that the next quote found is the closing
    // one.
    reply.remove_prefix(opening + Opening.size());
    const size_t closing = reply.find('"');
    if (closing == std::string_view::npos) return std::nullopt;
    const auto microseconds = ParseNumber<int64_t>(reply.substr(0, closing));
    if (!microseconds) return std::nullopt;
    try {
        // Microseconds are rounded to whole milliseconds: 1234567 becomes 1235, which is 1.235
        // seconds after the start of 1970.
        return DateTime::UnixEpoch().AddMilliseconds(std::round(static_cast<double>(*microseconds) / 1000));
    } catch (const std::out_of_range&) {
        // A number can parse and still lie outside the dates that DateTime can hold.
        return std::nullopt;
    }
}

}  // namespace

bool GetOSVersionNumber(ApplicationVersionInfo& version) {
    return PelmorSystemUtilities_Android::GetAndroidVersionNumber(version);
}

bool IsOSVersionNumberLessThan(const ApplicationVersionInfo& other, bool& isLess) {
    ApplicationVersionInfo version;
    const bool isKnown = GetOSVersionNumber(version);
    // The comparison is made even when the version is unknown, so the caller must look at the
    // returned value before using isLess.
    isLess = version.LessThan(other);
    return isKnown;
}

bool IsOSVersionNumberGreaterThan(const ApplicationVersionInfo& other, bool& isGreater) {
    ApplicationVersionInfo version;
    const bool isKnown = GetOSVersionNumber(version);
    isGreater = version.GreaterThan(other);
    return isKnown;
}

void PrepAdvertisingID() {
    // Any earlier outcome, the error texts included, ends the matter. While the text is still
    // empty, each call sends another request.
    if (!_AdvertisingID->empty()) return;
    // Set before the request, so the vendor identifier does not depend on its outcome.
    if (_VendorID->empty()) *_VendorID = Device::Current().Facts.UniqueIdentifier;
    if (!RequestAdvertisingIdentifierAsync(OnAdvertisingIdentity)) *_AdvertisingID = "*Unsupported*";
}

std::string GetAdvertisingID() {
    PrepAdvertisingID();
    return *_AdvertisingID;
}

std::string GetVendorID() {
    if (_VendorID->empty()) PrepAdvertisingID();
    return *_VendorID;
}

bool IsAdTrackingEnabled() { return *_AdTrackingEnabled; }

bool GetNISTTime(bool local, DateTime& dateTime, int64_t timeoutInTicks) {
    if (!PelmorNetworkHelper::CheckNetworkStatus()) {
        PelmorLog::Error(LogChannel, "GetNISTTime: Network not available.");
        return false;
    }
    const std::optional<std::string> reply = AskTimeService(TimeSpan(timeoutInTicks));
    const std::optional<DateTime> time = reply ? FindTime(*reply) : std::nullopt;
    // On failure the caller's dateTime stays untouched.
    if (time) dateTime = local ? time->ToLocalTime() : *time;
    return time.has_value();
}

}  // namespace PelmorSystemUtilities

namespace PelmorSystemUtilities_Android {
namespace {

RunLocal<JavaHandle> _VersionInfo;
RunLocal<std::string> _RELEASE;

}  // namespace

std::string AndroidVersion::RELEASE() {
    JavaHandle& versionInfo = *_VersionInfo;
    if (!versionInfo) versionInfo = PelmorAndroidUtilities::GetAndroidJavaClass("android.os.Build$VERSION");
    // An empty answer is not kept, so the next call asks again.
    if (versionInfo && _RELEASE->empty()) *_RELEASE = versionInfo->Get<std::string>("RELEASE");
    return *_RELEASE;
}

std::string AndroidVersion::DEBUG_OUTPUT() { return "RELEASE: " + RELEASE() + "\n"; }

bool GetAndroidVersionNumber(ApplicationVersionInfo& version) {
    version.SetFromString(AndroidVersion::RELEASE());
    return version.IsValid();
}

bool GetAndroidVersionNumber(int& major, int& minor, int& patch) {
    // The pieces are views into this string, so it has to outlive them.
    const std::string release = AndroidVersion::RELEASE();
    const std::vector<std::string_view> pieces = Split(release, ".");
    bool allParsed = true;
    size_t index = 0;
    for (int* number : {&major, &minor, &patch}) {
        // Once the pieces run out, the rest count as a parsed 0: "9" gives 9, 0, 0 and true.
        const std::optional<int> parsed = index < pieces.size() ? ParseNumber<int>(pieces[index++]) : 0;
        *number = parsed.value_or(0);
        // The loop goes on after a bad piece, so all three numbers are written: "8.x.1" gives 8,
        // 0, 1 and false.
        allParsed &= parsed.has_value();
    }
    return allParsed;
}

}  // namespace PelmorSystemUtilities_Android
