/*
 * Brings a game to the main menu on in-memory hardware and then crowds its harbour to a chosen
 * degree. Both filling methods start a game, raise the limits and spawn at the origin through
 * AddBoats, and end with Marshal, which spreads the crowd over a grid. Callers then repeat Marshal
 * every few frames. Once _HasHazards is set, Marshal also resets the pirates and tops up cyclones
 * and cannonballs. The hardware must be furnished before the game is constructed, which is why
 * FurnishedHardware is called in the initializer.
 */
#include "bench/StagedGame.h"

#include <algorithm>
#include <cmath>

#include "game/objects/Boat.h"
#include "game/sim/GameSimMode.h"
#include "harness/Tool.h"
#include "host/Host.h"

namespace {

constexpr int GrandPort = 5;
constexpr int RoutePoints = 60;
constexpr int MaxSpawnAttempts = 1000;
constexpr Vector3 North{0, 0, 1};

/// One of `count` places that are spread evenly over the harbour.
Vector3 Station(const Bounds& harbour, size_t index, size_t count) {
    // Makes about twice as many rows as columns. For 10 places, the root of 5 rounds up to 3
    // columns, and 10 / 3 rounds up to 4 rows; index 4 then lies at 1.5 / 3 of the width and 1.5 /
    // 4 of the depth. The count must not be zero, as it would leave no columns to divide by.
    const auto columns = static_cast<size_t>(std::ceil(std::sqrt(static_cast<float>(count) / 2)));
    const size_t rows = (count + columns - 1) / columns;
    const auto middleOf = [](size_t cell, size_t cells) { return (cell + 0.5f) / cells; };
    return {std::lerp(harbour.Min().x, harbour.Max().x, middleOf(index % columns, columns)), 0,
            std::lerp(harbour.Min().z, harbour.Max().z, middleOf(index / columns, rows))};
}

void GiveRoute(Boat& boat) {
    boat.SetIsModifyingPath(true);
    // The first point is the boat's own position and the route bends ever more to one side: the
    // last, i = 59, lies 59 ahead and 0.002 * 59 * 59, about 7, across.
    for (int i = 0; i < RoutePoints; ++i) boat.AddPathPoint(boat.Position() + Vector3(0.002f * i * i, 0, i));
    boat.SetIsModifyingPath(false);
}

/// A spawn may find no room, so it is tried until there are enough.
template <class T>
void Fill(const std::vector<T*>& objects, size_t count, const auto& spawn) {
    // The list must be the simulation's live one, since its size is read again before each
    // attempt. A list that is already full spawns nothing.
    for (int attempt = 0; objects.size() < count; ++attempt) {
        Require(attempt < MaxSpawnAttempts, "only {} of {} objects could be spawned", objects.size(), count);
        spawn();
    }
}

}  // namespace

StagedGame::StagedGame() : _Game(FurnishedHardware(), _Log, {}, DrivenGame::DefaultSeed) {
    _Game.RunUntilScreen("MainMenu");
    _Pilot.ChooseHarbour(GrandPort);
}

MemoryDevice& StagedGame::FurnishedHardware() {
    DrivenGame::Furnish(_Hardware.Facts);
    _Hardware.Facts.PersistentDataFolder = _Saves.Path();
    // No advertisement gets in the way.
    _Hardware.Facts.Reachability = NetworkReachability::NotReachable;
    return _Hardware;
}

void StagedGame::FillToPacingLimit() {
    Play();
    const auto boatsOf = [](const auto& row) { return row.MaxSmallBoats + row.MaxMediumBoats + row.MaxLargeBoats; };
    const auto busiest = std::ranges::max(_Game.Sim().GetGameState().Settings.Pacing, {}, boatsOf);
    // This comes before AddBoats, which writes the boat limits itself, so that the limits of the
    // chosen row are the ones that stand.
    _Game.Sim().UpdatePacing(busiest.MinCargo);
    AddBoats(busiest.MaxSmallBoats, busiest.MaxMediumBoats, busiest.MaxLargeBoats);
    Marshal();
}

void StagedGame::FillEveryPool() {
    Play();
    GameSimMode& sim = _Game.Sim();
    AddBoats(GameSimMode::PoolSizeSmallBoats, GameSimMode::PoolSizeMediumBoats, GameSimMode::PoolSizeLargeBoats);
    Fill(sim.Pirates(), GameSimMode::PoolSizePirates, [&] {
        sim.SpawnPirate();
        for (Pirate* pirate : sim.Pirates()) pirate->SetPosition({});
    });
    // Set before Marshal, so that the same call also places the pirates and spawns the first
    // cyclones and cannonballs. The pirates must be complete by now, because MarshalHazards
    // requires a full pool.
    _HasHazards = true;
    Marshal();
}

/// They gather in the middle, which keeps the border free for the next.
void StagedGame::AddBoats(int small, int medium, int large) {
    GameSimMode& sim = _Game.Sim();
    GameStateSim& limits = sim.GetGameState();
    limits.MaxSmallBoats = small;
    limits.MaxMediumBoats = medium;
    limits.MaxLargeBoats = large;
    Fill(sim.Boats(), small + medium + large, [&] {
        sim.SpawnBoat();
        for (Boat* boat : sim.Boats()) boat->SetPosition({});
    });
    for (Boat* boat : sim.Boats()) boat->Spawn({}, North * boat->MaxVelocityTotal());
}

void StagedGame::Marshal() {
    const GameSimMode& sim = _Game.Sim();
    Require(sim.IsRunning(), "the staged game has ended");
    const std::vector<Boat*>& boats = sim.Boats();
    for (size_t i = 0; i < boats.size(); ++i) {
        Boat& boat = *boats[i];
        boat.SetIsSpawning(false);
        boat.SetIsCrashed(false);
        boat.SetIsStopped(false);
        // The position is set before the route is given, because GiveRoute starts from where the
        // boat is. The old path is cleared in between, or the new points would be added to it.
        boat.SetPosition(Station(sim.WorldBounds(), i, boats.size()));
        boat.ClearPath();
        if (i % 2 == 0) GiveRoute(boat);
    }
    if (_HasHazards) MarshalHazards();
}

void StagedGame::MarshalHazards() {
    GameSimMode& sim = _Game.Sim();
    const std::vector<Pirate*>& pirates = sim.Pirates();
    // Pirates are moved but not replaced, unlike the hazards below, so a missing one is an error.
    Require(pirates.size() == GameSimMode::PoolSizePirates, "a pirate has gone");
    for (size_t i = 0; i < pirates.size(); ++i) {
        pirates[i]->Spawn(Station(sim.WorldBounds(), i, pirates.size()), North * pirates[i]->MaxVelocityTotal());
        pirates[i]->SetIsSpawning(false);
    }
    Fill(sim.Cyclones(), GameSimMode::PoolSizeCyclones, [&] { sim.SpawnCyclone(); });
    Fill(sim.CannonBalls(), GameSimMode::PoolSizeCannonballs, [&] { sim.SpawnCannonball({}, North); });
}
