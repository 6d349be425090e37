// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Counts what the list costs against its yardsticks, prints each count with
// its ratio, and judges the ratios against their limits; its command line is
// `usage` below.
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
#include <tuple>
#include <utility>
#include <variant>

#include "read_file.hpp"

namespace {

// What a row counts: the first five are the programs the command line gives,
// among them the workload as built, hardened, and hardened with
// INT_LIST_HARDENED=0. `build` is the workload of the build its block is run
// for (as built, but hardened in the second run of a block run for each
// build); `unit` counts the lines of the --include-unit its kind names.
enum class Program : std::uint8_t { workload, hardened, hardenedOff, demo, stdioRun, build, unit };
constexpr auto programOptions = std::to_array<std::string_view>(
    {"--workload", "--workload-hardened", "--workload-hardened-off", "--demo", "--stdio-run"});

// Where a row's limit comes from: the first is a figure the build's preset
// states on the command line (figureOptions; not given, the row is printed
// without a limit), `fixed` a figure fixed in this file.
enum class Figure : std::uint8_t { hardenedRatio, fixed, none };
constexpr auto figureOptions = std::to_array<std::string_view>({"--hardened-ratio"});

// A row passes when count / yardstick is at most the figure, grown by
// marginPercent: count * 10000 <= yardstick * hundredths * (100 + margin).
struct Limit {
    Figure figure = Figure::none;
    std::int64_t hundredths = 0;  // the fixed figure, in hundredths
    std::int64_t marginPercent = 0;
};

constexpr Limit fixed(std::int64_t hundredths) {
    return {.figure = Figure::fixed, .hundredths = hundredths};
}
constexpr Limit stated(Figure figure, std::int64_t marginPercent = 0) {
    return {.figure = figure, .marginPercent = marginPercent};
}

// The limits, each in one place; the rows below name them.
// The list's ratio to the raw loop, as this build compiles them, and in the
// hardened build with INT_LIST_HARDENED=0: the checks turned off must cost
// nothing either.
constexpr Limit maxDefaultRatio = fixed(102);
// The hardened list's ratio to the raw loop may grow 2% past the figure the
// preset states (--hardened-ratio, which docs/performance.md gives).
constexpr Limit hardenedStated = stated(Figure::hardenedRatio, 2);
// addRange's ratio to std::copy into a bare block.
constexpr Limit maxRangeRatio = fixed(105);
// The fill by tryAdd's ratio to the hardened fill by add: g++ spends one
// move per element widening the position (1.08), which lets clang vectorise
// the loop of tryAdd calls (docs/performance.md).
constexpr Limit maxTryAddRatio = fixed(110);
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
// preprocessed lines, by the standard library of the build, which the judge
// is built with too (docs/performance.md).
#ifdef _LIBCPP_VERSION
constexpr Limit maxIncludeRatio = fixed(100);
#else
constexpr Limit maxIncludeRatio = fixed(115);
#endif

// A heading, printed before the rows that follow it; in a block run for
// each build, prefixed "hardened: " in the hardened build.
struct Heading {
    std::string_view text;
};

// One count, printed with its ratio to its yardstick where it has one: the
// instructions callgrind counts in one run of `program` given `kind` as its
// argument (none where empty), within the functions `function`* (the whole
// run where empty), reading `input` (/dev/null where empty); or for
// Program::unit, the lines of the include unit `kind`. The helpers below make
// rows; `as` and `against` give them a name and a yardstick.
struct Row {
    constexpr Row(std::string_view shown, Program run, std::string_view argument,
                  std::string_view functions, std::string_view stdinText)
        : label(shown), program(run), kind(argument), function(functions), input(stdinText) {}

    // The row, named for later rows of its block to name as their yardstick.
    [[nodiscard]] constexpr Row as(std::string_view yardstickName) const {
        Row row = *this;
        row.name = yardstickName;
        return row;
    }
    // The row, its yardstick the smallest count of the rows it names ("best
    // of" up to three), judged against `ceiling`.
    [[nodiscard]] constexpr Row against(std::array<std::string_view, 3> names,
                                        Limit ceiling = {}) const {
        Row row = *this;
        row.per = names;
        row.limit = ceiling;
        return row;
    }

