// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Appending and reading back n values for IntList, std::vector with reserve,
// and a raw pointer with its count in a local, each reached through the
// out-of-line loops of kernels.cpp; the list filled through tryAdd; and a
// block copied at once by addRange and by std::copy into a bare block.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

#include <int_list/int_list.hpp>

#include "kernels.hpp"

namespace {

std::int32_t sizeOf(const benchmark::State& state) {
    return static_cast<std::int32_t>(state.range(0));
}

// Every append run creates its container, so that each container pays for
// its own allocation alike.
template <class Fill>
void measureAppend(benchmark::State& state, Fill fill) {
    const std::int32_t n = sizeOf(state);
    for (auto _ : state) {
        const auto container = fill(n);
        benchmark::DoNotOptimize(&container);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The container is filled once; each run sums it back by position.
template <class Fill, class Sum>
void measureRead(benchmark::State& state, Fill fill, Sum sum) {
    const std::int32_t n = sizeOf(state);
    const auto container = fill(n);
    for (auto _ : state) {
        benchmark::DoNotOptimize(sum(container));
    }
    state.SetItemsProcessed(state.iterations() * n);
}

std::int64_t sumRaw(const RawArray& raw) {
    return sumByIndex(raw.data.get(), raw.count);
}

void appendRaw(benchmark::State& state) {
    measureAppend(state, filledRaw);
}
void appendIntList(benchmark::State& state) {
    measureAppend(state, filledList);
}
void appendVector(benchmark::State& state) {
    measureAppend(state, filledVector);
}

void appendIntListTryAdd(benchmark::State& state) {
    measureAppend(state, [](std::int32_t n) {
        IntList list(n);
        tryAppend(list, n);
        return list;
    });
}

// A block of n values copied at once into a new container of that size.
template <class Copy>
void measureRangeCopy(benchmark::State& state, Copy copy) {
    std::vector<std::int32_t> values(static_cast<std::size_t>(sizeOf(state)));
    std::iota(values.begin(), values.end(), 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(copy(values));
    }
    state.SetItemsProcessed(state.iterations() * sizeOf(state));
}
void copyRangeRaw(benchmark::State& state) {
    measureRangeCopy(state, rangeCopyRaw);
}
void copyRangeIntList(benchmark::State& state) {
    measureRangeCopy(state, rangeCopyList);
}

void readRaw(benchmark::State& state) {
    measureRead(state, filledRaw, sumRaw);
}
void readIntListByIndex(benchmark::State& state) {
    measureRead(state, filledList, [](const IntList& list) { return sumByIndex(list); });
}
void readIntListByGetElement(benchmark::State& state) {
    measureRead(state, filledList, sumByGetElement);
}
void readIntListByRangeFor(benchmark::State& state) {
    measureRead(state, filledList, [](const IntList& list) { return sumByRangeFor(list); });
}
void readVector(benchmark::State& state) {
    measureRead(state, filledVector,
                [](const std::vector<std::int32_t>& values) { return sumByIndex(values); });
}

void withSizes(benchmark::internal::Benchmark* benchmark) {
    for (const std::int64_t size : {1'000, 100'000, 1'000'000}) {
        benchmark->Arg(size);
    }
}

}  // namespace

BENCHMARK(appendRaw)->Apply(withSizes);
BENCHMARK(appendIntList)->Apply(withSizes);
BENCHMARK(appendVector)->Apply(withSizes);
BENCHMARK(appendIntListTryAdd)->Apply(withSizes);
BENCHMARK(copyRangeRaw)->Apply(withSizes);
BENCHMARK(copyRangeIntList)->Apply(withSizes);
BENCHMARK(readRaw)->Apply(withSizes);
BENCHMARK(readIntListByIndex)->Apply(withSizes);
BENCHMARK(readIntListByGetElement)->Apply(withSizes);
BENCHMARK(readIntListByRangeFor)->Apply(withSizes);
BENCHMARK(readVector)->Apply(withSizes);

BENCHMARK_MAIN();
