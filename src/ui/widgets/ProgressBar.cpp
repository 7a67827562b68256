/*
 * Sizes a bar's fill from a clamped value, once its parts have been found. The value is stored
 * even when a part is absent, and then nothing is resized.
 */
#include "ui/widgets/ProgressBar.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "ui/framework/RectTransformExtensions.h"
#include "ui/framework/UIExtensions.h"

using namespace Pelmor::KGUI;

void ProgressBar::Init() {
    _Bkg = Object().GetComponent<UI::Image>();
    if (UIExtensions::HasFromTemplate(_Fill, *this, _FillName)) {
        _ProgressXform = _Fill->Object().GetComponent<UI::RectTransform>();
    }
    if (_ProgressXform) {
        // With the anchor and pivot at the left, a change of width moves only the right edge.
        RectTransformExtensions::SetAnchor(*_ProgressXform, AnchorPresets::TopLeft);
        RectTransformExtensions::SetPivot(*_ProgressXform, PivotPresets::TopLeft);
    }
    UpdateProgress(_Value);
}

void ProgressBar::UpdateProgress(float value) {
    _Value = std::max(_MinValue, std::min(value, _MaxValue));
    if (_Bkg && _ProgressXform) _ProgressXform->SetWidth(UI::CanvasRectOf(_Bkg->Object()).Size.x * _Value);
}
