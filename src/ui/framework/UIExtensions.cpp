#include "ui/framework/UIExtensions.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace UIExtensions {

void SetOnClick(UI::Button* button, const Delegate<void()>& action) {
    if (!button) return;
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

}  // namespace UIExtensions
