#pragma once

#include <string>

/// A file of lines that never outgrows its limit: when it is full it replaces one older file and starts afresh.
/// A line that cannot be written is dropped whole, and only the first such failure gives a warning.
class BoundedLogFile {
public:
    BoundedLogFile(std::string path, std::string olderPath, size_t maxBytes)
        : _Path(std::move(path)), _OlderPath(std::move(olderPath)), _MaxBytes(maxBytes) {}

    void AppendLine(const std::string& line);

private:
    bool TryAppend(const std::string& bytes) const;

    std::string _Path;
    std::string _OlderPath;
    size_t _MaxBytes;
    bool _HasWarned = false;
};
