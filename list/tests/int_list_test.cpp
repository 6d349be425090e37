// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
#include <int_list/int_list.hpp>

#include "list_model.hpp"
#include "stops.hpp"

#include <gtest/gtest.h>

// The address-space limit of the allocation-failure tests, where POSIX has
// one. (WASI's C library has the header but refuses it: it has no processes.)
#if __has_include(<sys/resource.h>) && !defined(__wasi__)
#include <sys/resource.h>
#endif

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <new>
#include <random>
#include <ranges>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// Each build of this suite states, from its own settings, whether the list
// must check its limits; the mode the header chose must agree.
#ifndef INT_LIST_EXPECTED_CHECKED
#error "define INT_LIST_EXPECTED_CHECKED to the mode this build's settings ask for"
#endif
static_assert(INT_LIST_CHECKED == INT_LIST_EXPECTED_CHECKED,
              "the list's checks are not in the mode this build's settings ask for");

// Whether this build has exceptions, as its settings say; the allocation
// failures are tested by that, not by what the compiler reports.
#ifndef INT_LIST_EXPECTED_EXCEPTIONS
#error "define INT_LIST_EXPECTED_EXCEPTIONS to 1 or 0, as this build's settings ask"
#endif
#ifdef __cpp_exceptions
static_assert(INT_LIST_EXPECTED_EXCEPTIONS == 1, "this build was to have exceptions off");
#else
static_assert(INT_LIST_EXPECTED_EXCEPTIONS == 0, "this build was to have exceptions on");
#endif

// The header names the release that the project's build file states.
static_assert(INT_LIST_VERSION_MAJOR == INT_LIST_PROJECT_VERSION_MAJOR);
static_assert(INT_LIST_VERSION_MINOR == INT_LIST_PROJECT_VERSION_MINOR);
static_assert(INT_LIST_VERSION_PATCH == INT_LIST_PROJECT_VERSION_PATCH);

static_assert(!std::is_copy_constructible_v<IntList>, "one owner per block");
static_assert(!std::is_copy_assignable_v<IntList>, "one owner per block");
static_assert(std::is_nothrow_move_constructible_v<IntList>);
static_assert(std::is_nothrow_move_assignable_v<IntList>);
static_assert(!std::is_polymorphic_v<IntList>, "no virtual operations");
static_assert(!std::is_convertible_v<std::int32_t, IntList>, "construction is explicit");
static_assert(std::is_same_v<decltype(std::declval<IntList&>().getElement(0)), std::int32_t&>);
static_assert(std::is_same_v<decltype(std::declval<IntList&>()[0]), std::int32_t&>);
static_assert(std::is_same_v<decltype(std::declval<const IntList&>()[0]), const std::int32_t&>);

// A standard contiguous range of the values appended so far. (libc++ before
// LLVM 15 ships no complete <ranges>; there the classic algorithms and
// std::span still take the list.)
// Pointers: contiguous iterators by definition.
static_assert(std::is_same_v<decltype(std::declval<IntList&>().begin()), std::int32_t*>);
static_assert(std::is_same_v<decltype(std::declval<const IntList&>().end()), const std::int32_t*>);
static_assert(std::is_constructible_v<std::span<std::int32_t>, IntList&>);
static_assert(std::is_constructible_v<std::span<const std::int32_t>, const IntList&>);
static_assert(!std::is_constructible_v<std::span<std::int32_t>, const IntList&>,
              "a const list gives read-only views only");
