/*
 * Samples distances from the shore once, at the corners of a square grid, and cuts both meshes
 * from those samples. Water takes the cells that aren't wholly ashore, while Ground splits cells
 * into triangles, which AddGround slices along the terraces' edges. Belt has the sign of Inland
 * and the ground climbs from height 0, so the two meet at the waterline. All variation comes from
 * Hash, which depends on nothing but its arguments. The plan and the shape are held by reference,
 * so they must outlive the picture.
 */
#include "game/levels/CoastPicture.h"

namespace {

/// Beyond this distance from the shore all water looks alike.
constexpr float OpenWater = 22;

/// Makes a fan of the vertices from `first` on.
void CloseFace(Mesh& mesh, size_t first) {
    // The face must be convex and the last thing in the mesh, as the fan runs to the end of the
    // vertices. Four of them from 10 on give the triangles 10, 11, 12 and 10, 12, 13.
    for (size_t i = first + 2; i < mesh.Vertices.size(); ++i) {
        for (const size_t corner : {first, i - 1, i}) mesh.Indices.push_back(static_cast<uint32_t>(corner));
    }
}

Vector3 UpwardNormal(std::span<const Vertex> face) {
    Vector3 sum;
    for (size_t i = 2; i < face.size(); ++i) {
        sum += Cross(face[i - 1].Position - face[0].Position, face[i].Position - face[0].Position);
    }
    const Vector3 normal = Normalized(sum.y < 0 ? -sum : sum);
    // Slicing can leave a face without area, whose sum has no direction. This test then falls back
    // to straight up.
    return normal.y > 0 ? normal : Axis::Up;
}

}  // namespace

CoastPicture::CoastPicture(const CoastPlan& plan, const CoastShape& shape) : _Plan(plan), _Shape(shape) {
    for (int row = 0; row <= Rows; ++row) {
        for (int column = 0; column <= Columns; ++column) {
            Sample sample = SampleAt(Vector2(column, row) * CellSize - HalfSize);
            // Well inland, where the water's cells don't reach, the lattice is shaken so that its rows don't show.
            if (sample.Inland > 1.6f * CellSize) {
                // The shift is at most 1.2 along each axis, so the point stays ashore. Corners of
                // a cell are at most 5.7 apart, less than the 6.4 asked for above, so no cell with
                // water in it has a shaken corner and Water can join its cells as rectangles.
                const Vector2 shake = Vector2(Hash(column, row, 1), Hash(column, row, 2)) - 0.5f;
                sample = SampleAt(sample.Point + shake * (0.6f * CellSize));
            }
            // Hummocks are 0 up to 3 units inland and reach full strength at 15, which keeps the
            // ground level with the water at the shore.
            sample.Hummock = 0.7f * plan.Roughness * Hash(column, row, 3) * Clamp01(sample.Inland / 12 - 0.25f);
            _Lattice.push_back(sample);
        }
    }
}

Mesh CoastPicture::Water() const {
    Mesh mesh;
    const auto addCell = [&](const Cell& cell) {
        const size_t first = mesh.Vertices.size();
        for (const Sample& corner : cell) {
            mesh.Vertices.push_back({.Position = {corner.Point.x, 0, corner.Point.y},
                                     .Uv = {std::min(-corner.Inland, OpenWater), Noise(corner.Point, 17)}});
        }
        CloseFace(mesh, first);
    };
    const auto isWithin = [](const Cell& cell, float least, float most) {
        return std::all_of(cell.begin(), cell.end(),
                           [&](const Sample& s) { return s.Inland > least && s.Inland < most; });
    };
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            Cell cell = CellAt(column, row);
            if (isWithin(cell, 0, INFINITY)) continue;
            // Open water goes in long strips, which a software renderer fills much faster than small triangles.
            while (column + 1 < Columns && isWithin(cell, -INFINITY, -OpenWater)) {
                const Cell next = CellAt(column + 1, row);
                if (!isWithin(next, -INFINITY, -OpenWater)) break;
                // Corners 1 and 2 are the cell's far side along the row, so taking them from the
                // next cell stretches the strip. Stepping `column` on keeps the outer loop from
                // adding that cell again.
                cell = {cell[0], next[1], next[2], cell[3]};
                ++column;
            }
            addCell(cell);
        }
    }
    return mesh;
}

Mesh CoastPicture::Ground() const {
    Mesh mesh;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const Cell cell = CellAt(column, row);
            // When the first corner is more than 8 units out, the others, at most 5.7 from it, are
            // at sea too.
            if (cell[0].Inland < -2 * CellSize) continue;
            // The diagonal that follows the belts leaves their edges smoothest.
            const int first = std::abs(cell[0].Belt - cell[2].Belt) < std::abs(cell[1].Belt - cell[3].Belt) ? 0 : 1;
            // Starting from 1 gives corners 1, 2, 3 and then 3, 0, 1, which split the cell along
            // 1-3. Starting from 0 splits it along 0-2.
            for (const int corner : {first, first + 2}) {
                const float shade = 0.97f + 0.045f * Noise(cell[0].Point, 23) + 0.015f * Hash(column, row, 4 + corner);
                AddGround(mesh, {cell[corner], cell[(corner + 1) % 4], cell[(corner + 2) % 4]}, shade);
            }
        }
    }
    return mesh;
}

