// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
#ifndef INT_LIST_BENCH_KERNELS_HPP
#define INT_LIST_BENCH_KERNELS_HPP

#include <compare>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <vector>

#include <int_list/int_list.hpp>

// The measured loops, compiled in their own translation unit so that callers
// reach each container through a reference, as real callers do, rather than
// having the loop inlined and specialised at the call site.

// Each append overload adds the values 0, 1, ..., n - 1 at the end.
// Requires: room for n more values.
void append(IntList& list, std::int32_t n);
// Requires: room for n more values (reserved), so push_back never reallocates.
void append(std::vector<std::int32_t>& values, std::int32_t n);
// The raw loop the others are measured against: a bare pointer, its count in
// a local. Returns the new count. Requires: room for count + n values.
std::int32_t append(std::int32_t* data, std::int32_t count, std::int32_t n);

// Appends 0, 1, ... through tryAdd until the list refuses, as a caller that
// fills a list to the brim does. Requires: nothing; stops when full.
void tryAppend(IntList& list, std::int32_t n);

// The raw loop with the test a careful hand writes before each store: the
// count against the capacity, aborting past it. Returns the new count.
// Requires: room for count + n values, capacity the block's size.
std::int32_t appendChecked(std::int32_t* data, std::int32_t count, std::int32_t capacity,
                           std::int32_t n);

// Appends every value through tryAdd, as a caller that must not break the
// limit writes it: false at the first value refused.
bool tryAppendAll(IntList& list, std::span<const std::int32_t> values);
// The same loop by hand on a bare block, its count in a local: the
// yardstick. Returns the new count, or -1 at the first value with no room.
std::int32_t tryAppendAll(std::int32_t* block, std::int32_t count, std::int32_t capacity,
                          std::span<const std::int32_t> values);

// The comparisons, each with its yardstick: memcmp of the same bytes.
bool compareEqual(const IntList& left, const IntList& right);
bool compareEqual(const std::vector<std::int32_t>& left, const std::vector<std::int32_t>& right);
std::strong_ordering compareOrder(const IntList& left, const IntList& right);
std::strong_ordering compareOrder(const std::vector<std::int32_t>& left,
                                  const std::vector<std::int32_t>& right);
int compareBytes(const std::int32_t* left, const std::int32_t* right, std::size_t count);

// Each copyRange overload appends every value of the span at once.
// Requires: room for them.
void copyRange(IntList& list, std::span<const std::int32_t> values);
// The yardstick: std::copy into a bare block. Requires: room for them.
void copyRange(std::int32_t* data, std::span<const std::int32_t> values);

// Sums of the stored values, read back by position.
std::int64_t sumByIndex(const IntList& list);
std::int64_t sumByGetElement(const IntList& list);
// Read back with range-for, through the list's iterators.
std::int64_t sumByRangeFor(const IntList& list);
std::int64_t sumByIndex(const std::vector<std::int32_t>& values);
std::int64_t sumByIndex(const std::int32_t* data, std::int32_t count);

// The other loops a user writes, each over the list and over a reserved
// std::vector, its yardstick (with append, sumByIndex and sumByRangeFor
// above, perf.instruction_ratios counts each pair as built and hardened).
// n is a bound not read from the container. Requires: n <= the count for
// the reads and writes, room for n more values for the appends.
std::int64_t sumFirst(const IntList& list, std::int32_t n);
std::int64_t sumFirstByGetElement(const IntList& list, std::int32_t n);
std::int64_t sumFirst(const std::vector<std::int32_t>& values, std::int32_t n);
void tripleFirst(IntList& list, std::int32_t n);
void tripleFirstByGetElement(IntList& list, std::int32_t n);
void tripleFirst(std::vector<std::int32_t>& values, std::int32_t n);
// Appends 0, 1, ..., n - 1, reading each back by back(); returns their sum.
std::int64_t appendSummingBack(IntList& list, std::int32_t n);
std::int64_t appendSummingBack(std::vector<std::int32_t>& values, std::int32_t n);
// append by push_back, as generic code appends.
void appendByPushBack(IntList& list, std::int32_t n);
std::int64_t sumByRangeFor(const std::vector<std::int32_t>& values);
std::int64_t sumByAccumulate(const IntList& list);
std::int64_t sumByAccumulate(const std::vector<std::int32_t>& values);

// Insert at the front, erase at the front, and erase the odd values, each
// moving the values that follow once. Each returns what the list or the
// vector then holds first, or how many values it removed.
// Requires: room for one more (insertAtFront), a value (eraseAtFront).
std::int32_t insertAtFront(IntList& list, std::int32_t value);
std::int32_t insertAtFront(std::vector<std::int32_t>& values, std::int32_t value);
// Inserts the values of a std::list, read by its forward iterators, at the
// front; returns the first inserted. Requires: room for them.
std::int32_t insertListAtFront(IntList& list, const std::list<std::int32_t>& values);
std::int32_t insertListAtFront(std::vector<std::int32_t>& values,
                               const std::list<std::int32_t>& inserted);
