// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// The workloads live apart from the loops they call, so that each loop sees
// its container only through a reference and can't be specialised for a
// local object whose address never escapes.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <int_list/int_list.hpp>

#include "kernels.hpp"

IntList filledList(std::int32_t n) {
    IntList list(n);
    append(list, n);
    return list;
}

std::vector<std::int32_t> filledVector(std::int32_t n) {
    std::vector<std::int32_t> values;
    values.reserve(static_cast<std::size_t>(n));
    append(values, n);
    return values;
}

RawArray filledRaw(std::int32_t n) {
    // Uncleared, as the list's block is.
    RawArray raw{
        .data = std::unique_ptr<std::int32_t[]>(new std::int32_t[static_cast<std::size_t>(n)])};
    raw.count = append(raw.data.get(), 0, n);
    return raw;
}

std::int64_t fillAndSumList(std::int32_t n) {
    return sumByIndex(filledList(n));
}

std::int64_t fillAndSumListRangeFor(std::int32_t n) {
    return sumByRangeFor(filledList(n));
}

std::int64_t fillAndSumVector(std::int32_t n) {
    return sumByIndex(filledVector(n));
}

std::int64_t fillAndSumRaw(std::int32_t n) {
    const RawArray raw = filledRaw(n);
    return sumByIndex(raw.data.get(), raw.count);
}

std::int64_t fillAndSumListTryAdd(std::int32_t n) {
    IntList list(n);
    tryAppend(list, n);
    return sumByIndex(list);
}

std::int64_t rangeCopyList(std::span<const std::int32_t> values) {
    IntList list(static_cast<std::int32_t>(values.size()));
    copyRange(list, values);
    return std::int64_t{list.front()} + list.back();
}

std::int64_t rangeCopyRaw(std::span<const std::int32_t> values) {
    // Uncleared, as the list's block is.
    const std::unique_ptr<std::int32_t[]> block(new std::int32_t[values.size()]);
    copyRange(block.get(), values);
    return std::int64_t{block[0]} + block[values.size() - 1];
}

std::int32_t tryFillList(std::span<const std::int32_t> values) {
    IntList list(static_cast<std::int32_t>(values.size()));
    return tryAppendAll(list, values) ? list.getCount() : -1;
}

std::int32_t tryFillRaw(std::span<const std::int32_t> values) {
    // Uncleared, as the list's block is.
    const auto capacity = static_cast<std::int32_t>(values.size());
    const std::unique_ptr<std::int32_t[]> block(new std::int32_t[values.size()]);
    return tryAppendAll(block.get(), 0, capacity, values);
}

std::int64_t fillAndSumRawChecked(std::int32_t n) {
    RawArray raw{
        .data = std::unique_ptr<std::int32_t[]>(new std::int32_t[static_cast<std::size_t>(n)])};
    raw.count = appendChecked(raw.data.get(), 0, n, n);
    return sumByIndex(raw.data.get(), raw.count);
}
