#pragma once

#include <chrono>
#include <vector>

#include "engine/math/Math.h"

class GameObject;

namespace UI {

class Button;

/// Two taps within this time, by the device's clock, are a double tap.
constexpr std::chrono::milliseconds DoubleTapTime{400};

/// The topmost object that takes a touch at the screen point; none when the user interface lets it through.
GameObject* HitTest(Vector2 screenPoint);

/// The buttons that a touch on their middle would press now, back to front.
std::vector<Button*> PressableButtons();

/// Whether a touch there would now be the second of a double tap, and fall on a control that it was not meant for: one
/// that the first has brought up, or one that takes no double taps. Such a touch presses nothing.
bool IsStraySecondTouch(Vector2 screenPoint);

/// The engine's step that hands this frame's first finger and the wheel to the controls and scroll views.
void RouteTouches();

}  // namespace UI
