#pragma once

#include "engine/ui/RectTransform.h"

namespace UI {

/// A window on a taller child, moved by dragging or by the wheel. What lies outside its rectangle is neither drawn nor
/// touched. The content hangs from the view's top edge: its pivot and both its anchors have a Y of 1.
class ScrollView : public Component {
public:
    /// How far the content is moved up, in canvas units.
    float Offset() const;
    /// Clamped so that the content never leaves a gap.
    void SetOffset(float offset);
    float MaxOffset() const;

    void Fields(auto& field) { field("Content", Content); }

    Ref<RectTransform> Content;
};

}  // namespace UI
