// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// The coverage report of the product, run as the test coverage.report after
// the suite (cmake/modules/coverage.cmake):
//   int_list_coverage_report <llvm-profdata> <llvm-cov> <profiles> <output>
//       <build tree> <product file>...
// It merges the raw profiles in <profiles> into <output>/suite.profdata,
// reads the programs that wrote them from <build tree> by the build ID each
// profile names (so a program of an earlier build, which wrote none of these
// profiles, is never read, and every program that did is, or the report
// fails), prints llvm-cov's report of the product's files, writes it as HTML to
// <output>/html, and fails unless every file reaches 100% of its lines,
// regions, branches and MC/DC conditions, naming the lines short of it; and
// it fails whenever counts could be lost on the way:
// - llvm-profdata warns of nothing as it merges the profiles;
// - every function has one form (one hash) in all the programs: the list's
//   test variants compile the header under different settings, and where
//   two programs held different forms of a function, llvm-cov would show one
//   and drop the counts of the other;
// - llvm-cov says nothing but that some functions have "mismatched data".
//   Given one form per function, those can only be the empty records a
//   program carries for the header functions it never calls (llvm-cov
//   matches them by a hash of 0, which no profile has): no counts are in them.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

struct Result {
    int status;
    std::string output;
    std::string errors;
};

std::string quoted(const std::string& word) {
    std::string result = "'";
    for (const char c : word) {
        result += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return result + "'";
}

// Runs a command through the shell: its standard output, and its standard
// error by way of <errors>.
Result run(const Words& words, const fs::path& errors) {
    std::string command;
    for (const auto& word : words) {
        command += quoted(word) + " ";
    }
    command += "2>" + quoted(errors.string());
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        throw std::runtime_error("could not run " + words.front());
    }
    Result result{0, "", ""};
    std::array<char, 65536> buffer{};
    for (size_t read = 0; (read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
        result.output.append(buffer.data(), read);
    }
    result.status = pclose(pipe);
    std::ifstream in(errors);
    result.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return result;
}

// The GNU build ID of an ELF program, as hex digits; empty for any other file.
// Its note lies in the program's first page, ahead of code and data.
std::string buildId(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(65536, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    // A note: name size 4, description size, type 3 (NT_GNU_BUILD_ID), "GNU".
    static const std::string tail("\x03\0\0\0GNU\0", 8);
    const auto at = head.find(tail);
    if (!head.starts_with("\x7f"
                          "ELF") ||
        at == std::string::npos || at < 8) {
        return "";
    }
    const auto size = static_cast<unsigned char>(head[at - 4]);
    std::string id;
    for (size_t i = at + tail.size(); i < at + tail.size() + size && i < head.size(); ++i) {
        static constexpr std::string_view digits = "0123456789abcdef";
        const auto byte = static_cast<unsigned char>(head[i]);
        id += {digits[byte >> 4U], digits[byte & 0xfU]};
    }
    return id;
}

// The programs of <tree> whose build IDs the merged profile names, one for each.
Words programsThatRan(const std::string& profdata, const std::string& merged, const fs::path& tree,
                      const fs::path& errors) {
    const Result shown = run({profdata, "show", "--binary-ids", merged}, errors);
    const auto heading = shown.output.find("Binary IDs:");
    if (shown.status != 0 || heading == std::string::npos) {
        throw std::runtime_error("llvm-profdata lists no build IDs of the profiles");
    }
    std::istringstream lines(shown.output.substr(heading));
    std::map<std::string, std::string> programs;
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_match(line, std::regex("[0-9a-f]+"))) {
            programs[line] = "";
        }
    }
    for (const auto& entry : fs::recursive_directory_iterator(tree)) {
        const auto perms = entry.status().permissions();
        if (entry.is_regular_file() && (perms & fs::perms::owner_exec) != fs::perms::none) {
            if (const auto found = programs.find(buildId(entry.path())); found != programs.end()) {
                found->second = entry.path().string();
            }
        }
    }
    Words found;
    for (const auto& [id, program] : programs) {
        if (program.empty()) {
            throw std::runtime_error("No program in " + tree.string() + " has the build ID " + id +
                                     ", whose counts a profile holds");
        }
        found.push_back(program);
    }
    if (shown.status != 0 || found.empty()) {
        throw std::runtime_error("The profiles name no program by its build ID");
    }
    return found;
}

