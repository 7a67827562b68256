/*
 * Collects device events between frames and turns them into one steady state per frame. Buttons,
 * keys, wheel and text gather in _Next, which BeginFrame swaps into _Now; touch events queue in
 * _Events, and BeginFrame applies as many as fit the rule of one phase a frame.
 */
#include "engine/device/Input.h"

#include "engine/device/Device.h"

namespace {

bool IsOver(const Touch& touch) { return touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled; }

}  // namespace

Input& Input::Current() { return Device::Current().Controls; }

float Input::AxisValue(std::string_view name) const {
    const auto found = _Axes.find(name);
    return found == _Axes.end() ? 0 : found->second;
}

void Input::ReportTouch(int64_t source, TouchPhase phase, Vector2 position) {
    _Events.push_back({source, phase, position});
}

// Cancellations queue behind the pending events, newest first, so that a finger's latest reported
// position is the one that counts.
void Input::CancelTouches() {
    // A cancellation of a finger that has lifted meanwhile does nothing.
    for (size_t i = _Events.size(); i-- > 0;) ReportTouch(_Events[i].Source, TouchPhase::Canceled, _Events[i].Position);
    for (size_t i = 0; i < _Touches.size(); ++i) ReportTouch(_Sources[i], TouchPhase::Canceled, _Touches[i].Position);
}

void Input::ReportMouseButton(int button, bool down) {
    if (button < 0 || button >= MouseButtonCount || _Next.Held[button] == down) return;
    _Next.Held[button] = down;
    (down ? _Next.Pressed : _Next.Released).set(button);
}

void Input::BeginFrame() {
    // A button that is pressed and released within a frame is released in the next.
    const Flags clicked = _Next.Pressed & _Next.Released & ~_Next.Held;
    std::swap(_Now, _Next);
    _Next.Held = _Now.Held;
    _Next.Released = clicked;
    _Next.Pressed = _Next.Keys = {};
    _Next.Wheel = 0;
    _Next.Text.clear();
    // Added after Held was copied to _Next, so a click counts as held for this frame alone.
    _Now.Held |= clicked;
    _Now.Released &= ~clicked;

    RetireTouches();
    // Stops at the first event that must wait, which keeps all later ones in order behind it.
    auto event = _Events.begin();
    while (event != _Events.end() && Apply(*event)) ++event;
    _Events.erase(_Events.begin(), event);
}

void Input::RetireTouches() {
    for (auto i = std::ssize(_Touches); i-- > 0;) {
        if (IsOver(_Touches[i])) {
            _Touches.erase(_Touches.begin() + i);
            // Both lists shrink together, because an index pairs each touch with its source.
            _Sources.erase(_Sources.begin() + i);
        } else {
            _Touches[i].Phase = TouchPhase::Stationary;
        }
    }
}

bool Input::Apply(const TouchEvent& event) {
    const size_t index = std::find(_Sources.begin(), _Sources.end(), event.Source) - _Sources.begin();
    Touch* touch = index < _Touches.size() ? &_Touches[index] : nullptr;

    if (event.Phase == TouchPhase::Began) {
        const Touch* rival = touch || _MultiTouchEnabled || _Touches.empty() ? touch : &_Touches.front();
        // A rival still down makes this event drop; one already over is retired next frame, so the
        // event waits for that.
        if (rival) return !IsOver(*rival);
        _Touches.push_back({FreeFingerId(), event.Position, TouchPhase::Began});
        _Sources.push_back(event.Source);
        return true;
    }

    if (!touch || IsOver(*touch)) return true;
    const bool isMove = event.Phase == TouchPhase::Moved || event.Phase == TouchPhase::Stationary;
    if (isMove && event.Position == touch->Position) return true;
    // With Began, two moves and Ended queued, the frames show Began, then Moved at the last
    // position, then Ended.
    if (touch->Phase == TouchPhase::Began || (touch->Phase == TouchPhase::Moved && !isMove)) return false;
    touch->Phase = isMove ? TouchPhase::Moved : event.Phase;
    touch->Position = event.Position;
    return true;
}

int Input::FreeFingerId() const {
    int id = 0;
    while (std::any_of(_Touches.begin(), _Touches.end(), [&](const Touch& touch) { return touch.FingerId == id; }))
        ++id;
    return id;
}
