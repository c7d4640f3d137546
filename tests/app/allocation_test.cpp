// A drawing command must not allocate: a page is built in one buffer,
// reserved when the page starts, and the three pages of a kit share it.
// Allocations are counted by the replaced global operator new of this test
// program.
#include <string>

#include <gtest/gtest.h>

#include "app/kit.h"
#include "support/allocation_counter.h"

namespace tq {
namespace {

// Allocations made while `draw` runs.
template <class Draw>
std::uint64_t allocationsDuring(Draw&& draw)
{
    const AllocationCount before = allocationsSoFar();
    draw();
    return (allocationsSoFar() - before).calls;
}

TEST(Allocations, APageAllocatesOnlyItsBuffer)
{
    for (const double latitude : {0.0, 51.1, 90.0})
        EXPECT_EQ(allocationsDuring([&] { makePage(kMaterFrontPage, {.latitudeOverPi = latitude / 180}); }), 1u)
            << latitude;
    EXPECT_EQ(allocationsDuring([] { makePage(kMaterBackPage, {}); }), 1u);
    EXPECT_EQ(allocationsDuring([] { makePage(kRetePage, {}); }), 1u);
}

TEST(Allocations, TheThreePagesOfAKitShareOneBuffer)
{
    std::string file;
    const std::uint64_t allocations = allocationsDuring([&] {
        file = makePage(kMaterBackPage, {});
        file = makePage(kRetePage, {}, std::move(file));
        file = makePage(kMaterFrontPage, {.latitudeOverPi = 0}, std::move(file));  // the largest page
    });
    EXPECT_EQ(allocations, 1u);
    EXPECT_TRUE(file.ends_with("%%EOF"));
}

TEST(Allocations, DrawingIntoABufferWithRoomAllocatesNothing)
{
    std::string storage;
    storage.reserve(1 << 20);
    std::string file;
    EXPECT_EQ(allocationsDuring(
                  [&] { file = makePage(kMaterFrontPage, {.latitudeOverPi = 51.1 / 180}, std::move(storage)); }),
              0u);
    EXPECT_TRUE(file.starts_with("%PDF-1.4\n"));
}

}  // namespace
}  // namespace tq
