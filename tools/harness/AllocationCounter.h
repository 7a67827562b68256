#pragma once

#include <cstdint>

/// Counts this thread's calls of operator new, from its construction on.
class AllocationCounter {
public:
    int64_t Count() const { return Total() - _Start; }

private:
    static int64_t Total();

    int64_t _Start = Total();
};
