#include "app/save/PreferenceManager.h"

#include <string>
#include <vector>

#include "app/save/SaveFile.h"
#include "engine/core/RunLocal.h"

/// Entries are shared, so that the one which the registry holds stays good whatever happens to the list.
template <>
struct FieldCodec<std::shared_ptr<GamePreferences>> {
    static void Read(const RecordNode& node, std::shared_ptr<GamePreferences>& entry) {
        entry = std::make_shared<GamePreferences>();
        ReadField(node, *entry);
    }
    static void Write(RecordWriter& writer, const std::shared_ptr<GamePreferences>& entry) {
        WriteField(writer, *entry);
    }
};

namespace PreferenceManager {
namespace {

constexpr float MinFastForwardSpeed = 0.1f;
constexpr float MaxFastForwardSpeed = 10;

struct PerferencesDatabase {
    static constexpr std::string_view _SaveFile = "Data/prefs.data";

    void Fields(auto& field) { field("PlayerPrefs", PlayerPrefs); }
    void OnAfterDeserialize() {
        std::erase(PlayerPrefs, nullptr);
        for (const auto& entry : PlayerPrefs) {
            // No screen sets this, so one that stops, reverses or breaks the game's time could never be put right.
            float& speed = entry->FastForwardSpeed;
            if (speed < MinFastForwardSpeed || speed > MaxFastForwardSpeed) speed = GamePreferences().FastForwardSpeed;
        }
    }

    std::vector<std::shared_ptr<GamePreferences>> PlayerPrefs;
};

RunLocal<SavedDatabase<PerferencesDatabase>> Saved;
/// The JSON form of the preferences as the file was last known to hold them, or as they began when it held none.
RunLocal<std::string> Known;

std::string Json() { return RecordJson::Write(*Saved->_DB); }

}  // namespace

void Initialize() {
    Saved->Initialize();
    *Known = Json();
}

bool Load() {
    if (!Saved->Load()) return false;
    *Known = Json();
    return true;
}

bool Save() {
    if (!Saved->Save()) return false;
    *Known = Json();
    return true;
}

void SaveChanges() {
    if (Saved->_DB && Json() != *Known) Save();
}

std::shared_ptr<GamePreferences> GetPlayer(int id) {
    if (!Saved->_DB) return nullptr;
    auto& entries = Saved->_DB->PlayerPrefs;
    const auto found = std::ranges::find(entries, id, [](const auto& entry) { return entry->UniqueID; });
    if (found != entries.end()) return *found;
    return entries.emplace_back(std::make_shared<GamePreferences>(GamePreferences{.UniqueID = id}));
}

}  // namespace PreferenceManager
