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
    /// A real save holds a few short records for each level and player, and stays far below this.
    static constexpr std::uintmax_t MaxBytes = 1 << 20;

    explicit SaveFile(std::string_view name) : _Name(name) {}

    /// `parse` throws RecordError for text that it cannot use. What is no regular file, such as a folder or a pipe, or
    /// is too large to be a save, is never opened. What writes of this file that were killed left beside it goes first:
    /// the next write to it may be a long way off.
    bool Read(const std::function<void(const std::string&)>& parse);
    /// Also moves aside what is no regular file, should one have come since the read.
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
