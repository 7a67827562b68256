#pragma once

#include <optional>

/// What one player has done on one level.
struct LevelRecord {
    void Fields(auto& field) {
        field("levelId", levelId);
        field("playerId", playerId);
        field("lifetimePlayCount", lifetimePlayCount);
        field("lifetimeCargo", lifetimeCargo);
        field("maxCargo", maxCargo);
        field("lifetimePirateKills", lifetimePirateKills);
        field("lifetimeMonsterKills", lifetimeMonsterKills);
        field("serverCopyNeedsUpdate", serverCopyNeedsUpdate);
        field("serverUpdateId", serverUpdateId);
    }

    int levelId = 0;
    int playerId = 0;
    int lifetimePlayCount = 0;
    int lifetimeCargo = 0;
    int maxCargo = 0;
    int lifetimePirateKills = 0;
    int lifetimeMonsterKills = 0;
    bool serverCopyNeedsUpdate = false;
    int serverUpdateId = 0;
};

/// Every player's level records, kept in "Data/record.data". Changes stay in memory until Save.
namespace RecordManager {

void Initialize();
/// False when the file is missing or unusable, which changes nothing in memory.
bool Load();
bool Save();

/// Holds until a record is added or deleted.
const LevelRecord* FindRecord(int levelId, int playerId);
/// Books a finished game, and answers whether its cargo is a new best.
bool UpdateRecords(int levelId, int playerId, int cargo, int pirateKills, int monsterKills);
/// The same for a game that was continued after it had been booked with `bookedCargo`: it is no further play, and only
/// the cargo since then adds to the total.
bool UpdateContinuedRecords(int levelId, int playerId, int cargo, int bookedCargo);
void AddRecords(const std::optional<LevelRecord>& record);
bool DeleteRecordsForPlayer(int playerId);

int GetLifetimePlaycount(int playerId);
int GetLifetimeCargo(int playerId);
int GetLifetimePiratesKilled(int playerId);
int GetLifetimeMonstersKilled(int playerId);
/// -1 when the player has finished no game.
int GetMostPlayedLevel(int playerId);

int GetLifetimePlaycountForLevel(int levelId, int playerId);
int GetLifetimeCargoForLevel(int levelId, int playerId);
int GetMaxCargoRecordForLevel(int levelId, int playerId);
float GetAverageCargoForLevel(int levelId, int playerId);

}  // namespace RecordManager
