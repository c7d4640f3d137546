// A drawing command must not allocate: a page is built in one buffer,
// reserved when the page starts, and the three pages of a kit share it.
// Allocations are counted by replacing the global operator new in this
// test program.
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "app/kit.h"

namespace {

std::atomic<long> allocationCount{0};

void* allocate(std::size_t size)
{
    allocationCount.fetch_add(1, std::memory_order_relaxed);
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
namespace {

// Allocations made while `draw` runs.
template <class Draw>
long allocationsDuring(Draw&& draw)
{
    const long before = allocationCount.load();
    draw();
    return allocationCount.load() - before;
}

TEST(Allocations, APageAllocatesOnlyItsBuffer)
{
    for (const double latitude : {0.0, 51.1, 90.0})
        EXPECT_EQ(allocationsDuring([&] { makeMaterFront(latitude / 180, kDefaultFooter); }), 1) << latitude;
    EXPECT_EQ(allocationsDuring([] { makeMaterBack(kDefaultFooter); }), 1);
    EXPECT_EQ(allocationsDuring([] { makeRete(nullptr, kDefaultFooter); }), 1);
}

TEST(Allocations, TheThreePagesOfAKitShareOneBuffer)
{
    std::string file;
    const long allocations = allocationsDuring([&] {
        file = makeMaterBack(kDefaultFooter);
        file = makeRete(nullptr, kDefaultFooter, nullptr, std::move(file));
        file = makeMaterFront(0, kDefaultFooter, std::move(file));  // the largest page
    });
    EXPECT_EQ(allocations, 1);
    EXPECT_TRUE(file.ends_with("%%EOF"));
}

TEST(Allocations, DrawingIntoABufferWithRoomAllocatesNothing)
{
    std::string storage;
    storage.reserve(1 << 20);
    std::string file;
    EXPECT_EQ(allocationsDuring([&] { file = makeMaterFront(51.1 / 180, kDefaultFooter, std::move(storage)); }), 0);
    EXPECT_TRUE(file.starts_with("%PDF-1.4\n"));
}

}  // namespace
}  // namespace tq
