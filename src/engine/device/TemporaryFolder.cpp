#include "engine/device/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

TemporaryFolder::TemporaryFolder() : _Path(std::filesystem::temp_directory_path() / "tideline-XXXXXX") {
    if (!mkdtemp(_Path.data())) throw std::runtime_error("Cannot make the folder " + _Path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_Path, ignored);
}
