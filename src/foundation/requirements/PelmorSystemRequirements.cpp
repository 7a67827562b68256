#include "foundation/requirements/PelmorSystemRequirements.h"

#include <algorithm>

#include "engine/device/Device.h"
#include "engine/device/RuntimePlatform.h"
#include "foundation/device/PelmorSystemUtilities.h"
#include "foundation/json/DictionaryHelper.h"

namespace Pelmor::Utilities {
namespace {

using namespace DictionaryHelper;

constexpr std::string_view _PlatformKey = "P";
constexpr std::pair<std::string_view, ApplicationVersionInfoRange PelmorSystemRequirements::*> _RangeKeys[] = {
    {"AV", &PelmorSystemRequirements::AppVersionRange},
    {"OV", &PelmorSystemRequirements::OSVersionRange},
    {"UV", &PelmorSystemRequirements::KestanVersionRange}};
constexpr std::string_view _DevicesKey = "D";
constexpr std::string_view _OmitDevicesKey = "OD";
constexpr std::string_view _MemoryMinKey = "MMi";
constexpr std::string_view _MemoryMaxKey = "MMx";

bool IsUnknownOrInRange(const ApplicationVersionInfo& version, const ApplicationVersionInfoRange& range) {
    return !version.IsValid() || range.IsInRange(version);
}

bool Holds(const StringList& list, const std::string& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

bool PelmorSystemRequirements::FromDict(const JSONObject& dict) {
    Platform = ReadString(dict, _PlatformKey);
    for (const auto& [key, range] : _RangeKeys) (this->*range).FromString(ReadOptionalString(dict, key, ""));
    if (!ReadStringList(dict, _DevicesKey, Devices)) Devices.clear();
    if (!ReadStringList(dict, _OmitDevicesKey, OmitDevices)) OmitDevices.clear();
    Memory_Min = ReadInt(dict, _MemoryMinKey, NoMemoryBound);
    Memory_Max = ReadInt(dict, _MemoryMaxKey, NoMemoryBound);
    return true;
}

std::optional<JSONObject> PelmorSystemRequirements::ToDict() const {
    JSONObject dict;
    AddString(dict, _PlatformKey, Platform);
    for (const auto& [key, range] : _RangeKeys) {
        if ((this->*range).IsValid()) AddString(dict, key, (this->*range).ToString());
    }
    AddStringList(dict, _DevicesKey, Devices);
    AddStringList(dict, _OmitDevicesKey, OmitDevices);
    AddInt(dict, _MemoryMinKey, Memory_Min, NoMemoryBound);
    AddInt(dict, _MemoryMaxKey, Memory_Max, NoMemoryBound);
    return dict;
}

bool PelmorSystemRequirements::IsDefault() const {
    return Platform.empty() && AppVersionRange.IsDefault() && OSVersionRange.IsDefault() &&
           KestanVersionRange.IsDefault() && Devices.empty() && OmitDevices.empty() && Memory_Min == NoMemoryBound &&
           Memory_Max == NoMemoryBound;
}

bool PelmorSystemRequirements::IsValid(const ApplicationVersionInfo& appVersion) const {
    return IsValidForPlatform() && IsValidForAppVersion(appVersion) && IsValidForOSVersion() &&
           IsValidForKestanVersion() && IsValidForDevice() && IsValidForMemory();
}

bool PelmorSystemRequirements::IsValidForPlatform() const {
    return Platform.empty() || Platform == NameOf(RunningPlatform);
}

bool PelmorSystemRequirements::IsValidForAppVersion(const ApplicationVersionInfo& appVersion) const {
    return !AppVersionRange.IsValid() || AppVersionRange.IsInRange(appVersion);
}

bool PelmorSystemRequirements::IsValidForOSVersion() const {
    if (!OSVersionRange.IsValid()) return true;
    ApplicationVersionInfo version;
    PelmorSystemUtilities_Android::GetAndroidVersionNumber(version);
    return IsUnknownOrInRange(version, OSVersionRange);
}

bool PelmorSystemRequirements::IsValidForKestanVersion() const {
    if (!KestanVersionRange.IsValid()) return true;
    const std::string& text = Device::Current().Facts.EngineVersion;
    return IsUnknownOrInRange(ApplicationVersionInfo::CreateFromKestanVersionString(text), KestanVersionRange);
}

bool PelmorSystemRequirements::IsValidForDevice() const {
    const std::string type = PelmorSystemUtilities::GetDeviceTypeString(RunningPlatform);
    return type.empty() || ((Devices.empty() || Holds(Devices, type)) && !Holds(OmitDevices, type));
}

bool PelmorSystemRequirements::IsValidForMemory() const {
    const int megabytes = Device::Current().Facts.MemoryMegabytes;
    return (Memory_Min == NoMemoryBound || megabytes >= Memory_Min) &&
           (Memory_Max == NoMemoryBound || megabytes <= Memory_Max);
}

}  // namespace Pelmor::Utilities
