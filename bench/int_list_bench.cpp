// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Appending and reading back n values for IntList, std::vector with reserve,
// and a raw pointer with its count in a local, each reached through the
// out-of-line loops of kernels.cpp; the list filled through tryAdd; and a
// block copied at once by addRange and by std::copy into a bare block.
// With --smoke (the test bench.smoke, every benchmark briefly), the run fails
// unless every benchmark the filter matches ran at least one iteration
// without an error and counted the values it processed; times are not judged
// (instruction counts are: perf.instruction_ratios).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <numeric>
#include <span>
#include <string_view>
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

// The console's table, and what --smoke judges of each run it prints.
class SmokeReporter : public benchmark::ConsoleReporter {
public:
    SmokeReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& reports) override {
        for (const Run& run : reports) {
            if (run.run_type != Run::RT_Iteration) {
                continue;
            }
            ++ran;
            const auto items = run.counters.find("items_per_second");
            const bool counted = items != run.counters.end() && items->second.value > 0;
            if (run.error_occurred || run.iterations < 1 || !counted) {
                ++faults;
                std::cerr << "int_list_bench: " << run.benchmark_name() << ": " << run.iterations
                          << " iterations, " << (counted ? "" : "no ") << "values counted"
                          << (run.error_occurred ? ", error: " + run.error_message : "") << '\n';
            }
        }
        ConsoleReporter::ReportRuns(reports);
    }

    // main's exit status, `matched` the benchmarks the filter matched.
    [[nodiscard]] int judge(std::size_t matched) const {
        if (matched == 0 || ran != matched) {
            std::cerr << "int_list_bench: " << ran << " runs reported, " << matched
                      << " benchmarks matched\n";
            return 1;
        }
        return faults == 0 ? 0 : 1;
    }

private:
    std::size_t ran = 0;
    std::size_t faults = 0;
};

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

// Google Benchmark's own main, and --smoke, which is this program's: taken
// out of the arguments before the library reads them.
int main(int argc, char** argv) {
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    const auto removed = std::remove_if(
        arguments.begin() + 1, arguments.end(),
        [](const char* argument) { return argument == std::string_view("--smoke"); });
    const bool smoke = removed != arguments.end();
    argc -= static_cast<int>(arguments.end() - removed);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    if (!smoke) {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }
    SmokeReporter reporter;
    const std::size_t matched = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.judge(matched);
}
