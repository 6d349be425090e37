// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Counts what the list costs against its yardsticks, prints each count with
// its ratio, and judges the ratios against their limits:
//   int_list_judge --valgrind PATH --workload PATH --workload-hardened PATH
//                  --workload-hardened-off PATH --demo PATH --stdio-run PATH
//                  --work-dir DIR [--judge] [--hardened-ratio R] [--try-add-ratio R]
//                  [--include-ratio R] [--include-unit NAME=PATH ...]
// A count is either the instructions callgrind counts in one run of a
// program, inside the functions a row names alone (or over the whole run),
// or the lines of a unit that includes a container, preprocessed
// (an --include-unit). The rows are the tables below.
// Exits 1 where a row could not be counted or counted nothing, and, with
// --judge, where a row is past its limit or an include unit is not given,
// listing each such row; 2 on a command line it can't use. Without --judge
// it only prints the table.
// Standard C++ alone, so that it builds wherever valgrind runs: valgrind runs
// through std::system, in a POSIX shell, every path quoted; its log goes to
// a file of the work dir, read back.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

namespace {

// What a row counts. `build` is the workload of the build its block is run
// for, as built or hardened (a block run for each build); `includeUnit`
// counts the lines of the --include-unit its kind names, and runs nothing.
enum class Program : std::uint8_t {
    workload,
    workloadHardened,
    workloadHardenedOff,
    demo,
    stdioRun,
    build,
    includeUnit
};
constexpr std::size_t programCount = 5;  // the programs given on the command line

// Where a row's limit comes from: a figure fixed in this file, or one the
// build's preset states and passes on the command line (not passed, the
// row is printed without a limit).
enum class Figure : std::uint8_t { none, fixed, hardenedRatio, tryAddRatio, includeRatio };

// A row passes when count / yardstick is at most the figure, grown by
// marginPercent: count * 10000 <= yardstick * hundredths * (100 + margin).
struct Limit {
    Figure figure = Figure::none;
    std::int64_t hundredths = 0;  // the fixed figure, in hundredths
    std::int64_t marginPercent = 0;
};

constexpr Limit noLimit{};
constexpr Limit fixed(std::int64_t hundredths) {
    return Limit{.figure = Figure::fixed, .hundredths = hundredths};
}

// The limits, each in one place; the rows below name them.
// The list's ratio to the raw loop, as this build compiles them, and in the
// hardened build with INT_LIST_HARDENED=0: the checks turned off must cost
// nothing either.
constexpr Limit maxDefaultRatio = fixed(102);
// The hardened list's ratio to the raw loop may grow 2% past the figure the
// preset states (--hardened-ratio, which docs/performance.md gives).
constexpr Limit hardenedStated{.figure = Figure::hardenedRatio, .marginPercent = 2};
// addRange's ratio to std::copy into a bare block.
constexpr Limit maxRangeRatio = fixed(105);
// The fill by tryAdd's ratio to the hardened fill by add (--try-add-ratio).
constexpr Limit maxTryAddRatio{.figure = Figure::tryAddRatio};
// The tryAdd loop that stops at a refusal against the same loop by hand.
constexpr Limit maxTryFillRatio = fixed(140);
// == and <=> of two equal lists against memcmp of their bytes.
constexpr Limit maxEqualRatio = fixed(105);
constexpr Limit maxOrderRatio = fixed(125);
// Each loop a user writes over the list against the same loop over a
// reserved std::vector (hardened as the list is), and the insert, the erase
// and erase_if against their bare-block yardsticks.
constexpr Limit maxLoopRatio = fixed(105);
// at(i) in a loop against std::vector's at(i).
constexpr Limit maxAtRatio = fixed(102);
// The list's fills against the best of three fills by hand on a bare block.
constexpr Limit maxFillRatio = fixed(110);
// No dearer than the same work done by std::vector or boost's static_vector.
constexpr Limit noDearer = fixed(100);
// A unit that includes the list against the same unit with std::vector, in
// preprocessed lines (--include-ratio).
constexpr Limit maxIncludeRatio{.figure = Figure::includeRatio};

// A heading, printed before the rows that follow it; in a block run for
// each build, prefixed "hardened: " in the hardened build.
struct Heading {
    std::string_view text;
};

// The names of up to three rows, earlier in the same block, whose smallest
// count is a row's yardstick: "best of". Three members rather than an array,
// which g++ 12 can't read in a constant expression from a variant in an
// array (the table's checks below).
class Yardstick {
public:
    constexpr Yardstick() = default;
    // Not explicit, so that a row writes `.per = {"raw"}`.
    constexpr Yardstick(std::string_view first, std::string_view second = {},
                        std::string_view third = {})
        : firstName(first), secondName(second), thirdName(third) {}

