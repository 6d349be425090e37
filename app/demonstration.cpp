// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
#include "demonstration.hpp"

#include <array>
#include <cerrno>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string_view>
#include <system_error>

#include <int_list/int_list.hpp>

namespace {

using namespace std::string_view_literals;

constexpr std::int32_t listCapacity = 100;

// The tenth value is 110, not 100.
constexpr std::array<std::int32_t, 10> appendedValues{10, 20, 30, 40, 50, 60, 70, 80, 90, 110};

// The position whose value is read through both accessors and then overwritten.
constexpr std::int32_t shownPosition = 8;
constexpr std::int32_t overwritingValue = 27;

// Writes transcript lines, each flushed at once so that a reader sees it
// before the next step, and keeps the system's reason for the first line that
// failed. A failed stream stays failed, so later lines write nothing.
class Transcript {
public:
    explicit Transcript(std::ostream& output) : out(&output) {}

    template <class... Parts>
    void line(const Parts&... parts) {
        if (!*out) {
            return;
        }
        // A file stream leaves the reason for its failure in errno. Nothing
        // else must be taken for it: other streams leave errno at 0.
        errno = 0;
        (*out << ... << parts) << '\n' << std::flush;
        if (!*out) {
            reason = std::error_code(errno, std::generic_category());
        }
    }

    [[nodiscard]] bool failed() const { return !*out; }
    // Empty when the stream gave no system reason.
    [[nodiscard]] const std::error_code& failure() const { return reason; }

private:
    std::ostream* out;  // never null
    std::error_code reason;
};

}  // namespace

int runDemonstration(std::istream& input, std::ostream& output, std::ostream& errors) {
    IntList list(listCapacity);
    for (const std::int32_t value : appendedValues) {
        list.add(value);
    }

    Transcript transcript(output);
    for (std::int32_t position = 0; position < list.getCount(); ++position) {
        transcript.line("tal "sv, position, " value "sv, list[position]);
    }
    transcript.line("med getElement "sv, list.getElement(shownPosition));
    transcript.line("med index "sv, list[shownPosition]);
    list[shownPosition] = overwritingValue;
    transcript.line("med index "sv, list[shownPosition]);

    // The number only ends the wait; whether it could be read does not matter.
    std::int32_t discarded = 0;
    input >> discarded;

    if (transcript.failed()) {
        errors << "int_list_demo: error: could not write the transcript to standard output";
        if (transcript.failure()) {
            errors << ": " << transcript.failure().message();
        }
        errors << '\n' << std::flush;
        return 1;
    }
    return 0;
}
