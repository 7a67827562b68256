/*
 * Draws the graphics in the order in which the canvas walk hands them over. Control states are
 * read at that moment, so a press shows in the next painting without any notification.
 */
#include "engine/ui/Painter.h"

#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"

namespace UI {

void Paint(Painter& painter) {
    std::optional<Rect> clip;
    WalkCanvases([&](Placed& placed) {
        const Graphic* graphic = placed.Object->GetComponent<Graphic>();
        if (!graphic) return;
        Color tint = graphic->Tint;
        const auto* control = placed.Object->GetComponentInParent<Control>();
        if (control && control->TargetGraphic() == graphic) {
            tint = tint * control->StateTint();
            // Written through the reference before the return below, so the shift is made even
            // when the target itself isn't drawn.
            if (control->IsPressed) placed.CanvasRect.Position += control->PressOffset;
        }
        if (!graphic->Enabled() || tint.A <= 0 || placed.Clip.IsEmpty()) return;
        // The clip starts out unset, so the first graphic drawn sets it.
        if (std::exchange(clip, placed.Clip) != placed.Clip) painter.SetClip(placed.Clip);
        graphic->Paint(painter, placed.ScreenRect(), placed.Scale, tint);
    });
}

}  // namespace UI
