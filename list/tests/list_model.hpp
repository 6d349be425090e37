// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// What a list should hold, kept beside it by the catalogue's members
// (catalogue.hpp), and the comparison of the two; the choices that drive
// them. Constant evaluation runs it too, so it keeps its values in arrays of
// the largest capacity a modelled list has, never on the heap.
// The file that includes this has the list already, by its header or by
// `import int_list;`. Its names are each unit's own (an unnamed namespace):
// units of other modes in one program keep their own copy.
#ifndef INT_LIST_LIST_MODEL_HPP
#define INT_LIST_LIST_MODEL_HPP

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>

// NOLINTNEXTLINE(cert-dcl59-cpp,google-build-namespaces): each unit's own, in its mode
namespace {

constexpr std::int32_t maxCapacity = 8;

// Choices from a seed, the same on every target, or from a fuzzer's input,
// byte by byte (past its end every choice is 0).
class Choices {
public:
    constexpr explicit Choices(std::uint32_t seed) : state(seed) {}
    constexpr explicit Choices(std::span<const std::uint8_t> input)
        : bytes(input), fromBytes(true) {}

    [[nodiscard]] constexpr bool exhausted() const { return fromBytes && next == bytes.size(); }
    constexpr std::uint32_t below(std::uint32_t bound) { return draw() % bound; }
    constexpr std::int32_t upTo(std::int32_t most) {
        return static_cast<std::int32_t>(below(static_cast<std::uint32_t>(most) + 1U));
    }
    constexpr bool coin() { return below(2) == 0; }
    constexpr std::int32_t value() {
        if (!fromBytes) {
            return static_cast<std::int32_t>(draw());
        }
        std::uint32_t bits = 0;
        for (std::uint32_t shift = 0; shift < 32; shift += 8) {
            bits |= draw() << shift;
        }
        return static_cast<std::int32_t>(bits);
    }

private:
    // A byte of the input, or the next of a 32-bit mix of a counter.
    constexpr std::uint32_t draw() {
        if (fromBytes) {
            return exhausted() ? 0U : bytes[next++];
        }
        state += 0x9E3779B9U;
        std::uint32_t mixed = (state ^ (state >> 16U)) * 0x85EBCA6BU;
        mixed = (mixed ^ (mixed >> 13U)) * 0xC2B2AE35U;
        return mixed ^ (mixed >> 16U);
    }

    std::span<const std::uint8_t> bytes;
    std::size_t next = 0;
    std::uint32_t state = 0;
    bool fromBytes = false;
};

// At most maxCapacity values, and a span of them.
struct Values {
    std::array<std::int32_t, maxCapacity> held{};
    std::int32_t count = 0;

    [[nodiscard]] constexpr std::span<const std::int32_t> view() const {
        return {held.data(), static_cast<std::size_t>(count)};
    }
    // Up to `most` values chosen.
    static constexpr Values drawn(Choices& choices, std::int32_t most) {
        Values chosen;
        chosen.count = choices.upTo(most);
        for (std::int32_t& value : std::span(chosen.held).first(chosen.view().size())) {
            value = choices.value();
        }
        return chosen;
    }
};

// A run of values read forward, not contiguous: what a linked list's
// iterators give. It reports its length as its size, or `reported` where
// given: the list finds a size that differs only as it reads.
struct Linked {
    // Not `reported = values.size()`: clang 16 and earlier can't read one
    // member in another's initializer in constant evaluation.
    static constexpr std::size_t itsLength = SIZE_MAX;
    std::span<const std::int32_t> values;
    std::size_t reported = itsLength;
    struct Iterator {
        using iterator_concept = std::bidirectional_iterator_tag;
        using value_type = std::int32_t;
        using difference_type = std::ptrdiff_t;
        const std::int32_t* at = nullptr;
        [[nodiscard]] constexpr std::int32_t operator*() const { return *at; }
        constexpr Iterator& operator++() {
            at = std::next(at);
            return *this;
        }
        constexpr Iterator operator++(int) {
            const Iterator before = *this;
            at = std::next(at);
            return before;
        }
        constexpr Iterator& operator--() {
            at = std::prev(at);
            return *this;
        }
        constexpr Iterator operator--(int) {
            const Iterator before = *this;
            at = std::prev(at);
            return before;
        }
        friend constexpr bool operator==(Iterator, Iterator) = default;
    };
    [[nodiscard]] constexpr Iterator begin() const { return {values.data()}; }
    [[nodiscard]] constexpr Iterator end() const {
        return {std::next(values.data(), std::ssize(values))};
    }
    [[nodiscard]] constexpr std::size_t size() const {
        return reported == itsLength ? values.size() : reported;
    }
};

// What a list should hold: its capacity, its count, and per position of its
// storage the value written there, if any. Positions below the count are
// always written.
struct Model {
    std::int32_t capacity = 0;
    std::int32_t count = 0;
    std::array<std::int32_t, maxCapacity> slots{};
    std::array<bool, maxCapacity> written{};

