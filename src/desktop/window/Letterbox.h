#pragma once

#include <algorithm>

#include "engine/math/Math.h"

/// The device's screen, as large as it goes in the middle of a window without changing its shape.
struct Letterbox {
    float Scale() const { return std::min(Window.x / Screen.x, Window.y / Screen.y); }
    Vector2 ShownSize() const { return Screen * Scale(); }

    /// From the window's top left to the screen's pixels from the bottom left. The result may lie off the screen.
    Vector2 ToScreen(Vector2 point) const {
        return (Vector2(point.x, Window.y - point.y) - Window * 0.5f) / Scale() + Screen * 0.5f;
    }

    Vector2 Screen, Window;
};