#ifdef __cpp_lib_ranges
static_assert(std::ranges::contiguous_range<IntList>);
static_assert(std::ranges::contiguous_range<const IntList>);
static_assert(std::ranges::sized_range<IntList>);
static_assert(std::ranges::sized_range<const IntList>);
static_assert(std::is_same_v<std::ranges::range_reference_t<IntList>, std::int32_t&>);
static_assert(std::is_same_v<std::ranges::range_reference_t<const IntList>, const std::int32_t&>);
#endif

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
    for (const std::int32_t value : std::array<std::int32_t, 4>{INT32_MIN, -1, 0, INT32_MAX}) {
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

// A capacity read through a volatile, so that no compiler can see it and
// decide the allocation at compile time.
std::int32_t unseen(std::int32_t value) {
    const volatile std::int32_t hidden = value;
    return hidden;
}

// Makes a list of the capacity and lets its block escape through a volatile,
// so that the allocation is real: an optimiser may drop one that nothing
// observes, and with it the failure under test.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the escape itself
const std::int32_t* volatile escapedBlock = nullptr;
[[maybe_unused]] void makeAndEscape(std::int32_t capacity) {
    const IntList list(unseen(capacity));
    escapedBlock = list.data();
}

// Capacities past what a 32-bit address space holds: on 64-bit targets
// INT32_MAX elements would fit, so that case runs on 32-bit targets only.
constexpr bool addresses32 = sizeof(void*) == 4;

#if INT_LIST_EXPECTED_EXCEPTIONS
TEST(IntList, NegativeCapacityFailsWithBadAlloc) {
    for (const std::int32_t capacity : std::array<std::int32_t, 2>{-1, INT32_MIN}) {
        EXPECT_THROW(makeAndEscape(capacity), std::bad_alloc) << "capacity " << capacity;
    }
}

TEST(IntList, CapacityPastTheAddressSpaceFailsWithBadAlloc) {
    if constexpr (!addresses32) {
        GTEST_SKIP() << "a 32-bit target's test: here INT32_MAX elements fit the address space";
    }
    EXPECT_THROW(makeAndEscape(INT32_MAX), std::bad_alloc);
}
#endif

TEST(IntList, LargeListThatFitsIsConsistent) {
    if constexpr (!addresses32) {
        GTEST_SKIP() << "a 32-bit target's test of sizes near its address space";
    }
    // As many elements as the build says the target holds with room to spare.
    const std::int32_t capacity = unseen(INT_LIST_LARGE_LIST_ELEMENTS);
    IntList list(capacity);
    for (std::int32_t value = 0; value < capacity; ++value) {
        list.add(value);
    }
    EXPECT_EQ(list.size(), static_cast<std::size_t>(capacity));
    EXPECT_EQ(list.end() - list.begin(), capacity);
    list[capacity - 1] = -7;
    EXPECT_EQ(list.getElement(capacity - 1), -7);
    EXPECT_EQ(*std::prev(list.end()), -7);
    EXPECT_EQ(list[capacity - 2], capacity - 2);
}

TEST(IntList, MoveHandsOverStorageAndEmptiesTheSource) {
    IntList source(4);
    source.add(3);
    source.add(4);
    const std::int32_t* storage = source.data();

    IntList moved(std::move(source));
    EXPECT_EQ(moved.data(), storage) << "the block is handed over, not copied";
    EXPECT_EQ(moved.getCount(), 2);
    EXPECT_EQ(moved.getCapacity(), 4);
    EXPECT_EQ(contents(moved), (std::vector<std::int32_t>{3, 4}));
    // The moved-from state is under test here.
    // NOLINTBEGIN(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_EQ(source.getCount(), 0);
    EXPECT_EQ(source.getCapacity(), 0);
    EXPECT_EQ(source.data(), nullptr) << "the source keeps no block";

    IntList assigned(1);
    assigned.add(9);
    assigned = std::move(moved);
    EXPECT_EQ(assigned.data(), storage);
    EXPECT_EQ(assigned.getCount(), 2);
    EXPECT_EQ(assigned.getCapacity(), 4);
    EXPECT_EQ(contents(assigned), (std::vector<std::int32_t>{3, 4}));
    EXPECT_EQ(moved.getCount(), 0) << "assignment empties its source as construction does";
    EXPECT_EQ(moved.getCapacity(), 0);
    EXPECT_EQ(moved.data(), nullptr)
        << "the target's old block is released, not handed to the source";
    // NOLINTEND(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
}

TEST(IntList, IsARangeOfTheAppendedValues) {
    const IntList none(0);
    EXPECT_EQ(none.begin(), none.end());
    const IntList unwritten(3);
    EXPECT_EQ(unwritten.begin(), unwritten.end()) << "capacity alone is no value";
    // std::span and ranges::data take data(), range-for takes begin(): an
    // empty list must give both the same start.
    EXPECT_EQ(none.data(), none.begin());
    EXPECT_EQ(unwritten.data(), unwritten.begin());

    IntList list(5);
    for (const std::int32_t value : {30, -10, 20}) {
        list.add(value);
    }
    std::int32_t* const first = list.begin();
    EXPECT_EQ(first, &list.getElement(0));
    EXPECT_EQ(list.data(), first);
    EXPECT_EQ(list.size(), 3U);
    EXPECT_EQ(list.end() - list.begin(), 3);

    std::vector<std::int32_t> seen;
    for (const std::int32_t value : list) {
        seen.push_back(value);
    }
    EXPECT_EQ(seen, (std::vector<std::int32_t>{30, -10, 20}));

    *std::find(list.begin(), list.end(), -10) = 10;
    EXPECT_EQ(list[1], 10) << "a write through an iterator changes the stored value";
    std::sort(list.begin(), list.end());
    EXPECT_EQ(contents(list), (std::vector<std::int32_t>{10, 20, 30}));

    const std::span<std::int32_t> view{list};
    view[2] = 31;
    EXPECT_EQ(list[2], 31);
    const IntList& readOnly = list;
    const std::span<const std::int32_t> constView{readOnly};
    EXPECT_EQ(constView.data(), first);
    EXPECT_EQ(constView.size(), 3U);

    list.add(40);
    EXPECT_EQ(list.begin(), first) << "add moves no element";
    EXPECT_EQ(list.size(), 4U);
    EXPECT_EQ(*std::prev(list.end()), 40);

    const IntList taken(std::move(list));
    EXPECT_EQ(taken.begin(), first) << "iterators follow the block to its new owner";
    // The moved-from state is under test here.
    // NOLINTBEGIN(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
    EXPECT_EQ(list.begin(), list.end());
    EXPECT_EQ(list.data(), list.begin());
    // NOLINTEND(bugprone-use-after-move,clang-analyzer-cplusplus.Move)
}

// std::span and ranges::data take data(), range-for takes begin(): on every
// list with storage, const or not, empty or not, both name the block.
TEST(IntList, DataIsTheBlockOnEveryListWithStorage) {
    IntList none(0);
    IntList unwritten(3);
    IntList written(3);
    written.add(1);
    IntList full(1);
    full.add(2);
    for (IntList* list : {&none, &unwritten, &written, &full}) {
        SCOPED_TRACE("capacity " + std::to_string(list->getCapacity()) + ", count " +
                     std::to_string(list->getCount()));
        EXPECT_NE(list->data(), nullptr);
        EXPECT_EQ(list->data(), list->begin());
        const IntList& readOnly = *list;
        EXPECT_EQ(readOnly.data(), list->data());
        EXPECT_EQ(readOnly.begin(), list->data());
    }
    EXPECT_EQ(written.data(), &written.getElement(0));
}

#ifdef __cpp_lib_ranges
TEST(IntList, TakesTheRangesAlgorithms) {
    IntList list(4);
    for (const std::int32_t value : {30, -10, 20}) {
        list.add(value);
    }
    *std::ranges::find(list, -10) = 10;
    std::ranges::sort(list);
    EXPECT_TRUE(std::ranges::equal(list, std::vector<std::int32_t>{10, 20, 30}));
    EXPECT_EQ(std::ranges::size(list), 3U);
    EXPECT_EQ(std::ranges::data(list), list.begin());
    EXPECT_TRUE(std::ranges::empty(IntList(2)));
}
#endif

TEST(IntList, SelfMoveAssignmentKeepsTheList) {
    IntList list(2);
    list.add(6);
    IntList& alias = list;
    list = std::move(alias);
    EXPECT_EQ(list.getCount(), 1);
    EXPECT_EQ(list.getCapacity(), 2);
    EXPECT_EQ(list[0], 6);
}

// The seed of the first sequence; INT_LIST_MODEL_SEED repeats a failing run.
std::uint32_t firstSeed() {
    const char* given = std::getenv("INT_LIST_MODEL_SEED");
    return given != nullptr ? static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10))
                            : 20261220U;
}