    constexpr void write(std::int32_t position, std::int32_t value) {
        slots.at(static_cast<std::size_t>(position)) = value;
        written.at(static_cast<std::size_t>(position)) = true;
    }
    constexpr void append(std::int32_t value) { write(count++, value); }
    [[nodiscard]] constexpr Values values() const {
        Values appended{slots, count};
        return appended;
    }
    // The values from position on move `values.size()` places up, and the
    // values take their place. Past the new count, nothing is known.
    constexpr void insert(std::int32_t position, std::span<const std::int32_t> values) {
        const Values before = this->values();
        const auto added = static_cast<std::int32_t>(values.size());
        for (std::int32_t index = 0; index < added; ++index) {
            write(position + index, values[static_cast<std::size_t>(index)]);
        }
        for (std::int32_t from = position; from < count; ++from) {
            write(from + added, before.held.at(static_cast<std::size_t>(from)));
        }
        count += added;
        forgetFromCount();
    }
    // [first, last) removed, the rest moving down.
    constexpr void erase(std::int32_t first, std::int32_t last) {
        for (std::int32_t from = last; from < count; ++from) {
            write(first + from - last, slots.at(static_cast<std::size_t>(from)));
        }
        count -= last - first;
        forgetFromCount();
    }
    // Every value equal to `value` removed; how many were.
    constexpr std::int32_t eraseEqual(std::int32_t value) {
        const Values before = values();
        erase(0, count);
        for (const std::int32_t kept : before.view()) {
            if (kept != value) {
                append(kept);
            }
        }
        return before.count - count;
    }
    constexpr void resize(std::int32_t newCount, std::int32_t value) {
        for (std::int32_t position = count; position < newCount; ++position) {
            write(position, value);
        }
        count = newCount;
    }
    constexpr void assign(std::span<const std::int32_t> values) {
        erase(0, count);
        insert(0, values);
    }
    // Positions at or past the count hold unspecified values.
    constexpr void forgetFromCount() {
        std::fill(std::next(written.begin(), count), written.end(), false);
    }
};

// A list under test and its model.
struct Side {
    IntList list;
    Model model;
};

// A difference between a list and its model: what differs, what the list
// gave and what the model expected. `what` is null where there is none.
struct Mismatch {
    const char* what = nullptr;
    std::int64_t got = 0;
    std::int64_t expected = 0;
    [[nodiscard]] constexpr bool found() const { return what != nullptr; }
};
constexpr Mismatch unlessEqual(const char* what, std::int64_t got, std::int64_t expected) {
    return got == expected ? Mismatch{} : Mismatch{what, got, expected};
}

// How std::vector's <=> orders two sequences of values: the first
// difference decides, then the shorter comes first. (Written out: libc++
// before 17 has no <=> for vectors, and before 15 no ranges algorithms.)
// NOLINTBEGIN(modernize-use-ranges)
constexpr std::strong_ordering valueOrder(std::span<const std::int32_t> left,
                                          std::span<const std::int32_t> right) {
    if (std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end())) {
        return std::strong_ordering::less;
    }
    if (std::lexicographical_compare(right.begin(), right.end(), left.begin(), left.end())) {
        return std::strong_ordering::greater;
    }
    return std::strong_ordering::equal;
}
// NOLINTEND(modernize-use-ranges)

