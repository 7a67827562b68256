/*
 * Brings new objects into play. Boats and pirates take a free pool member, look for an entry point
 * outside the border with FindSpawnPoint, and only then are spawned, listed and announced by a
 * warning. Entry points are drawn from _SpawnLines, the stretches of open water that
 * ConstructSpawnLines collects along the border, so those must be rebuilt when the bounds or the
 * coast change. Cyclones start anywhere inside the bounds, and cannonballs start where their
 * caller says. A spawn that finds no free object or no place gives up without touching the list or
 * the timer.
 */
#include <fmt/format.h>

#include "app/audio/AudioSystem.h"
#include "engine/core/Console.h"
#include "foundation/helpers/RandomStream.h"
#include "foundation/log/PelmorLog.h"
#include "game/objects/Boat.h"
#include "game/objects/Cannon.h"
#include "game/objects/CannonBall.h"
#include "game/objects/Cyclone.h"
#include "game/objects/SpawnWarning.h"
#include "game/sim/GamePool.h"
#include "game/sim/GameSimMode.h"
#include "game/sim/Interactables.h"

using Vector2Extension::FromXZ;
using Vector3Extension::ToXZ;

namespace {

constexpr int SpawnAttempts = 10;
/// Between the border and the bow of an object that waits to enter.
constexpr float SpawnGap = 0.2f;
/// Open water that starts this near to a side's end is not used.
constexpr float MinSpawnLineRoom = 10;

// The result is used directly as an index, so callers rule out an empty list first.
size_t DrawIndex(RandomStream& random, size_t count) { return random.Range(0, static_cast<int>(count)); }

// The y of the flat vectors is the world's z. Between two ends of a border side one coordinate is
// fixed, so the point lies on that side; between two opposite corners it can fall anywhere in the
// rectangle.
Vector3 DrawPointBetween(RandomStream& random, Vector2 a, Vector2 b) {
    const float x = random.Range(a.x, b.x);
    const float z = random.Range(a.y, b.y);
    return {x, 0, z};
}

/// A free member of one of the pools, or none when the pool that is drawn has none.
template <class T>
T* DrawFromPools(RandomStream& random, const std::vector<std::vector<T*>>& pools) {
    return pools.empty() ? nullptr : GamePool::New(pools[DrawIndex(random, pools.size())]);
}

/// Formatted in place, so that an arrival allocates nothing.
void LogSpawnAttempt(const GameSimMode::SpawnPoint& point) {
    fmt::memory_buffer line;
    const auto append = [&](std::string_view before, Vector3 v) {
        fmt::format_to(fmt::appender(line), "{}({:.1f}, {:.1f}, {:.1f})", before, v.x, v.y, v.z);
    };
    append("Spawn ", point.Location);
    append("  ", point.Velocity);
    append("  ", point.EdgePoint);
    Console::Info({line.data(), line.size()});
}

}  // namespace

void GameSimMode::ConstructSpawnLines() {
    const Rect area = BoundsExtension::ToRectXZ(_WorldBounds);
    const Vector2 min = area.Min(), max = area.Max();
    // The first corner is repeated at the end, so that the pairs close the loop around all four
    // sides.
    const std::array corners{min, Vector2(max.x, min.y), max, Vector2(min.x, max.y), min};
    _SpawnLines.clear();
    for (size_t i = 0; i + 1 < corners.size(); ++i) AddSpawnLinesAlong(corners[i], corners[i + 1]);
}

