#pragma once

#include "engine/device/Device.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace UI {

/// An active object of a canvas, as a walk comes by it.
struct Placed {
    Rect ScreenRect() const { return {CanvasRect.Position * Scale, CanvasRect.Size * Scale}; }

    GameObject* Object;
    Rect CanvasRect;
    Rect Clip;  ///< In pixels.
    float Scale;
};

/// The canvas that lies just over the given one, or the lowest for none.
Canvas* CanvasAbove(const Canvas* below);

/// `visit` may move the object's rectangle, and its children move with it.
void WalkFrom(Placed placed, const auto& visit) {
    visit(placed);
    if (placed.Object->GetComponent<ScrollView>()) placed.Clip = placed.Clip.Intersection(placed.ScreenRect());
    for (const auto& child : placed.Object->Children()) {
        if (child->ActiveSelf()) {
            WalkFrom({child.get(), RectWithin(*child, placed.CanvasRect), placed.Clip, placed.Scale}, visit);
        }
    }
}

/// Visits everything in the order of drawing, back to front.
void WalkCanvases(const auto& visit) {
    const Rect screen{{}, Device::Current().Screen.Size()};
    for (const Canvas* canvas = CanvasAbove(nullptr); canvas; canvas = CanvasAbove(canvas)) {
        WalkFrom({&canvas->Object(), CanvasRectOf(canvas->Object()), screen, canvas->Scale()}, visit);
    }
}

}  // namespace UI
