/*
 * Loads a record from a JSON text resource and works out where its asset lives. LoadFromFile asks
 * the derived class for the asset name, fetches that resource and parses its text into the object
 * itself. The path getters build on GetAssetFilename, so an override of the folder, name or
 * extension reaches them all.
 */
#include "foundation/files/PelmorTextAsset.h"

#include "engine/core/Utf8.h"
#include "engine/device/Device.h"
#include "foundation/files/PelmorResourceHelper.h"
#include "foundation/log/PelmorLog.h"

using PelmorPathUtilities::Combine;

namespace {
constexpr std::string_view LogChannel = "PelmorTextAsset";
}

bool PelmorTextAsset::LoadFromFile() {
    const Asset<TextAsset> resource = PelmorResourceHelper::LoadResource<TextAsset>(GetAssetName());
    if (!resource) return false;
    const std::string text = Utf8::FromFileBytes(resource->Text);
    // Empty text is not valid JSON, so it is parsed as an object without members instead.
    return Pelmor::Utilities::FromJSONString(*this, text.empty() ? "{}" : text);
}

bool PelmorTextAsset::SaveToFile(std::string_view) { return false; }

bool PelmorTextAsset::FromDict(const JSONObject&) {
    PelmorLog::Error(LogChannel, "FromDict MUST be overridden!");
    return false;
}

std::optional<JSONObject> PelmorTextAsset::ToDict() const {
    PelmorLog::Error(LogChannel, "ToDict MUST be overridden!");
    return std::nullopt;
}

std::string PelmorTextAsset::GetAssetFilename() const {
    // With the default folder and extension, the name "Levels/one" gives
    // "Resources/Levels/one.txt".
    return Combine(GetFolder(), GetAssetName() + "." + GetExtension());
}

std::string PelmorTextAsset::GetAssetPathName() const { return Combine("Assets", GetAssetFilename()); }

std::string PelmorTextAsset::GetAssetFullPath() const {
    return Combine(Device::Current().Facts.ContentFolder, GetAssetFilename());
}
