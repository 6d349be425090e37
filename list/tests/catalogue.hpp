// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// The catalogue of the list's members, in one place: each member's calls
// inside its limits, on a list and the model kept beside it (members), and
// each broken limit, with the line the list stops with and the call that
// breaks it (brokenLimits). Every suite, mode unit, the model test, the
// fuzzer, constant evaluation and the programs that stop on a board run
// them from here: a member joins every one of them by its rows below.
// The file that includes this has the list already, by its header or by
// `import int_list;`. Its names are each unit's own (an unnamed namespace),
// so a unit makes every call in its own mode.
#ifndef INT_LIST_TESTS_CATALOGUE_HPP
#define INT_LIST_TESTS_CATALOGUE_HPP

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "escape.hpp"
#include "list_model.hpp"

// NOLINTNEXTLINE(cert-dcl59-cpp,google-build-namespaces): each unit's own, in its mode
namespace {

// A range that reports a size of type Size and holds `held` values (none
// unless said), with random access: the list must judge the size it
// reports, whole, before it reads or writes anything, a negative one as
// much as one too large, and then find a length that differs from it.
template <class Size, std::size_t held = 0>
struct ReportedSize {
    Size reported = 0;
    std::array<std::int32_t, held + 1> values{};
    [[nodiscard]] constexpr Size size() const { return reported; }
    [[nodiscard]] constexpr const std::int32_t* begin() const { return values.data(); }
    [[nodiscard]] constexpr const std::int32_t* end() const {
        return std::next(values.data(), held);
    }
};

// The first `held` of three values, read forward as a linked list's are,
// reporting a size of `reported`: the list finds that the length differs
// only as it reads. (The type the members read forward, so that every form
// of the list's templates that the rows make, the members make too, and the
// coverage of each branch is one count.)
constexpr std::array<std::int32_t, 3> forwardValues{1, 2, 3};
constexpr Linked forwardReporting(std::size_t reported, std::size_t held) {
    return Linked{std::span(forwardValues).first(held), reported};
}

// `held` values (first + 1, first + 2, ...) read once, as a stream's are:
// an input range whose size is known to no one before it is read.
struct InputValues {
    std::int32_t held = 0;
    std::int32_t first = 0;
    struct Iterator {
        using iterator_concept = std::input_iterator_tag;
        using value_type = std::int32_t;
        using difference_type = std::ptrdiff_t;
        std::int32_t at = 0;
        [[nodiscard]] constexpr std::int32_t operator*() const { return at + 1; }
        constexpr Iterator& operator++() {
            ++at;
            return *this;
        }
        constexpr void operator++(int) { ++at; }
        friend constexpr bool operator==(const Iterator&, const Iterator&) = default;
    };
    [[nodiscard]] constexpr Iterator begin() const { return {first}; }
    [[nodiscard]] constexpr Iterator end() const { return {first + held}; }
};

// Reads a value: constant evaluation then rejects a read outside the
// storage, or of a position never written, checked or not.
constexpr void readValue(std::int32_t /*value*/) noexcept {}

// A member called inside its limits: its name, and one call on `self` (and
// `other`, for the members that take two lists; the two may be one side),
// with the values the choices give, made on the list and its model alike.
// It returns what the call's own result showed wrong, if anything.
struct Member {
    const char* name;
    Mismatch (*call)(Side& self, Side& other, Choices& choices);
};

// A fresh list of a capacity the choices give, 0 to maxCapacity.
constexpr void renew(Side& side, Choices& choices) {
    const std::int32_t capacity = choices.upTo(maxCapacity);
    // (Not one assignment of a conditional: g++ 12 then takes the new block
    // as freed in constant evaluation.)
    if (capacity == 0 && choices.coin()) {
        side.list = IntList();
    } else {
        side.list = IntList(capacity);
    }
    side.model = Model{.capacity = capacity};
}

// A run of a list's own values, at most `most` long, and a copy of the
// values it reads, in its order.
struct OwnRun {
    const std::int32_t* first;
    const std::int32_t* last;
    bool reversed;
    Values copy;
};
constexpr OwnRun ownRun(const Side& side, Choices& choices, std::int32_t most) {
    const std::int32_t start = choices.upTo(side.model.count);
    const std::int32_t length = choices.upTo(std::min(most, side.model.count - start));
    const std::int32_t* const first = std::next(side.list.begin(), start);
    OwnRun run{first, std::next(first, length), choices.coin(), {}};
    const Values all = side.model.values();
    for (std::int32_t index = 0; index < length; ++index) {
        const std::int32_t from = run.reversed ? start + length - 1 - index : start + index;
        run.copy.held.at(static_cast<std::size_t>(index)) =
            all.held.at(static_cast<std::size_t>(from));
    }
    run.copy.count = length;
    return run;
}

// The values' iterators, of the type a const array's are.
constexpr auto firstOf(const Values& values) {
    return values.held.cbegin();
}
constexpr auto lastOf(const Values& values) {
    return std::next(values.held.cbegin(), values.count);
}

// Where an insert or an erase must return.
constexpr Mismatch returnedAt(const Side& side, IntList::const_iterator result,
                              std::int32_t position) {
    return unlessEqual("an insert or an erase returned another place",
                       std::distance(side.list.cbegin(), result), position);
}

// Each member inside its limits. The ranges are of the types the broken
// limits below pass (a const span lvalue, a const array's iterators), so
// that a unit in another mode shares those calls' names but for the mode.
[[maybe_unused]] constexpr std::array members{
    Member{"add, push_back",
           [](Side& self, Side& /*other*/, Choices& choices) {
               if (self.model.count < self.model.capacity) {
                   const std::int32_t value = choices.value();
                   if (choices.coin()) {
                       self.list.add(value);
                   } else {
                       self.list.push_back(value);
                   }
                   self.model.append(value);
               }
               return Mismatch{};
           }},
    Member{"getElement and [], written anywhere in the storage",
           [](Side& self, Side& /*other*/, Choices& choices) {
               if (self.model.capacity > 0) {
                   const std::int32_t value = choices.value();
                   const std::int32_t position = choices.upTo(self.model.capacity - 1);
                   (choices.coin() ? self.list.getElement(position) : self.list[position]) = value;
                   self.model.write(position, value);
               }
               return Mismatch{};
           }},
    Member{"front and back, written",
           [](Side& self, Side& /*other*/, Choices& choices) {
               if (self.model.count > 0) {
                   const std::int32_t value = choices.value();
                   const bool atFront = choices.coin();
                   (atFront ? self.list.front() : self.list.back()) = value;
                   self.model.write(atFront ? 0 : self.model.count - 1, value);
               }
               return Mismatch{};
           }},
    Member{"tryAdd, on a full list too",
           [](Side& self, Side& /*other*/, Choices& choices) {
               const std::int32_t value = choices.value();
               const std::int32_t* const added = self.list.tryAdd(value);
               if (self.model.count == self.model.capacity) {
                   return unlessEqual("tryAdd on a full list gave an element",
                                      added == nullptr ? 0 : 1, 0);
               }
               self.model.append(value);
               return unlessEqual("tryAdd gave another element than the new one",
                                  added - self.list.data(), self.model.count - 1);
           }},
    Member{"addRange, append_range",
           [](Side& self, Side& /*other*/, Choices& choices) {
               const Values values = Values::drawn(choices, self.model.capacity - self.model.count);
               const std::span<const std::int32_t> view = values.view();
               const std::uint32_t form = choices.below(5);
               if (form == 0) {
                   self.list.addRange(view);
               } else if (form == 1) {
                   self.list.append_range(view);
               } else if (form == 2) {
                   // Another list as the range, as a copy of a list is made.
                   IntList source(values.count);
                   source.addRange(view);
                   self.list.addRange(source);
               } else if (form == 3) {
                   // A source that is not contiguous, read value by value.
                   if (choices.coin()) {
                       self.list.addRange(Linked{view});
                   } else {
                       self.list.append_range(Linked{view});
                   }
               } else if (values.count > 0) {
                   self.list.addRange({values.held[0]});
                   self.model.append(values.held[0]);
                   return Mismatch{};
               }
               for (const std::int32_t value : view) {
                   self.model.append(value);
               }
               return Mismatch{};
           }},
    Member{"removeLast, pop_back",
           [](Side& self, Side& /*other*/, Choices& choices) {
               if (self.model.count > 0) {
                   if (choices.coin()) {
                       self.list.removeLast();
                   } else {
                       self.list.pop_back();
                   }
                   --self.model.count;
               }
               return Mismatch{};
           }},
    Member{"clear",
           [](Side& self, Side& /*other*/, Choices& /*choices*/) {
               self.list.clear();
               self.model.count = 0;
               return Mismatch{};
           }},
    Member{"swap, the member and the free function",
           [](Side& self, Side& other, Choices& choices) {
               if (choices.coin()) {
                   self.list.swap(other.list);
               } else {
                   swap(self.list, other.list);
               }
               std::swap(self.model, other.model);
               return Mismatch{};
           }},
    Member{"move construction",
           [](Side& self, Side& other, Choices& /*choices*/) {
               if (&self != &other) {
                   other.list = IntList(std::move(self.list));
                   other.model = std::exchange(self.model, Model{});
               }
               return Mismatch{};
           }},
    Member{"move assignment, into itself too",
           [](Side& self, Side& other, Choices& /*choices*/) {
               other.list = std::move(self.list);
               if (&self != &other) {
                   other.model = std::exchange(self.model, Model{});
               }
               return Mismatch{};
           }},
    Member{"construction: of a capacity, empty, from iterators",
           [](Side& self, Side& /*other*/, Choices& choices) {
               if (choices.coin()) {
                   renew(self, choices);
                   return Mismatch{};
               }
               const Values values = Values::drawn(choices, maxCapacity);
               self.list = IntList(firstOf(values), lastOf(values));
               self.model = Model{.capacity = values.count};
               self.model.insert(0, values.view());
               return Mismatch{};
           }},
    Member{"emplace_back",
           [](Side& self, Side& /*other*/, Choices& choices) {
               if (self.model.count == self.model.capacity) {
                   return Mismatch{};
               }
               const std::int32_t value = choices.value();
               const std::int32_t& added = self.list.emplace_back(value);
               self.model.append(value);
               return unlessEqual("emplace_back gave another element than the new one",
                                  &added - self.list.data(), self.model.count - 1);
           }},
    Member{"insert, emplace, insert_range",
           [](Side& self, Side& /*other*/, Choices& choices) {
               const std::int32_t position = choices.upTo(self.model.count);
               const auto* const at = std::next(self.list.cbegin(), position);
               Values values = Values::drawn(choices, self.model.capacity - self.model.count);
               const std::span<const std::int32_t> view = values.view();
               if (values.count == 0) {
                   return Mismatch{};
               }
               IntList::iterator result{};
               const std::uint32_t form = choices.below(7);
               if (form == 5) {
                   // A run of the list's own values, forward or reversed:
                   // what a copy of them inserts.
                   const OwnRun run = ownRun(self, choices, self.model.capacity - self.model.count);
                   if (run.reversed) {
                       result = self.list.insert(at, std::make_reverse_iterator(run.last),
                                                 std::make_reverse_iterator(run.first));
                   } else {
                       result = self.list.insert_range(
                           at, std::span<const std::int32_t>(run.first, run.last));
                   }
                   values = run.copy;
               } else if (form == 0) {
                   values.count = 1;
                   result = choices.coin() ? self.list.insert(at, values.held[0])
                                           : self.list.emplace(at, values.held[0]);
               } else if (form == 1) {
                   values.held.fill(values.held[0]);
                   result = self.list.insert(at, values.count, values.held[0]);
               } else if (form == 2) {
                   values.count = 1;
                   result = self.list.insert(at, {values.held[0]});
               } else if (form == 3) {
                   result = self.list.insert(at, firstOf(values), lastOf(values));
               } else if (form == 6) {
                   // A source that is not contiguous, read value by value.
                   result = self.list.insert_range(at, Linked{view});
               } else {
                   result = self.list.insert_range(at, view);
               }
               self.model.insert(position, values.view());
               return returnedAt(self, result, position);
           }},
    Member{"erase, one value and a range",
           [](Side& self, Side& /*other*/, Choices& choices) {
               if (self.model.count == 0) {
                   return Mismatch{};
               }
               const std::int32_t position = choices.upTo(self.model.count);
               const auto* const at = std::next(self.list.cbegin(), position);
               const std::int32_t length = choices.upTo(self.model.count - position);
               IntList::iterator result{};
               if (length == 0 && position < self.model.count) {
                   result = self.list.erase(at);
                   self.model.erase(position, position + 1);
               } else {
                   result = self.list.erase(at, std::next(at, length));
                   self.model.erase(position, position + length);
               }
               return returnedAt(self, result, position);
           }},
    Member{"erase and erase_if, the free functions",
           [](Side& self, Side& /*other*/, Choices& choices) {
               const std::int32_t value = self.model.count > 0 ? self.list.back() : 0;
               const std::uint32_t form = choices.below(4);
               std::size_t removed = 0;
               if (form == 0) {
                   removed = erase(self.list, value);
               } else if (form == 1) {
                   removed = erase(self.list, std::int64_t{value});
               } else if (form == 2) {
                   removed =
                       erase_if(self.list, [value](std::int32_t got) { return got == value; });
               } else {
                   // A value of another type that no value of the list equals.
                   return unlessEqual("erase of a value no element equals removed some",
                                      static_cast<std::int64_t>(erase(self.list, value + 0.5)), 0);
               }
               return unlessEqual("erase counted otherwise", static_cast<std::int64_t>(removed),
                                  self.model.eraseEqual(value));
           }},
    Member{"resize, with a value too",
           [](Side& self, Side& /*other*/, Choices& choices) {
               const std::int32_t count = choices.upTo(self.model.capacity);
               const std::int32_t value = choices.coin() ? 0 : choices.value();
               if (value == 0) {
                   self.list.resize(count);
               } else {
                   self.list.resize(count, value);
               }
               self.model.resize(count, value);
               return Mismatch{};
           }},
    Member{"assign, assign_range, = of braced values",
           [](Side& self, Side& /*other*/, Choices& choices) {
               // Any count up to the capacity, not only the room.
               Values values = Values::drawn(choices, self.model.capacity);
               const std::span<const std::int32_t> view = values.view();
               const std::uint32_t form = choices.below(6);
               if (form == 5) {
                   const OwnRun run = ownRun(self, choices, self.model.capacity);
                   values = run.copy;
                   if (run.reversed) {
                       self.list.assign(std::make_reverse_iterator(run.last),
                                        std::make_reverse_iterator(run.first));
                   } else {
                       self.list.assign_range(std::span<const std::int32_t>(run.first, run.last));
                   }
               } else if (form == 0 && values.count > 0) {
                   values.held.fill(values.held[0]);
                   self.list.assign(values.count, values.held[0]);
               } else if (form == 1 && values.count > 0) {
                   values.count = 1;
                   if (choices.coin()) {
                       self.list.assign({values.held[0]});
                   } else {
                       self.list = {values.held[0]};
                   }
               } else if (form == 2) {
                   self.list.assign(firstOf(values), lastOf(values));
               } else if (form == 3) {
                   // A source that is not contiguous, read value by value.
                   self.list.assign_range(Linked{view});
               } else {
                   self.list.assign_range(view);
               }
               self.model.assign(values.view());
               return Mismatch{};
           }},
};

// Runs the member `which` on side `from`, with side `to` as the other list,
// then compares every list with its model.
constexpr Mismatch run(std::size_t which, std::array<Side, 2>& sides, std::size_t from,
                       std::size_t to, Choices& choices) {
    const Mismatch fault = members.at(which).call(sides.at(from), sides.at(to), choices);
    return fault.found() ? fault : mismatch(sides);
}

// One step of a random sequence: a member the choices pick, run on the list
// they pick with the other list they pick, then every list compared.
struct Step {
    std::uint32_t which = 0;
    std::size_t from = 0;
    std::size_t to = 0;
    Mismatch found;
};
constexpr Step randomStep(std::array<Side, 2>& sides, Choices& choices) {
    const std::uint32_t which = choices.below(static_cast<std::uint32_t>(members.size()));
    const std::size_t from = choices.below(2);
    const std::size_t to = choices.below(2);
    return {which, from, to, run(which, sides, from, to, choices)};
}

// What a step found, for a report: the member, the lists, the mismatch.
[[maybe_unused]] std::string described(const Step& step) {
    return std::string(members.at(step.which).name) + " on list " + std::to_string(step.from) +
           " (other list " + std::to_string(step.to) + "): " + step.found.what +
           ": the list gave " + std::to_string(step.found.got) + ", its model " +
           std::to_string(step.found.expected);
}

// Every member once, in the table's order, then again, on two lists of the
// capacity, with the choices of the seed: 0 when every call gave what its
// model did, else 1 + the row of the first that did not.
constexpr std::size_t firstMemberMismatched(std::int32_t capacity, std::uint32_t seed) {
    Choices choices(seed);
    std::array<Side, 2> sides{Side{IntList(capacity), Model{.capacity = capacity}},
                              Side{IntList(capacity), Model{.capacity = capacity}}};
    for (std::size_t round = 0; round < 2; ++round) {
        for (std::size_t which = 0; which < members.size(); ++which) {
            // Appends first, so that each member finds values to work on.
            static_cast<void>(run(0, sides, 0, 1, choices));
            if (run(which, sides, round, 1 - round, choices).found()) {
                return which + 1;
            }
        }
    }
    return 0;
}

// The lines the list stops with, without their line end.
namespace line {
constexpr const char* fullList = "IntList: add on a full list";
constexpr const char* rangePastCapacity = "IntList: addRange past the capacity";
constexpr const char* removeLastOnEmpty = "IntList: removeLast on an empty list";
constexpr const char* frontOfEmpty = "IntList: front of an empty list";
constexpr const char* backOfEmpty = "IntList: back of an empty list";
constexpr const char* outsideStorage = "IntList: position outside the storage";
constexpr const char* negativeCapacity = "IntList: negative capacity";
constexpr const char* noStorage = "IntList: no storage for the capacity";
constexpr const char* insertOutsideList = "IntList: insert outside the list";
constexpr const char* insertPastCapacity = "IntList: insert past the capacity";
constexpr const char* eraseOutsideList = "IntList: erase outside the list";
constexpr const char* resizePastCapacity = "IntList: resize past the capacity";
constexpr const char* assignPastCapacity = "IntList: assign past the capacity";
constexpr const char* atOutsideList = "IntList: at outside the list";
constexpr const char* sizeNotLength = "IntList: range size differs from its length";
}  // namespace line

// A broken limit stops the program where the checks are on, and constant
// evaluation rejects it in every mode (always); a failure to have storage,
// or at outside the list, stops it where exceptions are off (allocation).
enum class Stops : bool { always, allocation };
constexpr Stops always = Stops::always;
constexpr Stops allocation = Stops::allocation;

struct BrokenLimit {
    const char* name;
    const char* line;  // without its line end
    Stops stops;
    void (*call)();  // nullptr where each test makes the call itself
};

// The calls break the list's limits on purpose; in a build that does not
// check, where no test makes them, g++ may see the store past the block and
// rightly warn of it.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif
// NOLINTBEGIN(cert-err58-cpp,readability-function-cognitive-complexity)
[[maybe_unused]] constexpr std::array brokenLimits{
    BrokenLimit{"add_to_empty", line::fullList, always,
                [] {
                    IntList list(0);
                    list.add(1);
                }},
    BrokenLimit{"add_to_full", line::fullList, always,
                [] {
                    IntList list(2);
                    list.add(1);
                    list.add(2);
                    list.add(3);
                }},
    BrokenLimit{"push_back_to_full", line::fullList, always,
                [] {
                    IntList list(1);
                    list.push_back(1);
                    list.push_back(2);
                }},
    BrokenLimit{"add_range_past_capacity", line::rangePastCapacity, always,
                [] {
                    IntList list(2);
                    list.addRange({1, 2, 3});
                }},
    BrokenLimit{"add_range_onto_full", line::rangePastCapacity, always,
                [] {
                    IntList list(1);
                    list.add(1);
                    list.addRange({2});
                }},
    BrokenLimit{"add_range_of_2_to_the_32_plus_1", line::rangePastCapacity, always,
                [] {
                    IntList list(3);
                    list.addRange(ReportedSize<std::uint64_t>{(std::uint64_t{1} << 32U) + 1});
                }},
    BrokenLimit{"add_range_of_2_to_the_63", line::rangePastCapacity, always,
                [] {
                    IntList list(3);
                    list.addRange(ReportedSize<std::uint64_t>{std::uint64_t{1} << 63U});
                }},
    BrokenLimit{"add_range_of_2_to_the_64_minus_1", line::rangePastCapacity, always,
                [] {
                    IntList list(3);
                    list.addRange(ReportedSize<std::uint64_t>{UINT64_MAX});
                }},
    BrokenLimit{"add_range_of_size_minus_1", line::rangePastCapacity, always,
                [] {
                    IntList list(3);
                    list.add(1);
                    list.addRange(ReportedSize<std::int64_t>{-1});
                }},
    BrokenLimit{"add_range_of_8_bit_size_minus_1", line::rangePastCapacity, always,
                [] {
                    IntList list(300);
                    list.add(1);
                    list.addRange(ReportedSize<std::int8_t>{-1});
                }},
    // A const span lvalue: the range type of the mixed-modes units' addRange, so
    // that a lost mode tag on addRange shows there.
    BrokenLimit{"add_range_of_a_span_past_capacity", line::rangePastCapacity, always,
                [] {
                    IntList list(1);
                    const std::array<std::int32_t, 2> values{1, 2};
                    const std::span<const std::int32_t> view(values);
                    list.addRange(view);
                }},
    BrokenLimit{"remove_last_on_empty", line::removeLastOnEmpty, always,
                [] {
                    IntList list(2);
                    list.removeLast();
                }},
    BrokenLimit{"remove_last_on_capacity_0", line::removeLastOnEmpty, always,
                [] {
                    IntList list(0);
                    list.removeLast();
                }},
    BrokenLimit{"remove_last_after_clear", line::removeLastOnEmpty, always,
                [] {
                    IntList list(2);
                    list.add(1);
                    list.clear();
                    list.removeLast();
                }},
    BrokenLimit{"pop_back_on_empty", line::removeLastOnEmpty, always,
                [] {
                    IntList list(2);
                    list.pop_back();
                }},
    BrokenLimit{"front_of_empty", line::frontOfEmpty, always,
                [] {
                    IntList list(2);
                    readValue(list.front());
                }},
    BrokenLimit{"const_front_of_capacity_0", line::frontOfEmpty, always,
                [] {
                    const IntList list(0);
                    readValue(list.front());
                }},
    BrokenLimit{"back_of_empty", line::backOfEmpty, always,
                [] {
                    IntList list(2);
                    readValue(list.back());
                }},
    BrokenLimit{"const_back_of_capacity_0", line::backOfEmpty, always,
                [] {
                    const IntList list(0);
                    readValue(list.back());
                }},
    BrokenLimit{"get_element_below_zero", line::outsideStorage, always,
                [] {
                    IntList list(3);
                    readValue(list.getElement(-1));
                }},
    BrokenLimit{"get_element_at_capacity", line::outsideStorage, always,
                [] {
                    IntList list(3);
                    readValue(list.getElement(3));
                }},
    BrokenLimit{"get_element_at_capacity_past_the_count", line::outsideStorage, always,
                [] {
                    IntList list(3);
                    list.add(1);
                    readValue(list.getElement(3));
                }},
    BrokenLimit{"const_get_element_below_zero", line::outsideStorage, always,
                [] {
                    const IntList list(3);
                    readValue(list.getElement(-1));
                }},
    BrokenLimit{"const_get_element_at_capacity", line::outsideStorage, always,
                [] {
                    const IntList list(3);
                    readValue(list.getElement(3));
                }},
    BrokenLimit{"index_below_zero", line::outsideStorage, always,
                [] {
                    IntList list(3);
                    readValue(list[-1]);
                }},
    BrokenLimit{"index_at_capacity", line::outsideStorage, always,
                [] {
                    IntList list(3);
                    readValue(list[3]);
                }},
    BrokenLimit{"index_at_int32_min", line::outsideStorage, always,
                [] {
                    IntList list(3);
                    readValue(list[INT32_MIN]);
                }},
    BrokenLimit{"write_at_capacity", line::outsideStorage, always,
                [] {
                    IntList list(2);
                    list[2] = 1;
                }},
    BrokenLimit{"const_index_below_zero", line::outsideStorage, always,
                [] {
                    const IntList list(3);
                    readValue(list[-1]);
                }},
    BrokenLimit{"const_index_at_capacity", line::outsideStorage, always,
                [] {
                    const IntList list(3);
                    readValue(list[3]);
                }},
    BrokenLimit{"index_on_capacity_0", line::outsideStorage, always,
                [] {
                    IntList list(0);
                    readValue(list[0]);
                }},
    BrokenLimit{"emplace_back_to_full", line::fullList, always,
                [] {
                    IntList list(1);
                    list.emplace_back(1);
                    list.emplace_back();
                }},
    BrokenLimit{"append_range_of_a_span_past_capacity", line::rangePastCapacity, always,
                [] {
                    IntList list(1);
                    const std::array<std::int32_t, 2> values{1, 2};
                    const std::span<const std::int32_t> view(values);
                    list.append_range(view);
                }},
    // The inserts' and erases' positions outside the list.
    BrokenLimit{"insert_past_the_end", line::insertOutsideList, always,
                [] {
                    IntList list(3);
                    list.add(1);
                    readValue(*list.insert(std::next(list.begin(), 2), 5));
                }},
    BrokenLimit{"insert_before_begin", line::insertOutsideList, always,
                [] {
                    IntList list(3);
                    list.add(1);
                    readValue(*list.insert(std::prev(list.begin()), 5));
                }},
    BrokenLimit{"insert_into_a_list_of_capacity_0", line::insertOutsideList, always,
                [] {
                    IntList list;
                    const IntList other(1);
                    readValue(*list.insert(other.begin(), 5));
                }},
    BrokenLimit{"insert_past_the_end_on_a_full_list", line::insertOutsideList, always,
                [] {
                    IntList list(1);
                    list.add(1);
                    readValue(*list.insert(std::next(list.end()), 0, 5));
                }},
    BrokenLimit{"insert_into_full", line::insertPastCapacity, always,
                [] {
                    IntList list(1);
                    list.add(1);
                    readValue(*list.insert(list.begin(), 2));
                }},
    BrokenLimit{"insert_copies_past_capacity", line::insertPastCapacity, always,
                [] {
                    IntList list(3);
                    list.add(1);
                    readValue(*list.insert(list.end(), 3, 7));
                }},
    BrokenLimit{"insert_minus_1_copies", line::insertPastCapacity, always,
                [] {
                    IntList list(3);
                    list.add(1);
                    readValue(*list.insert(list.end(), -1, 7));
                }},
    BrokenLimit{"insert_2_to_the_32_copies", line::insertPastCapacity, always,
                [] {
                    IntList list(3);
                    readValue(*list.insert(list.end(), std::uint64_t{1} << 32U, 7));
                }},
    BrokenLimit{"emplace_into_full", line::insertPastCapacity, always,
                [] {
                    IntList list(1);
                    list.add(1);
                    readValue(*list.emplace(list.begin(), 2));
                }},
    BrokenLimit{"insert_braced_past_capacity", line::insertPastCapacity, always,
                [] {
                    IntList list(2);
                    readValue(*list.insert(list.begin(), {1, 2, 3}));
                }},
    // Iterators and a span of a const array: the types of the mixed-modes
    // units' insert and insert_range, so that a lost mode tag shows there.
    BrokenLimit{"insert_iterators_past_capacity", line::insertPastCapacity, always,
                [] {
                    IntList list(1);
                    const std::array<std::int32_t, 2> values{1, 2};
                    readValue(*list.insert(list.begin(), values.begin(), values.end()));
                }},
    BrokenLimit{"insert_range_of_a_span_past_capacity", line::insertPastCapacity, always,
                [] {
                    IntList list(1);
                    const std::array<std::int32_t, 2> values{1, 2};
                    const std::span<const std::int32_t> view(values);
                    readValue(*list.insert_range(list.begin(), view));
                }},
    BrokenLimit{"insert_range_of_size_minus_1", line::insertPastCapacity, always,
                [] {
                    IntList list(3);
                    list.add(1);
                    readValue(*list.insert_range(list.begin(), ReportedSize<std::int64_t>{-1}));
                }},
    BrokenLimit{"insert_range_of_2_to_the_64_minus_1", line::insertPastCapacity, always,
                [] {
                    IntList list(3);
                    readValue(
                        *list.insert_range(list.begin(), ReportedSize<std::uint64_t>{UINT64_MAX}));
                }},
    BrokenLimit{"erase_at_the_end", line::eraseOutsideList, always,
                [] {
                    IntList list(3);
                    list.add(1);
                    readValue(*list.erase(list.end()));
                }},
    BrokenLimit{"erase_before_begin", line::eraseOutsideList, always,
                [] {
                    IntList list(3);
                    list.add(1);
                    readValue(*list.erase(std::prev(list.begin())));
                }},
    BrokenLimit{"erase_on_capacity_0", line::eraseOutsideList, always,
                [] {
                    IntList list;
                    static_cast<void>(list.erase(list.begin()));
                }},
    BrokenLimit{"erase_range_past_the_end", line::eraseOutsideList, always,
                [] {
                    IntList list(3);
                    list.add(1);
                    readValue(*list.erase(list.begin(), std::next(list.begin(), 2)));
                }},
    BrokenLimit{"erase_range_reversed", line::eraseOutsideList, always,
                [] {
                    IntList list(3);
                    list.add(1);
                    list.add(2);
                    readValue(*list.erase(std::next(list.begin()), list.begin()));
                }},
    BrokenLimit{"erase_range_before_begin", line::eraseOutsideList, always,
                [] {
                    IntList list(3);
                    list.add(1);
                    readValue(*list.erase(std::prev(list.begin()), list.begin()));
                }},
    // What the list writes is checked, not only what it is told: a reversed
    // pair's negative distance, and a range whose size is not its length, with
    // random access (found before any write) or forward only (found as it reads).
    BrokenLimit{"insert_reversed_pair", line::insertPastCapacity, always,
                [] {
                    IntList list(8);
                    const std::array<std::int32_t, 3> values{1, 2, 3};
                    readValue(
                        *list.insert(list.end(), std::next(values.begin(), 3), values.begin()));
                }},
    BrokenLimit{"insert_reversed_pair_into_a_list", line::insertPastCapacity, always,
                [] {
                    IntList list(8);
                    list.add(1);
                    const std::array<std::int32_t, 3> values{1, 2, 3};
                    readValue(
                        *list.insert(list.begin(), std::next(values.begin()), values.begin()));
                }},
    BrokenLimit{"add_range_holding_more_than_its_size", line::sizeNotLength, always,
                [] {
                    IntList list(2);
                    list.addRange(ReportedSize<std::int32_t, 3>{1});
                }},
    BrokenLimit{"add_range_holding_fewer_than_its_size", line::sizeNotLength, always,
                [] {
                    IntList list(4);
                    list.add(1);
                    list.addRange(ReportedSize<std::int32_t, 1>{3});
                }},
    BrokenLimit{"add_range_read_forward_holding_more", line::sizeNotLength, always,
                [] {
                    IntList list(2);
                    list.addRange(forwardReporting(1, 3));
                }},
    BrokenLimit{"add_range_read_forward_holding_fewer", line::sizeNotLength, always,
                [] {
                    IntList list(4);
                    list.add(1);
                    list.addRange(forwardReporting(3, 1));
                }},
    BrokenLimit{"append_range_holding_more_than_its_size", line::sizeNotLength, always,
                [] {
                    IntList list(2);
                    list.append_range(ReportedSize<std::int32_t, 3>{1});
                }},
    BrokenLimit{"append_range_read_forward_holding_fewer", line::sizeNotLength, always,
                [] {
                    IntList list(4);
                    list.append_range(forwardReporting(3, 1));
                }},
    BrokenLimit{"insert_range_holding_more_than_its_size", line::sizeNotLength, always,
                [] {
                    IntList list(2);
                    list.add(1);
                    readValue(*list.insert_range(list.begin(), ReportedSize<std::int32_t, 3>{1}));
                }},
    BrokenLimit{"insert_range_holding_fewer_than_its_size", line::sizeNotLength, always,
                [] {
                    IntList list(4);
                    list.add(1);
                    readValue(*list.insert_range(list.begin(), ReportedSize<std::int32_t, 1>{3}));
                }},
    BrokenLimit{"insert_range_read_forward_holding_more", line::sizeNotLength, always,
                [] {
                    IntList list(2);
                    list.add(1);
                    readValue(*list.insert_range(list.begin(), forwardReporting(1, 3)));
                }},
    BrokenLimit{"insert_range_read_forward_holding_fewer", line::sizeNotLength, always,
                [] {
                    IntList list(4);
                    list.add(1);
                    readValue(*list.insert_range(list.end(), forwardReporting(3, 1)));
                }},
    BrokenLimit{"assign_range_holding_more_than_its_size", line::sizeNotLength, always,
                [] {
                    IntList list(2);
                    list.assign_range(ReportedSize<std::int32_t, 3>{1});
                }},
    BrokenLimit{"assign_range_holding_fewer_than_its_size", line::sizeNotLength, always,
                [] {
                    IntList list(4);
                    list.add(1);
                    list.assign_range(ReportedSize<std::int32_t, 1>{3});
                }},
    BrokenLimit{"assign_range_read_forward_holding_more", line::sizeNotLength, always,
                [] {
                    IntList list(2);
                    list.assign_range(forwardReporting(1, 3));
                }},
    BrokenLimit{"assign_range_read_forward_holding_fewer", line::sizeNotLength, always,
                [] {
                    IntList list(4);
                    list.assign_range(forwardReporting(3, 1));
                }},
    // A source read once, each value checked against the room as it arrives.
    BrokenLimit{"add_range_read_once_past_capacity", line::rangePastCapacity, always,
                [] {
                    IntList list(2);
                    list.add(1);
                    list.addRange(InputValues{2});
                }},
    BrokenLimit{"append_range_read_once_past_capacity", line::rangePastCapacity, always,
                [] {
                    IntList list(2);
                    list.append_range(InputValues{3});
                }},
    BrokenLimit{"insert_range_read_once_past_capacity", line::insertPastCapacity, always,
                [] {
                    IntList list(2);
                    list.add(1);
                    readValue(*list.insert_range(list.begin(), InputValues{2}));
                }},
    BrokenLimit{"insert_read_once_past_capacity", line::insertPastCapacity, always,
                [] {
                    IntList list(2);
                    const InputValues values{3};
                    readValue(*list.insert(list.end(), values.begin(), values.end()));
                }},
    BrokenLimit{"insert_read_once_outside_the_list", line::insertOutsideList, always,
                [] {
                    IntList list(2);
                    list.add(1);
                    const InputValues values{1};
                    readValue(
                        *list.insert(std::next(list.begin(), 2), values.begin(), values.end()));
                }},
    BrokenLimit{"assign_range_read_once_past_capacity", line::assignPastCapacity, always,
                [] {
                    IntList list(2);
                    list.assign_range(InputValues{3});
                }},
    BrokenLimit{"assign_read_once_past_capacity", line::assignPastCapacity, always,
                [] {
                    IntList list(1);
                    const InputValues values{2};
                    list.assign(values.begin(), values.end());
                }},
    BrokenLimit{"resize_past_capacity", line::resizePastCapacity, always,
                [] {
                    IntList list(2);
                    list.resize(3);
                }},
    BrokenLimit{"resize_with_a_value_past_capacity", line::resizePastCapacity, always,
                [] {
                    IntList list(2);
                    list.add(1);
                    list.resize(3, 7);
                }},
    BrokenLimit{"resize_below_zero", line::resizePastCapacity, always,
                [] {
                    IntList list(2);
                    list.resize(-1);
                }},
    BrokenLimit{"resize_to_2_to_the_32", line::resizePastCapacity, always,
                [] {
                    IntList list(2);
                    list.resize(std::uint64_t{1} << 32U);
                }},
    BrokenLimit{"assign_past_capacity", line::assignPastCapacity, always,
                [] {
                    IntList list(2);
                    list.assign(3, 7);
                }},
    BrokenLimit{"assign_below_zero", line::assignPastCapacity, always,
                [] {
                    IntList list(2);
                    list.assign(-1, 7);
                }},
    BrokenLimit{"assign_2_to_the_32_copies", line::assignPastCapacity, always,
                [] {
                    IntList list(2);
                    list.assign(std::uint64_t{1} << 32U, 7);
                }},
    BrokenLimit{"assign_iterators_past_capacity", line::assignPastCapacity, always,
                [] {
                    IntList list(1);
                    const std::array<std::int32_t, 2> values{1, 2};
                    list.assign(values.begin(), values.end());
                }},
    BrokenLimit{"assign_reversed_pair", line::assignPastCapacity, always,
                [] {
                    IntList list(4);
                    const std::array<std::int32_t, 2> values{1, 2};
                    list.assign(values.end(), values.begin());
                }},
    BrokenLimit{"assign_braced_by_equals_past_capacity", line::assignPastCapacity, always,
                [] {
                    IntList list(2);
                    list = {1, 2, 3};
                }},
    BrokenLimit{"assign_braced_past_capacity", line::assignPastCapacity, always,
                [] {
                    IntList list(2);
                    list.assign({1, 2, 3});
                }},
    BrokenLimit{"assign_range_of_a_span_past_capacity", line::assignPastCapacity, always,
                [] {
                    IntList list(1);
                    const std::array<std::int32_t, 2> values{1, 2};
                    const std::span<const std::int32_t> view(values);
                    list.assign_range(view);
                }},
    BrokenLimit{"assign_range_of_size_minus_1", line::assignPastCapacity, always,
                [] {
                    IntList list(3);
                    list.assign_range(ReportedSize<std::int64_t>{-1});
                }},
    BrokenLimit{"negative_capacity", line::negativeCapacity, allocation,
                [] {
                    const IntList list(-1);
                    escape(list);
                }},
    BrokenLimit{"no_storage", line::noStorage, allocation, nullptr},
    // at checks in every mode, as the standard containers' at does: it throws
    // std::out_of_range, and stops only where exceptions are off, as an
    // allocation failure does.
    BrokenLimit{"at_outside_the_list", line::atOutsideList, allocation,
                [] {
                    IntList list(3);
                    list.add(1);
                    readValue(list.at(1));
                }},
    BrokenLimit{"at_2_to_the_32", line::atOutsideList, allocation,
                [] {
                    IntList list(3);
                    list.add(1);
                    readValue(list.at(std::uint64_t{1} << 32U));
                }},
};
// NOLINTEND(cert-err58-cpp,readability-function-cognitive-complexity)
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// Calls check(name, line, call) for each broken limit, the allocation
// failures left out. A unit that includes this makes the calls in its mode.
template <class Check>
void forEachBrokenLimit(const Check& check) {
    for (const BrokenLimit& broken : brokenLimits) {
        if (broken.stops == always) {
            check(broken.name, broken.line, broken.call);
        }
    }
}

// The line of the limit of that name.
constexpr const char* brokenLimitLine(std::string_view name) {
    for (const BrokenLimit& limit : brokenLimits) {
        if (std::string_view(limit.name) == name) {
            return limit.line;
        }
    }
    return nullptr;
}

}  // namespace

#endif  // INT_LIST_TESTS_CATALOGUE_HPP