// llvm-cov's warnings, less its colours (its HTML mode colours them whatever it
// is told) and the empty records' "mismatched data", which hold no counts.
std::string covWarnings(std::string errors) {
    errors = std::regex_replace(errors, std::regex("\x1b\\[[0-9;]*m"), "");
    errors = std::regex_replace(errors, std::regex("^\\s+|\\s+$"), "");
    return std::regex_match(errors, std::regex("warning: [0-9]+ functions have mismatched data"))
               ? ""
               : errors;
}

// A function the product's files define with external linkage (a mangled
// name, which headers share between programs), or a local one of a product's
// file, which its name prefixes with the file. A test file's local functions
// are not reported on, and the suite's variants may compile them differently.
bool isProductFunction(const std::string& name, const std::set<std::string>& fileNames) {
    if (name.starts_with("_Z")) {
        return true;
    }
    const auto colon = name.find(':');
    if (colon == std::string::npos || name.compare(colon + 1, 2, "_Z") != 0) {
        return false;
    }
    const std::string prefix = name.substr(0, colon);
    return prefix.find(' ') == std::string::npos &&
           fileNames.contains(fs::path(prefix).filename().string());
}

// The product's functions compiled in two forms, from llvm-profdata's listing
// ("  <name>:" then "    Hash: 0x..."): llvm-profdata 19 has no JSON for
// instrumentation profiles. An entry point such as main, which several
// programs define, each in a file of its own, llvm-cov tells apart by its file.
std::string twoForms(const std::string& listing, const std::set<std::string>& fileNames) {
    std::map<std::string, std::set<std::string>> forms;
    std::istringstream lines(listing);
    std::string name;
    for (std::string line; std::getline(lines, line);) {
        if (!name.empty() && line.starts_with("    Hash: 0x")) {
            forms[name].insert(line.substr(10));
        }
        const bool named =
            line.size() > 3 && line.starts_with("  ") && line[2] != ' ' && line.back() == ':';
        name = named && isProductFunction(line.substr(2, line.size() - 3), fileNames)
                   ? line.substr(2, line.size() - 3)
                   : "";
    }
    if (forms.empty()) {
        throw std::runtime_error("The merged profile lists no function of the product");
    }
    std::string twice;
    for (const auto& [function, hashes] : forms) {
        twice += hashes.size() > 1 ? "\n  " + function : "";
    }
    return twice;
}

// The lines of a file's export where a kind of coverage falls short: regions
// (and so lines) never entered; branches reached but not taken both ways (a
// branch never reached is in a region never entered, or a constant that the
// figures leave out); decisions with a condition not shown to matter alone,
// a constant one (std::is_constant_evaluated()) among them. A template's
// forms are each listed: what any of them reaches at one place is reached.
std::string missedLines(const nlohmann::json& file, const std::string& kind) {
    std::set<std::int64_t> lines;
    std::map<std::vector<std::int64_t>, std::vector<bool>> reached;  // by where it is
    const auto reach = [&](const nlohmann::json& at, const std::vector<bool>& outcomes) {
        auto& seen = reached[{at[0], at[1], at[2], at[3]}];
        seen.resize(outcomes.size());
        std::transform(seen.begin(), seen.end(), outcomes.begin(), seen.begin(),
                       std::logical_or<>());
    };
    if (kind == "lines" || kind == "regions") {
        for (const auto& segment : file["segments"]) {  // line, column, count, has count,
            if (segment[2] == 0 && segment[3] && segment[4] && !segment[5]) {  // entry, gap
                lines.insert(segment[0].get<std::int64_t>());
            }
        }
    } else if (kind == "branches") {
        for (const auto& branch : file["branches"]) {  // lines and columns, true, false
            reach(branch, {branch[4] != 0, branch[5] != 0});
        }
    } else {
        for (const auto& record : file["mcdc_records"]) {  // ..., each condition covered
            reach(record, record.back().get<std::vector<bool>>());
        }
    }
    for (const auto& [at, outcomes] : reached) {
        const bool some = std::find(outcomes.begin(), outcomes.end(), true) != outcomes.end();
        if ((some || kind == "mcdc") &&
            std::find(outcomes.begin(), outcomes.end(), false) != outcomes.end()) {
            lines.insert(at[0]);
        }
    }
    std::string named;
    for (const auto line : lines) {
        named += (named.empty() ? ", at line " : ", ") + std::to_string(line);
    }
    return named;
}

