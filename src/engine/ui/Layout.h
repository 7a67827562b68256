#pragma once

#include "engine/ui/RectTransform.h"

namespace UI {

/// Lines its object's active children up. Along the line each keeps its own size; across it, each is placed by its own
/// anchors within the padding.
class Layout : public Component {
public:
    /// 0 for X, 1 for Y.
    int Direction() const { return _Direction; }

    void Fields(auto& field) {
        field("Spacing", Spacing);
        field("Padding", Padding);
        field("Alignment", Alignment);
        field("FitContent", FitContent);
    }

    float Spacing = 0;
    Insets Padding{};
    float Alignment = 0;      ///< Where the line lies in spare room: 0 at its start, 0.5 in the middle, 1 at its end.
    bool FitContent = false;  ///< The object's own rectangle is as long as the line.

protected:
    explicit Layout(int direction) : _Direction(direction) {}

private:
    int _Direction;
};

/// From the left.
class HorizontalLayout : public Layout {
public:
    HorizontalLayout() : Layout(0) {}
};

/// From the top.
class VerticalLayout : public Layout {
public:
    VerticalLayout() : Layout(1) {}
};

/// The object's rectangle when its parent has that one, both in canvas units.
Rect RectWithin(const GameObject& object, const Rect& parentRect);

}  // namespace UI
