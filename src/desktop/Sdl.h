#pragma once

#include <memory>
#include <string_view>

#include <SDL.h>

class Texture;

/// Owns something that SDL or one of its companions gave out.
template <class T, auto Free>
using SdlPointer = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

using SdlSurface = SdlPointer<SDL_Surface, SDL_FreeSurface>;

/// Keeps one of SDL's subsystems running.
class SdlSubsystem {
public:
    /// Throws `failure`, with SDL's reason, when it cannot start.
    SdlSubsystem(Uint32 subsystem, std::string_view failure);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

private:
    Uint32 _Subsystem;
};

/// Throws "<failure> (<SDL's reason>)".
[[noreturn]] void ThrowSdlError(std::string_view failure);

/// A surface that shares the texture's pixels.
SdlSurface SurfaceOver(Texture& texture);
/// The pixels of a piece of the surface, which is clear wherever it lies outside.
Texture CopyPixels(SDL_Surface& surface, SDL_Rect piece);