/// Walks one side of the harbour from crossing to crossing, keeping a unit clear of the coast.
void GameSimMode::AddSpawnLinesAlong(Vector2 start, Vector2 end) {
    const Vector2 step = Normalized(end - start);
    bool isOnLand = IsOnLand(start);
    // A crossing in the last unit takes the walk past the end, from where it would find that crossing for ever.
    for (Vector2 from = start; Dot(end - from, step) > 0; isOnLand = !isOnLand) {
        Vector2 coast;
        const bool meetsCoast = CrossesCoast(from, end, &coast);
        // When no coast is met and the end is water, the rest of the side counts as water even if
        // the walk believed itself on land.
        const bool isOpenWater = !isOnLand || (!meetsCoast && !IsOnLand(end));
        if (isOpenWater && Distance(from, end) > MinSpawnLineRoom) {
            // On a side 100 long that starts in water, with crossings at 30 and 60, this stores 0
            // to 29, skips the land from 31, and then stores 61 to 100.
            _SpawnLines.push_back({from, meetsCoast ? coast - step : end});
        }
        if (!meetsCoast) return;
        from = coast + step;
    }
}

std::optional<GameSimMode::SpawnPoint> GameSimMode::FindSpawnPoint(float modelOffset, float length, float speed) const {
    const Vector3 centre = FromXZ(ToXZ(_WorldBounds.Center));
    for (int attempt = 0; attempt < SpawnAttempts; ++attempt) {
        const Vector3 edge = DrawEdgePoint();
        const Vector3 inward = Normalized(centre - edge);
        // With an offset of 1 and a length of 4, the object is placed 5.2 outside the edge and its
        // bow point 0.2 outside. The coast check below then covers the stretch from 4.2 to 0.2.
        const Vector3 location = edge - inward * (modelOffset + length + SpawnGap);
        const Vector3 bow = edge - inward * SpawnGap;
        const SpawnPoint point{location, inward * speed, edge};
        LogSpawnAttempt(point);
        // A stretch that lies wholly ashore crosses no coast, so the location is tested for land
        // as well.
        if (!IsCrowded(edge) && !CrossesCoast(ToXZ(bow - inward * length), ToXZ(bow)) && !IsOnLand(ToXZ(location))) {
            return point;
        }
    }
    PelmorLog::Error(DebugSettings::SimChannel, "Failed to spawn boat after {0} attempts", SpawnAttempts);
    return std::nullopt;
}

Vector3 GameSimMode::DrawEdgePoint() const {
    if (!_SpawnLines.empty()) {
        // Each line has the same chance whatever its length, so a short gap in the coast gets as
        // many arrivals as a long one.
        const Line& line = _SpawnLines[DrawIndex(Random(), _SpawnLines.size())];
        return DrawPointBetween(Random(), line.start, line.end);
    }
    const Vector3 min = _WorldBounds.Min(), max = _WorldBounds.Max();
    const size_t side = DrawIndex(Random(), 4);
    const Vector3 point = DrawPointBetween(Random(), ToXZ(min), ToXZ(max));
    // Without spawn lines, the drawn point is moved to one of the four sides, one unit inside the
    // bounds: with a min.z of -50, side 0 gives z = -49.
    const std::array onSides{Vector3(point.x, 0, min.z + 1), Vector3(point.x, 0, max.z - 1),
                             Vector3(min.x + 1, 0, point.z), Vector3(max.x - 1, 0, point.z)};
    return onSides[side];
}

bool GameSimMode::IsCrowded(Vector3 point) const {
    const float radiusSquared = Settings().SafeSpawnRadius * Settings().SafeSpawnRadius;
    return FindClosestInteractable(point, radiusSquared, _Boats) ||
           FindClosestInteractable(point, radiusSquared, _Cyclones) ||
           FindClosestInteractable(point, radiusSquared, _Pirates);
}

void GameSimMode::SpawnBoat() {
    const std::optional<size_t> type = DrawBoatType();
    // Null both when every size is at its limit and when the pool has no free boat.
    Boat* const boat = type ? GamePool::New(_BoatPool[*type]) : nullptr;
    if (!boat) return;
    const float speed = Boat::CalcMaxVelocity(&Settings().BoatSettings.at(*type));
    const std::optional<SpawnPoint> point = FindSpawnPoint(boat->CenterOffset(), boat->Length(), speed);
    if (!point) return;

    boat->Spawn(point->Location, point->Velocity);
    _Boats.push_back(boat);
    DrawCargo(*boat);
    // Reset only after a successful spawn; after a failed one the time keeps growing.
    _State.TimeSinceLastBoat = 0;
    SpawnWarning(*boat, point->EdgePoint);
    _AudioMgr->Play(_GameAssets.BoatSpawn);
}

