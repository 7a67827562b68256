#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/records/RecordJson.h"

/// A text file in the persistent data folder that is never lost to a fault in it: one that could not be used is moved
/// to a name of its own before anything is written in its place.
class SaveFile {
public:
    explicit SaveFile(std::string_view name) : _Name(name) {}

    /// `parse` throws RecordError for text that it cannot use.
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
