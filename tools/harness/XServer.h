#pragma once

#include <string>

#include "harness/Process.h"

/// A private X server with no screen behind it.
class XServer {
public:
    XServer();
    ~XServer();

    /// What DISPLAY has to be.
    const std::string& Name() const { return _Name; }

private:
    Process _Process;
    std::string _Name;
};
