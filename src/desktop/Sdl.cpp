/*
 * Ties SDL's start and stop to an object's life, turns SDL's errors into exceptions, and moves
 * pictures between SDL surfaces and the engine's textures.
 */
#include "desktop/Sdl.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/render/Texture.h"

SdlSubsystem::SdlSubsystem(Uint32 subsystem, std::string_view failure) : _Subsystem(subsystem) {
    // When this throws, the destructor does not run, so a failed start is not matched by a quit.
    if (SDL_InitSubSystem(subsystem) != 0) ThrowSdlError(failure);
}

SdlSubsystem::~SdlSubsystem() { SDL_QuitSubSystem(_Subsystem); }

void ThrowSdlError(std::string_view failure) {
    throw std::runtime_error(fmt::format("{} ({})", failure, SDL_GetError()));
}

SdlSurface SurfaceOver(Texture& texture) {
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(texture.Pixels.data(), texture.Width, texture.Height, 32,
                                                         texture.Width * Texture::BytesPerPixel,
                                                         SDL_PIXELFORMAT_RGBA32));
}

Texture CopyPixels(SDL_Surface& surface, SDL_Rect piece) {
    Texture texture(piece.w, piece.h);
    // Otherwise a surface set to blend would mix with the blank texture instead of being copied,
    // alpha included. The mode stays set on the caller's surface.
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(&surface, &piece, SurfaceOver(texture).get(), nullptr) != 0) {
        ThrowSdlError("a picture cannot be copied");
    }
    return texture;
}
