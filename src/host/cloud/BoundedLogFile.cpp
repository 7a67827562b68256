/*
 * Appends lines to a log on disk and swaps a full file out for a fresh one, taking the size from
 * the disk rather than from memory.
 */
#include "host/cloud/BoundedLogFile.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/core/Console.h"

namespace fs = std::filesystem;

void BoundedLogFile::AppendLine(const std::string& line) {
    if (!TryAppend(line + '\n') && !std::exchange(_HasWarned, true)) Console::Warning("Cannot write to " + _Path);
}

bool BoundedLogFile::TryAppend(const std::string& bytes) const {
    if (bytes.size() > _MaxBytes) return false;
    std::error_code error;
    const bool exists = fs::exists(_Path, error);
    if (!exists) fs::create_directories(fs::path(_Path).parent_path(), error);
    uintmax_t size = exists ? fs::file_size(_Path, error) : 0;
    // With a limit of 100, a file of 90 bytes and a line of 15 make 105, so the file is renamed
    // and size restarts at 0; 85 and 15 still fit.
    if (!error && size + bytes.size() > _MaxBytes) {
        fs::rename(_Path, _OlderPath, error);
        size = 0;
    }
    if (error) return false;

    if (std::ofstream(_Path, std::ios::app) << bytes << std::flush) return true;
    // A full disk may have taken the start of the line, which would spoil the next.
    fs::resize_file(_Path, size, error);
    return false;
}
