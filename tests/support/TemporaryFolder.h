#pragma once

#include <string>
#include <string_view>

/// A new folder that is removed, with all that is in it, when this goes.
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

/// Makes the folders on the way. A link at the path is replaced, not followed.
void WriteTestFile(const std::string& path, std::string_view bytes);
/// Empty when there is no such file.
std::string ReadTestFile(const std::string& path);
