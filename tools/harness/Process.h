#pragma once

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/device/TemporaryFolder.h"
#include "harness/Tool.h"

/// A program that a test or a tool has started. It is killed when this goes.
class Process {
public:
    /// The command is that of env(1), so it may begin with changes to the environment.
    explicit Process(const std::vector<std::string>& command);
    ~Process();

    pid_t Id() const { return _Id; }
    void Signal(int number) const;
    /// The exit status, or 128 plus the signal that ended it.
    int Wait();

    /// What it has written so far.
    std::string Output() const { return FileContents(_Folder.Path() + "/output"); }
    std::string Errors() const { return FileContents(_Folder.Path() + "/errors"); }

private:
    TemporaryFolder _Folder;
    pid_t _Id = 0;
};

/// Asks again and again, and gives up after a time that even a very busy machine doesn't need.
bool Eventually(const std::function<bool()>& condition);
