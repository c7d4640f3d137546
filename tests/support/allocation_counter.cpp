/*
 * Replaces the global operator new and new[] with a malloc-backed allocator that adds each request
 * to two relaxed atomic counters, one for calls and one for bytes. The matching deletes only free.
 * allocationsSoFar reads both counters, so a test can subtract two readings.
 */
#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// The replaced operator new is global by nature; so are its counters.
std::atomic<std::uint64_t> allocationCalls{0};
std::atomic<std::uint64_t> allocationBytes{0};

void* allocate(std::size_t size)
{
    allocationCalls.fetch_add(1, std::memory_order_relaxed);
    allocationBytes.fetch_add(size, std::memory_order_relaxed);
    // A zero-byte request still counts as one call and zero bytes, but asks malloc for one byte so
    // each new returns its own non-null pointer.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace tq {

AllocationCount allocationsSoFar()
{
    return {allocationCalls.load(std::memory_order_relaxed), allocationBytes.load(std::memory_order_relaxed)};
}

}  // namespace tq