// Choices from a seeded generator; mt19937's output is the same everywhere.
class RandomChoices {
public:
    explicit RandomChoices(std::uint32_t seed) : random(seed) {}
    std::uint32_t below(std::uint32_t bound) {
        return static_cast<std::uint32_t>(random() % bound);
    }
    std::int32_t value() { return static_cast<std::int32_t>(random()); }

private:
    std::mt19937 random;
};

// Two lists and their models driven side by side through short random
// sequences, compared after every step.
TEST(IntList, BehavesAsItsModelOverRandomSequences) {
    constexpr int sequences = 3000;
    constexpr int steps = 30;
    const std::uint32_t base = firstSeed();
    for (int sequence = 0; sequence < sequences; ++sequence) {
        const std::uint32_t seed = base + static_cast<std::uint32_t>(sequence);
        SCOPED_TRACE("sequence seed " + std::to_string(seed) +
                     "; repeat it first with INT_LIST_MODEL_SEED=" + std::to_string(seed));
        RandomChoices choices(seed);
        ModelledLists lists(choices);
        for (int step = 0; step < steps; ++step) {
            const ModelledLists::Step done = lists.step(choices);
            ASSERT_EQ(lists.mismatch(), "") << "after step " << step << ", " << done.describe();
        }
    }
}