    [[nodiscard]] constexpr std::array<std::string_view, 3> names() const {
        return {firstName, secondName, thirdName};
    }
    [[nodiscard]] constexpr bool empty() const {
        return firstName.empty() && secondName.empty() && thirdName.empty();
    }

private:
    std::string_view firstName;
    std::string_view secondName;
    std::string_view thirdName;
};

// One count, printed with its ratio to its yardstick, where it has one.
// The members a row may leave out have initializers, which g++ asks for
// (-Wmissing-field-initializers) and clang-tidy finds redundant.
// NOLINTBEGIN(readability-redundant-member-init)
struct Row {
    // How later rows of the block name this one as their yardstick; may be
    // empty where none does.
    std::string_view name{};
    std::string_view label;
    Program program;
    // The workload's kind, its one argument (none where empty); for an
    // include unit, the unit's name.
    std::string_view kind{};
    // The prefix of the functions callgrind counts in (--toggle-collect);
    // empty counts the whole run.
    std::string_view counted{};
    // What the run reads on stdin; empty reads /dev/null.
    std::string_view input{};
    Yardstick per{};
    Limit limit = noLimit;
};
// NOLINTEND(readability-redundant-member-init)

// A loop over the list against the same loop over a reserved std::vector:
// two rows, the vector's, labelled "  std::vector", then the list's, judged
// against it. Both run the workload of the block's build.
struct Pair {
    std::string_view label;
    std::string_view listKind;
    std::string_view listCounted;
    std::string_view vectorKind;
    std::string_view vectorCounted;
    Limit limit;
};

using Entry = std::variant<Heading, Row, Pair>;

// The fill and sum of 1e6 values, as built and hardened, and the fill by
// tryAdd.
constexpr auto fillAndSum = std::to_array<Entry>({
    Heading{"fill and sum 1e6 values; instructions; ratio to the raw loop"},
    Row{.name = "raw",
        .label = "raw pointer loop",
        .program = Program::workload,
        .kind = "raw",
        .counted = "fillAndSum"},
    Row{.label = "IntList by index",
        .program = Program::workload,
        .kind = "list",
        .counted = "fillAndSum",
        .per = {"raw"},
        .limit = maxDefaultRatio},
    Row{.label = "IntList by range-for",
        .program = Program::workload,
        .kind = "list-range-for",
        .counted = "fillAndSum",
        .per = {"raw"}},
    Row{.label = "std::vector",
        .program = Program::workload,
        .kind = "vector",
        .counted = "fillAndSum",
        .per = {"raw"}},
    Heading{"hardened, standard library's checks on"},
    Row{.name = "hardened-raw",
        .label = "raw pointer loop",
        .program = Program::workloadHardened,
        .kind = "raw",
        .counted = "fillAndSum"},
    Row{.name = "hardened-list",
        .label = "IntList by index",
        .program = Program::workloadHardened,
        .kind = "list",
        .counted = "fillAndSum",
        .per = {"hardened-raw"},
        .limit = hardenedStated},
    Row{.label = "std::vector",
        .program = Program::workloadHardened,
        .kind = "vector",
        .counted = "fillAndSum",
        .per = {"hardened-raw"}},
    Row{.label = "IntList, INT_LIST_HARDENED=0",
        .program = Program::workloadHardenedOff,
        .kind = "list",
        .counted = "fillAndSum",
        .per = {"hardened-raw"},
        .limit = maxDefaultRatio},
    Row{.label = "raw loop, count tested by hand",
        .program = Program::workloadHardened,
        .kind = "raw-checked",
        .counted = "fillAndSum",
        .per = {"hardened-raw"}},
    Heading{"hardened: the fill by tryAdd; ratio to the hardened fill by add"},
    Row{.label = "IntList filled by tryAdd",
        .program = Program::workloadHardened,
        .kind = "list-try-add",
        .counted = "fillAndSum",
        .per = {"hardened-list"},
        .limit = maxTryAddRatio},
});

// Run as built and hardened.
constexpr auto eachBuild = std::to_array<Entry>({
    Heading{"fill 1e6 values, stop at a refusal; ratio to the hand loop"},
    Row{.name = "hand",
        .label = "by hand on a bare block",
        .program = Program::build,
        .kind = "try-fill-raw",
        .counted = "tryFill"},
    Row{.label = "IntList::tryAdd",
        .program = Program::build,
        .kind = "try-fill-list",
        .counted = "tryFill",
        .per = {"hand"},
        .limit = maxTryFillRatio},
    Heading{"compare two equal 1e6 values; ratio to memcmp"},
    Row{.name = "bytes",
        .label = "memcmp",
        .program = Program::build,
        .kind = "compare-bytes",
        .counted = "compare"},
    Row{.label = "IntList ==",
        .program = Program::build,
        .kind = "equal-list",
        .counted = "compare",
        .per = {"bytes"},
        .limit = maxEqualRatio},
    Row{.label = "IntList <=>",
        .program = Program::build,
        .kind = "order-list",
        .counted = "compare",
        .per = {"bytes"},
        .limit = maxOrderRatio},
    Row{.label = "std::vector ==",
        .program = Program::build,
        .kind = "equal-vector",
        .counted = "compare",
        .per = {"bytes"}},
    Row{.label = "std::vector <=>",
        .program = Program::build,
        .kind = "order-vector",
        .counted = "compare",
        .per = {"bytes"}},
    Heading{"copy 1e6 values at once; ratio to std::copy into a bare block"},
    Row{.name = "copy",
        .label = "std::copy, bare block",
        .program = Program::build,
        .kind = "range-raw",
        .counted = "rangeCopy"},
    Row{.label = "IntList::addRange",
        .program = Program::build,
        .kind = "range-list",
        .counted = "rangeCopy",
        .per = {"copy"},
        .limit = maxRangeRatio},
    Heading{"insert and erase at the front of 1e6 values; ratio to one memmove of the rest"},
    Row{.name = "moved",
        .label = "memmove, bare block",
        .program = Program::build,
        .kind = "move-raw",
        .counted = "moveValues"},
    Row{.label = "IntList::insert at begin",
        .program = Program::build,
        .kind = "loop-list-insert-front",
        .counted = "insertAtFront",
        .per = {"moved"},
        .limit = maxLoopRatio},
    Row{.label = "IntList::erase at begin",
        .program = Program::build,
        .kind = "loop-list-erase-front",
        .counted = "eraseAtFront",
        .per = {"moved"},
        .limit = maxLoopRatio},
    Heading{"erase the odd of 1e6 values; ratio to the best of three over a bare block"},
    Row{.name = "removed",
        .label = "std::remove_if, bare block",
        .program = Program::build,
        .kind = "remove-odd-raw",
        .counted = "removeOdd"},
    Row{.name = "filtered",
        .label = "hand filter, every value stored",
        .program = Program::build,
        .kind = "filter-odd-raw",
        .counted = "filterOdd"},
    Row{.name = "filtered-by-size",
        .label = "hand filter by size_t, kept stored",
        .program = Program::build,
        .kind = "filter-odd-size-raw",
        .counted = "filterOddBySize"},
    Row{.label = "erase_if(IntList)",
        .program = Program::build,
        .kind = "loop-list-erase-odd",
        .counted = "eraseOdd",
        .per = {"removed", "filtered", "filtered-by-size"},
        .limit = maxLoopRatio},
    Heading{"fill an empty container with 1e6 values; ratio to the best of three on a bare block"},
    Row{.name = "plain",
        .label = "for (i < n) p[i] = v, bare block",
        .program = Program::build,
        .kind = "fill-plain-raw",
        .counted = "fillPlain"},
    Row{.name = "pointer",
        .label = "for (p != end) *p++ = v, bare block",
        .program = Program::build,
        .kind = "fill-pointer-raw",
        .counted = "fillByPointer"},
    Row{.name = "unrolled",
        .label = "eight values a turn, bare block",
        .program = Program::build,
        .kind = "fill-unrolled-raw",
        .counted = "fillUnrolled"},
    Row{.label = "list.assign(n, v)",
        .program = Program::build,
        .kind = "loop-list-assign-fill",
        .counted = "assignFill",
        .per = {"plain", "pointer", "unrolled"},
        .limit = maxFillRatio},
    Row{.label = "list.resize(n, v)",
        .program = Program::build,
        .kind = "loop-list-resize-fill",
        .counted = "resizeFill",
        .per = {"plain", "pointer", "unrolled"},
        .limit = maxFillRatio},
    Row{.label = "list.insert(list.begin(), n, v)",
        .program = Program::build,
        .kind = "loop-list-insert-fill",
        .counted = "insertFill",
        .per = {"plain", "pointer", "unrolled"},
        .limit = maxFillRatio},
    Heading{
        "fill an empty container with 1e6 values; ratio to the same over a reserved std::vector"},
    Pair{.label = "list.assign(n, v)",
         .listKind = "loop-list-assign-fill",
         .listCounted = "assignFill",
         .vectorKind = "loop-vector-assign-fill",
         .vectorCounted = "assignFill",
         .limit = noDearer},
    Pair{.label = "list.resize(n, v)",
         .listKind = "loop-list-resize-fill",
         .listCounted = "resizeFill",
         .vectorKind = "loop-vector-resize-fill",
         .vectorCounted = "resizeFill",
         .limit = noDearer},
    Pair{.label = "list.insert(list.begin(), n, v)",
         .listKind = "loop-list-insert-fill",
         .listCounted = "insertFill",
         .vectorKind = "loop-vector-insert-fill",
         .vectorCounted = "insertFill",
         .limit = noDearer},
    Heading{
        "swap and move a container of 1e6 values; ratio to the same with a reserved std::vector"},
    Pair{.label = "list.swap(other), other empty",
         .listKind = "loop-list-swap",
         .listCounted = "swapContainers",
         .vectorKind = "loop-vector-swap",
         .vectorCounted = "swapContainers",
         .limit = noDearer},
    Pair{.label = "IntList other(std::move(list))",
         .listKind = "loop-list-move-construct",
         .listCounted = "moveConstruct",
         .vectorKind = "loop-vector-move-construct",
         .vectorCounted = "moveConstruct",
         .limit = noDearer},
    Pair{.label = "other = std::move(list), other empty",
         .listKind = "loop-list-move-assign",
         .listCounted = "moveAssign",
         .vectorKind = "loop-vector-move-assign",
         .vectorCounted = "moveAssign",
         .limit = noDearer},
    Heading{"read 1e6 values by at(i); ratio to the same over a reserved std::vector"},
    Pair{.label = "for (i < n) s += list.at(i)",
         .listKind = "loop-list-read-at",
         .listCounted = "sumFirstByAt",
         .vectorKind = "loop-vector-read-at",
         .vectorCounted = "sumFirstByAt",
         .limit = maxAtRatio},
    // The loops a user writes; n is a bound not read from the container
    // (bench/kernels.hpp).
    Heading{"each loop over 1e6 values; ratio to the same loop over a reserved std::vector"},
    Pair{.label = "for (i < n) s += list[i]",
         .listKind = "loop-list-read",
         .listCounted = "sumFirst",
         .vectorKind = "loop-vector-read",
         .vectorCounted = "sumFirst",
         .limit = maxLoopRatio},
    Pair{.label = "for (i < n) s += list.getElement(i)",
         .listKind = "loop-list-read-get-element",
         .listCounted = "sumFirstByGetElement",
         .vectorKind = "loop-vector-read",
         .vectorCounted = "sumFirst",
         .limit = maxLoopRatio},
    Pair{.label = "for (i < n) list[i] *= 3",
         .listKind = "loop-list-write",
         .listCounted = "tripleFirst",
         .vectorKind = "loop-vector-write",
         .vectorCounted = "tripleFirst",
         .limit = maxLoopRatio},
    Pair{.label = "for (i < n) list.getElement(i) *= 3",
         .listKind = "loop-list-write-get-element",
         .listCounted = "tripleFirstByGetElement",
         .vectorKind = "loop-vector-write",
         .vectorCounted = "tripleFirst",
         .limit = maxLoopRatio},
    Pair{.label = "list.add(i), s += list.back()",
         .listKind = "loop-list-add-back",
         .listCounted = "appendSummingBack",
         .vectorKind = "loop-vector-add-back",
         .vectorCounted = "appendSummingBack",
         .limit = maxLoopRatio},
    Pair{.label = "fill by add",
         .listKind = "loop-list-fill",
         .listCounted = "append",
         .vectorKind = "loop-vector-fill",
         .vectorCounted = "append",
         .limit = maxLoopRatio},
    Pair{.label = "fill by push_back",
         .listKind = "loop-list-fill-push-back",
         .listCounted = "appendByPushBack",
         .vectorKind = "loop-vector-fill",
         .vectorCounted = "append",
         .limit = maxLoopRatio},
    Pair{.label = "for (i < getCount()) s += list[i]",
         .listKind = "loop-list-sum-to-count",
         .listCounted = "sumByIndex",
         .vectorKind = "loop-vector-sum-to-count",
         .vectorCounted = "sumByIndex",
         .limit = maxLoopRatio},
    Pair{.label = "for (value : list) s += value",
         .listKind = "loop-list-range-for",
         .listCounted = "sumByRangeFor",
         .vectorKind = "loop-vector-range-for",
         .vectorCounted = "sumByRangeFor",
         .limit = maxLoopRatio},
    Pair{.label = "std::accumulate",
         .listKind = "loop-list-accumulate",
         .listCounted = "sumByAccumulate",
         .vectorKind = "loop-vector-accumulate",
         .vectorCounted = "sumByAccumulate",
         .limit = maxLoopRatio},
    Pair{.label = "list.insert(list.begin(), v)",
         .listKind = "loop-list-insert-front",
         .listCounted = "insertAtFront",
         .vectorKind = "loop-vector-insert-front",
         .vectorCounted = "insertAtFront",
         .limit = maxLoopRatio},
    Pair{.label = "list.insert(list.begin(), l.begin(), l.end())",
         .listKind = "loop-list-insert-list-front",
         .listCounted = "insertListAtFront",
         .vectorKind = "loop-vector-insert-list-front",
         .vectorCounted = "insertListAtFront",
         .limit = maxLoopRatio},
    Pair{.label = "list.erase(list.begin())",
         .listKind = "loop-list-erase-front",
         .listCounted = "eraseAtFront",
         .vectorKind = "loop-vector-erase-front",
         .vectorCounted = "eraseAtFront",
         .limit = maxLoopRatio},
    Pair{.label = "erase_if(list, odd)",
         .listKind = "loop-list-erase-odd",
         .listCounted = "eraseOdd",
         .vectorKind = "loop-vector-erase-odd",
         .vectorCounted = "eraseOdd",
         .limit = maxLoopRatio},
});

// A whole run of the program, start to exit with "42" typed.
constexpr auto wholeRun = std::to_array<Entry>({
    Heading{"whole run, \"42\" typed; ratio to C stdio"},
    Row{.name = "stdio", .label = "C stdio", .program = Program::stdioRun, .input = "42\n"},
    Row{.label = "int_list_demo", .program = Program::demo, .input = "42\n", .per = {"stdio"}},
});

// What a unit that includes the list and makes one list of three values
// reads, in preprocessed lines, against the same unit with
// std::vector and with boost's static_vector (bench/include_cost/).
constexpr auto includeCost = std::to_array<Entry>({
    Heading{"#include and one container of 3, C++20; lines preprocessed; ratio as named"},
    Row{.name = "vector-20",
        .label = "std::vector",
        .program = Program::includeUnit,
        .kind = "vector-20"},
    Row{.name = "static-vector-20",
        .label = "boost::container::static_vector",
        .program = Program::includeUnit,
        .kind = "static_vector-20"},
    Row{.label = "IntList, to std::vector",
        .program = Program::includeUnit,
        .kind = "list-20",
        .per = {"vector-20"},
        .limit = maxIncludeRatio},
    Row{.label = "IntList, to static_vector",
        .program = Program::includeUnit,
        .kind = "list-20",
        .per = {"static-vector-20"},
        .limit = noDearer},
    Heading{"#include and one container of 3, C++23; lines preprocessed; ratio as named"},
    Row{.name = "vector-23",
        .label = "std::vector",
        .program = Program::includeUnit,
        .kind = "vector-23"},
    Row{.name = "static-vector-23",
        .label = "boost::container::static_vector",
        .program = Program::includeUnit,
        .kind = "static_vector-23"},
    Row{.label = "IntList, to std::vector",
        .program = Program::includeUnit,
        .kind = "list-23",
        .per = {"vector-23"},
        .limit = maxIncludeRatio},
    Row{.label = "IntList, to static_vector",
        .program = Program::includeUnit,
        .kind = "list-23",
        .per = {"static-vector-23"},
        .limit = noDearer},
});

// A block of the table. Its rows' yardsticks name rows of the same block;
// a block run for each build is run as built, then hardened.
struct Block {
    std::span<const Entry> entries;
    bool forEachBuild;
};

constexpr std::array blocks{
    Block{.entries = fillAndSum, .forEachBuild = false},
    Block{.entries = eachBuild, .forEachBuild = true},
    Block{.entries = wholeRun, .forEachBuild = false},
    Block{.entries = includeCost, .forEachBuild = false},
};

// Whether `name` is the name of a row before `end` in the block.
constexpr bool namesEarlierRow(std::span<const Entry> entries, std::size_t end,
                               std::string_view name) {
    for (std::size_t index = 0; index < end; ++index) {
        const Row* row = std::get_if<Row>(&entries[index]);
        if (row != nullptr && row->name == name) {
            return true;
        }
    }
    return false;
}

// The table's own faults, found as it compiles: a name given twice in a
// block, a yardstick that names no earlier row of its block, a limit with no
// yardstick, a row of the build's workload or a pair outside a block run
// for each build, and an include unit with a function or input.
constexpr bool wellFormed(const Block& block) {
    const std::span<const Entry> entries = block.entries;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (std::holds_alternative<Pair>(entries[index]) && !block.forEachBuild) {
            return false;
        }
        const Row* row = std::get_if<Row>(&entries[index]);
        if (row == nullptr) {
            continue;
        }
        if (!row->name.empty() && namesEarlierRow(entries, index, row->name)) {
            return false;
        }
        if (row->program == Program::build && !block.forEachBuild) {
            return false;
        }
        if (row->program == Program::includeUnit &&
            (row->kind.empty() || !row->counted.empty() || !row->input.empty())) {
            return false;
        }
        for (const std::string_view yardstick : row->per.names()) {
            if (!yardstick.empty() && !namesEarlierRow(entries, index, yardstick)) {
                return false;
            }
        }
        if (row->limit.figure != Figure::none && row->per.empty()) {
            return false;
        }
    }
    return true;
}

