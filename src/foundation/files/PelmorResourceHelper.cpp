/*
 * Loads resources and pictures for callers whose paths may have either kind of slash. Packaged
 * ones go through Resources::Load once the slashes are uniform, while files on the device are read
 * by PelmorFileSystem. Both texture loaders let TextureCodec::Decode fill a fresh texture and
 * answer null when a step fails.
 */
#include "foundation/files/PelmorResourceHelper.h"

#include "engine/device/Device.h"
#include "engine/render/TextureCodec.h"
#include "engine/ui/Sprite.h"
#include "foundation/files/PelmorFileSystem.h"

using PelmorPathUtilities::FormKestanPath;

namespace PelmorResourceHelper {

Asset<Resource> LoadResource(std::string_view path) { return Resources::Load(FormKestanPath(path)); }

Asset<Texture> TryLoadTexture(std::string_view fullPath) {
    const std::string dataFolder = FormKestanPath(Device::Current().Facts.ContentFolder);
    std::string path = FormKestanPath(fullPath);
    // Both sides have forward slashes by now, so the prefixes can match: with the data folder
    // "/app/Data", "/app/Data/Icons/a.png" becomes "Assets/Icons/a.png".
    if (path.starts_with(dataFolder)) path.replace(0, dataFolder.size(), "Assets");

    const Asset<UI::Sprite> picture = LoadResource<UI::Sprite>(path);
    const auto texture = std::make_shared<Texture>();
    if (!picture || !TextureCodec::Decode(picture->Bytes, *texture)) return nullptr;
    texture->Path = picture->Path;
    return texture;
}

Asset<Texture> LoadTextureFromFile(std::string_view filename, TextureFormat format, bool useMipMaps) {
    std::vector<std::uint8_t> bytes;
    // A missing file and a failed read both leave the bytes empty, so the one test below covers
    // them.
    if (PelmorFileSystem::FileExists(filename)) PelmorFileSystem::ReadFile(filename, bytes);
    const auto texture = std::make_shared<Texture>(2, 2, format, useMipMaps);
    if (bytes.empty() || !TextureCodec::Decode(std::string(bytes.begin(), bytes.end()), *texture)) return nullptr;
    texture->IsReadable = false;
    return texture;
}

}  // namespace PelmorResourceHelper
