/*
 * Keeps one list of level records in memory and answers questions about it by walking it from the
 * front. Booking a game goes through RecordToChange, which finds or creates the record for a level
 * and player and marks it for the server; AddTo then adds the counts, and RaiseBest settles
 * whether the cargo is a new best. Totals and per-level counts share two helpers that take the
 * wanted count as a member pointer.
 */
#include "app/save/RecordManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "app/save/SaveFile.h"
#include "engine/core/RunLocal.h"

namespace RecordManager {
namespace {

struct RecordDatabase {
    static constexpr std::string_view _SaveFile = "Data/record.data";

    void Fields(auto& field) { field("LevelRecords", LevelRecords); }

    std::vector<LevelRecord> LevelRecords;
};

RunLocal<SavedDatabase<RecordDatabase>> Saved;

// Initializes the database on first use, so the functions that read or change records need no
// earlier Initialize call.
std::vector<LevelRecord>& Records() {
    if (!Saved->_DB) Initialize();
    return Saved->_DB->LevelRecords;
}

/// A count from the file may be anything, so sums stop at the ends of their range.
void AddTo(int& total, int amount) {
    using Limits = std::numeric_limits<int>;
    // Adding 1 to 2147483647 would overflow an int; in 64 bits it gives 2147483648, which the
    // clamp brings back to 2147483647.
    total = static_cast<int>(std::clamp<int64_t>(int64_t{total} + amount, Limits::min(), Limits::max()));
}

LevelRecord* Find(int levelId, int playerId) {
    for (LevelRecord& record : Records()) {
        if (record.levelId == levelId && record.playerId == playerId) return &record;
    }
    return nullptr;
}

// A missing record is created with zero counts. The server fields are reset before the caller has
// changed anything, so call this just when a change follows, and use Find to look.
LevelRecord& RecordToChange(int levelId, int playerId) {
    LevelRecord* record = Find(levelId, playerId);
    if (!record) record = &Records().emplace_back(LevelRecord{.levelId = levelId, .playerId = playerId});
    record->serverUpdateId = 0;
    record->serverCopyNeedsUpdate = true;
    return *record;
}

bool RaiseBest(LevelRecord& record, int cargo) {
    // An equal cargo is no new best, and neither is 0 on a fresh record, whose best starts at 0.
    if (cargo <= record.maxCargo) return false;
    record.maxCargo = cargo;
    return true;
}

int SumOverLevels(int playerId, int LevelRecord::*count) {
    int sum = 0;
    for (const LevelRecord& record : Records()) {
        if (record.playerId == playerId) AddTo(sum, record.*count);
    }
    return sum;
}

int CountForLevel(int levelId, int playerId, int LevelRecord::*count) {
    const LevelRecord* const record = Find(levelId, playerId);
    return record ? record->*count : 0;
}

}  // namespace

void Initialize() { Saved->Initialize(); }
bool Load() { return Saved->Load(); }
bool Save() { return Saved->Save(); }

const LevelRecord* FindRecord(int levelId, int playerId) { return Find(levelId, playerId); }

bool UpdateRecords(int levelId, int playerId, int cargo, int pirateKills, int monsterKills) {
    LevelRecord& record = RecordToChange(levelId, playerId);
    AddTo(record.lifetimePlayCount, 1);
    AddTo(record.lifetimeCargo, cargo);
    AddTo(record.lifetimePirateKills, pirateKills);
    AddTo(record.lifetimeMonsterKills, monsterKills);
    return RaiseBest(record, cargo);
}

bool UpdateContinuedRecords(int levelId, int playerId, int cargo, int bookedCargo) {
    LevelRecord& record = RecordToChange(levelId, playerId);
    // A game booked with 30 and finished with 45 adds 15 to the total, while the best is compared
    // with the full 45.
    AddTo(record.lifetimeCargo, cargo - bookedCargo);
    return RaiseBest(record, cargo);
}

void AddRecords(const std::optional<LevelRecord>& record) {
    if (record) Records().push_back(*record);
}

bool DeleteRecordsForPlayer(int playerId) {
    return std::erase_if(Records(), [playerId](const LevelRecord& record) { return record.playerId == playerId; }) > 0;
}

int GetLifetimePlaycount(int playerId) { return SumOverLevels(playerId, &LevelRecord::lifetimePlayCount); }
int GetLifetimeCargo(int playerId) { return SumOverLevels(playerId, &LevelRecord::lifetimeCargo); }
int GetLifetimePiratesKilled(int playerId) { return SumOverLevels(playerId, &LevelRecord::lifetimePirateKills); }
int GetLifetimeMonstersKilled(int playerId) { return SumOverLevels(playerId, &LevelRecord::lifetimeMonsterKills); }

int GetMostPlayedLevel(int playerId) {
    int levelId = -1;
    int mostPlays = 0;
    for (const LevelRecord& record : Records()) {
        // Play counts of 3, 5 and 5 pick the second record, since a tie keeps the earlier one.
        // Records without plays are passed over, which can leave the answer at -1.
        if (record.playerId != playerId || record.lifetimePlayCount <= mostPlays) continue;
        levelId = record.levelId;
        mostPlays = record.lifetimePlayCount;
    }
    return levelId;
}

int GetLifetimePlaycountForLevel(int levelId, int playerId) {
    return CountForLevel(levelId, playerId, &LevelRecord::lifetimePlayCount);
}

int GetLifetimeCargoForLevel(int levelId, int playerId) {
    return CountForLevel(levelId, playerId, &LevelRecord::lifetimeCargo);
}

int GetMaxCargoRecordForLevel(int levelId, int playerId) {
    return CountForLevel(levelId, playerId, &LevelRecord::maxCargo);
}

float GetAverageCargoForLevel(int levelId, int playerId) {
    const int plays = GetLifetimePlaycountForLevel(levelId, playerId);
    // Without the casts, 7 cargo over 2 plays would give 3 rather than 3.5.
    return plays == 0 ? 0 : static_cast<float>(GetLifetimeCargoForLevel(levelId, playerId)) / static_cast<float>(plays);
}

}  // namespace RecordManager
