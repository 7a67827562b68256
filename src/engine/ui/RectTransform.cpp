/*
 * Derives rectangles from anchors by recursion: CanvasRectOf hands the parent's rectangle to
 * RectWithin, up to a Canvas or an object without a parent. Nothing is cached, so each query
 * climbs the ancestors and sees their present state. The setters work backwards, solving for the
 * offsets that give the wanted rectangle. Pixels are canvas units times ScaleOf.
 */
#include "engine/ui/RectTransform.h"

#include "engine/device/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"

namespace UI {
namespace {

Rect ParentRectOf(const GameObject& object) {
    return object.Parent() ? CanvasRectOf(*object.Parent()) : Rect{{}, Device::Current().Screen.Size()};
}

Vector2 PivotPointOf(const GameObject& object) {
    const auto* transform = object.GetComponent<RectTransform>();
    const Rect rect = CanvasRectOf(object);
    return rect.Position + rect.Size * (transform ? transform->Pivot : Vector2(0.5f));
}

}  // namespace

float Canvas::Scale() const {
    const Vector2 ratio = Device::Current().Screen.Size() / ReferenceSize;
    const float scale = std::min(ratio.x, ratio.y);
    // A reference size or screen of zero would give an infinite, undefined or zero scale, by which
    // CanvasRectOf divides; 1 stands in. Normally, 1080 by 2400 over 540 by 960 gives 2, the
    // smaller ratio.
    return std::isfinite(scale) && scale > 0 ? scale : 1;
}

Vector2 RectTransform::Size() const { return CanvasRectOf(Object()).Size; }

void RectTransform::SetWidth(float width) {
    // Anchors at 0.25 and 0.75 in a parent of 400 span 200, so a width of 250 needs a SizeDelta of
    // 50.
    SizeDelta.x = width - ParentRectOf(Object()).Size.x * (AnchorMax.x - AnchorMin.x);
}

void RectTransform::SetHeight(float height) {
    SizeDelta.y = height - ParentRectOf(Object()).Size.y * (AnchorMax.y - AnchorMin.y);
}

void RectTransform::Place(Vector2 anchor, Vector2 position, Vector2 size) {
    AnchorMin = AnchorMax = Pivot = anchor;
    AnchoredPosition = position;
    SizeDelta = size;
}

void RectTransform::Stretch(const Insets& margins) {
    const Vector2 low{margins[0], margins[1]}, high{margins[2], margins[3]};
    AnchorMin = Vector2(0);
    AnchorMax = Vector2(1);
    SizeDelta = -(low + high);
    // Uses the present pivot, so changing that later moves the rectangle. Margins of 10 and 30
    // give a SizeDelta of -40 and, with a pivot of 0.5, a position of -10.
    AnchoredPosition = low + SizeDelta * Pivot;
}

Vector2 RectTransform::LocalPosition() const {
    return PivotPointOf(Object()) - (Object().Parent() ? PivotPointOf(*Object().Parent()) : Vector2());
}

void RectTransform::SetLocalPosition(Vector2 position) { AnchoredPosition += position - LocalPosition(); }

Rect RectTransform::ScreenRect() const { return ScreenRectOf(Object()); }

Vector2 RectTransform::ScreenPosition() const { return PivotPointOf(Object()) * ScaleOf(Object()); }

Rect CanvasRectOf(const GameObject& object) {
    // Checked first, so a canvas covers the screen even when its object has a parent.
    if (const auto* canvas = object.GetComponent<Canvas>())
        return {{}, Device::Current().Screen.Size() / canvas->Scale()};
    return RectWithin(object, ParentRectOf(object));
}

Rect ScreenRectOf(const GameObject& object) {
    const Rect rect = CanvasRectOf(object);
    const float scale = ScaleOf(object);
    return {rect.Position * scale, rect.Size * scale};
}

float ScaleOf(const GameObject& object) {
    const auto* canvas = object.GetComponentInParent<Canvas>();
    return canvas ? canvas->Scale() : 1;
}

}  // namespace UI
