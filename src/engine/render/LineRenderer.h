#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/ListedComponent.h"

/// Draws an unlit band through points of the world, facing the camera, with round joins and ends.
class LineRenderer : public ListedComponent<LineRenderer> {
public:
    void Fields(auto& field) {
        field("Positions", Positions);
        field("StartColor", StartColor);
        field("EndColor", EndColor);
        field("Width", Width);
        field("OutlineColor", OutlineColor);
        field("OutlineWidth", OutlineWidth);
    }

    std::vector<Vector3> Positions;
    Color StartColor = Color::White();
    Color EndColor = Color::White();
    float Width = 1;  ///< World units.
    Color OutlineColor = Color::Clear();
    float OutlineWidth = 0;  ///< Added on each side.
};
