#pragma once

#include <bitset>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int FingerId = 0;
    Vector2 Position;  ///< Pixels from the bottom left; may lie off the screen.
    TouchPhase Phase = TouchPhase::Began;
};

enum class KeyCode { Escape, Return, Backspace };

/// Touches, mouse, keys and axes. The device reports events as they come, and the program reads them a frame at a time.
/// A finger shows one phase a frame, so a press and release within one frame take two and neither is lost.
class Input {
public:
    static constexpr int MouseButtonCount = 8;

    /// That of the running engine.
    static Input& Current();

    std::span<const Touch> Touches() const { return _Touches; }
    /// While it is off, a finger that comes down beside another is ignored until it lifts.
    bool MultiTouchEnabled() const { return _MultiTouchEnabled; }
    void SetMultiTouchEnabled(bool enabled) { _MultiTouchEnabled = enabled; }

    Vector2 MousePosition() const { return _MousePosition; }
    bool IsMouseButtonHeld(int button) const { return Test(_Now.Held, button); }
    bool WasMouseButtonPressed(int button) const { return Test(_Now.Pressed, button); }
    bool WasMouseButtonReleased(int button) const { return Test(_Now.Released, button); }
    /// Notches in this frame; positive away from the user.
    float Wheel() const { return _Now.Wheel; }
    /// 0 for an axis that the device doesn't report.
    float AxisValue(std::string_view name) const;
    bool WasKeyPressed(KeyCode key) const { return Test(_Now.Keys, static_cast<int>(key)); }
    const std::string& TypedText() const { return _Now.Text; }

    /// `source` is any number that tells the device's pointers apart; finger ids are given out from 0.
    void ReportTouch(int64_t source, TouchPhase phase, Vector2 position);
    /// Cancels every finger that is down.
    void CancelTouches();
    void ReportMousePosition(Vector2 position) { _MousePosition = position; }
    void ReportMouseButton(int button, bool down);
    void ReportWheel(float notches) { _Next.Wheel += notches; }
    void ReportAxis(const std::string& name, float value) { _Axes[name] = value; }
    void ReportKeyPress(KeyCode key) { _Next.Keys.set(static_cast<size_t>(key)); }
    void ReportText(std::string_view text) { _Next.Text += text; }

    /// The engine's step that turns what was reported into this frame's state.
    void BeginFrame();

private:
    using Flags = std::bitset<MouseButtonCount>;

    struct Buttons {
        Flags Held, Pressed, Released, Keys;
        float Wheel = 0;
        std::string Text;
    };
    struct TouchEvent {
        int64_t Source;
        TouchPhase Phase;
        Vector2 Position;
    };

    static bool Test(const Flags& flags, int index) { return index >= 0 && index < MouseButtonCount && flags[index]; }

    void RetireTouches();
    /// False when the event has to wait for the next frame.
    bool Apply(const TouchEvent& event);
    int FreeFingerId() const;

    std::vector<TouchEvent> _Events;
    std::vector<Touch> _Touches;
    std::vector<int64_t> _Sources;  ///< One for each touch.
    bool _MultiTouchEnabled = true;
    Vector2 _MousePosition;
    Buttons _Now, _Next;
    std::map<std::string, float, std::less<>> _Axes;
};
