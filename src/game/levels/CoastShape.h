#pragma once

#include <span>
#include <vector>

#include "game/levels/CoastPlan.h"

/// Where a dock stands, on the plane.
struct Berth {
    Vector2 Head;
    Vector2 Outward;
};

/// The geometry of a coast: its shores rounded and joined, with a quay behind every berth and a channel into it.
class CoastShape {
public:
    CoastShape(const CoastPlan& plan, std::span<const Berth> berths);

    /// The distance from the waterline, negative out at sea.
    float Inland(Vector2 point) const;
    /// What boats turn back from: the land with its margin of shallows, and the piers.
    const std::vector<Contour>& Barriers() const { return _Barriers; }

private:
    /// Plain numbers, as the picture asks for thousands of distances while a harbour loads.
    struct Edge {
        float X, Z, EndZ, StepX, StepZ, InverseSqrLength;
    };

    std::vector<Edge> _Waterline;
    std::vector<Contour> _Barriers;
};
