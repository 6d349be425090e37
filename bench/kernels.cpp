// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
#include "kernels.hpp"

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <list>
#include <numeric>
#include <span>
#include <utility>
#include <vector>
#include <version>

#include <int_list/int_list.hpp>

// Short functions that run one list operation apiece, overloaded so the same work can be done on
// an IntList, a std::vector or, for part of the set, a bare int32 array. The caller owns the
// containers and their setup, and no state is kept here between calls. A bare array can't carry
// its own length, so those versions take a count and, where it changes, return the new one for the
// caller to store. Sums, counts and elements are returned so the work has a result the caller can
// use or check. Limits such as n or free room are mostly left to the caller.
void append(IntList& list, std::int32_t n) {
    for (std::int32_t value = 0; value < n; ++value) {
        list.add(value);
    }
}

void append(std::vector<std::int32_t>& values, std::int32_t n) {
    for (std::int32_t value = 0; value < n; ++value) {
        values.push_back(value);
    }
}

// count comes in by value, so the caller must keep the returned one or the next append overwrites
// these elements. There must be room for n more: with count 3 and n 2, the values 0 and 1 go to
// slots 3 and 4 and 5 is returned.
std::int32_t append(std::int32_t* data, std::int32_t count, std::int32_t n) {
    for (std::int32_t value = 0; value < n; ++value) {
        data[count++] = value;  // NOLINT(*-pointer-arithmetic): the bare loop is the yardstick
    }
    return count;
}

// Stops at the first refused add and reports nothing. Values added before it stay in the list, so
// only the list's count shows how far it got.
void tryAppend(IntList& list, std::int32_t n) {
    for (std::int32_t value = 0; value < n; ++value) {
        if (list.tryAdd(value) == nullptr) {
            return;
        }
    }
}

std::int32_t appendChecked(std::int32_t* data, std::int32_t count, std::int32_t capacity,
                           std::int32_t n) {
    for (std::int32_t value = 0; value < n; ++value) {
        // Tested before each write, so a full block ends the process instead of being overrun.
        // With count 2, capacity 3 and n 2, slot 2 is written and the second pass aborts.
        if (count >= capacity) {
            std::abort();
        }
        data[count++] = value;  // NOLINT(*-pointer-arithmetic): the bare loop is the yardstick
    }
    return count;
}

// False means a prefix of values may already be in the list, since earlier adds aren't undone. An
// empty span returns true.
bool tryAppendAll(IntList& list, std::span<const std::int32_t> values) {
    for (const std::int32_t value : values) {
        if (list.tryAdd(value) == nullptr) {
            return false;
        }
    }
    return true;
}

std::int32_t tryAppendAll(std::int32_t* block, std::int32_t count, std::int32_t capacity,
                          std::span<const std::int32_t> values) {
    for (const std::int32_t value : values) {
        if (count >= capacity) {
            // A count is never negative, so -1 can't be mistaken for one. Slots filled before the
            // failure stay written but lie past the caller's old count: with count 3, capacity 4
            // and two values, slot 3 is written and then -1 is returned.
            return -1;
        }
        block[count++] = value;  // NOLINT(*-pointer-arithmetic): the bare loop is the yardstick
    }
    return count;
}

bool compareEqual(const IntList& left, const IntList& right) {
    return left == right;
}

bool compareEqual(const std::vector<std::int32_t>& left, const std::vector<std::int32_t>& right) {
    return left == right;
}

std::strong_ordering compareOrder(const IntList& left, const IntList& right) {
    return left <=> right;
}

// Both branches give the same lexicographic order: {1, 2} comes before {1, 3}, and {1} before {1,
// 2}. The fallback needs a second comparison whenever left isn't less, so equal vectors are walked
// twice.
std::strong_ordering compareOrder(const std::vector<std::int32_t>& left,
                                  const std::vector<std::int32_t>& right) {
#if defined(__cpp_lib_three_way_comparison) && __cpp_lib_three_way_comparison >= 201907L
    return left <=> right;
#else
    // libc++ before 16 (emscripten's, zig's) has no <=> for vector; nothing
    // is counted there.
    return left < right
               ? std::strong_ordering::less
               : (right < left ? std::strong_ordering::greater : std::strong_ordering::equal);
#endif
}

// count is in elements, not bytes. Only zero against nonzero says something about the integers:
// the sign follows the first differing byte, so on a little-endian machine 256 (00 01 00 00) sorts
// before 1 (01 00 00 00).
int compareBytes(const std::int32_t* left, const std::int32_t* right, std::size_t count) {
    return std::memcmp(left, right, count * sizeof(std::int32_t));
}

