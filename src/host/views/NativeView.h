#pragma once

#include <string>
#include <string_view>

#include "engine/java/JavaObject.h"
#include "engine/scene/GameObject.h"

/// Building the stand-in views from their templates, which lie under Native/ in the resources. A template that is
/// missing, or lacks a piece, throws JavaError.
namespace NativeView {

GameObject& Instantiate(const std::string& name, GameObject* parent = nullptr);

/// The component of that kind on the object at the path.
template <class T>
T& Piece(const GameObject& view, std::string_view path) {
    const GameObject* object = view.FindChild(path);
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (!component) throw JavaError("The view " + view.Name() + " lacks its piece " + std::string(path));
    return *component;
}

/// Makes the piece as high as the text needs, up to a limit beyond which the text is set smaller. An empty text hides
/// the piece.
void ShowText(const GameObject& view, std::string_view path, std::string_view text, float maxHeight);

}  // namespace NativeView
