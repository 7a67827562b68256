#pragma once

#include <string>

#include <strings.h>

/// Whether the text starts as an http or https address does.
inline bool IsWebAddress(const std::string& text) {
    return strncasecmp(text.c_str(), "http://", 7) == 0 || strncasecmp(text.c_str(), "https://", 8) == 0;
}
