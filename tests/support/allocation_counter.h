// Heap allocations of a test or benchmark program, counted by replacing the
// global operator new: a program that links this counts every allocation it
// makes. A drawing command must not allocate: a page is built in one buffer
// reserved when the page starts.
#pragma once

#include <cstdint>

namespace tq {

struct AllocationCount {
    std::uint64_t calls = 0;
    std::uint64_t bytes = 0;
};

inline AllocationCount operator-(AllocationCount a, AllocationCount b)
{
    return {a.calls - b.calls, a.bytes - b.bytes};
}

// Allocations made by this process so far.
AllocationCount allocationsSoFar();

}  // namespace tq
