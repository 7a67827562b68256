/*
 * Guards each call on a screen's element against null, so that screens can work with templates
 * that lack some of them.
 */
#include "ui/framework/UIExtensions.h"

#include <fmt/core.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/log/PelmorAssert.h"

namespace UIExtensions {

void SetOnClick(UI::Button* button, const Delegate<void()>& action) {
    if (!button) return;
    // Clearing first lets a button be bound again, as when configuration replaces its default
    // action, without the old action running too.
    button->OnClick.Clear();
    button->OnClick.Add(action);
}

void SetActive(const Component* element, bool active) {
    if (element) element->Object().SetActive(active);
}

void SetLocalPosition(const Component* element, Vector3 position) {
    if (auto* transform = element ? element->Object().GetComponent<UI::RectTransform>() : nullptr) {
        transform->SetLocalPosition({position.x, position.y});
    }
}

void SetText(UI::Text* text, std::string_view value) {
    if (text) text->SetValue(value);
}

UI::Text* FindText(const Component* element) {
    return element ? element->Object().GetComponentInChildren<UI::Text>(Inactive::Include) : nullptr;
}

// The pointer is untyped because it is merely tested for null; the path is formatted for the
// message when it is.
bool HasFromTemplate(const void* element, const Component& owner, std::string_view field) {
    if (element) return true;
    PelmorAssert::Resource(fmt::format("{} lacks {}", owner.Object().Path(), field));
    return false;
}

}  // namespace UIExtensions
