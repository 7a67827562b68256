#pragma once

/// The figures of one game, among them those that the in-game display shows.
struct GameStats {
    float MaxTimeBoatOnScreen = 0;
    int MaxBoatsOnScreen = 0;
    int PiratesKilled = 0;
    int MonstersKilled = 0;
    int Score = 0;
    int HighScore = 0;
    bool IsNewHighScore = false;
    bool PerfectionistAward = false;
    bool HadWarnings = false;
    bool UsedFastForwardFullTime = false;
    bool ShouldDrawLandCollisionRegions = false;
    bool ShouldDrawObjectCollisionRegions = false;
};
