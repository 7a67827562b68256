/*
 * Converts the game's state to JSON and back, copies it by two routes and formats a short summary.
 */
#include "game/levels/GameStateSim.h"

#include "engine/records/RecordJson.h"
#include "foundation/text/CompositeFormat.h"
#include "game/settings/CopyRecord.h"

std::string GameStateSim::Serialize(const GameStateSim& state) { return RecordJson::Write(state); }

GameStateSim GameStateSim::Deserialize(std::string_view json) { return RecordJson::Read<GameStateSim>(json); }

// The new state is complete before it is assigned, so `copy` keeps its old values if Deserialize
// throws.
void GameStateSim::Copy(const GameStateSim& state, GameStateSim& copy) { copy = Deserialize(Serialize(state)); }

std::optional<GameStateSim> GameStateSim::BinaryCopy(const GameStateSim& state) { return CopyRecord(state); }

std::string GameStateSim::FormatData() const {
    return CompositeFormat("Time: {0}\nPacing Time: {1}\nStress\nLevel: {2}\n", TimeSinceGameStart,
                           TimeSincePacingChange, StressLevel);
}
