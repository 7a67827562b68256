#include "app/save/SaveFile.h"

#include <system_error>

#include "engine/core/Utf8.h"
#include "engine/device/Device.h"
#include "foundation/files/PelmorFileSystem.h"
#include "foundation/files/PelmorPathUtilities.h"
#include "foundation/files/SetAside.h"
#include "foundation/files/WholeFile.h"
#include "foundation/log/PelmorLog.h"

namespace {

constexpr std::string_view LogChannel = "SaveData";

}  // namespace

bool SaveFile::Read(const std::function<void(const std::string&)>& parse) {
    _Fault.reset();
    WholeFile::RemoveAbandonedTemporaries(Path());
    if (!WholeFile::IsAnythingAt(Path())) return false;
    // A link to a save is the player's way of keeping it elsewhere, and one that leads nowhere is set aside.
    _Fault = WholeFile::FindMisfit(Path(), WholeFile::Links::Followed, MaxBytes);
    if (_Fault) {
        SetAside();
        return false;
    }

    std::string text;
    try {
        // Bounded again as it is read, should it have grown since.
        text = Utf8::FromFileBytes(WholeFile::Read(Path(), MaxBytes));
    } catch (const std::system_error& error) {
        // The next start may well be able to read it, so it stays where it is until its place is needed.
        PelmorLog::Error(LogChannel, error.what());
        _Fault = "it could not be read";
        return false;
    }
    try {
        parse(text);
        return true;
    } catch (const RecordError& error) {
        _Fault = error.what();
        SetAside();
        return false;
    }
}

bool SaveFile::Write(std::string_view text) {
    // The read follows a link to the player's file, but a write would replace the link, or go through it to a file
    // outside the folder: the link is set aside instead, as a folder is, and the save is written in its place.
    if (!_Fault) _Fault = WholeFile::FindMisfit(Path(), WholeFile::Links::Refused);
    if (_Fault) SetAside();
    const bool isSaved = !_Fault && PelmorFileSystem::WriteFile(Path(), text) == PelmorFileSystem::Status::Ok;
    PelmorLog::ErrorIf(!isSaved, LogChannel, "{0} could not be saved", Path());
    return isSaved;
}

std::string SaveFile::Path() const {
    return PelmorPathUtilities::Combine(Device::Current().Facts.PersistentDataFolder, _Name);
}

void SaveFile::SetAside() {
    const std::string path = Path();
    std::error_code error;
    const std::string keptAs = ::SetAside::Move(path, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        PelmorLog::Error(LogChannel,
                         "{0} is unusable ({1}) and cannot be moved ({2}), so nothing is saved in its place", path,
                         *_Fault, error.message());
        return;
    }
    PelmorLog::ErrorIf(!error, LogChannel, "{0} is unusable ({1}), and is kept as {2}", path, *_Fault, keptAs);
    _Fault.reset();
}