// The first difference between a list and its model: count, capacity and
// the counts' other names, every written position read through all four
// accessors (and at, inside the count), front and back, the values that
// range-for and the reverse range visit, and the block's address.
constexpr Mismatch mismatch(Side& side) {
    IntList& writable = side.list;
    const IntList& list = side.list;
    const Model& model = side.model;
    for (const Mismatch& found :
         {unlessEqual("count", list.getCount(), model.count),
          unlessEqual("size", static_cast<std::int64_t>(list.size()), model.count),
          unlessEqual("capacity", list.getCapacity(), model.capacity),
          unlessEqual("max_size", static_cast<std::int64_t>(list.max_size()), model.capacity),
          unlessEqual("empty", list.empty() ? 1 : 0, model.count == 0 ? 1 : 0),
          unlessEqual("isFull", list.isFull() ? 1 : 0, model.count == model.capacity ? 1 : 0),
          unlessEqual("the range's length", list.end() - list.begin(), model.count),
          unlessEqual("cbegin is not data", list.cbegin() == list.data() ? 1 : 0, 1)}) {
        if (found.found()) {
            return found;
        }
    }
    for (std::int32_t position = 0; position < model.capacity; ++position) {
        if (!model.written.at(static_cast<std::size_t>(position))) {
            continue;  // never written: no defined value to compare
        }
        const std::int32_t expected = model.slots.at(static_cast<std::size_t>(position));
        const bool appended = position < model.count;
        for (const std::int32_t got :
             {writable[position], writable.getElement(position), list[position],
              list.getElement(position), appended ? writable.at(position) : expected,
              appended ? list.at(position) : expected}) {
            if (got != expected) {
                return {"a position reads another value", got, expected};
            }
        }
    }
    const Values values = model.values();
    const auto valueAt = [&values](std::int32_t position) {
        return values.held.at(static_cast<std::size_t>(position));
    };
    if (model.count > 0) {
        const std::int32_t last = valueAt(model.count - 1);
        for (const Mismatch& found : {unlessEqual("front", list.front(), valueAt(0)),
                                      unlessEqual("back", list.back(), last),
                                      unlessEqual("writable back", writable.back(), last)}) {
            if (found.found()) {
                return found;
            }
        }
    }
    std::int32_t visited = 0;
    for (const std::int32_t got : list) {
        if (visited == model.count || got != valueAt(visited)) {
            return {"range-for visits another value", got, visited};
        }
        ++visited;
    }
    // The list's own reverse iterators are under test, not a view's.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (auto reverse = list.rbegin(); reverse != list.rend(); ++reverse) {
        --visited;
        if (visited < 0 || *reverse != valueAt(visited)) {
            return {"the reverse range visits another value", *reverse, visited};
        }
    }
    return unlessEqual("the reverse range's length", visited, 0);
}

// The first difference of either side, or of how the two lists compare
// against how their values do.
constexpr Mismatch mismatch(std::array<Side, 2>& sides) {
    for (Side& side : sides) {
        const Mismatch found = mismatch(side);
        if (found.found()) {
            return found;
        }
    }
    const Values left = sides[0].model.values();
    const Values right = sides[1].model.values();
    const std::strong_ordering order = valueOrder(left.view(), right.view());
    const std::strong_ordering listed = sides[0].list <=> sides[1].list;
    return unlessEqual(
        "the lists compare otherwise than their values",
        (sides[0].list == sides[1].list ? 1 : 0) + (listed < 0 ? 2 : 0) + (listed > 0 ? 4 : 0),
        (order == 0 ? 1 : 0) + (order < 0 ? 2 : 0) + (order > 0 ? 4 : 0));
}

}  // namespace

#endif  // INT_LIST_LIST_MODEL_HPP
