// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// A negative capacity is refused with std::bad_alloc before any allocation
// function is called, whether the list is used afterwards or not: an
// optimiser may drop an allocation whose block is never read, and with it a
// failure that only the allocation would have reported. This program
// replaces operator new[] to count the calls, so it is a suite of its own.
#include <int_list/int_list.hpp>

#include "../test_support.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {
// Calls of the replaced operator new[] so far.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): counted by the replacement
int arrayAllocations = 0;
}  // namespace

// NOLINTBEGIN(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory): the replacement itself
void* operator new[](std::size_t bytes) {
    ++arrayAllocations;
    if (void* const block = std::malloc(bytes == 0 ? 1 : bytes)) {
        return block;
    }
    throw std::bad_alloc();
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t /*bytes*/) noexcept {
    std::free(block);
}
// NOLINTEND(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)

namespace {

constexpr std::array<std::int32_t, 3> negativeCapacities{-1, -2, INT32_MIN};

TEST(IntListAllocation, NegativeCapacityOfAListUsedAfterwardsCallsNoAllocation) {
    for (const std::int32_t capacity : negativeCapacities) {
        arrayAllocations = 0;
        EXPECT_THROW(makeAndEscape(capacity), std::bad_alloc) << "capacity " << capacity;
        EXPECT_EQ(arrayAllocations, 0) << "capacity " << capacity;
    }
}

TEST(IntListAllocation, NegativeCapacityOfAListNeverUsedCallsNoAllocation) {
    for (const std::int32_t capacity : negativeCapacities) {
        arrayAllocations = 0;
        EXPECT_THROW(static_cast<void>(IntList(unseen(capacity))), std::bad_alloc)
            << "capacity " << capacity;
        EXPECT_EQ(arrayAllocations, 0) << "capacity " << capacity;
    }
}

TEST(IntListAllocation, CapacityInsideTheLimitsAllocatesOnce) {
    arrayAllocations = 0;
    makeAndEscape(unseen(3));
    EXPECT_EQ(arrayAllocations, 1);
}

}  // namespace
