#pragma once

#include <array>
#include <optional>

#include "engine/math/Shapes.h"
#include "engine/scene/ListedComponent.h"

namespace UI {

/// Left, bottom, right and top, in canvas units.
using Insets = std::array<float, 4>;

/// The root of a user interface. It covers the screen, scaled so that the reference size just fits into it.
class Canvas : public ListedComponent<Canvas> {
public:
    /// Pixels to a canvas unit.
    float Scale() const;

    void Fields(auto& field) {
        field("ReferenceSize", ReferenceSize);
        field("SortOrder", SortOrder);
    }

    Vector2 ReferenceSize{540, 960};
    int SortOrder = 0;  ///< A higher one lies on top.
};

/// An object's rectangle, placed within its parent's by anchors. Y runs upwards. An object without one fills its
/// parent. Rectangles are worked out when they are asked for, so they are never stale, and inactive objects have them
/// too.
class RectTransform : public Component {
public:
    /// In canvas units.
    Vector2 Size() const;
    /// Give the rectangle that size with its present anchors.
    void SetWidth(float width);
    void SetHeight(float height);
    /// Puts both anchors and the pivot on one point.
    void Place(Vector2 anchor, Vector2 position, Vector2 size);
    /// Fills the parent, but for the margins.
    void Stretch(const Insets& margins = {});

    /// The pivot's place from the parent's pivot, in canvas units.
    Vector2 LocalPosition() const;
    void SetLocalPosition(Vector2 position);

    /// In pixels.
    Rect ScreenRect() const;
    Vector2 ScreenPosition() const;
    bool ContainsScreenPoint(Vector2 point) const { return ScreenRect().Contains(point); }

    /// A template may use two short forms: "Anchor" sets both anchors and the pivot, and "Margins" stretches.
    void Fields(auto& field) {
        std::optional<Vector2> anchor;
        std::optional<Insets> margins;
        field("Anchor", anchor);
        field("Margins", margins);
        if (anchor) AnchorMin = AnchorMax = Pivot = *anchor;
        if (margins) Stretch(*margins);
        field("AnchorMin", AnchorMin);
        field("AnchorMax", AnchorMax);
        field("Pivot", Pivot);
        field("AnchoredPosition", AnchoredPosition);
        field("SizeDelta", SizeDelta);
    }

    Vector2 AnchorMin{0.5f};  ///< Fractions of the parent's rectangle.
    Vector2 AnchorMax{0.5f};
    Vector2 Pivot{0.5f};       ///< A fraction of its own.
    Vector2 AnchoredPosition;  ///< The pivot's offset from the same fraction of the anchors' rectangle.
    Vector2 SizeDelta{100};    ///< Added to the size of the anchors' rectangle.
};

/// The rectangle of any object of a user interface, in canvas units and in pixels.
Rect CanvasRectOf(const GameObject& object);
Rect ScreenRectOf(const GameObject& object);
/// Pixels to a unit of the object's canvas; 1 outside any.
float ScaleOf(const GameObject& object);

}  // namespace UI
