/*
 * Turns fingers and mouse buttons into touches, and touches into swipes and taps. Each update
 * polls the enabled devices and moves the matching TouchData through begin, move, hold and end.
 * Every step is first offered to the registered touch listeners, whose answers decide whether a
 * swipe or tap may follow. Initialize must run first, since it creates the touches.
 */
#include "app/input/InputManager.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "foundation/text/CompositeFormat.h"

namespace Pelmor::Input {

void InputManager::Initialize() {
    InputBlockersList.emplace();
    // Scales the swipe distance to the screen: at twice BaseScreenDpi this is 2, and a swipe has
    // to cover twice as many pixels.
    _ScreenDpiPercent = Device::Current().Screen.Dpi / BaseScreenDpi;
    Console::Info(CompositeFormat("Screen DPI Percent: {0}", _ScreenDpiPercent));
    // Each id equals its index, which GetTouchData relies on.
    for (int id = 0; id < MaxTouches; ++id) Touches.emplace_back(id);
}

void InputManager::ClearInput() {
    for (TouchData& touch : Touches) touch.Reset();
}

void InputManager::ClearRegisteredInputs() {
    SwipeEvents.Clear();
    TapEvents.Clear();
    DoubleTapEvents.Clear();
}

void InputManager::SetMouseAsAxes(bool axes, std::string_view xVirtualAxis, std::string_view yVirtualAxis) {
    MouseInputAsAxes = axes;
    MouseXAxis = xVirtualAxis;
    MouseYAxis = yVirtualAxis;
}

bool InputManager::RegisterTouchEvent(const OnTouchEvent& listener) {
    if (std::ranges::find(*TouchEvents, listener) != TouchEvents->end()) return false;
    // The list is replaced, not changed, because ProcessTouchEvent may be walking the old one. A
    // listener may thus register or remove listeners while it is called, with effect from the next
    // event.
    TouchEvents = std::make_shared<TouchListeners>(*TouchEvents);
    TouchEvents->push_back(listener);
    return true;
}

bool InputManager::RemoveTouchEvent(const OnTouchEvent& listener) {
    TouchEvents = std::make_shared<TouchListeners>(*TouchEvents);
    return std::erase(*TouchEvents, listener) > 0;
}

void InputManager::CheckBackButton() {
    if (::Input::Current().WasKeyPressed(KeyCode::Escape)) OnBackButtonEvents();
}

// The null for an id out of range is also what ends the loops in GetActiveTouches and PollMouse.
TouchData* InputManager::GetTouchData(int touchId) {
    return touchId >= 0 && touchId < MaxTouches && touchId < std::ssize(Touches) ? &Touches[touchId] : nullptr;
}

// Appends without clearing and counts only what it added: with two entries already there and three
// active touches it returns 3 and leaves five.
int InputManager::GetActiveTouches(std::vector<TouchData*>& active) {
    const size_t before = active.size();
    for (int id = 0; TouchData* const touch = GetTouchData(id); ++id) {
        if (touch->IsActive()) active.push_back(touch);
    }
    return static_cast<int>(active.size() - before);
}

// Finger ids and mouse buttons share the same touches, so finger 0 and button 0 both drive touch 0
// when both devices are on.
void InputManager::OnUpdate() {
    if (TouchInput) PollTouches(::Input::Current());
    if (MouseInput) PollMouse(::Input::Current());
}

void InputManager::PollTouches(const ::Input& input) {
    for (const Touch& finger : input.Touches()) {
        TouchData* const touch = GetTouchData(finger.FingerId);
        if (!touch) continue;
        if (IsStopped(finger.Position)) {
            // A touch that slides into a stopped place ends there, and one that starts there never
            // begins.
            if (finger.Phase != TouchPhase::Began) EndTouch(*touch, finger.Position);
            continue;
        }
        switch (finger.Phase) {
            case TouchPhase::Began: BeginTouch(*touch, finger.Position); break;
            case TouchPhase::Moved: MoveTouch(*touch, finger.Position); break;
            case TouchPhase::Stationary: HoldTouch(*touch, finger.Position); break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled: EndTouch(*touch, finger.Position); break;
        }
    }
}

void InputManager::PollMouse(const ::Input& input) {
    const Vector2 point =
        MouseInputAsAxes ? Vector2(input.AxisValue(MouseXAxis), input.AxisValue(MouseYAxis)) : input.MousePosition();
    if (IsStopped(point)) {
        if (TouchData* const touch = GetTouchData(0)) EndTouch(*touch, point);
        return;
    }
    for (int button = 0; TouchData* const touch = GetTouchData(button); ++button) {
        if (input.WasMouseButtonPressed(button)) {
            BeginTouch(*touch, point);
        } else if (input.WasMouseButtonReleased(button)) {
            EndTouch(*touch, point);
        } else if (input.IsMouseButtonHeld(button)) {
            point != touch->LastPos ? MoveTouch(*touch, point) : HoldTouch(*touch, point);
        }
    }
}

void InputManager::BeginTouch(TouchData& touch, Vector2 point) {
    if (touch.IsTouching) return;
    touch.Type = TouchData::TouchType::None;
    touch.IsTouching = true;
    touch.WasProcessed = false;
    touch.Start = touch.LastPos = point;
    touch.StartTime = Time::Now();
    touch.Duration = 0;
    // Only a long enough pause restarts the count. After one tap, a touch that begins in time
    // keeps TapCount at 1, and EndTouch raises it to 2, a double tap.
    if (touch.StartTime - touch.EndTime > MaxTimeBetweenMultiTap) {
        touch.TapCount = 0;
        touch.End = point;
    }
    // The answer is not needed here: Stop is remembered in WasProcessed, which later keeps
    // EndTouch from counting a tap.
    ProcessTouchEvent(touch, point, TouchPhase::Began);
}

void InputManager::MoveTouch(TouchData& touch, Vector2 point) {
    if (!touch.IsActive() || (IgnoreDuplicateTouchMovedInput && point == touch.LastPos)) return;
    if (UpdateTouch(touch, point, TouchPhase::Moved) == Process::Continue) DetectSwipe(touch);
}

void InputManager::HoldTouch(TouchData& touch, Vector2 point) {
    if (_MonitorTouchStationaryInput && touch.IsActive()) UpdateTouch(touch, point, TouchPhase::Stationary);
}

void InputManager::EndTouch(TouchData& touch, Vector2 point) {
    if (!touch.IsTouching) return;
    touch.IsTouching = false;
    touch.End = point;
    touch.EndTime = Time::Now();
    const bool wasLetThrough = ProcessTouchEvent(touch, point, TouchPhase::Ended) == Process::Continue;
    // A tap must have passed every listener, must not have become a swipe, and must be short.
    // Anything else breaks the series, so the next tap counts as the first. Duration is the sum of
    // the frame times added by UpdateTouch.
    if (wasLetThrough && !touch.WasProcessed && !touch.HasType() && touch.Duration < MaxTapTime) {
        ++touch.TapCount;
        DetectTap(touch);
    } else {
        touch.TapCount = 0;
    }
}

InputManager::Process InputManager::UpdateTouch(TouchData& touch, Vector2 point, TouchPhase phase) {
    // LastPos trails End by one update. A mouse that moves from A to B and rests there gives one
    // more move, as LastPos is still A, before it counts as held.
    touch.LastPos = touch.End;
    touch.End = point;
    touch.EndTime = Time::Now();
    touch.Duration += Time::Delta();
    return ProcessTouchEvent(touch, point, phase);
}

// The first answer other than Continue ends the round, and later listeners do not hear of the
// event. Only Stop also marks the whole touch as processed.
InputManager::Process InputManager::ProcessTouchEvent(TouchData& touch, Vector2 point, TouchPhase phase) {
    const std::shared_ptr<const TouchListeners> listeners = TouchEvents;
    for (const OnTouchEvent& listener : *listeners) {
        const Process answer = listener ? listener(touch.TouchId, point, phase) : Process::Continue;
        if (answer == Process::Stop) touch.WasProcessed = true;
        if (answer != Process::Continue) return answer;
    }
    return Process::Continue;
}

void InputManager::DetectSwipe(TouchData& touch) {
    const float threshold = MouseInputAsAxes ? MouseAxisSensitivity * 1.2f : SwipeDistance * _ScreenDpiPercent;
    // A touch that has a type already is skipped, so it gives at most one swipe.
    if (touch.HasType() || Distance(touch.Start, touch.End) < threshold) return;
    touch.Type = TouchData::TouchType::Swipe;
    SwipeEvents(touch.Start, touch.End);
}

void InputManager::DetectTap(TouchData& touch) {
    // The first tap is reported at once, without waiting for a second, so a double tap raises
    // TapEvents and then DoubleTapEvents.
    if (touch.TapCount == 1) TapEvents(touch.Start);
    if (touch.TapCount == 2) DoubleTapEvents(touch.Start);
    AllTapEvents(touch);
    // Reset only after AllTapEvents, whose listeners thus still see the full count.
    if (touch.TapCount >= MaxMultiTap) touch.TapCount = 0;
}

}  // namespace Pelmor::Input