/// One of the sizes that are below their limit.
std::optional<size_t> GameSimMode::DrawBoatType() const {
    const std::array maxBoatCounts{_State.MaxSmallBoats, _State.MaxMediumBoats, _State.MaxLargeBoats};
    std::array<int, MaxBoatTypes> boatCounts{};
    for (const Boat* boat : _Boats) ++boatCounts.at(boat->Type);

    // The open types are packed at the front. With counts 3, 1, 0 and limits 3, 2, 1 it begins
    // with 1, 2 and `available` is 2, so the draw picks medium or large.
    std::array<size_t, MaxBoatTypes> availableTypes{};
    size_t available = 0;
    for (size_t type = 0; type < MaxBoatTypes; ++type) {
        if (boatCounts[type] < maxBoatCounts[type]) availableTypes[available++] = type;
    }
    if (available == 0) return std::nullopt;
    return availableTypes[DrawIndex(Random(), available)];
}

void GameSimMode::DrawCargo(Boat& boat) const {
    std::optional<int> type;
    for (Cargo* cargo : boat.Cargo()) {
        // Without mixed cargo the type is drawn for the first piece and kept for the rest; with
        // it, each piece draws its own.
        if (!type || _State.AllowMultiCargoBoats) type = Random().Range(0, _State.CargoTypes);
        Cargo::Initialize(*cargo, *type, GameSettings::CargoColorMaterialName, Settings().CargoColors.at(*type));
    }
}

void GameSimMode::SpawnPirate() {
    Pirate* const pirate = DrawFromPools(Random(), _PiratePool);
    if (!pirate) return;
    const float speed = Settings().PirateSpeed;
    const std::optional<SpawnPoint> point = FindSpawnPoint(pirate->CenterOffset(), pirate->Length(), speed);
    if (!point) return;

    pirate->Spawn(point->Location, point->Velocity);
    pirate->SetMaxVelocityTotal(speed);
    _Pirates.push_back(pirate);
    _State.TimeSinceLastPirate = 0;
    SpawnWarning(*pirate, point->EdgePoint);
}

void GameSimMode::SpawnCyclone() {
    Cyclone* const cyclone = DrawFromPools(Random(), _CyclonePool);
    if (!cyclone) return;
    // Cyclones appear inside the harbour without a check for coast or crowding, and without a
    // warning.
    const Vector3 location = DrawPointBetween(Random(), ToXZ(_WorldBounds.Min()), ToXZ(_WorldBounds.Max()));
    cyclone->Spawn(location, Settings().CycloneSpeed, Settings().CycloneRotationalSpeed, Random());
    _Cyclones.push_back(cyclone);
    _State.TimeSinceLastCyclone = 0;
}

void GameSimMode::SpawnMonster() { PelmorAssert::Code("Monster not supported", PelmorAssert::Type::Once); }

void GameSimMode::SpawnCannonball(Vector3 location, Vector3 direction) {
    CannonBall* const ball = GamePool::New(_CannonballPool);
    if (!ball) return PelmorAssert::Code("failed to spawn cannonball.  Increase pool size.");
    // Only x and z come from the caller; the ball flies at the cannon's aim height.
    ball->Spawn({location.x, Cannon::AimHeight, location.z}, direction, Settings().CannonballSpeed);
    _CannonBalls.push_back(ball);
}

void GameSimMode::SpawnWarning(const SceneObject& object, Vector3 edge) {
    // The global scope is needed because this method hides the class of the same name. With no
    // free warning the object still arrives, just unannounced.
    if (::SpawnWarning* const warning = GamePool::New(_SpawnWarnings)) {
        warning->Show(edge, object.Object().Forward(), Settings().SpawnAlertTime);
    }
}
