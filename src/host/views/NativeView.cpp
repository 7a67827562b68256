/*
 * Makes views from the templates under Native/ and fits text pieces to their content.
 */
#include "host/views/NativeView.h"

#include "engine/resources/ObjectTemplate.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

GameObject& NativeView::Instantiate(const std::string& name, GameObject* parent) {
    const auto view = Resources::Load<ObjectTemplate>("Native/" + name);
    if (!view) throw JavaError("There is no template Native/" + name);
    return view->Instantiate(parent);
}

void NativeView::ShowText(const GameObject& view, std::string_view path, std::string_view text, float maxHeight) {
    auto& label = Piece<UI::Text>(view, path);
    auto& rect = Piece<UI::RectTransform>(view, path);
    label.SetValue(text);
    label.Object().SetActive(!text.empty());
    // Measured after SetValue, as the height depends on the new text and the present width. A text
    // that needs 1200 under a limit of 1000 gets 1000.
    rect.SetHeight(std::min(label.PreferredHeight(rect.Size().x), maxHeight));
}
