#include "desktop/window/GameWindow.h"

#include <csignal>

#include "desktop/Signals.h"
#include "desktop/render/SpriteRaster.h"
#include "desktop/window/InputEvents.h"
#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/resources/Resources.h"

namespace {

constexpr int IconSize = 128;

Vector2 DesktopSize() {
    SDL_Rect usable{};
    return SDL_GetDisplayUsableBounds(0, &usable) == 0 ? Vector2(usable.w, usable.h) : Vector2(1920, 1080);
}

/// `measure` is one of SDL's ways to tell a window's size: in its pointer's units, or in pixels.
Letterbox LetterboxOf(SDL_Window* window, void (*measure)(SDL_Window*, int*, int*)) {
    PixelSize size;
    measure(window, &size.x, &size.y);
    return {Device::Current().Screen.Size(), glm::max(size, 1)};
}

PixelSize WholePixels(Vector2 size) { return glm::max(PixelSize(size + 0.5f), 1); }

volatile std::sig_atomic_t IsHungUp = 0;

void NoteHangup(int /*signal*/) { IsHungUp = 1; }

}  // namespace

GameWindow::GameWindow(Typeface& typeface) : _Window(GlWindow::Place::OnDisplay), _Renderer(typeface) {
    // Closing the terminal that the game was started from, or logging out, ends it as SIGTERM does, by the way out that
    // saves.
    CatchSignals({SIGHUP}, NoteHangup);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    // The click that brings the window back may be meant for the pause screen's button.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

PixelSize GameWindow::DefaultScreenSize() {
    constexpr PixelSize Shape{9, 16};
    constexpr float RoomForTheFrame = 0.9f;
    return Shape * std::max(static_cast<int>(Letterbox{Shape, DesktopSize() * RoomForTheFrame}.Scale()), 1);
}

void GameWindow::Show() {
    const Vector2 screen = Device::Current().Screen.Size();
    const PixelSize size = WholePixels(glm::min(screen, Letterbox{screen, DesktopSize()}.ShownSize()));
    SDL_SetWindowSize(_Window.Handle(), size.x, size.y);
    SDL_SetWindowPosition(_Window.Handle(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SetIcon();
    // The first picture takes a while to prepare, and the graphics driver may go on drawing at the size the window was
    // made at until a picture has been shown. Both happen while the window is hidden, and the next picture waits in the
    // back buffer, so that the window opens on the game rather than on black.
    Draw();
    Render();
    SDL_ShowWindow(_Window.Handle());
    SDL_GL_SwapWindow(_Window.Handle());
}

void GameWindow::TakeEvents() {
    if (IsHungUp) _IsQuitRequested = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) _IsQuitRequested = true;
        if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window);
        ReportInputEvent(event, LetterboxOf(_Window.Handle(), SDL_GetWindowSize), Input::Current());
    }
}

void GameWindow::Draw() {
    if (_IsMinimized) return;
    Render();
    SDL_GL_SwapWindow(_Window.Handle());
}

void GameWindow::Render() {
    const Letterbox letterbox = LetterboxOf(_Window.Handle(), SDL_GL_GetDrawableSize);
    const PixelSize window(letterbox.Window), screen = WholePixels(letterbox.ShownSize());
    if (screen != window) Gl::Target(window, window).Clear(GL_COLOR_BUFFER_BIT, Color::Black());
    _Renderer.Draw(Gl::Target(screen, window));
    ChooseSwapInterval();
}

void GameWindow::SetIcon() const {
    const Asset<UI::Sprite> sprite = Resources::Load<UI::Sprite>("Icon");
    if (!sprite) return;
    Texture icon = RasterizeSprite(*sprite, IconSize);
    SDL_SetWindowIcon(_Window.Handle(), SurfaceOver(icon).get());
}

void GameWindow::OnWindowEvent(const SDL_WindowEvent& event) {
    const bool wasInBackground = _HasLostFocus || _IsMinimized;
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: _HasLostFocus = true; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: _HasLostFocus = false; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: _IsMinimized = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: _IsMinimized = false; break;
        default: break;
    }
    const bool isInBackground = _HasLostFocus || _IsMinimized;
    if (isInBackground == wasInBackground) return;
    if (isInBackground) Input::Current().CancelTouches();
    BackgroundChanged(isInBackground);
}

void GameWindow::ChooseSwapInterval() {
    // Waiting for the display spares the picture from tearing, but a slow display must not hold the game back. One of
    // 59.94 Hz calls itself 59.
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_Window.Handle()), &mode);
    const bool isFastEnough = mode.refresh_rate + 1 >= Device::Current().Screen.TargetFrameRate;
    if (std::exchange(_WaitsForDisplay, isFastEnough) != isFastEnough) SDL_GL_SetSwapInterval(isFastEnough ? 1 : 0);
}