// The failures that stop the program, each where the build's settings say it
// must: a broken limit where the checks are asked for, an allocation failure
// where exceptions are off. Guarded by those settings, not by the header's
// own macros, so that a mode chosen wrong can't take these tests away with it.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): read by #if
#define INT_LIST_TEST_STOPS (INT_LIST_EXPECTED_CHECKED || !INT_LIST_EXPECTED_EXCEPTIONS)
#if INT_LIST_TEST_STOPS && defined(GTEST_HAS_DEATH_TEST) && GTEST_HAS_DEATH_TEST
struct Failure {
    const char* name;
    const char* line;  // the whole of standard error, without its line end
    std::function<void()> call;
};

#if !INT_LIST_EXPECTED_EXCEPTIONS
// Without exceptions a list that can't have its storage stops the program,
// in every mode: no list may exist then.
TEST(IntListDeathTest, NegativeCapacityAbortsWithItsLine) {
    for (const std::int32_t capacity : std::array<std::int32_t, 2>{-1, INT32_MIN}) {
        EXPECT_EXIT(makeAndEscape(capacity), endedByAbort, onlyLine("IntList: negative capacity"))
            << "capacity " << capacity;
    }
}

// INT32_MAX elements: past a 32-bit address space, and past a 64-bit
// process's once its address space is limited to 1 GiB. (AddressSanitizer
// needs far more than that for itself, and qemu-user does not apply the limit.)
#if defined(__SANITIZE_ADDRESS__)
#define INT_LIST_TEST_UNDER_ASAN  // NOLINT(cppcoreguidelines-macro-usage): read by #if
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define INT_LIST_TEST_UNDER_ASAN  // NOLINT(cppcoreguidelines-macro-usage): read by #if
#endif
#endif
#if defined(RLIMIT_AS) && !defined(INT_LIST_TESTS_UNDER_QEMU) && !defined(INT_LIST_TEST_UNDER_ASAN)
constexpr bool addressSpaceCanBeLimited = true;
#else
constexpr bool addressSpaceCanBeLimited = false;
#endif

void limitAddressSpace() {
#ifdef RLIMIT_AS
    constexpr rlim_t oneGiB = rlim_t{1} << 30U;
    const rlimit limit{oneGiB, oneGiB};
    if (setrlimit(RLIMIT_AS, &limit) != 0) {
        std::abort();
    }
#endif
}

TEST(IntListDeathTest, StorageThatCantBeHadAbortsWithItsLine) {
    if constexpr (!addresses32 && !addressSpaceCanBeLimited) {
        GTEST_SKIP() << "INT32_MAX elements fit this 64-bit address space, which this build "
                        "can't limit";
    }
    EXPECT_EXIT(
        {
            if constexpr (!addresses32) {
                limitAddressSpace();
            }
            makeAndEscape(INT32_MAX);
        },
        endedByAbort, onlyLine("IntList: no storage for the capacity"));
}
#endif

