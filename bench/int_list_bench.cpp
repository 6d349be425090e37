// Appending and reading back n values for IntList, std::vector with reserve,
// and a raw pointer with its count in a local, each reached through the
// out-of-line loops of kernels.cpp.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "kernels.hpp"

namespace {

std::int32_t sizeOf(const benchmark::State& state) {
    return static_cast<std::int32_t>(state.range(0));
}

// Every append run creates its container: an IntList can't be emptied, so
// each container pays for its own allocation alike.
void appendIntList(benchmark::State& state) {
    const std::int32_t n = sizeOf(state);
    for (auto _ : state) {
        IntList list(n);
        append(list, n);
        benchmark::DoNotOptimize(list.getCount());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void appendVector(benchmark::State& state) {
    const std::int32_t n = sizeOf(state);
    for (auto _ : state) {
        std::vector<std::int32_t> values;
        values.reserve(static_cast<std::size_t>(n));
        append(values, n);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void appendRaw(benchmark::State& state) {
    const std::int32_t n = sizeOf(state);
    for (auto _ : state) {
        const auto data =
            std::make_unique_for_overwrite<std::int32_t[]>(static_cast<std::size_t>(n));
        benchmark::DoNotOptimize(append(data.get(), 0, n));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

IntList filledList(std::int32_t n) {
    IntList list(n);
    append(list, n);
    return list;
}

void readIntListByIndex(benchmark::State& state) {
    const IntList list = filledList(sizeOf(state));
    for (auto _ : state) {
        benchmark::DoNotOptimize(sumByIndex(list));
    }
    state.SetItemsProcessed(state.iterations() * list.getCount());
}

void readIntListByGetElement(benchmark::State& state) {
    const IntList list = filledList(sizeOf(state));
    for (auto _ : state) {
        benchmark::DoNotOptimize(sumByGetElement(list));
    }
    state.SetItemsProcessed(state.iterations() * list.getCount());
}

void readVector(benchmark::State& state) {
    const std::int32_t n = sizeOf(state);
    std::vector<std::int32_t> values;
    values.reserve(static_cast<std::size_t>(n));
    append(values, n);
    for (auto _ : state) {
        benchmark::DoNotOptimize(sumByIndex(values));
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void readRaw(benchmark::State& state) {
    const std::int32_t n = sizeOf(state);
    const auto data = std::make_unique_for_overwrite<std::int32_t[]>(static_cast<std::size_t>(n));
    const std::int32_t count = append(data.get(), 0, n);
    for (auto _ : state) {
        benchmark::DoNotOptimize(sumByIndex(data.get(), count));
    }
    state.SetItemsProcessed(state.iterations() * n);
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
BENCHMARK(readRaw)->Apply(withSizes);
BENCHMARK(readIntListByIndex)->Apply(withSizes);
BENCHMARK(readIntListByGetElement)->Apply(withSizes);
BENCHMARK(readVector)->Apply(withSizes);

BENCHMARK_MAIN();
