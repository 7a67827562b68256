#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/records/RecordJson.h"

/// A text file in the persistent data folder that is never lost to a fault in it: one that could not be used is moved
/// to a name of its own before anything is written in its place.
class SaveFile {
public:
    /// The folder of the save files, in the persistent data folder.
    static constexpr std::string_view Folder = "Data";
    /// A real save holds a few short records for each level and player, and stays far below this.
    static constexpr std::uintmax_t MaxBytes = 1 << 20;

    /// Once a run, before the first read: a write that was cut short by a kill leaves a file beside its target.
    static void RemoveAbandonedWrites();

    explicit SaveFile(std::string_view name) : _Name(name) {}

    /// `parse` throws RecordError for text that it cannot use. A file that is no regular file, or is too large to be a
    /// save, is never opened.
    bool Read(const std::function<void(const std::string&)>& parse);
    bool Write(std::string_view text);

private:
    std::string Path() const;
    void SetAside();

    std::string _Name;
    std::optional<std::string> _Fault;  ///< Why the file that is there now could not be used.
};

/// What a save manager holds: a record, from Initialize on, and the file that its JSON form is kept in.
template <class Database>
struct SavedDatabase {
    void Initialize() { _DB.emplace(); }

    bool Load() {
        return File.Read([this](const std::string& json) { _DB = RecordJson::Read<Database>(json); });
    }

    bool Save() { return _DB && File.Write(RecordJson::Write(*_DB)); }

    std::optional<Database> _DB;
    SaveFile File{Database::_SaveFile};
};