// Unsigned arithmetic wraps round, so negative numbers and large products are fine. The top 24
// bits fit a float exactly, which keeps the result below 1.
float CoastPicture::Hash(int a, int b, int c) {
    uint32_t bits = static_cast<uint32_t>(a) * 0x9E3779B1u + static_cast<uint32_t>(b) * 0x85EBCA77u +
                    static_cast<uint32_t>(c) * 0xC2B2AE3Du;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6Du;
    bits = (bits ^ (bits >> 13)) * 0x297A2D39u;
    return static_cast<float>(bits >> 8) / (1 << 24);
}

float CoastPicture::Noise(Vector2 point, float size) {
    const float x = point.x / size, z = point.y / size;
    // Points lie on both sides of zero, so this must round down, not towards zero: -0.5 is halfway
    // through square -1. Neighbouring squares share the values at their corners, so no seam shows.
    const int column = static_cast<int>(std::floor(x)), row = static_cast<int>(std::floor(z));
    const auto ease = [](float t) { return t * t * (3 - 2 * t); };
    const auto along = [&](int line) {
        return Lerp(Hash(column, line, 0), Hash(column + 1, line, 0), ease(x - column));
    };
    return Lerp(along(row), along(row + 1), ease(z - row));
}

CoastPicture::Sample CoastPicture::SampleAt(Vector2 point) const {
    const float inland = _Shape.Inland(point);
    // A Roughness of 1 scales the distance by 0.7 to 1.3, so 10 units inland count as 7 to 13. The
    // plan's limit of 2 keeps the factor at 0.4 or more, so land never turns into sea.
    return {point, inland, inland * (1 + 0.6f * _Plan.Roughness * (Noise(point, 26) - 0.5f))};
}

CoastPicture::Cell CoastPicture::CellAt(int column, int row) const {
    // A row has one sample more than it has cells. Cell (0, 0) takes samples 0, 1, 52 and 51,
    // going round the square.
    const size_t low = row * (Columns + 1) + column, high = low + Columns + 1;
    return {_Lattice[low], _Lattice[low + 1], _Lattice[high + 1], _Lattice[high]};
}

// Adds up the rises of the terraces already crossed and a share of the current one. With widths 4
// and 10 and rises 1 and 2, a belt of 9 gives 1 + 2 * 5 / 10 = 2. Out at sea the height is 0.
float CoastPicture::HeightAt(float belt) const {
    float height = 0;
    for (const CoastPlan::Terrace& terrace : _Plan.Terraces) {
        if (belt <= 0) break;
        height += terrace.Rise * (belt < terrace.Width ? belt / terrace.Width : 1);
        belt -= terrace.Width;
    }
    return height;
}

void CoastPicture::AddGround(Mesh& mesh, std::vector<Sample> facet, float shade) const {
    // Cuts off and returns what lies seaward of a belt's edge.
    const auto cutAt = [&facet](float edge) {
        std::vector<Sample> seaward, landward;
        for (size_t i = 0; i < facet.size(); ++i) {
            const Sample &a = facet[i], &b = facet[(i + 1) % facet.size()];
            (a.Belt < edge ? seaward : landward).push_back(a);
            if ((a.Belt < edge) == (b.Belt < edge)) continue;
            const float t = (edge - a.Belt) / (b.Belt - a.Belt);
            // Both sides get the same new corner, with its Belt exactly on the edge, so their
            // faces meet without a gap. Its Inland is only a filler, as the rest of this method
            // doesn't read it.
            seaward.push_back({Lerp(a.Point, b.Point, t), 0, edge, Lerp(a.Hummock, b.Hummock, t)});
            landward.push_back(seaward.back());
        }
        facet = std::move(landward);
        return seaward;
    };

    float edge = 0;
    cutAt(edge);
    for (const CoastPlan::Terrace& terrace : _Plan.Terraces) {
        // The last terrace takes whatever is left, whatever its Width. Every corner is then
        // seaward, so that cut has nothing to interpolate.
        edge = &terrace == &_Plan.Terraces.back() ? INFINITY : edge + terrace.Width;
        const auto isSeaward = [edge](const Sample& corner) { return corner.Belt < edge; };
        if (std::none_of(facet.begin(), facet.end(), isSeaward)) continue;

        const size_t first = mesh.Vertices.size();
        for (const Sample& corner : cutAt(edge)) {
            mesh.Vertices.push_back(
                {.Position = {corner.Point.x, HeightAt(corner.Belt) + corner.Hummock, corner.Point.y},
                 .Tint = terrace.Tint * Color{shade, shade, shade}});
        }
        const std::span<Vertex> face = std::span(mesh.Vertices).subspan(first);
        const Vector3 normal = UpwardNormal(face);
        for (Vertex& vertex : face) vertex.Normal = normal;
        CloseFace(mesh, first);
    }
}
