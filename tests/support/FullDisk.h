#pragma once

#include <csignal>

#include <sys/resource.h>

/// Lets no file grow beyond a few bytes, as on a disk that is nearly full.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &_Limit);
        const rlimit small{8, _Limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_Limit);
        std::signal(SIGXFSZ, _Handler);
    }

private:
    rlimit _Limit{};
    void (*_Handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};