static_assert(std::ranges::all_of(blocks, wellFormed), "a block of the table is not well formed");

// ---- The command line.

struct Options {
    std::string valgrind;
    std::array<std::string, programCount> programs;  // by Program
    std::filesystem::path workDir;
    bool judge = false;
    // The figures the preset states, in hundredths; absent, their rows have
    // no limit.
    std::optional<std::int64_t> hardenedRatio;
    std::optional<std::int64_t> tryAddRatio;
    std::optional<std::int64_t> includeRatio;
    std::map<std::string, std::filesystem::path, std::less<>> includeUnits;
};

constexpr const char* usage =
    "usage: int_list_judge --valgrind PATH --workload PATH --workload-hardened PATH\n"
    "                      --workload-hardened-off PATH --demo PATH --stdio-run PATH\n"
    "                      --work-dir DIR [--judge] [--hardened-ratio R] [--try-add-ratio R]\n"
    "                      [--include-ratio R] [--include-unit NAME=PATH ...]\n"
    "  R: a ratio of at most two decimals below 100, such as 1.44; empty for none\n";

// The largest count judged. With figures below 100 (parseHundredths) and
// margins of a few percent, a limit's comparison in whole numbers then stays
// within 64 bits: 2^40 * 9999 * 102 < 2^61.
constexpr std::uint64_t maxCount = std::uint64_t{1} << 40U;

