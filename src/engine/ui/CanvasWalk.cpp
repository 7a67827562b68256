/*
 * Steps through the active canvases from back to front without sorting them.
 */
#include "engine/ui/CanvasWalk.h"

namespace UI {

Canvas* CanvasAbove(const Canvas* below) {
    Canvas* next = nullptr;
    bool passedBelow = false;
    for (Canvas* canvas : Canvas::Active()) {
        const bool isAbove =
            !below || canvas->SortOrder > below->SortOrder || (canvas->SortOrder == below->SortOrder && passedBelow);
        // Strictly less, so among equals the canvas enabled first wins.
        if (isAbove && (!next || canvas->SortOrder < next->SortOrder)) next = canvas;
        passedBelow |= canvas == below;
    }
    return next;
}

}  // namespace UI
