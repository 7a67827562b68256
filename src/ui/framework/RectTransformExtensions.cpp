/*
 * Applies anchor and pivot presets to a rectangle and reads an anchor preset back, through two
 * parallel tables indexed by the preset's number. A table row therefore has to move together with
 * its enumerator. Rows 0 to 8 are equal in both tables, so they are single points, and the pivot
 * setter can share them.
 */
#include "ui/framework/RectTransformExtensions.h"

#include <iterator>

namespace Pelmor::KGUI::RectTransformExtensions {
namespace {

// clang-format off
constexpr Vector2 AnchorMin[] = {
    {Left, Top},    {Center, Top},    {Right, Top},
    {Left, Middle}, {Center, Middle}, {Right, Middle},
    {Left, Bottom}, {Center, Bottom}, {Right, Bottom},
    {Left, Bottom}, {Right, Bottom},  {Center, Bottom},
    {Left, Top},    {Left, Middle},   {Left, Bottom},
    {Left, Bottom}};

// Where a row differs from the one in AnchorMin, the rectangle stretches: row 9, VertStretchLeft,
// runs from (0, 0) to (0, 1).
constexpr Vector2 AnchorMax[] = {
    {Left, Top},    {Center, Top},    {Right, Top},
    {Left, Middle}, {Center, Middle}, {Right, Middle},
    {Left, Bottom}, {Center, Bottom}, {Right, Bottom},
    {Left, Top},    {Right, Top},     {Center, Top},
    {Right, Top},   {Right, Middle},  {Right, Bottom},
    {Right, Top}};
// clang-format on

}  // namespace

void SetAnchor(UI::RectTransform& transform, AnchorPresets preset, float offsetX, float offsetY) {
    const auto index = static_cast<size_t>(preset);
    // A negative value becomes a huge index in the cast, so this one test covers both ends.
    if (index >= std::size(AnchorMin)) return;
    transform.AnchoredPosition = {offsetX, offsetY};
    transform.AnchorMin = AnchorMin[index];
    transform.AnchorMax = AnchorMax[index];
}

void SetPivot(UI::RectTransform& transform, PivotPresets preset) {
    const auto index = static_cast<size_t>(preset);
    if (index < NumAnchors) transform.Pivot = AnchorMin[index];
}

AnchorPresets GetAnchorPreset(const UI::RectTransform& transform) {
    for (size_t i = 0; i < NumAnchors; ++i) {
        if (transform.AnchorMin == AnchorMin[i] && transform.AnchorMax == AnchorMax[i]) {
            return static_cast<AnchorPresets>(i);
        }
    }
    return AnchorPresets::MiddleCenter;
}

}  // namespace Pelmor::KGUI::RectTransformExtensions