// "1.44" as 144, "2" as 200, "1.5" as 150; nothing where the text is no such
// ratio, or is at or past 100.
std::optional<std::int64_t> parseHundredths(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto digits = [](std::string_view part) {
        return std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.empty() || whole.size() > 2 || fraction.size() > 2 || !digits(whole) ||
        !digits(fraction) || (point != std::string_view::npos && fraction.empty())) {
        return std::nullopt;
    }
    std::int64_t hundredths = 0;
    for (const char c : whole) {
        hundredths = hundredths * 10 + (c - '0');
    }
    for (std::size_t place = 0; place < 2; ++place) {
        hundredths = hundredths * 10 + (place < fraction.size() ? fraction[place] - '0' : 0);
    }
    return hundredths;
}

// The figure an option such as --hardened-ratio sets, or nothing where it
// names none.
std::optional<std::int64_t>* figureOf(Options& options, std::string_view option) {
    if (option == "--hardened-ratio") {
        return &options.hardenedRatio;
    }
    if (option == "--try-add-ratio") {
        return &options.tryAddRatio;
    }
    if (option == "--include-ratio") {
        return &options.includeRatio;
    }
    return nullptr;
}

// Takes one option with its value: an empty fault, or what is wrong with it.
std::string takeOption(Options& options, std::string_view option, std::string_view value) {
    constexpr std::array<std::pair<std::string_view, Program>, programCount> programOptions{{
        {"--workload", Program::workload},
        {"--workload-hardened", Program::workloadHardened},
        {"--workload-hardened-off", Program::workloadHardenedOff},
        {"--demo", Program::demo},
        {"--stdio-run", Program::stdioRun},
    }};
    const auto* const program =
        std::ranges::find(programOptions, option, &std::pair<std::string_view, Program>::first);
    if (program != programOptions.end()) {
        options.programs.at(static_cast<std::size_t>(program->second)) = value;
    } else if (option == "--valgrind") {
        options.valgrind = value;
    } else if (option == "--work-dir") {
        options.workDir = value;
    } else if (std::optional<std::int64_t>* const figure = figureOf(options, option)) {
        // Empty, as a build that states no figure passes it: no limit.
        *figure = value.empty() ? std::nullopt : parseHundredths(value);
        if (!value.empty() && !*figure) {
            return std::string(option) + " " + std::string(value) +
                   ": not a ratio of at most two decimals below 100";
        }
    } else if (option == "--include-unit") {
        const std::size_t equals = value.find('=');
        if (equals == 0 || equals == std::string_view::npos || equals + 1 == value.size()) {
            return "--include-unit " + std::string(value) + ": not NAME=PATH";
        }
        const auto [unit, added] = options.includeUnits.emplace(
            std::string(value.substr(0, equals)), value.substr(equals + 1));
        if (!added) {
            return "--include-unit " + unit->first + " given twice";
        }
    } else {
        return "unknown option " + std::string(option);
    }
    return "";
}