    // NOLINTBEGIN(misc-non-private-member-variables-in-classes): a row is data
    // the judge reads; its member functions only make a changed copy.
    std::string_view label;
    Program program;
    std::string_view kind;
    std::string_view function;
    std::string_view input;
    std::string_view name;
    // Each name is the nearest row of that name above in the same block; a
    // name no row above has is a fault of the table, reported as the row's.
    std::array<std::string_view, 3> per;
    Limit limit;
    // NOLINTEND(misc-non-private-member-variables-in-classes)
};

// The instructions of `function`* in one run of `program` with `kind`; the
// workload of the block's build unless another program is named.
constexpr Row counted(std::string_view label, std::string_view kind, std::string_view function,
                      Program program = Program::build) {
    return {label, program, kind, function, {}};
}
// A whole run of `program`, start to exit, reading `input`.
constexpr Row wholeRun(std::string_view label, Program program, std::string_view input) {
    return {label, program, {}, {}, input};
}
// The lines of the include unit `unit`.
constexpr Row lines(std::string_view label, std::string_view unit) {
    return {label, Program::unit, unit, {}, {}};
}
// A loop over a reserved std::vector, and the same loop over the list in the
// row below it, judged against it: the vector's row is named "vector" anew
// for each such pair.
constexpr Row vectorLoop(std::string_view kind, std::string_view function) {
    return counted("  std::vector", kind, function).as("vector");
}
constexpr Row listLoop(std::string_view label, std::string_view kind, std::string_view function,
                       Limit limit) {
    return counted(label, kind, function).against({"vector"}, limit);
}

using Entry = std::variant<Heading, Row>;

// A block of the table; a block run for each build is run as built, then
// hardened.
struct Block {
    std::span<const Entry> entries;
    bool forEachBuild;
};

namespace table {

using enum Program;

// The fill and sum of 1e6 values, as built and hardened, and the fill by
// tryAdd.
constexpr auto fillAndSum = std::to_array<Entry>({
    Heading{"fill and sum 1e6 values; instructions; ratio to the raw loop"},
    counted("raw pointer loop", "raw", "fillAndSum", workload).as("raw"),
    counted("IntList by index", "list", "fillAndSum", workload).against({"raw"}, maxDefaultRatio),
    counted("IntList by range-for", "list-range-for", "fillAndSum", workload).against({"raw"}),
    counted("std::vector", "vector", "fillAndSum", workload).against({"raw"}),
    Heading{"hardened, standard library's checks on"},
    counted("raw pointer loop", "raw", "fillAndSum", hardened).as("hardened-raw"),
    counted("IntList by index", "list", "fillAndSum", hardened)
        .as("hardened-list")
        .against({"hardened-raw"}, hardenedStated),
    counted("std::vector", "vector", "fillAndSum", hardened).against({"hardened-raw"}),
    counted("IntList, INT_LIST_HARDENED=0", "list", "fillAndSum", hardenedOff)
        .against({"hardened-raw"}, maxDefaultRatio),
    counted("raw loop, count tested by hand", "raw-checked", "fillAndSum", hardened)
        .against({"hardened-raw"}),
    Heading{"hardened: the fill by tryAdd; ratio to the hardened fill by add"},
    counted("IntList filled by tryAdd", "list-try-add", "fillAndSum", hardened)
        .against({"hardened-list"}, maxTryAddRatio),
});

// Run as built and hardened.
constexpr auto eachBuild = std::to_array<Entry>({
    Heading{"fill 1e6 values, stop at a refusal; ratio to the hand loop"},
    counted("by hand on a bare block", "try-fill-raw", "tryFill").as("hand"),
    counted("IntList::tryAdd", "try-fill-list", "tryFill").against({"hand"}, maxTryFillRatio),
    Heading{"compare two equal 1e6 values; ratio to memcmp"},
    counted("memcmp", "compare-bytes", "compare").as("bytes"),
    counted("IntList ==", "equal-list", "compare").against({"bytes"}, maxEqualRatio),
    counted("IntList <=>", "order-list", "compare").against({"bytes"}, maxOrderRatio),
    counted("std::vector ==", "equal-vector", "compare").against({"bytes"}),
    counted("std::vector <=>", "order-vector", "compare").against({"bytes"}),
    Heading{"copy 1e6 values at once; ratio to std::copy into a bare block"},
    counted("std::copy, bare block", "range-raw", "rangeCopy").as("copy"),
    counted("IntList::addRange", "range-list", "rangeCopy").against({"copy"}, maxRangeRatio),
    Heading{"insert and erase at the front of 1e6 values; ratio to one memmove of the rest"},
    counted("memmove, bare block", "move-raw", "moveValues").as("moved"),
    counted("IntList::insert at begin", "loop-list-insert-front", "insertAtFront")
        .against({"moved"}, maxLoopRatio),
    counted("IntList::erase at begin", "loop-list-erase-front", "eraseAtFront")
        .against({"moved"}, maxLoopRatio),
    Heading{"erase the odd of 1e6 values; ratio to the best of three over a bare block"},
    counted("std::remove_if, bare block", "remove-odd-raw", "removeOdd").as("removed"),
    counted("hand filter, every value stored", "filter-odd-raw", "filterOdd").as("filtered"),
    counted("hand filter by size_t, kept stored", "filter-odd-size-raw", "filterOddBySize")
        .as("filtered-by-size"),
    counted("erase_if(IntList)", "loop-list-erase-odd", "eraseOdd")
        .against({"removed", "filtered", "filtered-by-size"}, maxLoopRatio),
    Heading{"fill an empty container with 1e6 values; ratio to the best of three on a bare block"},
    counted("for (i < n) p[i] = v, bare block", "fill-plain-raw", "fillPlain").as("plain"),
    counted("for (p != end) *p++ = v, bare block", "fill-pointer-raw", "fillByPointer")
        .as("pointer"),
    counted("eight values a turn, bare block", "fill-unrolled-raw", "fillUnrolled").as("unrolled"),
    counted("list.assign(n, v)", "loop-list-assign-fill", "assignFill")
        .against({"plain", "pointer", "unrolled"}, maxFillRatio),
    counted("list.resize(n, v)", "loop-list-resize-fill", "resizeFill")
        .against({"plain", "pointer", "unrolled"}, maxFillRatio),
    counted("list.insert(list.begin(), n, v)", "loop-list-insert-fill", "insertFill")
        .against({"plain", "pointer", "unrolled"}, maxFillRatio),
    Heading{
        "fill an empty container with 1e6 values; ratio to the same over a reserved std::vector"},
    vectorLoop("loop-vector-assign-fill", "assignFill"),
    listLoop("list.assign(n, v)", "loop-list-assign-fill", "assignFill", noDearer),
    vectorLoop("loop-vector-resize-fill", "resizeFill"),
    listLoop("list.resize(n, v)", "loop-list-resize-fill", "resizeFill", noDearer),
    vectorLoop("loop-vector-insert-fill", "insertFill"),
    listLoop("list.insert(list.begin(), n, v)", "loop-list-insert-fill", "insertFill", noDearer),
    Heading{
        "swap and move a container of 1e6 values; ratio to the same with a reserved std::vector"},
    vectorLoop("loop-vector-swap", "swapContainers"),
    listLoop("list.swap(other), other empty", "loop-list-swap", "swapContainers", noDearer),
    vectorLoop("loop-vector-move-construct", "moveConstruct"),
    listLoop("IntList other(std::move(list))", "loop-list-move-construct", "moveConstruct",
             noDearer),
    vectorLoop("loop-vector-move-assign", "moveAssign"),
    listLoop("other = std::move(list), other empty", "loop-list-move-assign", "moveAssign",
             noDearer),
    Heading{"read 1e6 values by at(i); ratio to the same over a reserved std::vector"},
    vectorLoop("loop-vector-read-at", "sumFirstByAt"),
    listLoop("for (i < n) s += list.at(i)", "loop-list-read-at", "sumFirstByAt", maxAtRatio),
    // The loops a user writes; n is a bound not read from the container
    // (bench/kernels.hpp).
    Heading{"each loop over 1e6 values; ratio to the same loop over a reserved std::vector"},
    vectorLoop("loop-vector-read", "sumFirst"),
    listLoop("for (i < n) s += list[i]", "loop-list-read", "sumFirst", maxLoopRatio),
    vectorLoop("loop-vector-read", "sumFirst"),
    listLoop("for (i < n) s += list.getElement(i)", "loop-list-read-get-element",
             "sumFirstByGetElement", maxLoopRatio),
    vectorLoop("loop-vector-write", "tripleFirst"),
    listLoop("for (i < n) list[i] *= 3", "loop-list-write", "tripleFirst", maxLoopRatio),
    vectorLoop("loop-vector-write", "tripleFirst"),
    listLoop("for (i < n) list.getElement(i) *= 3", "loop-list-write-get-element",
             "tripleFirstByGetElement", maxLoopRatio),
    vectorLoop("loop-vector-add-back", "appendSummingBack"),
    listLoop("list.add(i), s += list.back()", "loop-list-add-back", "appendSummingBack",
             maxLoopRatio),
    vectorLoop("loop-vector-fill", "append"),
    listLoop("fill by add", "loop-list-fill", "append", maxLoopRatio),
    vectorLoop("loop-vector-fill", "append"),
    listLoop("fill by push_back", "loop-list-fill-push-back", "appendByPushBack", maxLoopRatio),
    vectorLoop("loop-vector-sum-to-count", "sumByIndex"),
    listLoop("for (i < getCount()) s += list[i]", "loop-list-sum-to-count", "sumByIndex",
             maxLoopRatio),
    vectorLoop("loop-vector-range-for", "sumByRangeFor"),
    listLoop("for (value : list) s += value", "loop-list-range-for", "sumByRangeFor", maxLoopRatio),
    vectorLoop("loop-vector-accumulate", "sumByAccumulate"),
    listLoop("std::accumulate", "loop-list-accumulate", "sumByAccumulate", maxLoopRatio),
    vectorLoop("loop-vector-insert-front", "insertAtFront"),
    listLoop("list.insert(list.begin(), v)", "loop-list-insert-front", "insertAtFront",
             maxLoopRatio),
    vectorLoop("loop-vector-insert-list-front", "insertListAtFront"),
    listLoop("list.insert(list.begin(), l.begin(), l.end())", "loop-list-insert-list-front",
             "insertListAtFront", maxLoopRatio),
    vectorLoop("loop-vector-erase-front", "eraseAtFront"),
    listLoop("list.erase(list.begin())", "loop-list-erase-front", "eraseAtFront", maxLoopRatio),
    vectorLoop("loop-vector-erase-odd", "eraseOdd"),
    listLoop("erase_if(list, odd)", "loop-list-erase-odd", "eraseOdd", maxLoopRatio),
});

// A whole run of the program, start to exit with "42" typed.
constexpr auto wholeRuns = std::to_array<Entry>({
    Heading{"whole run, \"42\" typed; ratio to C stdio"},
    wholeRun("C stdio", stdioRun, "42\n").as("stdio"),
    wholeRun("int_list_demo", demo, "42\n").against({"stdio"}),
});

// What a unit that includes the list and makes one list of three values
// reads, in preprocessed lines, against the same unit with
// std::vector and with boost's static_vector (bench/include_cost/).
constexpr auto includeCost = std::to_array<Entry>({
    Heading{"#include and one container of 3, C++20; lines preprocessed; ratio as named"},
    lines("std::vector", "vector-20").as("vector-20"),
    lines("boost::container::static_vector", "static_vector-20").as("static-vector-20"),
    lines("IntList, to std::vector", "list-20").against({"vector-20"}, maxIncludeRatio),
    lines("IntList, to static_vector", "list-20").against({"static-vector-20"}, noDearer),
    Heading{"#include and one container of 3, C++23; lines preprocessed; ratio as named"},
    lines("std::vector", "vector-23").as("vector-23"),
    lines("boost::container::static_vector", "static_vector-23").as("static-vector-23"),
    lines("IntList, to std::vector", "list-23").against({"vector-23"}, maxIncludeRatio),
    lines("IntList, to static_vector", "list-23").against({"static-vector-23"}, noDearer),
});

constexpr std::array blocks{
    Block{.entries = fillAndSum, .forEachBuild = false},
    Block{.entries = eachBuild, .forEachBuild = true},
    Block{.entries = wholeRuns, .forEachBuild = false},
    Block{.entries = includeCost, .forEachBuild = false},
};

}  // namespace table

// ---- The command line.

struct Options {
    std::string valgrind;
    std::array<std::string, programOptions.size()> programs;  // by Program
    std::filesystem::path workDir;
    bool judge = false;
    // The figures the preset states, in hundredths, by Figure; absent, their
    // rows have no limit.
    std::array<std::optional<std::int64_t>, figureOptions.size()> stated;
    std::map<std::string, std::filesystem::path, std::less<>> includeUnits;
};

constexpr const char* usage =
    "usage: int_list_judge --valgrind PATH --workload PATH --workload-hardened PATH\n"
    "                      --workload-hardened-off PATH --demo PATH --stdio-run PATH\n"
    "                      --work-dir DIR [--judge] [--hardened-ratio R]\n"
    "                      [--include-unit NAME=PATH ...]\n"
    "  R: a ratio of at most two decimals below 100, such as 1.44; empty for none\n";

// "1.44" as 144, "2" as 200, "1.5" as 150; nothing where the text is no such
// ratio, or is at or past 100.
std::optional<std::int64_t> parseHundredths(std::string_view text) {
    const std::size_t point = std::min(text.find('.'), text.size());
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = text.substr(std::min(point + 1, text.size()));
    const auto digits = [](std::string_view part) {
        return std::ranges::all_of(part, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.empty() || whole.size() > 2 || fraction.size() > 2 || !digits(whole) ||
        !digits(fraction) || (point < text.size() && fraction.empty())) {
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

// Takes one option with its value: an empty fault, or what is wrong with it.
std::string takeOption(Options& options, std::string_view option, std::string_view value) {
    const auto indexIn = [option](std::span<const std::string_view> names) {
        return static_cast<std::size_t>(std::ranges::find(names, option) - names.begin());
    };
    if (const std::size_t program = indexIn(programOptions); program < programOptions.size()) {
        options.programs.at(program) = value;
    } else if (const std::size_t figure = indexIn(figureOptions); figure < figureOptions.size()) {
        // Empty, as a build that states no figure passes it: no limit.
        std::optional<std::int64_t>& hundredths = options.stated.at(figure);
        hundredths = value.empty() ? std::nullopt : parseHundredths(value);
        if (!value.empty() && !hundredths) {
            return std::string(option) + " " + std::string(value) +
                   ": not a ratio of at most two decimals below 100";
        }
    } else if (option == "--valgrind") {
        options.valgrind = value;
    } else if (option == "--work-dir") {
        options.workDir = value;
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
                          std::ranges::any_of(options.programs, &std::string::empty))) {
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

Count failed(std::string fault, bool notGiven = false) {
    return {.value = std::nullopt, .fault = std::move(fault), .notGiven = notGiven};
}

// `text` quoted for the POSIX shell: in single quotes, each single quote
// written as '\''.
std::string shellQuoted(std::string_view text) {
    std::string result = "'";
    for (const char c : text) {
        result += c == '\'' ? std::string_view("'\\''") : std::string_view(&c, 1);
    }
    return result + "'";
}

// The lines of a log worth showing beside a failure: the program's own,
// without valgrind's "==pid==" lines; all of it where that leaves nothing.
std::string excerpt(std::string_view log) {
    const auto shown = [log](bool ownOnly) {
        std::string text;
        std::istringstream lines{std::string(log)};
        for (std::string line; std::getline(lines, line);) {
            if (!ownOnly || !line.starts_with("==")) {
                text += "\n    " + line;
            }
        }
        return text;
    };
    const std::string own = shown(true);
    return own.empty() ? shown(false) : own;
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
    if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc()) {
        return std::nullopt;
    }
    return value;
}

// The instructions callgrind counts in one run of the row's program with its
// kind, input and counted functions.
Count countInstructions(const Options& options, const Row& row) {
    const std::string& program = options.programs.at(static_cast<std::size_t>(row.program));
    const std::filesystem::path log = options.workDir / "callgrind.log";
    std::filesystem::path input = "/dev/null";
    if (!row.input.empty()) {
        input = options.workDir / "callgrind_input.txt";
        std::ofstream file(input, std::ios::binary | std::ios::trunc);
        if (!(file << row.input).flush()) {
            return failed("can't write " + input.string());
        }
    }
    std::string command =
        shellQuoted(options.valgrind) + " --tool=callgrind " +
        shellQuoted("--callgrind-out-file=" + (options.workDir / "callgrind.out").string());
    if (!row.function.empty()) {
        command += " " + shellQuoted("--toggle-collect=" + std::string(row.function) + "*");
    }
    command += " " + shellQuoted(program);
    // The run as a fault names it: the program's file name, and its kind.
    std::string run = std::filesystem::path(program).filename().string();
    if (!row.kind.empty()) {
        command += " " + shellQuoted(row.kind);
        run += " " + std::string(row.kind);
    }
    command += " < " + shellQuoted(input.string()) + " > /dev/null 2> " + shellQuoted(log.string());
    std::error_code ignored;
    std::filesystem::remove(log, ignored);

    // NOLINTNEXTLINE(cert-env33-c): valgrind runs in the shell, every argument quoted
    const int status = std::system(command.c_str());
    const std::string text = readFile(log.string()).value_or("");
    if (status != 0) {
        return failed("callgrind failed on " + run + " (wait status " + std::to_string(status) +
                      "):" + excerpt(text));
    }
    const std::optional<std::uint64_t> count = collected(text);
    if (!count) {
        return failed("no \"Collected : \" in callgrind's log of " + run + ":" + excerpt(text));
    }
    // A counted function's name that matches nothing counts 0, which would
    // pass any limit: a fault of the table, not a fast loop.
    if (*count == 0) {
        const std::string where =
            row.function.empty() ? "the whole run" : std::string(row.function) + "*";
        return failed("callgrind counted nothing in " + where + " of " + run);
    }
    return {.value = count, .fault = ""};
}

// The lines of the --include-unit the row names, as `wc -l` counts them
// (and a last line with no newline): the preprocessed text whole, its line
// markers and blank lines too, as a reader of the unit's -E output sees it.
Count countLines(const Options& options, const Row& row) {
    const std::string name(row.kind);
    const auto unit = options.includeUnits.find(name);
    if (unit == options.includeUnits.end()) {
        return failed("no unit " + name + " given (--include-unit " + name + "=PATH)", true);
    }
    const std::optional<std::string> text = readFile(unit->second.string());
    if (!text) {
        return failed("can't read " + name + ", " + unit->second.string());
    }
    auto lines = static_cast<std::uint64_t>(std::ranges::count(*text, '\n'));
    if (!text->empty() && text->back() != '\n') {
        ++lines;
    }
    // An empty unit would pass any limit: a fault of the build, not a light
    // header.
    if (lines == 0) {
        return failed("the unit " + name + ", " + unit->second.string() + ", has no lines");
    }
    return {.value = lines, .fault = ""};
}

// ---- Judging and printing.

// The largest count judged. With figures below 100 (parseHundredths) and
// margins of a few percent, a limit's comparison in whole numbers then stays
// within 64 bits: 2^40 * 9999 * 102 < 2^61.
constexpr std::uint64_t maxCount = std::uint64_t{1} << 40U;

// "numerator / denominator" with two decimals, rounded half up.
std::string ratio(std::uint64_t numerator, std::uint64_t denominator) {
    const std::uint64_t hundredths = (numerator * 100 + denominator / 2) / denominator;
    const std::uint64_t fraction = hundredths % 100;
    return std::to_string(hundredths / 100) + (fraction < 10 ? ".0" : ".") +
           std::to_string(fraction);
}

// Runs the table: prints every row and gathers what failed.
class Judge {
public:
    explicit Judge(Options given) : options(std::move(given)) {}

    // Runs every block, those run for each build as built, then hardened.
    void runTable() {
        for (const Block& block : table::blocks) {
            runBlock(block, "", Program::workload);
            if (block.forEachBuild) {
                runBlock(block, "hardened: ", Program::hardened);
            }
        }
    }

    // Lists the rows that failed, each under its heading; main's exit status.
    [[nodiscard]] int finish() const {
        if (faults == 0) {
            return 0;
        }
        std::cerr << "int_list_judge: " << faults << (faults == 1 ? " row" : " rows") << " failed\n"
                  << faultReport;
        return 1;
    }

private:
    // The counts of the named rows of a block, nothing where one failed.
    using Named = std::map<std::string_view, std::optional<std::uint64_t>>;
    // A yardstick's count where none of its rows counted, past any count
    // judged (maxCount).
    static constexpr std::uint64_t uncounted = UINT64_MAX;

    // Prints the block's headings, each after `prefix`, and its rows, a row
    // of Program::build counting the workload `build`.
    void runBlock(const Block& block, std::string_view prefix, Program build) {
        Named named;
        for (const Entry& entry : block.entries) {
            if (const auto* title = std::get_if<Heading>(&entry)) {
                heading = std::string(prefix) + std::string(title->text);
                std::cout << heading << '\n';
                continue;
            }
            Row row = std::get<Row>(entry);
            row.program = row.program == Program::build ? build : row.program;
            const std::optional<std::uint64_t> count = measure(row, named);
            if (!row.name.empty()) {
                named.insert_or_assign(row.name, count);
            }
        }
    }

    // The count of a row, counted once for every row that asks for it.
    Count count(const Row& row) {
        const auto key = std::tuple(row.program, row.kind, row.function, row.input);
        if (const auto known = counts.find(key); known != counts.end()) {
            return known->second;
        }
        Count result = row.program == Program::unit ? countLines(options, row)
                                                    : countInstructions(options, row);
        if (result.value && *result.value > maxCount) {
            result = failed(std::to_string(*result.value) + " is too large a count to judge");
        }
        counts.emplace(key, result);
        return result;
    }

    // Adds the row's fault `text` to the report, under its heading.
    void addFault(const Row& row, const std::string& text) {
        if (faultReport.empty() || faultHeading != heading) {
            faultHeading = heading;
            faultReport += "under \"" + heading + "\":\n";
        }
        ++faults;
        faultReport += "  " + std::string(row.label) + text + '\n';
    }

    // Counts, prints and judges one row against the smallest count of its
    // yardsticks, `named` holding the counts of the rows above it (none: a
    // row that is a yardstick itself, shown as 1.00). Returns its count,
    // where there is one.
    std::optional<std::uint64_t> measure(const Row& row, const Named& named) {
        std::optional<std::uint64_t> yardstick;
        std::string unknown;
        for (const std::string_view name : row.per) {
            const auto found = named.find(name);
            if (!name.empty() && found == named.end()) {
                unknown = "unknown yardstick \"" + std::string(name) + "\", no row above it";
            } else if (!name.empty()) {
                yardstick =
                    std::min(yardstick.value_or(uncounted), found->second.value_or(uncounted));
            }
        }
        const Count result = unknown.empty() ? count(row) : failed(unknown);
        std::string line = "  " + std::string(row.label);
        line.append(line.size() < 42 ? 42 - line.size() : 1, ' ');
        if (!result.value && result.notGiven && !options.judge) {
            line += "not counted: " + result.fault;
        } else if (!result.value) {
            line += "failed, see below";
            addFault(row, ": " + result.fault);
        } else {
            line += std::to_string(*result.value) + "  ";
            if (!yardstick) {
                line += "1.00";
            } else if (*yardstick == uncounted) {
                line += "-, its yardstick failed";
            } else {
                line += ratio(*result.value, *yardstick) + judged(row, *result.value, *yardstick);
            }
        }
        std::cout << line << '\n' << std::flush;
        return result.value;
    }

    // What follows a judged row's ratio: "  limit F" where it has a figure
    // F, and ", past it" where, judging, its count is past it.
    std::string judged(const Row& row, std::uint64_t value, std::uint64_t yardstick) {
        const Limit& limit = row.limit;
        std::optional<std::int64_t> hundredths;
        if (limit.figure == Figure::fixed) {
            hundredths = limit.hundredths;
        } else if (limit.figure != Figure::none) {
            hundredths = options.stated.at(static_cast<std::size_t>(limit.figure));
        }
        if (!hundredths) {
            return "";
        }
        std::string shown = ratio(static_cast<std::uint64_t>(*hundredths), 100);
        if (limit.marginPercent != 0) {
            shown += " + " + std::to_string(limit.marginPercent) + "%";
        }
        // In whole numbers: count / yardstick passes a figure F grown by M%
        // when count * 10000 <= yardstick * F * (100 + M), F in hundredths.
        const std::uint64_t allowed = yardstick * static_cast<std::uint64_t>(*hundredths) *
                                      static_cast<std::uint64_t>(100 + limit.marginPercent);
        if (!options.judge || value * 10000 <= allowed) {
            return "  limit " + shown;
        }
        addFault(row, " costs " + ratio(value, yardstick) + "x its yardstick, past " + shown);
        return "  limit " + shown + ", past it";
    }

    Options options;
    std::string heading;  // the heading the rows stand under
    std::map<std::tuple<Program, std::string_view, std::string_view, std::string_view>, Count>
        counts;
    std::size_t faults = 0;
    std::string faultHeading;  // the heading of the last fault
    std::string faultReport;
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
    judge.runTable();
    return judge.finish();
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
