#include "desktop/Sdl.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/render/Texture.h"

SdlSubsystem::SdlSubsystem(Uint32 subsystem, std::string_view failure) : _Subsystem(subsystem) {
    if (SDL_InitSubSystem(subsystem) != 0) ThrowSdlError(failure);
}

SdlSubsystem::~SdlSubsystem() { SDL_QuitSubSystem(_Subsystem); }

void ThrowSdlError(std::string_view failure) {
    throw std::runtime_error(fmt::format("{} ({})", failure, SDL_GetError()));
}

Texture CopyPixels(SDL_Surface& surface, SDL_Rect piece) {
    Texture texture(piece.w, piece.h);
    const SdlSurface copy(SDL_CreateRGBSurfaceWithFormatFrom(texture.Pixels.data(), piece.w, piece.h, 32,
                                                             piece.w * Texture::BytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(&surface, &piece, copy.get(), nullptr) != 0) ThrowSdlError("a picture cannot be copied");
    return texture;
}