// The options of the command line, or nothing (with the fault written out)
// where it can't be used.
std::optional<Options> parseOptions(std::span<char*> arguments) {
    Options options;
    std::string fault;
    for (std::size_t index = 1; index < arguments.size() && fault.empty(); ++index) {
        const std::string_view option = arguments[index];
        if (option == "--judge") {
            options.judge = true;
        } else if (index + 1 == arguments.size()) {
            fault = std::string(option) + " needs a value, or is not an option";
        } else {
            fault = takeOption(options, option, arguments[++index]);
        }
    }
    if (fault.empty() && (options.valgrind.empty() || options.workDir.empty() ||
                          std::ranges::any_of(options.programs, [](const std::string& path) {
                              return path.empty();
                          }))) {
        fault = "every program, valgrind and the work dir must be given";
    }
    if (!fault.empty()) {
        std::cerr << "int_list_judge: " << fault << '\n' << usage;
        return std::nullopt;
    }
    return options;
}

// ---- Counting.

// A count, or why there is none. `notGiven`: an include unit the command
// line does not give, as a build that can't make it (no boost) leaves out;
// only a fault where the table is judged.
struct Count {
    std::optional<std::uint64_t> value;
    std::string fault;
    bool notGiven = false;
};

// `text` quoted for the POSIX shell: in single quotes, each single quote
// written as '\''.
std::string shellQuoted(std::string_view text) {
    std::string result = "'";
    for (const char c : text) {
        if (c == '\'') {
            result += "'\\''";
        } else {
            result += c;
        }
    }
    return result + "'";
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

// The lines of a log worth showing beside a failure: the program's own,
// without valgrind's "==pid==" lines; all of it where that leaves nothing.
std::string excerpt(std::string_view log) {
    std::string shown;
    std::istringstream lines{std::string(log)};
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("==")) {
            shown += "\n    " + line;
        }
    }
    if (!shown.empty()) {
        return shown;
    }
    std::istringstream all{std::string(log)};
    for (std::string line; std::getline(all, line);) {
        shown += "\n    " + line;
    }
    return shown;
}

