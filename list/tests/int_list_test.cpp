#include "int_list.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

static_assert(!std::is_copy_constructible_v<IntList>, "one owner per block");
static_assert(!std::is_copy_assignable_v<IntList>, "one owner per block");
static_assert(std::is_nothrow_move_constructible_v<IntList>);
static_assert(std::is_nothrow_move_assignable_v<IntList>);
static_assert(!std::is_polymorphic_v<IntList>, "no virtual operations");
static_assert(!std::is_convertible_v<std::int32_t, IntList>, "construction is explicit");
static_assert(std::is_same_v<decltype(std::declval<IntList&>().getElement(0)), std::int32_t&>);
static_assert(std::is_same_v<decltype(std::declval<IntList&>()[0]), std::int32_t&>);
static_assert(std::is_same_v<decltype(std::declval<const IntList&>()[0]), const std::int32_t&>);

namespace {

std::vector<std::int32_t> contents(const IntList& list) {
    std::vector<std::int32_t> values;
    values.reserve(static_cast<std::size_t>(list.getCount()));
    for (std::int32_t position = 0; position < list.getCount(); ++position) {
        values.push_back(list[position]);
    }
    return values;
}

TEST(IntList, NewListIsEmptyWithItsCapacity) {
    for (const std::int32_t capacity : {0, 1, 100}) {
        const IntList list(capacity);
        EXPECT_EQ(list.getCount(), 0) << "capacity " << capacity;
        EXPECT_EQ(list.getCapacity(), capacity);
    }
}

TEST(IntList, AppendWritesAtCount) {
    IntList list(5);
    list.add(10);
    list.add(20);
    list.add(-30);
    EXPECT_EQ(list.getCount(), 3);
    EXPECT_EQ(contents(list), (std::vector<std::int32_t>{10, 20, -30}));
}

TEST(IntList, AppendFillsEveryPositionUpToCapacity) {
    IntList list(4);
    for (const std::int32_t value : {INT32_MIN, -1, 0, INT32_MAX}) {
        list.add(value);
    }
    EXPECT_EQ(list.getCount(), list.getCapacity());
    EXPECT_EQ(list[3], INT32_MAX) << "the last append lands at capacity - 1";
    EXPECT_EQ(contents(list), (std::vector<std::int32_t>{INT32_MIN, -1, 0, INT32_MAX}));
}

TEST(IntList, AccessorsReachTheSameElementInPlace) {
    IntList list(3);
    list.add(1);
    list.add(2);

    list.getElement(0) = 7;
    EXPECT_EQ(list[0], 7);
    list[1] = 8;
    EXPECT_EQ(list.getElement(1), 8);
    EXPECT_EQ(&list[1], &list.getElement(1));

    std::int32_t& held = list[0];
    held += 5;
    EXPECT_EQ(list.getElement(0), 12) << "a held reference writes the stored value";
    EXPECT_EQ(list.getCount(), 2) << "writing through an accessor appends nothing";
}

TEST(IntList, PositionPastCountInsideCapacityIsWritable) {
    IntList list(10);
    list[9] = 42;
    EXPECT_EQ(list.getElement(9), 42);
    EXPECT_EQ(list.getCount(), 0);
    list.add(5);
    EXPECT_EQ(list[0], 5) << "append still writes at count";
    EXPECT_EQ(list[9], 42);
}

TEST(IntList, NegativeCapacityFailsWithBadAlloc) {
    for (const std::int32_t capacity : {-1, INT32_MIN}) {
        EXPECT_THROW(IntList{capacity}, std::bad_alloc) << "capacity " << capacity;
    }
}

TEST(IntList, MoveHandsOverStorageAndEmptiesTheSource) {
    IntList source(4);
    source.add(3);
    source.add(4);
    const std::int32_t* storage = &source[0];

    IntList moved(std::move(source));
    EXPECT_EQ(&moved[0], storage) << "the block is handed over, not copied";
    EXPECT_EQ(moved.getCount(), 2);
    EXPECT_EQ(moved.getCapacity(), 4);
    EXPECT_EQ(contents(moved), (std::vector<std::int32_t>{3, 4}));
    // The moved-from state is under test here.
    // NOLINTBEGIN(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_EQ(source.getCount(), 0);
    EXPECT_EQ(source.getCapacity(), 0);

    IntList assigned(1);
    assigned.add(9);
    assigned = std::move(moved);
    EXPECT_EQ(&assigned[0], storage);
    EXPECT_EQ(contents(assigned), (std::vector<std::int32_t>{3, 4}));
    EXPECT_EQ(moved.getCapacity(), 0);
    // NOLINTEND(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
}

TEST(IntList, SelfMoveAssignmentKeepsTheList) {
    IntList list(2);
    list.add(6);
    IntList& alias = list;
    list = std::move(alias);
    EXPECT_EQ(list.getCount(), 1);
    EXPECT_EQ(list.getCapacity(), 2);
    EXPECT_EQ(list[0], 6);
}

#ifndef NDEBUG
struct BrokenLimit {
    const char* name;
    const char* message;  // a plain text: Windows' death tests take no alternation
    std::function<void()> call;
};

constexpr const char* fullList = "add on a full list";
constexpr const char* outside = "position outside the storage";

// The const view of a list, temporaries included, to reach the const accessors.
const IntList& readOnly(const IntList& list) {
    return list;
}

// Every accessor, const and not, is stopped on both sides of the storage.
TEST(IntListDeathTest, BrokenLimitsStopTheProgram) {
    const std::vector<BrokenLimit> cases{
        {"add to capacity 0", fullList, [] { IntList(0).add(1); }},
        {"add to a full list", fullList,
         [] {
             IntList list(2);
             list.add(1);
             list.add(2);
             list.add(3);
         }},
        {"getElement(-1)", outside, [] { (void)IntList(3).getElement(-1); }},
        {"getElement(capacity)", outside, [] { (void)IntList(3).getElement(3); }},
        {"[-1]", outside, [] { (void)IntList(3)[-1]; }},
        {"[capacity]", outside, [] { (void)IntList(3)[3]; }},
        {"const getElement(-1)", outside, [] { (void)readOnly(IntList(3)).getElement(-1); }},
        {"const getElement(capacity)", outside, [] { (void)readOnly(IntList(3)).getElement(3); }},
        {"const [-1]", outside, [] { (void)readOnly(IntList(3))[-1]; }},
        {"const [capacity]", outside, [] { (void)readOnly(IntList(3))[3]; }},
        {"any position on capacity 0", outside, [] { (void)IntList(0)[0]; }},
    };
    for (const BrokenLimit& broken : cases) {
        EXPECT_DEATH(broken.call(), broken.message) << broken.name;
    }
}
#endif

}  // namespace
