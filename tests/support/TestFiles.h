#pragma once

#include <string>
#include <string_view>

/// Makes the folders on the way. A link at the path is replaced, not followed.
void WriteTestFile(const std::string& path, std::string_view bytes);
/// Empty when there is no such file.
std::string ReadTestFile(const std::string& path);