// The number after "Collected : " in callgrind's log, where there is one.
std::optional<std::uint64_t> collected(std::string_view log) {
    constexpr std::string_view marker = "Collected : ";
    const std::size_t at = log.find(marker);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view digits = log.substr(at + marker.size());
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end == digits.data()) {
        return std::nullopt;
    }
    return value;
}

// The instructions callgrind counts in one run of `program` with the row's
// kind, input and counted functions.
Count countInstructions(const Options& options, const std::string& program, const Row& row) {
    const std::filesystem::path& work = options.workDir;
    const std::filesystem::path log = work / "callgrind.log";
    std::filesystem::path input = "/dev/null";
    if (!row.input.empty()) {
        input = work / "callgrind_input.txt";
        std::ofstream file(input, std::ios::binary | std::ios::trunc);
        file << row.input;
        if (!file.flush()) {
            return {.value = std::nullopt, .fault = "can't write " + input.string()};
        }
    }
    std::string command = shellQuoted(options.valgrind) + " --tool=callgrind " +
                          shellQuoted("--callgrind-out-file=" + (work / "callgrind.out").string());
    if (!row.counted.empty()) {
        command += " " + shellQuoted("--toggle-collect=" + std::string(row.counted) + "*");
    }
    command += " " + shellQuoted(program);
    if (!row.kind.empty()) {
        command += " " + shellQuoted(row.kind);
    }
    command += " < " + shellQuoted(input.string()) + " > /dev/null 2> " + shellQuoted(log.string());
    std::error_code ignored;
    std::filesystem::remove(log, ignored);

    std::string run = std::filesystem::path(program).filename().string();
    if (!row.kind.empty()) {
        run += " " + std::string(row.kind);
    }
    // NOLINTNEXTLINE(cert-env33-c): valgrind runs in the shell, every argument quoted
    const int status = std::system(command.c_str());
    const std::string text = readFile(log).value_or("");
    if (status != 0) {
        return {.value = std::nullopt,
                .fault = "callgrind failed on " + run + " (wait status " + std::to_string(status) +
                         "):" + excerpt(text)};
    }
    const std::optional<std::uint64_t> count = collected(text);
    if (!count) {
        return {.value = std::nullopt,
                .fault = "no \"Collected : \" in callgrind's log of " + run + ":" + excerpt(text)};
    }
    // A counted function's name that matches nothing counts 0, which would
    // pass any limit: a fault of the table, not a fast loop.
    if (*count == 0) {
        const std::string where =
            row.counted.empty() ? "the whole run" : std::string(row.counted) + "*";
        return {.value = std::nullopt,
                .fault = "callgrind counted nothing in " + where + " of " + run};
    }
    return {.value = count, .fault = ""};
}

