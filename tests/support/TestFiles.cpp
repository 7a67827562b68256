/*
 * Writes and reads whole files for tests, byte for byte.
 */
#include "support/TestFiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>

void WriteTestFile(const std::string& path, std::string_view bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Opening a link for writing would change the file it points to, such as a shipped one.
    std::filesystem::remove(path);
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadTestFile(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}