int report(const Words& arguments) {
    if (arguments.size() < 6) {
        throw std::runtime_error(
            "usage: int_list_coverage_report <llvm-profdata> <llvm-cov> <profiles> <output> "
            "<build tree> <product file>...");
    }
    const std::string& profdata = arguments[0];
    const std::string& llvmCovTool = arguments[1];
    const fs::path profiles = arguments[2];
    const fs::path output = arguments[3];
    const fs::path tree = arguments[4];
    const Words sources(arguments.begin() + 5, arguments.end());
    const fs::path errors = output / "tool_errors.txt";
    const std::string merged = (output / "suite.profdata").string();

    if (!fs::is_directory(profiles) || fs::is_empty(profiles)) {
        throw std::runtime_error("No profiles in " + profiles.string() +
                                 ": run the suite first (ctest --preset coverage)");
    }
    Result step = run({profdata, "merge", "-sparse", profiles.string(), "-o", merged}, errors);
    if (step.status != 0 || !step.errors.empty()) {
        throw std::runtime_error("llvm-profdata could not merge the profiles whole:\n" +
                                 step.errors);
    }
    step = run({profdata, "show", "--all-functions", merged}, errors);
    if (step.status != 0) {
        throw std::runtime_error("llvm-profdata could not list the merged profile");
    }
    std::set<std::string> fileNames;
    for (const auto& source : sources) {
        fileNames.insert(fs::path(source).filename().string());
    }
    if (const auto twice = twoForms(step.output, fileNames); !twice.empty()) {
        throw std::runtime_error(
            "Functions compiled in two forms, whose counts llvm-cov would not add up:" + twice);
    }

    Words programs = programsThatRan(profdata, merged, tree, errors);
    // llvm-cov keeps the first record it reads of each function, even the empty
    // one a program holds for a function it made no code of: so the programs
    // that reach the most of the product go first, where every function they
    // hold is a run one.
    std::map<std::string, std::int64_t> reached;
    for (const auto& program : programs) {
        Words words{llvmCovTool, "export", "-summary-only", "-instr-profile", merged, program};
        words.insert(words.end(), sources.begin(), sources.end());
        const Result summary = run(words, errors);
        if (summary.status != 0) {
            throw std::runtime_error("llvm-cov could not summarise " + program);
        }
        reached[program] = nlohmann::json::parse(summary.output)
                               .at("data")
                               .at(0)
                               .at("totals")
                               .at("functions")
                               .at("covered");
    }
    std::sort(programs.begin(), programs.end(), [&](const auto& left, const auto& right) {
        return reached[left] != reached[right] ? reached[left] > reached[right] : left < right;
    });
    // llvm-cov takes the first program bare and the others after -object.
    Words common{"-instr-profile", merged, programs.front()};
    for (auto program = programs.begin() + 1; program != programs.end(); ++program) {
        common.insert(common.end(), {"-object", *program});
    }
    const auto llvmCov = [&](Words words) {
        words.insert(words.begin(), llvmCovTool);
        words.insert(words.begin() + 2, common.begin(), common.end());
        words.insert(words.end(), sources.begin(), sources.end());
        Result result = run(words, errors);
        if (const auto warnings = covWarnings(result.errors);
            result.status != 0 || !warnings.empty()) {
            throw std::runtime_error("llvm-cov " + words[1] + " failed:\n" + warnings);
        }
        return result.output;
    };
    std::cout << llvmCov(
        {"report", "-show-region-summary", "-show-branch-summary", "-show-mcdc-summary"});
    fs::remove_all(output / "html");
    llvmCov({"show", "-format=html", "-output-dir=" + (output / "html").string(),
             "-show-line-counts-or-regions", "-show-branches=count", "-show-mcdc"});
    std::cout << "HTML report: " << (output / "html" / "index.html").string() << "\n";

    const auto exported = nlohmann::json::parse(llvmCov({"export", "-format=text"}));
    std::set<std::string> reported;
    std::string failures;
    for (const auto& file : exported["data"][0]["files"]) {
        const auto name = file["filename"].get<std::string>();
        reported.insert(name);
        for (const std::string kind : {"lines", "regions", "branches", "mcdc"}) {
            // A figure llvm-cov did not give is no pass: at() throws.
            const auto& figures = file.at("summary").at(kind);
            if (figures.at("covered").get<std::int64_t>() !=
                figures.at("count").get<std::int64_t>()) {
                failures += name + ": " + kind + " " + figures["covered"].dump() + " of " +
                            figures["count"].dump() + missedLines(file, kind) + "\n";
            }
        }
    }
    for (const auto& source : sources) {
        failures += reported.contains(source) ? "" : source + ": no coverage recorded\n";
    }
    if (!failures.empty()) {
        std::cerr << "Not all of the product is covered:\n" << failures;
        return 1;
    }
    std::cout << "Every line, region, branch and MC/DC condition of the product is covered.\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return report(Words(argv + 1, argv + argc));
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << "\n";
        return 1;
    }
}
