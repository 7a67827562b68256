#pragma once

#include <csignal>

#include <sys/resource.h>

/// Lets no file grow beyond a few bytes, or the given size, as on a disk that is nearly full. A write past it fails
/// with EFBIG.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 8) {
        getrlimit(RLIMIT_FSIZE, &_Limit);
        const rlimit small{bytes, _Limit.rlim_max};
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