void copyRange(IntList& list, std::span<const std::int32_t> values) {
    list.addRange(values);
}

// data must have room for values.size() elements and must not start inside the source range.
void copyRange(std::int32_t* data, std::span<const std::int32_t> values) {
    // std::copy, as addRange copies: one memmove, where g++'s ranges::copy
    // costs more. NOLINTNEXTLINE(modernize-use-ranges)
    std::copy(values.begin(), values.end(), data);
}

std::int64_t sumByIndex(const IntList& list) {
    // 64 bits can't overflow here: fewer than 2^31 elements, each of magnitude at most 2^31, stay
    // below 2^62.
    std::int64_t sum = 0;
    for (std::int32_t position = 0; position < list.getCount(); ++position) {
        sum += list[position];
    }
    return sum;
}

std::int64_t sumByGetElement(const IntList& list) {
    std::int64_t sum = 0;
    for (std::int32_t position = 0; position < list.getCount(); ++position) {
        sum += list.getElement(position);
    }
    return sum;
}

std::int64_t sumByRangeFor(const IntList& list) {
    std::int64_t sum = 0;
    for (const std::int32_t value : list) {
        sum += value;
    }
    return sum;
}

std::int64_t sumByIndex(const std::vector<std::int32_t>& values) {
    std::int64_t sum = 0;
    // By position through the index operator, as the other containers are read.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t position = 0; position < values.size(); ++position) {
        sum += values[position];
    }
    return sum;
}

std::int64_t sumByIndex(const std::int32_t* data, std::int32_t count) {
    std::int64_t sum = 0;
    for (std::int32_t position = 0; position < count; ++position) {
        sum += data[position];  // NOLINT(*-pointer-arithmetic): the bare loop is the yardstick
    }
    return sum;
}

// n isn't compared with the list's count here, so the caller must keep it within that count.
std::int64_t sumFirst(const IntList& list, std::int32_t n) {
    std::int64_t sum = 0;
    for (std::int32_t position = 0; position < n; ++position) {
        sum += list[position];
    }
    return sum;
}

std::int64_t sumFirstByGetElement(const IntList& list, std::int32_t n) {
    std::int64_t sum = 0;
    for (std::int32_t position = 0; position < n; ++position) {
        sum += list.getElement(position);
    }
    return sum;
}

std::int64_t sumFirst(const std::vector<std::int32_t>& values, std::int32_t n) {
    std::int64_t sum = 0;
    for (std::int32_t position = 0; position < n; ++position) {
        // The index starts at 0 and only grows, so the cast never sees a negative value. A
        // negative n makes no passes at all.
        sum += values[static_cast<std::size_t>(position)];
    }
    return sum;
}

void tripleFirst(IntList& list, std::int32_t n) {
    for (std::int32_t position = 0; position < n; ++position) {
        // The index operator's result is written through, so the list changes in place. Repeated
        // calls compound, and an element beyond 715,827,882 in magnitude would overflow when
        // tripled.
        list[position] *= 3;
    }
}

void tripleFirstByGetElement(IntList& list, std::int32_t n) {
    for (std::int32_t position = 0; position < n; ++position) {
        list.getElement(position) *= 3;
    }
}

void tripleFirst(std::vector<std::int32_t>& values, std::int32_t n) {
    for (std::int32_t position = 0; position < n; ++position) {
        values[static_cast<std::size_t>(position)] *= 3;
    }
}

// Reading the last element straight after each add means the new count, and any new storage, must
// be visible on every pass. The sum is 0 + 1 + ... + (n - 1), so n = 4 returns 6.
std::int64_t appendSummingBack(IntList& list, std::int32_t n) {
    std::int64_t sum = 0;
    for (std::int32_t value = 0; value < n; ++value) {
        list.add(value);
        sum += list.back();
    }
    return sum;
}

std::int64_t appendSummingBack(std::vector<std::int32_t>& values, std::int32_t n) {
    std::int64_t sum = 0;
    for (std::int32_t value = 0; value < n; ++value) {
        values.push_back(value);
        sum += values.back();
    }
    return sum;
}

void appendByPushBack(IntList& list, std::int32_t n) {
    for (std::int32_t value = 0; value < n; ++value) {
        list.push_back(value);
    }
}

std::int64_t sumByRangeFor(const std::vector<std::int32_t>& values) {
    std::int64_t sum = 0;
    for (const std::int32_t value : values) {
        sum += value;
    }
    return sum;
}

