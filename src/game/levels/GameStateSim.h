#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/levels/LevelSettings.h"

/// The phases that the pacing goes round. A level's file may hold any number, so check one before it indexes anything.
enum class PacingState {
    kPacingStateBuildUp = 0,
    kPacingStateSustainPeak = 1,
    kPacingStatePeakFade = 2,
    kPacingStateRelax = 3,
    kSize = 4,
};

enum class StressTypes { Boat = 0, Cyclone = 1, Pirate = 2, Monster = 3, Count = 4 };

/// All of a game in progress that the world objects don't hold: clocks, pacing, spawn limits and the score. It is also
/// the format of a level's settings file, which gives the values that each game starts from. Times are seconds.
struct GameStateSim {
    enum class StateFlag {
        None = 0,
        Paused = 1,
        FastForward = 2,
        GameOver = 4,
        GameOverOver = 8,
        DeathByPirate = 16,
        BoatCollision = 32,
        UserCreatingPath = 64,
    };

    static std::string Serialize(const GameStateSim& state);
    /// Throws RecordError.
    static GameStateSim Deserialize(std::string_view json);
    /// By way of the JSON form.
    static void Copy(const GameStateSim& state, GameStateSim& copy);
    /// By way of the binary serializer; none, with an assertion, when that fails.
    static std::optional<GameStateSim> BinaryCopy(const GameStateSim& state);

    /// The clocks and the stress, for a developer to read.
    std::string FormatData() const;

    void Fields(auto& field) {
        field("SceneFileName", SceneFileName);
        field("CameraSetting", CameraSetting);
        field("TimeSinceGameStart", TimeSinceGameStart);
        field("RealTimeSinceGameStart", RealTimeSinceGameStart);
        field("TimeSinceGameEnd", TimeSinceGameEnd);
        field("EndGameDelayTime", EndGameDelayTime);
        field("TimeSincePacingChange", TimeSincePacingChange);
        field("PacingState", PacingState);
        field("StateFlags", StateFlags);
        field("IsPaused", IsPaused);
        field("IsFastForwarding", IsFastForwarding);
        field("IsGameOver", IsGameOver);
        field("IsGameOverFinished", IsGameOverFinished);
        field("IsUserCreatingAPath", IsUserCreatingAPath);
        field("StressLevel", StressLevel);
        field("StressLevelCurrentBoats", StressLevelCurrentBoats);
        field("StressLevelCurrentCyclones", StressLevelCurrentCyclones);
        field("StressThreshold", StressThreshold);
        field("StressSustainTime", StressSustainTime);
        field("StressRestThreshold", StressRestThreshold);
        field("StressSpawnThreshold", StressSpawnThreshold);
        field("StressSpawnThresholdMultiplayer", StressSpawnThresholdMultiplayer);
        field("StressRelaxTime", StressRelaxTime);
        field("StressNewBoatUnknown", StressNewBoatUnknown);
        field("StressNewBoatSmall", StressNewBoatSmall);
        field("StressNewBoatMedium", StressNewBoatMedium);
        field("StressNewBoatLarge", StressNewBoatLarge);
        field("StressWarning", StressWarning);
        field("StressDocksFull", StressDocksFull);
        field("StressCyclone", StressCyclone);
        field("StressPirate", StressPirate);
        field("StressMonster", StressMonster);
        field("CargoDelivered", CargoDelivered);
        field("IsDeathByPirate", IsDeathByPirate);
        field("BoatsOnScreen", BoatsOnScreen);
        field("MaxBoatsOnScreen", MaxBoatsOnScreen);
        field("MaxBoatLifeSpan", MaxBoatLifeSpan);
        field("MaxSmallBoats", MaxSmallBoats);
        field("MaxMediumBoats", MaxMediumBoats);
        field("MaxLargeBoats", MaxLargeBoats);
        field("MaxBoats", MaxBoats);
        field("MaxCyclones", MaxCyclones);
        field("MaxPirates", MaxPirates);
        field("MaxMonsters", MaxMonsters);
        field("CargoTypes", CargoTypes);
        field("AllowMultiCargoBoats", AllowMultiCargoBoats);
        field("TimeBetweenBoats", TimeBetweenBoats);
        field("CycloneSpawnOdds", CycloneSpawnOdds);
        field("TimeBetweenCyclones", TimeBetweenCyclones);
        field("PirateSpawnOdds", PirateSpawnOdds);
        field("TimeBetweenPirates", TimeBetweenPirates);
        field("MonsterSpawnOdds", MonsterSpawnOdds);
        field("TimeBetweenMonsters", TimeBetweenMonsters);
        field("TimeSinceLastBoat", TimeSinceLastBoat);
        field("TimeSinceLastCyclone", TimeSinceLastCyclone);
        field("TimeSinceLastPirate", TimeSinceLastPirate);
        field("TimeSinceLastMonster", TimeSinceLastMonster);
        field("Settings", Settings);
    }

    std::string SceneFileName;
    int CameraSetting = 0;

    float TimeSinceGameStart = 0;  ///< Runs faster in fast-forward.
    float RealTimeSinceGameStart = 0;
    float TimeSinceGameEnd = 0;
    float EndGameDelayTime = 0;
    float TimeSincePacingChange = 0;
    ::PacingState PacingState = ::PacingState::kPacingStateBuildUp;

    StateFlag StateFlags = StateFlag::None;
    bool IsPaused = false;
    bool IsFastForwarding = false;
    bool IsGameOver = false;
    bool IsGameOverFinished = false;  ///< The end phase after the crash is over too.
    bool IsUserCreatingAPath = false;

    float StressLevel = 0;
    float StressLevelCurrentBoats = 0;
    float StressLevelCurrentCyclones = 0;
    float StressThreshold = 0;       ///< Where the build-up turns to the peak; it rises with every round.
    float StressSustainTime = 0;     ///< The peak lasts this times StressThreshold.
    float StressRestThreshold = 0;   ///< Where the fade turns to relaxing.
    float StressSpawnThreshold = 0;  ///< The peak spawns while stress is this far below StressThreshold.
    float StressSpawnThresholdMultiplayer = 0;
    float StressRelaxTime = 0;

    float StressNewBoatUnknown = 0;
    float StressNewBoatSmall = 0;
    float StressNewBoatMedium = 0;
    float StressNewBoatLarge = 0;
    float StressWarning = 0;
    float StressDocksFull = 0;
    float StressCyclone = 0;
    float StressPirate = 0;
    float StressMonster = 0;

    int CargoDelivered = 0;  ///< The score.
    bool IsDeathByPirate = false;
    int BoatsOnScreen = 0;
    int MaxBoatsOnScreen = 0;
    float MaxBoatLifeSpan = 0;

    int MaxSmallBoats = 0;
    int MaxMediumBoats = 0;
    int MaxLargeBoats = 0;
    std::vector<int> MaxBoats{0, 0, 0};
    int MaxCyclones = 0;
    int MaxPirates = 0;
    int MaxMonsters = 0;
    int CargoTypes = 0;  ///< How many kinds are in use.
    bool AllowMultiCargoBoats = false;

    float TimeBetweenBoats = 0;
    int CycloneSpawnOdds = 0;  ///< Odds are in percent.
    float TimeBetweenCyclones = 0;
    int PirateSpawnOdds = 0;
    float TimeBetweenPirates = 0;
    int MonsterSpawnOdds = 0;
    float TimeBetweenMonsters = 0;
    float TimeSinceLastBoat = 0;
    float TimeSinceLastCyclone = 0;
    float TimeSinceLastPirate = 0;
    float TimeSinceLastMonster = 0;

    LevelSettings Settings;
};
