/*
 * Scrolls by writing the content's anchored Y, from 0 to its height beyond the view's; shorter
 * content stays at 0.
 */
#include "engine/ui/ScrollView.h"

namespace UI {

float ScrollView::Offset() const { return Content ? Content->AnchoredPosition.y : 0; }

void ScrollView::SetOffset(float offset) {
    if (Content) Content->AnchoredPosition.y = std::clamp(offset, 0.0f, MaxOffset());
}

float ScrollView::MaxOffset() const {
    return Content ? std::max(Content->Size().y - CanvasRectOf(Object()).Size.y, 0.0f) : 0;
}

}  // namespace UI
