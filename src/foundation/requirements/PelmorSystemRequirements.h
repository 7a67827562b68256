#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/requirements/IPelmorRequirements.h"
#include "foundation/versions/ApplicationVersionInfoRange.h"

namespace Pelmor::Utilities {

/// Targets platforms, versions, device types and memory sizes. What cannot be found out about the device passes.
class PelmorSystemRequirements : public IPelmorRequirements {
public:
    static constexpr int NoMemoryBound = -1;

    PelmorSystemRequirements() = default;
    explicit PelmorSystemRequirements(std::string_view json) { FromJSONString(*this, json); }

    void Clear() override { *this = {}; }
    std::string GetDescription() const override { return "System Requirements"; }
    bool FromDict(const JSONObject& dict) override;
    std::optional<JSONObject> ToDict() const override;

    bool IsDefault() const;
    bool IsValid(const ApplicationVersionInfo& appVersion) const;

    bool IsValidForPlatform() const;
    bool IsValidForAppVersion(const ApplicationVersionInfo& appVersion) const;
    bool IsValidForOSVersion() const;
    bool IsValidForKestanVersion() const;
    bool IsValidForDevice() const;
    bool IsValidForMemory() const;

    std::string Platform;
    ApplicationVersionInfoRange AppVersionRange{""};
    ApplicationVersionInfoRange OSVersionRange{""};
    ApplicationVersionInfoRange KestanVersionRange{""};  ///< Of the engine.
    std::vector<std::string> Devices;
    std::vector<std::string> OmitDevices;
    int Memory_Min = NoMemoryBound;  ///< In megabytes.
    int Memory_Max = NoMemoryBound;
};

}  // namespace Pelmor::Utilities
