/*
 * Replaces the global operator new to count allocations separately for each thread, with malloc
 * and free beneath.
 */
#include "harness/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int64_t Allocations = 0;

}  // namespace

int64_t AllocationCounter::Total() { return Allocations; }

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    ++Allocations;
    // For a size of zero malloc may answer null, which would pass for failure.
    return std::malloc(size > 0 ? size : 1);
}

void* operator new(size_t size) {
    if (void* const memory = operator new(size, std::nothrow)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
