#pragma once

#include <array>
#include <vector>

#include "game/levels/CoastShape.h"

/// A round piece of ground that something stands on.
struct Footprint {
    Vector2 Centre;
    float Radius = 0;
};

/// Makes the meshes of a coast. The ground and the water are cut from one lattice of distances from the waterline, so
/// they meet exactly and hardly overlap. The same plan always gives the same picture.
class CoastPicture {
public:
    CoastPicture(const CoastPlan& plan, const CoastShape& shape);

    /// The first texture coordinate is the distance from the shore; the second wanders between 0 and 1 along it.
    Mesh Water() const;
    Mesh Ground() const;
    /// Every landmark and grove as one mesh. The groves keep off the footprints.
    Mesh Scenery(std::vector<Footprint> taken) const;

private:
    /// Enough for a 3:4 screen at the lowest camera pitch.
    static constexpr Vector2 HalfSize{100, 152};
    static constexpr float CellSize = 4;
    static constexpr int Columns = static_cast<int>(2 * HalfSize.x / CellSize);
    static constexpr int Rows = static_cast<int>(2 * HalfSize.y / CellSize);

    struct Sample {
        Vector2 Point;
        float Inland = 0;
        float Belt = 0;  ///< Inland as the terraces measure it, which wanders with the roughness.
        float Hummock = 0;
    };
    using Cell = std::array<Sample, 4>;

    /// The same for the same numbers, from 0 to 1.
    static float Hash(int a, int b, int c);
    /// Changes smoothly over about `size` units, from 0 to 1.
    static float Noise(Vector2 point, float size);

    Sample SampleAt(Vector2 point) const;
    Cell CellAt(int column, int row) const;
    float HeightAt(float belt) const;
    void AddGround(Mesh& mesh, std::vector<Sample> facet, float shade) const;

    void Place(Mesh& mesh, const CoastPlan::Landmark& landmark, float shade) const;
    void Scatter(Mesh& mesh, const CoastPlan::Grove& grove, int seed, std::vector<Footprint>& taken) const;

    const CoastPlan& _Plan;
    const CoastShape& _Shape;
    std::vector<Sample> _Lattice;
};