#if INT_LIST_EXPECTED_CHECKED
constexpr const char* fullList = "IntList: add on a full list";
constexpr const char* outside = "IntList: position outside the storage";
constexpr const char* rangePast = "IntList: addRange past the capacity";
constexpr const char* removeLastOnEmpty = "IntList: removeLast on an empty list";
constexpr const char* frontOfEmpty = "IntList: front of an empty list";
constexpr const char* backOfEmpty = "IntList: back of an empty list";

// A range that reports a size without holding the values: addRange must
// judge the size it reports, whole, before it reads or writes anything.
struct ReportedSize {
    std::uint64_t reported = 0;
    std::array<std::int32_t, 1> none{};
    [[nodiscard]] std::uint64_t size() const { return reported; }
    [[nodiscard]] const std::int32_t* begin() const { return none.data(); }
    [[nodiscard]] const std::int32_t* end() const { return none.data(); }
};
static_assert(int_list::SizedInt32Range<const ReportedSize&>);

// The const view of a list, temporaries included, to reach the const accessors.
// Each call uses the reference within the full expression that made the list.
const IntList& readOnly(const IntList& list) {
    return list;  // NOLINT(bugprone-return-const-ref-from-parameter)
}

// Every accessor, const and not, is stopped on both sides of the storage.
TEST(IntListDeathTest, BrokenLimitsAbortWithTheirLine) {
    const std::vector<Failure> cases{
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
        {"getElement(capacity) past the count", outside,
         [] {
             IntList list(3);
             list.add(1);
             (void)list.getElement(3);
         }},
        {"[-1]", outside, [] { (void)IntList(3)[-1]; }},
        {"[capacity]", outside, [] { (void)IntList(3)[3]; }},
        {"[INT32_MIN]", outside, [] { (void)IntList(3)[INT32_MIN]; }},
        {"const getElement(-1)", outside, [] { (void)readOnly(IntList(3)).getElement(-1); }},
        {"const getElement(capacity)", outside, [] { (void)readOnly(IntList(3)).getElement(3); }},
        {"const [-1]", outside, [] { (void)readOnly(IntList(3))[-1]; }},
        {"const [capacity]", outside, [] { (void)readOnly(IntList(3))[3]; }},
        {"any position on capacity 0", outside, [] { (void)IntList(0)[0]; }},
        {"push_back to a full list", fullList, [] { IntList(0).push_back(1); }},
        {"addRange past the capacity", rangePast,
         [] {
             IntList(2).addRange({1, 2, 3});
         }},
        {"addRange onto a full list", rangePast,
         [] {
             IntList list(1);
             list.add(1);
             list.addRange({2});
         }},
        {"addRange of 2^32 + 1 values, 1 when cut to 32 bits", rangePast,
         [] { IntList(3).addRange(ReportedSize{.reported = (std::uint64_t{1} << 32U) + 1}); }},
        {"removeLast on capacity 0", removeLastOnEmpty, [] { IntList(0).removeLast(); }},
        {"removeLast after clear", removeLastOnEmpty,
         [] {
             IntList list(2);
             list.add(1);
             list.clear();
             list.removeLast();
         }},
        {"front of an empty list", frontOfEmpty, [] { (void)IntList(2).front(); }},
        {"const front of an empty list", frontOfEmpty, [] { (void)readOnly(IntList(2)).front(); }},
        {"back of an empty list", backOfEmpty, [] { (void)IntList(2).back(); }},
        {"const back of an empty list", backOfEmpty, [] { (void)readOnly(IntList(2)).back(); }},
    };
    for (const Failure& broken : cases) {
        EXPECT_EXIT(broken.call(), endedByAbort, onlyLine(broken.line)) << broken.name;
    }
}
#endif
#elif INT_LIST_TEST_STOPS
TEST(IntListDeathTest, FailuresAbortWithTheirLine) {
    GTEST_SKIP() << "GoogleTest has no death tests here: this platform can't start the "
                    "child process a death test runs in";
}
#endif

}  // namespace
