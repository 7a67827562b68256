/*
 * Makes a folder with a unique name among the system's temporary files, removes it at the end, and
 * writes and reads whole files.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

TemporaryFolder::TemporaryFolder() : _Path(std::filesystem::temp_directory_path() / "tideline-XXXXXX") {
    // mkdtemp fills in the X's within _Path itself.
    if (!mkdtemp(_Path.data())) throw std::runtime_error("Cannot make the folder " + _Path);
}

TemporaryFolder::~TemporaryFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_Path, ignored);
}

void WriteTestFile(const std::string& path, std::string_view bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::filesystem::remove(path);
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadTestFile(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}
