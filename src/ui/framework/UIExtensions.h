#pragma once

#include <string_view>

#include "engine/core/Signal.h"
#include "engine/ui/Controls.h"

/// Short forms for what every screen does to its elements. Each does nothing to an element that is missing.
namespace UIExtensions {

/// Makes the action, which may be empty, the button's only one.
void SetOnClick(UI::Button* button, const Delegate<void()>& action);
/// Shows or hides the element's object.
void SetActive(const Component* element, bool active);
/// Moves the rectangle of the element's object; the depth is ignored.
void SetLocalPosition(const Component* element, Vector3 position);
void SetText(UI::Text* text, std::string_view value);
/// The first text on the element's object or below it, active or not.
UI::Text* FindText(const Component* element);

/// Whether the template gave the owner the element that its field names. A designer's template may lack one, and
/// that is asserted as faulty content, naming the object that the template made; the caller goes on without it.
bool HasFromTemplate(const void* element, const Component& owner, std::string_view field);

}  // namespace UIExtensions