// The accumulator takes the type of the starting value, so int64_t{0} is what makes the sum 64
// bits wide. A plain 0 would add in int and could overflow.
std::int64_t sumByAccumulate(const IntList& list) {
    // NOLINTNEXTLINE(modernize-use-ranges): the call as generic code writes it
    return std::accumulate(list.begin(), list.end(), std::int64_t{0});
}

std::int64_t sumByAccumulate(const std::vector<std::int32_t>& values) {
    // NOLINTNEXTLINE(modernize-use-ranges): the call as generic code writes it
    return std::accumulate(values.begin(), values.end(), std::int64_t{0});
}

std::int32_t insertAtFront(IntList& list, std::int32_t value) {
    return *list.insert(list.begin(), value);
}

// g++ 12 sees a null dereference in std::vector's own code after a growth
// it can't tell allocates (insert's reallocation): a false positive.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#endif
std::int32_t insertAtFront(std::vector<std::int32_t>& values, std::int32_t value) {
    // The result is read through the iterator that insert returns, because a reallocation
    // invalidates any iterator taken before the call.
    return *values.insert(values.begin(), value);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

std::int32_t insertListAtFront(IntList& list, const std::list<std::int32_t>& values) {
    return *list.insert(list.begin(), values.begin(), values.end());
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"  // as in insertAtFront above
#endif
// With an empty inserted list, insert returns the position it was given, so the old first element
// comes back. At least one of the two containers must therefore hold an element.
std::int32_t insertListAtFront(std::vector<std::int32_t>& values,
                               const std::list<std::int32_t>& inserted) {
    return *values.insert(values.begin(), inserted.begin(), inserted.end());
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

std::int32_t eraseAtFront(IntList& list) {
    return *list.erase(list.begin());
}

// erase returns the position after the removed element, so {7, 8, 9} returns 8. At least two
// elements are needed: with one, the result is end(), which can't be dereferenced.
std::int32_t eraseAtFront(std::vector<std::int32_t>& values) {
    return *values.erase(values.begin());
}

namespace {
// Compared with 0 rather than 1 because the remainder takes the sign of the dividend: -3 % 2 is
// -1.
constexpr auto isOdd = [](std::int32_t value) { return value % 2 != 0; };
}  // namespace

std::int32_t eraseOdd(IntList& list) {
    return static_cast<std::int32_t>(erase_if(list, isOdd));
}

// Returns how many were removed, where removeOdd and the filters return how many were kept. {1, 2,
// 3, 4, 5} gives 3 here and 2 there.
std::int32_t eraseOdd(std::vector<std::int32_t>& values) {
    return static_cast<std::int32_t>(std::erase_if(values, isOdd));
}

// memmove allows the ranges to overlap, so a tail can be shifted within its own array. count must
// not be negative, as the cast would turn it into a huge size.
void moveValues(std::int32_t* to, const std::int32_t* from, std::int32_t count) {
    std::memmove(to, from, static_cast<std::size_t>(count) * sizeof(std::int32_t));
}

// Even values move to the front in their old order, and the return value is the new length. Slots
// from there to the old count hold unspecified values.
std::int32_t removeOdd(std::int32_t* data, std::int32_t count) {
    // NOLINTNEXTLINE(modernize-use-ranges): the call as generic code writes it
    const std::int32_t* const kept = std::remove_if(data, std::next(data, count), isOdd);
    return static_cast<std::int32_t>(kept - data);
}

std::int32_t filterOdd(std::int32_t* data, std::int32_t count) {
    std::int32_t kept = 0;
    for (std::int32_t position = 0; position < count; ++position) {
        const std::int32_t value = data[position];  // NOLINT(*-pointer-arithmetic): yardstick
        // Written whether or not the value stays, which avoids a branch; kept then advances only
        // for an even value, so an odd one is overwritten by the next write. For 1, 2, 3, 4 the
        // writes go to slots 0, 0, 1, 1, leaving 2, 4 and kept at 2. kept never passes position,
        // so no unread element is lost.
        data[kept] = value;                         // NOLINT(*-pointer-arithmetic): yardstick
        kept += static_cast<std::int32_t>(!isOdd(value));
    }
    return kept;
}

std::size_t filterOddBySize(std::int32_t* data, std::size_t count) {
    std::size_t kept = 0;
    for (std::size_t position = 0; position < count; ++position) {
        // Same result as filterOdd, but with a branch: odd values are skipped without a write.
        if (!isOdd(data[position])) {       // NOLINT(*-pointer-arithmetic): yardstick
            data[kept++] = data[position];  // NOLINT(*-pointer-arithmetic): yardstick
        }
    }
    return kept;
}

std::int64_t sumFirstByAt(const IntList& list, std::int32_t n) {
    std::int64_t sum = 0;
    for (std::int32_t position = 0; position < n; ++position) {
        sum += list.at(position);
    }
    return sum;
}

// at checks each position, so an n above the size throws std::out_of_range at the first position
// past the end and the partial sum is lost.
std::int64_t sumFirstByAt(const std::vector<std::int32_t>& values, std::int32_t n) {
    std::int64_t sum = 0;
    for (std::int32_t position = 0; position < n; ++position) {
        sum += values.at(static_cast<std::size_t>(position));
    }
    return sum;
}

std::int32_t assignFill(IntList& list, std::int32_t n, std::int32_t value) {
    list.assign(n, value);
    return list.getCount();
}

std::int32_t assignFill(std::vector<std::int32_t>& values, std::int32_t n, std::int32_t value) {
    // assign discards the old contents, so the size afterwards is n. A negative n would become a
    // huge size in the cast.
    values.assign(static_cast<std::size_t>(n), value);
    return static_cast<std::int32_t>(values.size());
}

std::int32_t resizeFill(IntList& list, std::int32_t n, std::int32_t value) {
    list.resize(n, value);
    return list.getCount();
}

std::int32_t resizeFill(std::vector<std::int32_t>& values, std::int32_t n, std::int32_t value) {
    // Existing elements are kept and value fills only new slots: {1, 2} with n 4 and value 9
    // becomes {1, 2, 9, 9}, while n 1 just cuts it to {1}.
    values.resize(static_cast<std::size_t>(n), value);
    return static_cast<std::int32_t>(values.size());
}

std::int32_t insertFill(IntList& list, std::int32_t n, std::int32_t value) {
    list.insert(list.begin(), n, value);
    return list.getCount();
}

std::int32_t insertFill(std::vector<std::int32_t>& values, std::int32_t n, std::int32_t value) {
    values.insert(values.begin(), static_cast<std::size_t>(n), value);
    // The old size plus n, unlike assignFill and resizeFill, which end at n.
    return static_cast<std::int32_t>(values.size());
}

// NOLINTBEGIN(*-pointer-arithmetic): the bare loops are the yardsticks
void fillPlain(std::int32_t* data, std::int32_t n, std::int32_t value) {
    for (std::int32_t position = 0; position < n; ++position) {
        data[position] = value;
    }
}

void fillByPointer(std::int32_t* data, std::int32_t n, std::int32_t value) {
    // n must not be negative: the test is for inequality, so a pointer starting past end would
    // only move further away. n of 0 makes no passes.
    for (std::int32_t* const end = data + n; data != end; ++data) {
        *data = value;
    }
}

void fillUnrolled(std::int32_t* data, std::int32_t n, std::int32_t value) {
    std::int32_t position = 0;
    // Subtracting keeps the test from overflowing, as position + 8 could for n near the int32
    // maximum. With n 19, blocks start at 0 and 8, then 3 elements remain for the loop below.
    for (; n - position >= 8; position += 8) {
        data[position] = value;
        data[position + 1] = value;
        data[position + 2] = value;
        data[position + 3] = value;
        data[position + 4] = value;
        data[position + 5] = value;
        data[position + 6] = value;
        data[position + 7] = value;
    }
    for (; position < n; ++position) {
        data[position] = value;
    }
}
// NOLINTEND(*-pointer-arithmetic)

void swapContainers(IntList& left, IntList& right) {
    left.swap(right);
}

// The buffers change owner and no element is copied, so iterators stay valid but now belong to the
// other vector.
void swapContainers(std::vector<std::int32_t>& left, std::vector<std::int32_t>& right) {
    left.swap(right);
}

IntList moveConstruct(IntList& from) {
    // The move must be spelled out: from is an lvalue reference, and returning it plainly would
    // ask for a copy.
    return std::move(from);
}

std::vector<std::int32_t> moveConstruct(std::vector<std::int32_t>& from) {
    return std::move(from);
}

void moveAssign(IntList& to, IntList& from) {
    to = std::move(from);
}

// The old elements of to are gone afterwards, and from is left valid but with unspecified
// contents, so refill or clear it before reading it again.
void moveAssign(std::vector<std::int32_t>& to, std::vector<std::int32_t>& from) {
    to = std::move(from);
}
