#pragma once

#include <memory>
#include <string>

#include "engine/device/WebClient.h"

/// Starts to read a file or an http(s) address, without ever blocking: the file may be a pipe. What is longer than
/// `maxBytes` is an error. `timeoutSeconds` binds the web client only.
std::unique_ptr<WebTransfer> OpenConfigSource(const std::string& source, size_t maxBytes, float timeoutSeconds);
