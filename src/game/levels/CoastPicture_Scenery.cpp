/*
 * Builds one mesh out of copies of the plan's models. Landmarks are placed first, wherever the
 * plan puts them, and their footprints join those passed in. Groves follow in the plan's order,
 * each trying random spots and adding what it places to the same list, so later groves keep clear
 * of earlier ones. Place does the copying for both.
 */
#include "game/levels/CoastPicture.h"

namespace {

constexpr int AttemptsPerCopy = 30;
/// Nothing is scattered where the ground climbs more than this across it.
constexpr float SteepestStep = 1.6f;

float RadiusOf(const Mesh& model) {
    const Vector3 extents = model.LocalBounds().Extents;
    return std::max(extents.x, extents.z);
}

bool HasRoom(const Footprint& wanted, std::span<const Footprint> taken) {
    return std::none_of(taken.begin(), taken.end(), [&](const Footprint& other) {
        const float reach = wanted.Radius + other.Radius;
        // Comparing squares saves a root. Radii 2 and 3 with centres 3 and 4 apart along the axes
        // give 25 < 25, so circles that just touch still have room.
        const float x = wanted.Centre.x - other.Centre.x, z = wanted.Centre.y - other.Centre.y;
        return x * x + z * z < reach * reach;
    });
}

}  // namespace

Mesh CoastPicture::Scenery(std::vector<Footprint> taken) const {
    Mesh mesh;
    for (const CoastPlan::Landmark& landmark : _Plan.Landmarks) {
        Place(mesh, landmark, 1);
        taken.push_back({landmark.At, RadiusOf(*landmark.Model) * landmark.Scale + 1.5f});
    }
    int seed = 0;
    for (const CoastPlan::Grove& grove : _Plan.Groves) Scatter(mesh, grove, ++seed, taken);
    return mesh;
}

void CoastPicture::Place(Mesh& mesh, const CoastPlan::Landmark& landmark, float shade) const {
    // A landmark beyond the lattice takes its height from the nearest point on the lattice's rim,
    // but keeps its own position.
    const Vector2 onLattice = glm::clamp(landmark.At, -HalfSize, HalfSize);
    const Vector3 foot{landmark.At.x, HeightAt(SampleAt(onLattice).Belt), landmark.At.y};
    const float cos = std::cos(landmark.Turn * DegreesToRadians), sin = std::sin(landmark.Turn * DegreesToRadians);
    // Turns about the upright axis: 90 degrees take +x to -z. Normals are turned but not scaled,
    // as an even scale leaves directions alone.
    const auto turned = [&](Vector3 v) { return Vector3(v.x * cos + v.z * sin, v.y, v.z * cos - v.x * sin); };

    const auto first = static_cast<uint32_t>(mesh.Vertices.size());
    for (const Vertex& vertex : landmark.Model->Vertices) {
        mesh.Vertices.push_back({foot + turned(vertex.Position) * landmark.Scale, turned(vertex.Normal),
                                 vertex.Tint * Color{shade, shade, shade}});
    }
    for (const uint32_t index : landmark.Model->Indices) mesh.Indices.push_back(first + index);
}

void CoastPicture::Scatter(Mesh& mesh, const CoastPlan::Grove& grove, int seed, std::vector<Footprint>& taken) const {
    const auto isInRange = [&](const Sample& sample, float slack) {
        return sample.Belt >= grove.Inland.x - slack && sample.Belt <= grove.Inland.y + slack;
    };
    std::vector<Vector2> starts;
    for (const Sample& sample : _Lattice) {
        // The slack lets in starts just outside the range, because the spot is moved by up to half
        // a cell along each axis. The spot itself is tested without slack below.
        if (isInRange(sample, CellSize / 2)) starts.push_back(sample.Point);
    }
    if (starts.empty()) return;

    const float radius = RadiusOf(*grove.Model);
    for (int attempt = 0, placed = 0; placed < grove.Count && attempt < grove.Count * AttemptsPerCopy; ++attempt) {
        const auto draw = [&](int which) { return Hash(seed, attempt, 10 + which); };
        const Vector2 start = starts[static_cast<size_t>(draw(0) * starts.size()) % starts.size()];
        // The modulo guards against the product being rounded up to the size itself.
        const float scale = Lerp(grove.Scale.x, grove.Scale.y, draw(1));
        const Footprint spot{start + (Vector2(draw(2), draw(3)) - 0.5f) * CellSize, 0.9f * radius * scale};

        // Each grove has thickets and clearings of its own.
        const bool isInClearing = Noise(spot.Centre + 100.0f * seed, 24) < 0.2f + 0.5f * draw(4);
        if (isInClearing || !HasRoom(spot, taken)) continue;
        // Measuring the ground walks the whole waterline, so it waits until the cheaper tests have
        // passed.
        const Sample ground = SampleAt(spot.Centre);
        const float step = HeightAt(ground.Belt + spot.Radius / 2) - HeightAt(ground.Belt - spot.Radius / 2);
        if (!isInRange(ground, 0) || step > SteepestStep) continue;

        Place(mesh, {grove.Model, spot.Centre, grove.Turn * (2 * draw(5) - 1), scale}, 0.92f + 0.16f * draw(6));
        taken.push_back(spot);
        ++placed;
    }
}
