#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

/// A closed polygon in its object's space: one piece of a world object's outline. Its place in the world is worked out
/// again only when the object has moved.
class Region2D : public Component {
public:
    static constexpr float HeightPlane = 0;
    static constexpr float DebugHeightPlane = 0.5f;
    static constexpr Color DebugColor{0.8509804f, 0.33333334f, 0.3019608f, 1};
    /// A crossing this far from a segment's start is never its nearest.
    static constexpr float MaxCrossingDistance = 9000;

    const std::vector<Vector3>& RegionVerts() const { return _RegionVerts; }
    void SetRegionVerts(std::vector<Vector3> vertices);

    /// One for two vertices, and one for each vertex when there are more.
    int getSegmentCount() const;
    /// In the world. An index out of range is logged, and leaves the outputs as they are.
    void getSegment(int index, Vector2& start, Vector2& end) const;
    void GetSegment(int index, Vector3& start, Vector3& end) const;
    /// In the object's space; zero for an index that names no segment.
    Vector2 getPoint(int index) const;
    Vector3 GetPoint(int index) const;

    /// The outputs that are asked for describe the crossing nearest to `start`.
    bool doesLineSegmentIntersect(Vector2 start, Vector2 end, Vector2* point = nullptr, Vector2* normal = nullptr,
                                  int* segmentId = nullptr) const;
    bool DoesLineSegmentIntersect(Vector3 start, Vector3 end, Vector3* point = nullptr, Vector3* normal = nullptr,
                                  int* segmentId = nullptr) const;
    /// Only outlines that cross count: one wholly inside the other doesn't overlap it.
    bool doesRegionOverlapWith(const Region2D& other) const;
    bool isPointInside(Vector2 point) const;

    void Fields(auto& field) {
        field("InXZ", InXZ);
        field("RegionVerts", _RegionVerts);
        field("DebugDrawRegion", DebugDrawRegion);
        field("RegionMesh", RegionMesh);
    }

    bool InXZ = true;  ///< Otherwise a 2-D point's second coordinate is the height.
    bool DebugDrawRegion = false;
    Ref<MeshRenderer> RegionMesh;  ///< Shows the shape to whoever edits it; hidden in play.

private:
    /// A rectangle of the plane, a little larger than what it holds, so that rounding never hides a crossing.
    struct Box {
        static Box Around(Vector2 a, Vector2 b);
        void Add(const Box& other);
        bool Meets(const Box& other) const;

        Vector2 Min, Max;
    };

    /// The polygon in the world, seen from above, for one placement of the object.
    struct Outline {
        Vector3 Position, Scale;
        Quaternion Rotation;
        std::vector<Vector2> Points;  ///< The first again at the end.
        std::vector<Box> Stretches;   ///< Each holds EdgesPerStretch edges.
        Box Whole;
    };

    static constexpr size_t EdgesPerStretch = 12;

    void OnCreate() override;

    const Outline& InWorld() const;
    void PlaceOutline() const;
    Vector2 Flatten(Vector3 point) const { return {point.x, InXZ ? point.z : point.y}; }
    bool IsSegment(int index) const { return index >= 0 && index < getSegmentCount(); }
    bool CheckSegment(int index) const;
    /// For these two, the vertex after the last is the first.
    Vector3 WorldVertex(size_t index) const;
    Vector2 FlatVertex(const Outline& outline, size_t index) const;

    std::vector<Vector3> _RegionVerts;
    mutable Outline _Outline;
};
