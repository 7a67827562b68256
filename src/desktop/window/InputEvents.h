#pragma once

#include <SDL_events.h>

#include "desktop/window/Letterbox.h"

class Input;

/// Reports an event of the mouse, a finger or the keyboard, and ignores any other. The left mouse button is a finger.
void ReportInputEvent(const SDL_Event& event, const Letterbox& letterbox, Input& input);
