#pragma once

#include "desktop/GlWindow.h"
#include "desktop/render/Renderer.h"
#include "desktop/window/Letterbox.h"
#include "engine/core/Signal.h"

/// The window that the running engine's screen is shown in, and through which it gets its input.
class GameWindow {
public:
    /// Hidden until Show. Throws one line when there is no display or no OpenGL ES 3.0.
    explicit GameWindow(Typeface& typeface);

    /// 9:16, and nearly as high as the desktop.
    static PixelSize DefaultScreenSize();

    /// At the size of the device's screen, or smaller where the desktop is, and showing the current frame at once.
    void Show();
    void TakeEvents();
    /// Does nothing while the window is minimised.
    void Draw();

    /// By closing the window, SIGINT, SIGTERM or SIGHUP.
    bool IsQuitRequested() const { return _IsQuitRequested; }

    /// True when the window loses the focus or is minimised, then false when it has it back, always in turn.
    Signal<bool> BackgroundChanged;

private:
    /// Into the back buffer.
    void Render();
    void SetIcon() const;
    void OnWindowEvent(const SDL_WindowEvent& event);
    void ChooseSwapInterval();

    GlWindow _Window;
    Renderer _Renderer;
    bool _HasLostFocus = false;
    bool _IsMinimized = false;
    bool _IsQuitRequested = false;
    std::optional<bool> _WaitsForDisplay;
};
