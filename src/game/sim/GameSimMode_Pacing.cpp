/*
 * Adjusts the flow of boats and hazards to the strain on the player. UpdateStress sums up the
 * strain, after which the handler of the current phase compares it with the thresholds. The phases
 * run in a circle: build up, sustain the peak, fade, relax. Each return to building up raises the
 * threshold and picks new limits by the cargo delivered, and AddStress spawns within those limits.
 */
#include "foundation/helpers/RandomStream.h"
#include "foundation/log/PelmorAssert.h"
#include "game/objects/Boat.h"
#include "game/objects/Cyclone.h"
#include "game/sim/GameSimMode.h"

using enum PacingState;

namespace {

float BaseStress(const Boat& boat, const GameStateSim& state) {
    // A boat that is still spawning has one value whatever its type. Types other than 0 to 2 add
    // nothing once they have arrived.
    if (boat.IsSpawning()) return state.StressNewBoatUnknown;
    switch (boat.Type) {
        case 0: return state.StressNewBoatSmall;
        case 1: return state.StressNewBoatMedium;
        case 2: return state.StressNewBoatLarge;
        default: return 0;
    }
}

/// The game gets harder with every round: quickly at first, then slowly and without end.
float NextThreshold(float threshold) {
    // The small step is added to the larger ones: 0.5 becomes 0.61, then 0.67, while 0.9 becomes
    // 0.91.
    if (threshold < 0.55f) {
        threshold += 0.1f;
    } else if (threshold < 0.85f) {
        threshold += 0.05f;
    }
    return threshold + 0.01f;
}

/// A hazard's share of the spawn roll. Wide, because a level's file may hold any odds.
int64_t Band(size_t live, int limit, int odds) { return std::cmp_less(live, limit) ? odds : 0; }

}  // namespace

void GameSimMode::UpdateStress() {
    UpdateStressFromBoats();
    UpdateStressFromCyclones();
    // The cyclones' share is recorded, and left out.
    _State.StressLevel = _State.StressLevelCurrentBoats + _State.StressPirate * static_cast<float>(_Pirates.size()) +
                         _State.StressMonster * static_cast<float>(_Monsters.size());
}

void GameSimMode::UpdateStressFromBoats() {
    float stress = 0;
    size_t docked = 0;
    for (const Boat* boat : _Boats) {
        if (boat->IsDocked()) {
            ++docked;
        } else {
            // An unloaded boat weighs half, so a base of 0.2 counts as 0.1. Docked boats add no
            // base but can still add the warning below.
            stress += BaseStress(*boat, _State) * (boat->IsUnloaded() ? 0.5f : 1);
        }
        if (boat->IsWarning()) stress += _State.StressWarning;
    }
    if (docked == _Docks.size()) stress += _State.StressDocksFull;
    _State.StressLevelCurrentBoats = stress;
}

void GameSimMode::UpdateStressFromCyclones() {
    // Only deadly cyclones count here, whereas the spawn limit in AddStress counts them all.
    const auto deadly = std::ranges::count_if(_Cyclones, &Cyclone::isDeadly);
    _State.StressLevelCurrentCyclones = _State.StressCyclone * static_cast<float>(deadly);
}

void GameSimMode::UpdatePacingBuildUp() {
    AddStress();
    // Tests the level measured before AddStress, so a new arrival counts from the next update on.
    if (_State.StressLevel >= _State.StressThreshold) ChangePacing(kPacingStateSustainPeak);
}

void GameSimMode::UpdatePacingSustainPeak() {
    // With a threshold of 0.6 and a margin of 0.1, spawning resumes once stress is below 0.5.
    if (_State.StressLevel < _State.StressThreshold - _State.StressSpawnThreshold) AddStress();
    // The peak lasts longer as rounds get harder: a sustain time of 10 gives 6 at a threshold of
    // 0.6 and 9 at 0.9.
    if (_State.TimeSincePacingChange >= _State.StressSustainTime * _State.StressThreshold) {
        ChangePacing(kPacingStatePeakFade);
    }
}

void GameSimMode::UpdatePacingPeakFade() {
    // Nothing is spawned in this phase or the next, so stress can drain.
    if (_State.StressLevel <= _State.StressRestThreshold) ChangePacing(kPacingStateRelax);
}

void GameSimMode::UpdatePacingRelax() {
    if (_State.TimeSincePacingChange < _State.StressRelaxTime) return;
    ChangePacing(kPacingStateBuildUp);
    _State.StressThreshold = NextThreshold(_State.StressThreshold);
    UpdatePacing(_State.CargoDelivered);
}

void GameSimMode::ChangePacing(PacingState phase) {
    _State.PacingState = phase;
    // The peak and the rest are timed from here.
    _State.TimeSincePacingChange = 0;
}

/// One roll of a hundred, whose bands are boats, cyclones, pirates and monsters. The last spawns nothing.
void GameSimMode::AddStress() {
    const int roll = Random().Range(0, 100);
    const int64_t cyclones = Band(_Cyclones.size(), _State.MaxCyclones, _State.CycloneSpawnOdds);
    const int64_t pirates = Band(_Pirates.size(), _State.MaxPirates, _State.PirateSpawnOdds);
    const int64_t monsters = Band(_Monsters.size(), _State.MaxMonsters, _State.MonsterSpawnOdds);
    // Boats get what the hazards leave. Odds of 10, 15 and 5 leave 70: rolls below 70 mean a boat,
    // 70 to 79 a cyclone, 80 to 94 a pirate, and the rest nothing. With the pirates at their
    // limit, boats get 85. Hazard odds of 100 or more leave no roll for boats.
    const int64_t boats = 100 - cyclones - pirates - monsters;
    // Boats and pirates both wait for this timer. A roll that comes too early is simply lost, and
    // cyclones do not wait.
    const bool isShipDue = _State.TimeSinceLastBoat >= _State.TimeBetweenBoats;

    if (roll < boats) {
        if (isShipDue) SpawnBoat();
    } else if (roll < boats + cyclones) {
        SpawnCyclone();
    } else if (roll < boats + cyclones + pirates) {
        if (isShipDue) SpawnPirate();
    }
}

void GameSimMode::UpdatePacing(int cargoDelivered) {
    const std::vector<LevelSettings::PacingElement>& table = _LevelSettings().Pacing;
    // An empty table leaves the limits in _State as they were.
    if (table.empty()) return PelmorAssert::Resource("Pacing must have one entry");

    // The last row serves when none matches. MinCargo is included and MaxCargo is not, so with
    // rows 0 to 10 and 10 to 25 a cargo of 10 takes the second, as does 40. Where rows overlap,
    // the later one wins.
    const LevelSettings::PacingElement* row = &table.back();
    for (const LevelSettings::PacingElement& candidate : table) {
        if (candidate.MinCargo <= cargoDelivered && cargoDelivered < candidate.MaxCargo) row = &candidate;
    }
    // Copied into _State, where AddStress reads the limits; the level's table is not changed.
    _State.TimeBetweenBoats = row->TimeBetweenBoats;
    _State.CargoTypes = row->CargoTypes;
    _State.AllowMultiCargoBoats = row->AllowMultiCargoBoats;
    _State.MaxSmallBoats = row->MaxSmallBoats;
    _State.MaxMediumBoats = row->MaxMediumBoats;
    _State.MaxLargeBoats = row->MaxLargeBoats;
    _State.MaxCyclones = row->MaxCyclones;
    _State.MaxPirates = row->MaxPirates;
    _State.MaxMonsters = row->MaxMonsters;
}
