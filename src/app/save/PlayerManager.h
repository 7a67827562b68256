#pragma once

#include <span>
#include <string>
#include <string_view>

struct Player {
    void Fields(auto& field) {
        field("UniqueID", UniqueID);
        field("Name", Name);
    }

    int UniqueID = 0;  ///< From 1.
    std::string Name;
};

/// The players and which of them is active, kept in "Data/Player.data". Changes stay in memory until Save, and what is
/// handed out holds until the list changes.
namespace PlayerManager {

void Initialize();
/// False when the file is missing or unusable, which leaves no player listed.
bool Load();
bool Save();

/// Answers the new player's id, the smallest that is free.
int CreatePlayer(std::string_view username);
bool UpdatePlayer(int playerId, std::string_view username);
/// The player's preferences and records stay.
bool DeletePlayer(int playerId);

void SetActivePlayer(int playerId);
/// 0 when nobody is active; -1 before Initialize.
int GetActivePlayerId();
bool IsActivePlayerSet();
const Player* GetActivePlayer();

const Player* GetPlayer(int playerId);
int GetPlayerCount();
std::span<const Player> GetPlayers();

}  // namespace PlayerManager