// The lines of the --include-unit the row names, as `wc -l` counts them
// (and a last line with no newline): the preprocessed text whole, its line
// markers and blank lines too, as a reader of the unit's -E output sees it.
Count countLines(const Options& options, const Row& row) {
    const auto unit = options.includeUnits.find(row.kind);
    if (unit == options.includeUnits.end()) {
        return {.value = std::nullopt,
                .fault = "no unit " + std::string(row.kind) + " given (--include-unit " +
                         std::string(row.kind) + "=PATH)",
                .notGiven = true};
    }
    const std::optional<std::string> text = readFile(unit->second);
    if (!text) {
        return {.value = std::nullopt,
                .fault = "can't read " + std::string(row.kind) + ", " + unit->second.string()};
    }
    auto lines = static_cast<std::uint64_t>(std::ranges::count(*text, '\n'));
    if (!text->empty() && text->back() != '\n') {
        ++lines;
    }
    // An empty unit would pass any limit: a fault of the build, not a light
    // header.
    if (lines == 0) {
        return {.value = std::nullopt,
                .fault = "the unit " + std::string(row.kind) + ", " + unit->second.string() +
                         ", has no lines"};
    }
    return {.value = lines, .fault = ""};
}

// ---- Judging and printing.

// "numerator / denominator" with two decimals, rounded half up.
std::string ratio(std::uint64_t numerator, std::uint64_t denominator) {
    const std::uint64_t hundredths = (numerator * 100 + denominator / 2) / denominator;
    const std::uint64_t fraction = hundredths % 100;
    return std::to_string(hundredths / 100) + (fraction < 10 ? ".0" : ".") +
           std::to_string(fraction);
}

std::string hundredthsText(std::int64_t hundredths) {
    return ratio(static_cast<std::uint64_t>(hundredths), 100);
}

struct Failure {
    std::string heading;
    std::string text;
};

// Runs the table: prints every row and gathers what failed.
class Judge {
public:
    explicit Judge(Options given) : options(std::move(given)) {}

    void runBlock(const Block& block, std::string_view prefix, Program build) {
        std::map<std::string_view, std::optional<std::uint64_t>> named;
        for (const Entry& entry : block.entries) {
            if (const auto* title = std::get_if<Heading>(&entry)) {
                heading = std::string(prefix) + std::string(title->text);
                std::cout << heading << '\n';
            } else if (const auto* row = std::get_if<Row>(&entry)) {
                Row resolved = *row;
                if (resolved.program == Program::build) {
                    resolved.program = build;
                }
                std::vector<std::optional<std::uint64_t>> yardsticks;
                for (const std::string_view name : row->per.names()) {
                    if (!name.empty()) {
                        yardsticks.push_back(named.at(name));
                    }
                }
                const std::optional<std::uint64_t> count = measure(resolved, yardsticks);
                if (!row->name.empty()) {
                    named.emplace(row->name, count);
                }
            } else {
                const Pair& pair = std::get<Pair>(entry);
                const std::optional<std::uint64_t> vector =
                    measure(Row{.label = "  std::vector",
                                .program = build,
                                .kind = pair.vectorKind,
                                .counted = pair.vectorCounted},
                            {});
                const std::array yardstick{vector};
                measure(Row{.label = pair.label,
                            .program = build,
                            .kind = pair.listKind,
                            .counted = pair.listCounted,
                            .limit = pair.limit},
                        yardstick);
            }
        }
    }

    [[nodiscard]] const std::vector<Failure>& failures() const { return faults; }

private:
    // The count of a row, counted once for every row that asks for it.
    Count count(const Row& row) {
        std::string key = std::to_string(static_cast<int>(row.program)) + '\n' +
                          std::string(row.kind) + '\n' + std::string(row.counted) + '\n' +
                          std::string(row.input);
        if (const auto known = counts.find(key); known != counts.end()) {
            return known->second;
        }
        Count result =
            row.program == Program::includeUnit
                ? countLines(options, row)
                : countInstructions(
                      options, options.programs.at(static_cast<std::size_t>(row.program)), row);
        if (result.value && *result.value > maxCount) {
            result = {.value = std::nullopt,
                      .fault = std::to_string(*result.value) + " is too large a count to judge"};
        }
        counts.emplace(std::move(key), result);
        return result;
    }

