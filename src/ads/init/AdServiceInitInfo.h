#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ads/init/AdPlatformInitializationInfo.h"

namespace Pelmor::Ad {

/// The text resource that holds the networks' ids and keys for every platform. It comes with the application; the
/// program has no ids of its own.
class AdServiceInitInfo {
public:
    /// Loads the resource, and stays empty when that is missing or faulty.
    AdServiceInitInfo() { LoadFromFile(); }
    explicit AdServiceInitInfo(const JSONObject& dict) { FromDict(dict); }

    /// The resource's name; the default while none is set.
    static std::string ServiceInitInfoName();
    static void SetServiceInitInfoName(std::string_view name);
    /// These only describe where the file sits in a project.
    static std::string ServiceInitInfoFilename();
    static std::string ServiceInitInfoAssetPath();
    static std::string ServiceInitInfoFullPath();

    bool LoadFromFile();
    /// Resources cannot be written on a device.
    bool SaveToFile() const { return false; }
    void FromDict(const JSONObject& dict);
    JSONObject ToDict() const;
    /// The text, with a description of the whole record added.
    std::string Dump(std::string_view indent = "", std::string text = "") const;

    AdPlatformInitializationInfo* GetInitInfoForPlatform(AdServicePlatform platform, bool createIfNotFound);

    std::map<AdServicePlatform, AdPlatformInitializationInfo> PlatformInfo;
    /// The application's ad spaces, which a network may map to ids of its own.
    std::vector<std::string> AdSpaceNames;

private:
    static constexpr std::string_view _DefaultServiceInitInfoName = "PelmorAdInit";
};

}  // namespace Pelmor::Ad
