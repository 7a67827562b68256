/*
 * Turns touches and the mouse into presses, drags, taps and scrolling. RouteTouches hands each
 * touch to Follow, which tracks a single finger through Begin, Drag and End, with CurrentPress as
 * the state between frames. A control holds the press until a drag over a scroll view that can
 * move passes the threshold; then the scroll view takes over and no tap follows. End records a tap
 * in LastTap, which Begin consults through IsStraySecondTouch. FollowMouse works apart from this,
 * on CurrentHover.
 */
#include "engine/ui/TouchRouter.h"

#include "engine/device/Device.h"
#include "engine/device/Input.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

namespace UI {
namespace {

// In canvas units.
constexpr float DragThreshold = 10;
constexpr float WheelStep = 60;

constexpr float DoubleTapReach = 0.06f;  ///< Of the screen's width.

/// The one finger that the user interface follows.
struct Press {
    int FingerId = 0;
    Vector2 Start;
    Ref<Control> Held;
    Ref<ScrollView> Scroll;
    float StartOffset = 0;
    bool IsScrolling = false;
};

struct Hover {
    Vector2 Position;
    Ref<Control> Over;
};

struct Tap {
    Vector2 Position;
    WallClock::TimePoint Moment;
    Ref<Control> Target;
};

RunLocal<std::optional<Press>> CurrentPress;
RunLocal<std::optional<Tap>> LastTap;
RunLocal<Hover> CurrentHover;

// A graphic counts only while it is enabled and blocks touches. A control or scroll view counts in
// any state, so a button that can't be used still covers what lies behind it.
bool TakesTouches(const GameObject& object) {
    const auto* graphic = object.GetComponent<Graphic>();
    return (graphic && graphic->Enabled() && graphic->BlocksTouches) || object.GetComponent<Control>() ||
           object.GetComponent<ScrollView>();
}

bool IsUsable(const Control* control) { return control && control->IsActiveAndEnabled() && control->Interactable; }

template <class T>
T* FindAt(Vector2 point) {
    const GameObject* hit = HitTest(point);
    return hit ? hit->GetComponentInParent<T>() : nullptr;
}

void Begin(const Touch& touch) {
    // The press is stored even when nothing is hit, so that this finger is followed to its end and
    // others are ignored meanwhile.
    Press& press = CurrentPress->emplace(Press{touch.FingerId, touch.Position});
    const GameObject* hit = HitTest(touch.Position);
    if (!hit) return;
    press.Scroll = hit->GetComponentInParent<ScrollView>();
    if (press.Scroll) press.StartOffset = press.Scroll->Offset();

    auto* control = hit->GetComponentInParent<Control>();
    // The scroll view is already noted, so a drag that starts on an unusable control can still
    // scroll.
    if (!IsUsable(control) || IsStraySecondTouch(touch.Position)) return;
    if (control->KeepsDrags()) press.Scroll = nullptr;
    press.Held = control;
    control->IsPressed = true;
    control->OnPress(touch.Position);
}

/// Answers the control that was held, if it can still be used.
Control* Release(Press& press) {
    Control* control = std::exchange(press.Held, nullptr);
    // Cleared before the check for usability, so a control that was disabled during the press
    // doesn't stay pressed.
    if (control) control->IsPressed = false;
    return IsUsable(control) ? control : nullptr;
}

void Drag(Press& press, Vector2 point) {
    if (press.Scroll) {
        // Screen distance becomes canvas units: 30 pixels at scale 2 are 15, which is over the
        // threshold of 10. Once set, IsScrolling stays set, even if the finger returns to its
        // start.
        const float distance = (point.y - press.Start.y) / ScaleOf(press.Scroll->Object());
        press.IsScrolling |= std::abs(distance) > DragThreshold && press.Scroll->MaxOffset() > 0;
        if (press.IsScrolling) {
            Release(press);
            press.Scroll->SetOffset(press.StartOffset + distance);
        }
    }
    // Held is empty once scrolling has begun. Until then the control looks pressed only while the
    // finger is over it, unless it keeps drags.
    if (IsUsable(press.Held)) {
        press.Held->IsPressed = press.Held->KeepsDrags() || ScreenRectOf(press.Held->Object()).Contains(point);
        press.Held->OnDrag(point);
    }
}

void End(const Touch& touch) {
    Control* control = Release(**CurrentPress);
    CurrentPress->reset();
    // A tap needs a finger that was lifted, not canceled, over the same control that it pressed.
    if (!control || touch.Phase != TouchPhase::Ended || FindAt<Control>(touch.Position) != control) return;
    *LastTap = Tap{touch.Position, Device::Current().Clock.UtcNow(), control};
    // Comes last, when the press is cleared and the tap recorded, so the handler finds the
    // router's state settled.
    control->OnTap();
}

void Follow(const Touch& touch) {
    // Only a touch that begins now can start a press; a second finger that came down during an
    // earlier press is not picked up later.
    if (!*CurrentPress) {
        if (touch.Phase == TouchPhase::Began) Begin(touch);
        return;
    }
    if (touch.FingerId != (*CurrentPress)->FingerId) return;
    if (touch.Phase == TouchPhase::Moved) Drag(**CurrentPress, touch.Position);
    if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled) End(touch);
}

void FollowMouse(const Input& input) {
    const Vector2 mouse = input.MousePosition();
    // The hit test for highlighting runs only when the mouse has moved.
    if (std::exchange(CurrentHover->Position, mouse) != mouse) {
        if (CurrentHover->Over) CurrentHover->Over->IsHighlighted = false;
        CurrentHover->Over = FindAt<Control>(mouse);
        if (CurrentHover->Over) CurrentHover->Over->IsHighlighted = true;
    }
    if (input.Wheel() == 0) return;
    if (auto* scroll = FindAt<ScrollView>(mouse)) scroll->SetOffset(scroll->Offset() - input.Wheel() * WheelStep);
}

}  // namespace

GameObject* HitTest(Vector2 screenPoint) {
    GameObject* topmost = nullptr;
    WalkCanvases([&](const Placed& placed) {
        if (placed.Clip.Contains(screenPoint) && placed.ScreenRect().Contains(screenPoint) &&
            TakesTouches(*placed.Object)) {
            // Later objects overwrite earlier ones, so the last match of the walk wins.
            topmost = placed.Object;
        }
    });
    return topmost;
}

std::vector<Button*> PressableButtons() {
    std::vector<Button*> buttons;
    WalkCanvases([&](const Placed& placed) {
        auto* button = placed.Object->GetComponent<Button>();
        // A button whose middle is covered by another control or a blocking graphic drops out
        // here.
        if (IsUsable(button) && FindAt<Control>(placed.ScreenRect().Center()) == button) buttons.push_back(button);
    });
    return buttons;
}

bool IsStraySecondTouch(Vector2 screenPoint) {
    const std::optional<Tap>& first = *LastTap;
    // The absolute difference keeps a clock that was set far back from making an old tap look
    // recent.
    if (!first || std::chrono::abs(Device::Current().Clock.UtcNow() - first->Moment) >= DoubleTapTime) return false;
    if (Distance(first->Position, screenPoint) > DoubleTapReach * Device::Current().Screen.Size().x) return false;
    const Control* control = FindAt<Control>(screenPoint);
    return control && (control != first->Target.Get() || !control->TakesDoubleTaps);
}

void RouteTouches() {
    const Input& input = Input::Current();
    for (const Touch& touch : input.Touches()) Follow(touch);
    FollowMouse(input);
}

}  // namespace UI