    // The row's figure in hundredths, where it has one.
    [[nodiscard]] std::optional<std::int64_t> figure(const Limit& limit) const {
        switch (limit.figure) {
            case Figure::fixed:
                return limit.hundredths;
            case Figure::hardenedRatio:
                return options.hardenedRatio;
            case Figure::tryAddRatio:
                return options.tryAddRatio;
            case Figure::includeRatio:
                return options.includeRatio;
            case Figure::none:
                break;
        }
        return std::nullopt;
    }

    // Counts, prints and judges one row against the smallest of the
    // yardsticks counted (none: a row that is a yardstick itself, shown as
    // 1.00). Returns the row's count, where there is one.
    std::optional<std::uint64_t> measure(const Row& row,
                                         std::span<const std::optional<std::uint64_t>> yardsticks) {
        const Count counted = count(row);
        std::string line = "  " + std::string(row.label);
        line.append(line.size() < 42 ? 42 - line.size() : 1, ' ');
        if (!counted.value && counted.notGiven && !options.judge) {
            std::cout << line << "not counted: " << counted.fault << '\n' << std::flush;
            return std::nullopt;
        }
        if (!counted.value) {
            std::cout << line << "failed, see below" << '\n' << std::flush;
            faults.push_back(
                {.heading = heading, .text = std::string(row.label) + ": " + counted.fault});
            return std::nullopt;
        }
        const std::uint64_t value = *counted.value;
        line += std::to_string(value) + "  ";
        std::optional<std::uint64_t> yardstick;
        for (const std::optional<std::uint64_t>& candidate : yardsticks) {
            if (candidate && (!yardstick || *candidate < *yardstick)) {
                yardstick = candidate;
            }
        }
        if (yardsticks.empty()) {
            line += "1.00";
        } else if (!yardstick) {
            line += "-, its yardstick failed";
        } else {
            const std::string shown = ratio(value, *yardstick);
            line += shown;
            if (const std::optional<std::int64_t> hundredths = figure(row.limit)) {
                std::string limit = hundredthsText(*hundredths);
                if (row.limit.marginPercent != 0) {
                    limit += " + " + std::to_string(row.limit.marginPercent) + "%";
                }
                line += "  limit " + limit;
                // In whole numbers: count / yardstick passes a figure F
                // grown by M% when count * 10000 <= yardstick * F * (100 + M),
                // F in hundredths.
                const std::uint64_t allowed =
                    *yardstick * static_cast<std::uint64_t>(*hundredths) *
                    static_cast<std::uint64_t>(100 + row.limit.marginPercent);
                if (options.judge && value * 10000 > allowed) {
                    line += ", past it";
                    faults.push_back({.heading = heading,
                                      .text = std::string(row.label) + " costs " + shown +
                                              "x its yardstick, past " + limit});
                }
            }
        }
        std::cout << line << '\n' << std::flush;
        return value;
    }

    Options options;
    std::string heading;  // the heading the rows stand under
    std::map<std::string, Count> counts;
    std::vector<Failure> faults;
};

// The whole run, as main's exit status.
int run(std::span<char*> arguments) {
    std::optional<Options> options = parseOptions(arguments);
    if (!options) {
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(options->workDir, error);
    if (error) {
        std::cerr << "int_list_judge: can't make " << options->workDir.string() << ": "
                  << error.message() << '\n';
        return 1;
    }
    if (std::system(nullptr) == 0) {
        std::cerr << "int_list_judge: no shell to run valgrind through\n";
        return 1;
    }

    Judge judge(std::move(*options));
    for (const Block& block : blocks) {
        judge.runBlock(block, "", Program::workload);
        if (block.forEachBuild) {
            judge.runBlock(block, "hardened: ", Program::workloadHardened);
        }
    }

    const std::vector<Failure>& failures = judge.failures();
    if (failures.empty()) {
        return 0;
    }
    std::cerr << "int_list_judge: " << failures.size() << (failures.size() == 1 ? " row" : " rows")
              << " failed\n";
    const std::string* heading = nullptr;
    for (const Failure& failure : failures) {
        if (heading == nullptr || *heading != failure.heading) {
            heading = &failure.heading;
            std::cerr << "under \"" << failure.heading << "\":\n";
        }
        std::cerr << "  " << failure.text << '\n';
    }
    return 1;
}

}  // namespace

// A build without exceptions (the suite's -fno-exceptions gate builds the
// judge too) has nothing to catch.
int main(int argc, char** argv) {
#ifdef __cpp_exceptions
    try {
        return run(std::span(argv, static_cast<std::size_t>(argc)));
    } catch (const std::exception& error) {
        std::cerr << "int_list_judge: " << error.what() << '\n';
    } catch (...) {
        std::cerr << "int_list_judge: an unknown exception\n";
    }
    return 1;
#else
    return run(std::span(argv, static_cast<std::size_t>(argc)));
#endif
}
