#pragma once

#include <string>

/// A new folder that is removed, with all that is in it, when this goes. For tests and tools.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return _Path; }

private:
    std::string _Path;
};
