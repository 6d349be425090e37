#include "demonstration.hpp"

#include <array>
#include <cstdint>
#include <istream>
#include <ostream>

#include "int_list.hpp"

namespace {

constexpr std::int32_t listCapacity = 100;

// The tenth value is 110, not 100.
constexpr std::array<std::int32_t, 10> appendedValues{10, 20, 30, 40, 50, 60, 70, 80, 90, 110};

// The position whose value is read through both accessors and then overwritten.
constexpr std::int32_t shownPosition = 8;
constexpr std::int32_t overwritingValue = 27;

}  // namespace

int runDemonstration(std::istream& input, std::ostream& output, std::ostream& errors) {
    IntList list(listCapacity);
    for (const std::int32_t value : appendedValues) {
        list.add(value);
    }

    // Each line is flushed at once so that a reader sees it before the next step.
    for (std::int32_t position = 0; position < list.getCount(); ++position) {
        output << "tal " << position << " value " << list[position] << '\n' << std::flush;
    }
    output << "med getElement " << list.getElement(shownPosition) << '\n' << std::flush;
    output << "med index " << list[shownPosition] << '\n' << std::flush;
    list[shownPosition] = overwritingValue;
    output << "med index " << list[shownPosition] << '\n' << std::flush;

    // The number only ends the wait; whether it could be read does not matter.
    std::int32_t discarded = 0;
    input >> discarded;

    // A failed write leaves the stream failed for good, so this one check
    // covers every line of the transcript.
    if (!output) {
        errors << "int_list_demo: error: could not write the transcript to standard output\n"
               << std::flush;
        return 1;
    }
    return 0;
}
