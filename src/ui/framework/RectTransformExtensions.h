#pragma once

#include "engine/ui/RectTransform.h"

namespace Pelmor::KGUI {

enum class AnchorPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
    VertStretchLeft,
    VertStretchRight,
    VertStretchCenter,
    HorStretchTop,
    HorStretchMiddle,
    HorStretchBottom,
    StretchAll,
};

enum class PivotPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

/// Anchors and pivots by name.
namespace RectTransformExtensions {

inline constexpr float Left = 0, Center = 0.5f, Right = 1;
inline constexpr float Top = 1, Middle = 0.5f, Bottom = 0;
/// The presets that are one point come first.
inline constexpr size_t NumAnchors = 9;

/// Both setters ignore a value that is no preset.
void SetAnchor(UI::RectTransform& transform, AnchorPresets preset, float offsetX = 0, float offsetY = 0);
void SetPivot(UI::RectTransform& transform, PivotPresets preset);
/// Never a stretching preset; MiddleCenter when no other matches.
AnchorPresets GetAnchorPreset(const UI::RectTransform& transform);

}  // namespace RectTransformExtensions
}  // namespace Pelmor::KGUI
