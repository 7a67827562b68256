#include "desktop/window/InputEvents.h"

#include <limits>

#include "engine/device/Input.h"

namespace {

constexpr int64_t MouseFinger = std::numeric_limits<int64_t>::min();

void ReportMotion(const SDL_MouseMotionEvent& motion, const Letterbox& letterbox, Input& input) {
    const Vector2 point = letterbox.ToScreen({motion.x, motion.y});
    input.ReportMousePosition(point);
    if (motion.state & SDL_BUTTON_LMASK) input.ReportTouch(MouseFinger, TouchPhase::Moved, point);
}

void ReportButton(const SDL_MouseButtonEvent& button, const Letterbox& letterbox, Input& input) {
    const Vector2 point = letterbox.ToScreen({button.x, button.y});
    const bool isDown = button.state == SDL_PRESSED;
    input.ReportMousePosition(point);
    switch (button.button) {
        case SDL_BUTTON_LEFT:
            input.ReportTouch(MouseFinger, isDown ? TouchPhase::Began : TouchPhase::Ended, point);
            return input.ReportMouseButton(0, isDown);
        case SDL_BUTTON_RIGHT: return input.ReportMouseButton(1, isDown);
        case SDL_BUTTON_MIDDLE: return input.ReportMouseButton(2, isDown);
        default: return;
    }
}

void ReportFinger(const SDL_TouchFingerEvent& finger, TouchPhase phase, const Letterbox& letterbox, Input& input) {
    input.ReportTouch(finger.fingerId, phase, letterbox.ToScreen(Vector2(finger.x, finger.y) * letterbox.Window));
}

void ReportKey(const SDL_KeyboardEvent& key, Input& input) {
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_BACKSPACE) input.ReportKeyPress(KeyCode::Backspace);
    if (key.repeat) return;
    if (code == SDLK_ESCAPE) input.ReportKeyPress(KeyCode::Escape);
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) input.ReportKeyPress(KeyCode::Return);
}

}  // namespace

void ReportInputEvent(const SDL_Event& event, const Letterbox& letterbox, Input& input) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return ReportMotion(event.motion, letterbox, input);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return ReportButton(event.button, letterbox, input);
        case SDL_MOUSEWHEEL: return input.ReportWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN: return ReportFinger(event.tfinger, TouchPhase::Began, letterbox, input);
        case SDL_FINGERMOTION: return ReportFinger(event.tfinger, TouchPhase::Moved, letterbox, input);
        case SDL_FINGERUP: return ReportFinger(event.tfinger, TouchPhase::Ended, letterbox, input);
        case SDL_KEYDOWN: return ReportKey(event.key, input);
        case SDL_TEXTINPUT: return input.ReportText(event.text.text);
        default: return;
    }
}