std::int32_t eraseAtFront(IntList& list);
std::int32_t eraseAtFront(std::vector<std::int32_t>& values);
std::int32_t eraseOdd(IntList& list);
std::int32_t eraseOdd(std::vector<std::int32_t>& values);
// Their yardsticks on a bare block: one memmove of `count` values from
// `from` to `to`, and std::remove_if of the odd values, which returns the
// new count.
void moveValues(std::int32_t* to, const std::int32_t* from, std::int32_t count);
std::int32_t removeOdd(std::int32_t* data, std::int32_t count);
// erase_if's other yardsticks, the in-place filters a hand writes: every
// value written at the count kept so far, which grows by its test, by
// std::int32_t positions; and a write only of a value kept, by std::size_t
// positions. Each returns the new count.
std::int32_t filterOdd(std::int32_t* data, std::int32_t count);
std::size_t filterOddBySize(std::int32_t* data, std::size_t count);

// at() in a loop to a bound of the caller's own, over the list and the
// vector. Requires: n <= the count.
std::int64_t sumFirstByAt(const IntList& list, std::int32_t n);
std::int64_t sumFirstByAt(const std::vector<std::int32_t>& values, std::int32_t n);

// The fills of n copies of value: assign(n, value), resize(n, value) and
// insert(begin(), n, value), over the list and the vector. Each returns the
// new count. Requires: room for n values, an empty container for the
// resize and the insert.
std::int32_t assignFill(IntList& list, std::int32_t n, std::int32_t value);
std::int32_t assignFill(std::vector<std::int32_t>& values, std::int32_t n, std::int32_t value);
std::int32_t resizeFill(IntList& list, std::int32_t n, std::int32_t value);
std::int32_t resizeFill(std::vector<std::int32_t>& values, std::int32_t n, std::int32_t value);
std::int32_t insertFill(IntList& list, std::int32_t n, std::int32_t value);
std::int32_t insertFill(std::vector<std::int32_t>& values, std::int32_t n, std::int32_t value);
// Their yardsticks, the loops a hand writes on a bare block of room for n:
// by position, by pointer, and eight values a turn.
void fillPlain(std::int32_t* data, std::int32_t n, std::int32_t value);
void fillByPointer(std::int32_t* data, std::int32_t n, std::int32_t value);
void fillUnrolled(std::int32_t* data, std::int32_t n, std::int32_t value);

// A swap, a move construction and a move assignment (into an empty
// container), over the list and the vector.
void swapContainers(IntList& left, IntList& right);
void swapContainers(std::vector<std::int32_t>& left, std::vector<std::int32_t>& right);
IntList moveConstruct(IntList& from);
std::vector<std::int32_t> moveConstruct(std::vector<std::int32_t>& from);
void moveAssign(IntList& to, IntList& from);
void moveAssign(std::vector<std::int32_t>& to, std::vector<std::int32_t>& from);

// The raw yardstick's container: a bare block and the count beside it.
struct RawArray {
    std::unique_ptr<std::int32_t[]> data;
    std::int32_t count = 0;
};

// The rest is defined in workloads.cpp, apart from the loops above.

// Each container created with room for n values, then given n values by the
// matching append.
IntList filledList(std::int32_t n);
std::vector<std::int32_t> filledVector(std::int32_t n);
RawArray filledRaw(std::int32_t n);

// The whole workload each container is measured on: filled as above, then
// summed back by position. Returns the sum.
std::int64_t fillAndSumList(std::int32_t n);
std::int64_t fillAndSumListRangeFor(std::int32_t n);
std::int64_t fillAndSumVector(std::int32_t n);
std::int64_t fillAndSumRaw(std::int32_t n);
// The list filled through tryAdd instead of add.
std::int64_t fillAndSumListTryAdd(std::int32_t n);

// Fills a list and a bare block of n values through tryAdd and the hand
// loop; returns the count reached, or -1 where a value was refused.
std::int32_t tryFillList(std::span<const std::int32_t> values);
std::int32_t tryFillRaw(std::span<const std::int32_t> values);
// The hardened add's yardstick: filled by appendChecked, then summed.
std::int64_t fillAndSumRawChecked(std::int32_t n);

// The values of a block copied at once into a new container of their size,
// by addRange or by std::copy into a bare block. Returns the sum of the
// first and the last copied, so that the copy can't be dropped.
// Requires: values not empty.
std::int64_t rangeCopyList(std::span<const std::int32_t> values);
std::int64_t rangeCopyRaw(std::span<const std::int32_t> values);

#endif  // INT_LIST_BENCH_KERNELS_HPP
