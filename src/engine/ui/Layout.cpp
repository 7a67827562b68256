/*
 * Works out an object's rectangle from its parent's, storing nothing. RectWithin uses the anchors
 * alone unless the parent has an enabled Layout, which then sets the place along its line.
 * SizeWithin and LengthBefore call each other down the tree, so a fitted object grows with its
 * descendants; they measure from the room passed in, never from a parent's rectangle, which would
 * lead back here.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace UI {
namespace {

const Layout* LayoutOf(const GameObject* object) {
    const Layout* layout = object ? object->GetComponent<Layout>() : nullptr;
    return layout && layout->Enabled() ? layout : nullptr;
}

Rect Inside(const Rect& rect, const Insets& padding) {
    return Rect::FromMinMax(rect.Min() + Vector2(padding[0], padding[1]), rect.Max() - Vector2(padding[2], padding[3]));
}

Vector2 SizeWithin(const GameObject& object, Vector2 room);

/// How long the line is up to that child, or in all; with a spacing after every child that it counts.
float LengthBefore(const Layout& layout, Vector2 room, const GameObject* stop) {
    float length = 0;
    for (const auto& child : layout.Object().Children()) {
        // Tested before the activity check, so an inactive child also gets the place where it
        // would start.
        if (child.get() == stop) break;
        if (child->ActiveSelf()) length += SizeWithin(*child, room)[layout.Direction()] + layout.Spacing;
    }
    return length;
}

// Takes off the spacing after the last child: 40 and 60 with a spacing of 10 count 110 and make
// 100. An empty line stays at 0 instead of going negative.
float LineLength(const Layout& layout, Vector2 room) {
    return std::max(LengthBefore(layout, room, nullptr) - layout.Spacing, 0.0f);
}

Vector2 SizeWithin(const GameObject& object, Vector2 room) {
    Vector2 size = room;
    if (const auto* transform = object.GetComponent<RectTransform>()) {
        size = room * (transform->AnchorMax - transform->AnchorMin) + transform->SizeDelta;
    }
    if (const auto* text = object.GetComponent<Text>(); text && text->FitHeight) size.y = text->PreferredHeight(size.x);
    if (const Layout* layout = LayoutOf(&object); layout && layout->FitContent) {
        const int axis = layout->Direction();
        const Vector2 inner = Inside({{}, size}, layout->Padding).Size;
        // Swaps the inner length for the line's and so keeps the padding: 100 with 10 at either
        // end has 80 inside, and a line of 150 makes it 170.
        size[axis] += LineLength(*layout, inner) - inner[axis];
    }
    return size;
}

Rect AnchoredRect(const GameObject& object, const Rect& room) {
    const Vector2 size = SizeWithin(object, room.Size);
    const auto* transform = object.GetComponent<RectTransform>();
    if (!transform) return {room.Center() - size * 0.5f, size};
    const Vector2 anchor = transform->AnchorMin + (transform->AnchorMax - transform->AnchorMin) * transform->Pivot;
    return {room.Position + room.Size * anchor + transform->AnchoredPosition - size * transform->Pivot, size};
}

}  // namespace

Rect RectWithin(const GameObject& object, const Rect& parentRect) {
    const Layout* layout = LayoutOf(object.Parent());
    if (!layout) return AnchoredRect(object, parentRect);

    const Rect room = Inside(parentRect, layout->Padding);
    const int axis = layout->Direction();
    float offset = LengthBefore(*layout, room.Size, &object);
    // In a room of 300, a line of 100 aligned at 0.5 starts 100 further on. At 0 the line needn't
    // be measured again.
    if (layout->Alignment != 0) offset += (room.Size[axis] - LineLength(*layout, room.Size)) * layout->Alignment;

    Rect rect = AnchoredRect(object, room);
    // Y runs upwards but the line runs down: below a top of 500, an offset of 50 and a height of
    // 40 put the bottom edge at 410.
    rect.Position[axis] = axis == 0 ? room.Min().x + offset : room.Max().y - offset - rect.Size.y;
    return rect;
}

}  // namespace UI
