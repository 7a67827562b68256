#pragma once

#include "desktop/device/StandardErrorLog.h"
#include "drive/DrivenGame.h"
#include "engine/device/TemporaryFolder.h"
#include "harness/Pilot.h"

/// The whole program at the main menu of Grand Port, its busiest harbour, and the means to crowd that harbour. Nobody
/// steers the crowd, so it has to be marshalled every few frames to keep it from crashing or sailing away.
class StagedGame {
public:
    static constexpr int FramesPerMarshalling = 30;

    StagedGame();

    /// Starts a game, unless one is running.
    void Play() { _Pilot.ReachGame(); }
    /// Both start a game. The first has as many boats as the pacing table ever allows.
    void FillToPacingLimit();
    void FillEveryPool();
    /// Puts each boat and pirate back at its station, gives every other boat a route, and replaces spent hazards.
    void Marshal();

    DrivenGame& Game() { return _Game; }

private:
    MemoryDevice& FurnishedHardware();
    void AddBoats(int small, int medium, int large);
    void MarshalHazards();

    TemporaryFolder _Saves;
    MemoryDevice _Hardware;
    StandardErrorLog _Log{false};
    DrivenGame _Game;
    Pilot _Pilot{_Game};
    bool _HasHazards = false;
};
