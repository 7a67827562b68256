#pragma once

#include "engine/math/Math.h"

namespace Pelmor::Input {

/// The latest touch of one finger or mouse button. Points are screen pixels, and times are seconds.
struct TouchData {
    enum class TouchType { None = 0, Tap = 1, Swipe = 2 };

    explicit TouchData(int touchId) : TouchId(touchId) {}

    void Reset() { *this = TouchData(TouchId); }
    bool HasType() const { return Type != TouchType::None; }
    bool IsActive() const { return IsTouching && !WasProcessed; }

    Vector2 Start;
    Vector2 End;
    Vector2 LastPos;  ///< What End was before the latest update.
    double StartTime = 0;
    double EndTime = 0;
    float Duration = 0;  ///< Counts only the frames whose update reached the listeners.
    int TouchId;
    bool IsTouching = false;
    bool WasProcessed = false;  ///< A listener answered Stop.
    int TapCount = 0;
    TouchType Type = TouchType::None;
};

}  // namespace Pelmor::Input
