#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "foundation/files/PelmorPathUtilities.h"

/// Loads packaged resources by paths with either kind of slash. What is missing, or of another kind, is none.
namespace PelmorResourceHelper {

Asset<Resource> LoadResource(std::string_view path);

template <class Kind>
Asset<Kind> LoadResource(std::string_view path) {
    return Resources::Load<Kind>(PelmorPathUtilities::FormKestanPath(path));
}

inline Asset<Resource> TryLoadResource(std::string_view path) { return LoadResource(path); }

template <class Kind>
Asset<Kind> TryLoadResource(std::string_view path) {
    return LoadResource<Kind>(path);
}

/// The picture at the resource path that results when "Assets" takes the place of the application's data folder.
Asset<Texture> TryLoadTexture(std::string_view fullPath);
/// From a PNG or JPEG file anywhere on the device.
Asset<Texture> LoadTextureFromFile(std::string_view filename, TextureFormat format, bool useMipMaps);

}  // namespace PelmorResourceHelper
