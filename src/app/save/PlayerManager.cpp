/*
 * Keeps the list of players and the id of the active one in a single saved database. Lookups go
 * through RequireDatabase, which reports a missing database and answers null, so that callers fall
 * back to false, -1, 0 or an empty result. Initialize has to come first, as creating, renaming,
 * deleting or activating a player changes nothing without a database.
 */
#include "app/save/PlayerManager.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "app/save/SaveFile.h"
#include "engine/core/RunLocal.h"
#include "foundation/log/PelmorAssert.h"

namespace PlayerManager {
namespace {

struct PlayerDatabase {
    static constexpr std::string_view _SaveFile = "Data/Player.data";

    void Fields(auto& field) {
        field("Players", Players);
        field("ActiveID", ActiveID);
    }

    std::vector<Player> Players;
    int ActiveID = 0;
};

RunLocal<SavedDatabase<PlayerDatabase>> Saved;

PlayerDatabase* RequireDatabase(std::string_view operation) {
    if (Saved->_DB) return &*Saved->_DB;
    PelmorAssert::Code(fmt::format("PlayerManager.{}(): The player database is null!!", operation));
    return nullptr;
}

Player* FindPlayer(int playerId) {
    PlayerDatabase* const database = RequireDatabase("GetPlayer");
    if (!database) return nullptr;
    const auto found = std::ranges::find(database->Players, playerId, &Player::UniqueID);
    return found != database->Players.end() ? &*found : nullptr;
}

Player* RequirePlayer(int playerId, std::string_view operation) {
    Player* const player = FindPlayer(playerId);
    if (!player)
        PelmorAssert::Code(fmt::format("PlayerManager.{}(): The Player with id {} is null!!", operation, playerId));
    return player;
}

}  // namespace

void Initialize() { Saved->Initialize(); }

bool Load() {
    // Clearing first means that a load which fails leaves no players behind, instead of the old
    // list.
    if (Saved->_DB) Saved->_DB->Players.clear();
    return Saved->Load();
}

bool Save() { return Saved->Save(); }

int CreatePlayer(std::string_view username) {
    PlayerDatabase* const database = RequireDatabase("CreatePlayer");
    if (!database) return -1;
    // With ids 1, 2 and 4 taken, the new player gets 3. Counting starts at 1 because an ActiveID
    // of 0 means that nobody is active.
    int id = 1;
    while (FindPlayer(id)) ++id;
    database->Players.push_back({id, std::string(username)});
    return id;
}

bool UpdatePlayer(int playerId, std::string_view username) {
    Player* const player = RequirePlayer(playerId, "UpdatePlayer");
    if (player) player->Name = username;
    return player != nullptr;
}

bool DeletePlayer(int playerId) {
    PlayerDatabase* const database = RequireDatabase("DeletePlayer");
    const auto hasId = [playerId](const Player& player) { return player.UniqueID == playerId; };
    if (!database || std::erase_if(database->Players, hasId) == 0) return false;
    // CreatePlayer hands freed ids out again, so a stale ActiveID would make a later player active
    // unasked.
    if (database->ActiveID == playerId) database->ActiveID = 0;
    return true;
}

void SetActivePlayer(int playerId) {
    // A player that was found proves that the database exists, so it is used here without another
    // check.
    if (RequirePlayer(playerId, "SetActivePlayer")) Saved->_DB->ActiveID = playerId;
}

int GetActivePlayerId() {
    const PlayerDatabase* const database = RequireDatabase("GetActivePlayerId");
    return database ? database->ActiveID : -1;
}

// Answers false without a report when there is no database, unlike the other queries.
bool IsActivePlayerSet() { return Saved->_DB && Saved->_DB->ActiveID != 0; }
const Player* GetActivePlayer() { return GetPlayer(GetActivePlayerId()); }
const Player* GetPlayer(int playerId) { return FindPlayer(playerId); }

int GetPlayerCount() {
    const PlayerDatabase* const database = RequireDatabase("GetPlayerCount");
    return database ? static_cast<int>(database->Players.size()) : 0;
}

std::span<const Player> GetPlayers() {
    const PlayerDatabase* const database = RequireDatabase("GetPlayers");
    return database ? database->Players : std::span<const Player>();
}

}  // namespace PlayerManager
