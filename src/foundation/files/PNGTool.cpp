/*
 * Decodes the raw bytes of a text resource into a texture; an empty path leaves the destination
 * untouched, while a null destination is filled before the load and stays filled when that fails.
 */
#include "foundation/files/PNGTool.h"

#include "engine/render/TextureCodec.h"
#include "engine/resources/Resources.h"

bool PNGTool::LoadFromBytes(std::shared_ptr<Texture>& destination, std::string_view pngPath) {
    if (pngPath.empty()) return false;
    if (!destination) destination = std::make_shared<Texture>();
    const Asset<TextAsset> resource = Resources::Load<TextAsset>(pngPath);
    return resource && TextureCodec::Decode(resource->Text, *destination);
}
