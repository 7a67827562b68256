#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/input/TouchData.h"
#include "engine/core/Signal.h"
#include "engine/device/Input.h"
#include "engine/scene/Component.h"

namespace Pelmor::Input {

class InputBlocker;
class InputRegion;

/// Hands every phase of every touch down a chain of listeners, and recognises taps and swipes in what they let through.
/// A touch that starts over a blocker is ignored, and one that moves onto a blocker ends there.
class InputManager : public Component {
public:
    /// A listener's answer. Stop and Skip both end the chain; Stop also keeps the touch's later moves from everybody.
    enum class Process { Stop = 0, Continue = 1, Skip = 2 };

    /// A cancelled touch arrives as Ended.
    using OnTouchEvent = Delegate<Process(int touchId, Vector2 screenPoint, TouchPhase phase)>;
    using OnSwipeEvent = Delegate<void(Vector2 start, Vector2 end)>;
    using OnTapEvent = Delegate<void(Vector2 point)>;
    using OnDoubleTapEvent = Delegate<void(Vector2 point)>;
    using OnAllTapEvent = Delegate<void(const TouchData& touch)>;
    using OnBackButton = Delegate<void()>;
    using OnKeyDown = Delegate<void(KeyCode key)>;
    using OnKeyUp = Delegate<void(KeyCode key)>;
    using OnKey = Delegate<void(KeyCode key)>;

    static constexpr float BaseScreenDpi = 1600;
    static constexpr float SwipeDistance = 25;  ///< Pixels at BaseScreenDpi.

    virtual void Initialize();
    virtual void ClearInput();
    /// Forgets the swipe, tap and double-tap callbacks.
    virtual void ClearRegisteredInputs();

    void Enable(bool on) { SetEnabled(on); }
    void EnableTouchInput(bool acceptTouch) { TouchInput = acceptTouch; }
    void EnableMouseInput(bool acceptMouse) { MouseInput = acceptMouse; }
    void EnableIgnoreDuplicateTouchMovedInput(bool ignore) { IgnoreDuplicateTouchMovedInput = ignore; }
    void EnableMonitorTouchStationaryInput(bool enable) { _MonitorTouchStationaryInput = enable; }
    void SetMouseAsAxes(bool axes, std::string_view xVirtualAxis, std::string_view yVirtualAxis);

    /// False when it is in the chain already.
    bool RegisterTouchEvent(const OnTouchEvent& listener);
    bool RemoveTouchEvent(const OnTouchEvent& listener);
    void RegisterTap(const OnTapEvent& callback) { TapEvents.Add(callback); }
    void RegisterDoubleTap(const OnDoubleTapEvent& callback) { DoubleTapEvents.Add(callback); }
    void RegisterAllTap(const OnAllTapEvent& callback) { AllTapEvents.Add(callback); }
    void RegisterSwipe(const OnSwipeEvent& callback) { SwipeEvents.Add(callback); }
    void RegisterBackButton(const OnBackButton& callback) { OnBackButtonEvents.Add(callback); }
    void RemoveBackButton(const OnBackButton& callback) { OnBackButtonEvents.Remove(callback); }
    /// The frame's poll leaves this to whoever wants it.
    void CheckBackButton();

    void AddInputBlocker(InputBlocker* blocker);
    void RemoveInputBlocker(InputBlocker* blocker);
    /// Before Initialize, these two do nothing.
    void RegisterBlockedInput(InputRegion* region);
    void UnRegisterBlockedInput(InputRegion* region);
    bool IsInsideBlockedInput(Vector2 point) const;

    int GetMaxTouches() const { return MaxTouches; }
    TouchData* GetTouchData(int touchId);
    /// Appends the touches that are down and that no listener has stopped, and answers how many they are.
    int GetActiveTouches(std::vector<TouchData*>& active);
    float ScreenDpiPercent() const { return _ScreenDpiPercent; }

    void Fields(auto& field) {
        field("MouseInput", MouseInput);
        field("MouseInputAsAxes", MouseInputAsAxes);
        field("MouseXAxis", MouseXAxis);
        field("MouseYAxis", MouseYAxis);
        field("MouseAxisSensitivity", MouseAxisSensitivity);
        field("TouchInput", TouchInput);
        field("IgnoreDuplicateTouchMovedInput", IgnoreDuplicateTouchMovedInput);
        field("MaxTouches", MaxTouches);
        field("MaxTapTime", MaxTapTime);
        field("MaxMultiTap", MaxMultiTap);
        field("MaxTimeBetweenMultiTap", MaxTimeBetweenMultiTap);
        field("StopTouchOverRegion", StopTouchOverRegion);
    }

    bool MouseInput = false;  ///< Mouse buttons count as touches too.
    bool MouseInputAsAxes = false;
    std::string MouseXAxis, MouseYAxis;
    float MouseAxisSensitivity = 0.1f;
    bool TouchInput = false;
    bool IgnoreDuplicateTouchMovedInput = false;
    int MaxTouches = 5;
    float MaxTapTime = 0.25f;
    int MaxMultiTap = 4;
    float MaxTimeBetweenMultiTap = 0.2f;
    bool StopTouchOverRegion = true;

private:
    using TouchListeners = std::vector<OnTouchEvent>;

    struct BlockerEntry {
        InputBlocker* Get() const { return !Lifeline || *Lifeline ? Blocker : nullptr; }

        InputBlocker* Blocker;
        std::shared_ptr<const bool> Lifeline;  ///< Of a blocker that is a component.
    };

    void OnUpdate() override;
    void OnDisable() override { ClearInput(); }

    void PollTouches(const ::Input& input);
    void PollMouse(const ::Input& input);
    bool IsStopped(Vector2 point) const { return StopTouchOverRegion && IsInsideBlockedInput(point); }

    void BeginTouch(TouchData& touch, Vector2 point);
    void MoveTouch(TouchData& touch, Vector2 point);
    void HoldTouch(TouchData& touch, Vector2 point);
    void EndTouch(TouchData& touch, Vector2 point);
    Process UpdateTouch(TouchData& touch, Vector2 point, TouchPhase phase);
    Process ProcessTouchEvent(TouchData& touch, Vector2 point, TouchPhase phase);
    void DetectSwipe(TouchData& touch);
    void DetectTap(TouchData& touch);
    void RemoveRegion(const InputRegion& region);

    bool _MonitorTouchStationaryInput = false;
    float _ScreenDpiPercent = 1;

    std::vector<TouchData> Touches;
    /// Replaced at every change, so that a listener may join or leave while the chain is being called.
    std::shared_ptr<TouchListeners> TouchEvents = std::make_shared<TouchListeners>();
    Signal<Vector2> TapEvents;
    Signal<Vector2> DoubleTapEvents;
    Signal<const TouchData&> AllTapEvents;
    Signal<Vector2, Vector2> SwipeEvents;
    Signal<> OnBackButtonEvents;
    std::optional<std::vector<Ref<InputRegion>>> InputBlockersList;  ///< None before Initialize.
    std::vector<BlockerEntry> _InputBlockers;
};

}  // namespace Pelmor::Input
