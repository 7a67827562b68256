#include "ui/widgets/ProgressBar.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "ui/framework/RectTransformExtensions.h"

using namespace Pelmor::KGUI;

void ProgressBar::Init() {
    _Bkg = Object().GetComponent<UI::Image>();
    _ProgressXform = _Fill->Object().GetComponent<UI::RectTransform>();
    RectTransformExtensions::SetAnchor(*_ProgressXform, AnchorPresets::TopLeft);
    RectTransformExtensions::SetPivot(*_ProgressXform, PivotPresets::TopLeft);
    UpdateProgress(_Value);
}

void ProgressBar::UpdateProgress(float value) {
    _Value = std::max(_MinValue, std::min(value, _MaxValue));
    if (_Bkg && _ProgressXform) _ProgressXform->SetWidth(UI::CanvasRectOf(_Bkg->Object()).Size.x * _Value);
}
