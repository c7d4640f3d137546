// Heap allocations of the benchmark program, counted by replacing the global
// operator new. A drawing command must not allocate: a page is built in one
// buffer reserved when the page starts.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tq::bench {

struct AllocationCount {
    std::uint64_t calls = 0;
    std::uint64_t bytes = 0;
};

inline AllocationCount operator-(AllocationCount a, AllocationCount b)
{
    return {a.calls - b.calls, a.bytes - b.bytes};
}

// Allocations made by this process so far.
AllocationCount allocations();

}  // namespace tq::bench
