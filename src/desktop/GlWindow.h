#pragma once

#include "desktop/Sdl.h"

/// An SDL window, on a display or off screen, with a current OpenGL ES 3.0 context. It starts hidden.
class GlWindow {
public:
    enum class Place { OnDisplay, Offscreen };

    /// Throws one line when there is no display or no OpenGL ES 3.0.
    explicit GlWindow(Place place);

    SDL_Window* Handle() const { return _Window.get(); }

private:
    SdlSubsystem _Video;
    SdlPointer<SDL_Window, SDL_DestroyWindow> _Window;
    SdlPointer<void, SDL_GL_DeleteContext> _Context;
};
