/*
 * Loads the networks' start-up data from a text resource into a map of platform records and a list
 * of ad space names, and converts it back to JSON. The resource's name is kept outside the
 * objects, so it must be set before constructing an object that should load from it. The path
 * functions build on the same name but play no part in loading.
 */
#include "ads/init/AdServiceInitInfo.h"

#include "ads/AdJSON.h"
#include "engine/core/RunLocal.h"
#include "engine/device/Device.h"
#include "foundation/files/PelmorResourceHelper.h"
#include "foundation/text/CompositeFormat.h"

namespace Pelmor::Ad {
namespace {

constexpr std::string_view AdSpaceNamesKey = "AdSpaceNames";

// Empty means that no name is set, so setting an empty name brings back the default.
RunLocal<std::string> _ServiceInitInfoName;

}  // namespace

std::string AdServiceInitInfo::ServiceInitInfoName() {
    return _ServiceInitInfoName->empty() ? std::string(_DefaultServiceInitInfoName) : *_ServiceInitInfoName;
}

void AdServiceInitInfo::SetServiceInitInfoName(std::string_view name) { *_ServiceInitInfoName = name; }

std::string AdServiceInitInfo::ServiceInitInfoFilename() {
    // With the default name the file is PelmorAdInit.txt, while loading uses the name without the
    // extension.
    return PelmorPathUtilities::Combine("Resources", ServiceInitInfoName() + ".txt");
}

std::string AdServiceInitInfo::ServiceInitInfoAssetPath() {
    return PelmorPathUtilities::Combine("Assets", ServiceInitInfoFilename());
}

std::string AdServiceInitInfo::ServiceInitInfoFullPath() {
    return PelmorPathUtilities::Combine(Device::Current().Facts.ContentFolder, ServiceInitInfoFilename());
}

bool AdServiceInitInfo::LoadFromFile() {
    const auto resource = PelmorResourceHelper::LoadResource<TextAsset>(ServiceInitInfoName());
    if (!resource) return false;
    const std::optional<JSONObject> dict = ParseObject(resource->Text);
    // FromDict clears the old content, so it is called only once the text has proved to be an
    // object. After a failed load the record keeps what it had.
    if (dict) FromDict(*dict);
    return dict.has_value();
}

void AdServiceInitInfo::FromDict(const JSONObject& dict) {
    AdSpaceNames.clear();
    DictionaryHelper::ReadStringList(dict, AdSpaceNamesKey, AdSpaceNames);
    PlatformInfo.clear();
    for (const auto& [platform, name] : EnumNames(AdServicePlatform())) {
        if (const JSONObject* entry = Utilities::JSONTools::ReadDictionary(dict, name)) {
            // The new record starts with defaults, but its FromDict empties the slots again. What
            // remains is the platform from the map key, which stands unless the entry names
            // another.
            GetInitInfoForPlatform(platform, true)->FromDict(*entry);
        }
    }
}

JSONObject AdServiceInitInfo::ToDict() const {
    JSONObject dict;
    DictionaryHelper::AddStringList(dict, AdSpaceNamesKey, AdSpaceNames);
    for (const auto& [platform, info] : PlatformInfo) dict.Add(NameOf(platform), Utilities::RecordToValue(info));
    return dict;
}

std::string AdServiceInitInfo::Dump(std::string_view indent, std::string text) const {
    text += CompositeFormat("ServiceInitInfoName.......... {0}\n", ServiceInitInfoName());
    text += CompositeFormat("ServiceInitInfoFilename...... {0}\n", ServiceInitInfoFilename());
    text += CompositeFormat("ServiceInitInfoAssetPath..... {0}\n", ServiceInitInfoAssetPath());
    text += CompositeFormat("ServiceInitInfoFullPath...... {0}\n", ServiceInitInfoFullPath());
    // The indent applies to the platform entries only; the four lines above go without it.
    for (const auto& [platform, info] : PlatformInfo) text += info.Dump(std::string(indent) + '\t');
    return text;
}

AdPlatformInitializationInfo* AdServiceInitInfo::GetInitInfoForPlatform(AdServicePlatform platform,
                                                                        bool createIfNotFound) {
    if (!createIfNotFound && !PlatformInfo.contains(platform)) return nullptr;
    // The first argument is the key and the second goes to the record's constructor. An existing
    // record is returned untouched. The pointer stays valid while other platforms are added, as
    // map nodes do not move, but not after FromDict clears the map.
    return &PlatformInfo.try_emplace(platform, platform).first->second;
}

}  // namespace Pelmor::Ad
