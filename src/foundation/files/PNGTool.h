#pragma once

#include <memory>
#include <string_view>

class Texture;

namespace PNGTool {

/// Decodes the picture in a resource of raw bytes into the destination, which is made when there is none.
/// False when the resource is missing or does not decode.
bool LoadFromBytes(std::shared_ptr<Texture>& destination, std::string_view pngPath);

}  // namespace PNGTool
