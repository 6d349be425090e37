// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
#ifndef INT_LIST_LIST_MODEL_HPP
#define INT_LIST_LIST_MODEL_HPP

#include <int_list/int_list.hpp>

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

// How std::vector's <=> orders two sequences of values: the first difference
// decides, then the shorter comes first. Written out: libc++ before 17
// (emscripten's, zig's) has no <=> for vectors, and before 15 no ranges
// algorithms.
// NOLINTBEGIN(modernize-use-ranges)
inline std::strong_ordering valueOrder(const std::vector<std::int32_t>& left,
                                       const std::vector<std::int32_t>& right) {
    if (std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end())) {
        return std::strong_ordering::less;
    }
    if (std::lexicographical_compare(right.begin(), right.end(), left.begin(), left.end())) {
        return std::strong_ordering::greater;
    }
    return std::strong_ordering::equal;
}
// NOLINTEND(modernize-use-ranges)

// Two lists and a model of each, driven side by side through operations
// inside the list's contract: appends up to capacity (add, push_back,
// tryAdd, on a full list too, and addRange), writes through either accessor
// and through front and back, removeLast, pop_back, clear, swap, move construction,
// move assignment (into itself too), fresh lists, and the sequence members
// (insert, erase, erase_if, resize, assign, emplace_back); after each, the two
// lists' comparison must be their values'. So it calls every member whose
// code the list's mode changes. The random-sequence test and
// the fuzz target drive it, each from its own source of choices: anything with
//   std::uint32_t below(std::uint32_t bound);  // a number in 0 .. bound - 1
//   std::int32_t value();                      // any value to store
class ModelledLists {
public:
    static constexpr std::uint32_t maxCapacity = 8;

    template <class Choices>
    explicit ModelledLists(Choices& choices) {
        renew(0, choices);
        renew(1, choices);
    }

    // What one step did, for a report.
    struct Step {
        std::uint32_t operation;
        std::size_t list;
        std::size_t other;
        [[nodiscard]] std::string describe() const {
            return "operation " + std::to_string(operation) + " on list " + std::to_string(list) +
                   " (other list " + std::to_string(other) + ")";
        }
    };

    // One operation chosen by `choices`.
    template <class Choices>
    Step step(Choices& choices) {
        const std::size_t from = choices.below(2);
        const std::size_t to = choices.below(2);
        IntList& list = *lists.at(from);
        Model& model = models.at(from);
        const auto capacity = static_cast<std::uint32_t>(model.slots.size());
        const std::uint32_t operation = choices.below(18);
        if (operation == 0 && model.count < static_cast<std::int32_t>(capacity)) {
            const std::int32_t value = choices.value();
            if (choices.below(2) == 0) {
                list.add(value);
            } else {
                list.push_back(value);
            }
            model.slots.at(static_cast<std::size_t>(model.count++)) = value;
        } else if ((operation == 1 || operation == 2) && capacity > 0) {
            const std::int32_t value = choices.value();
            const std::uint32_t slot = choices.below(capacity);
            const auto position = static_cast<std::int32_t>(slot);
            (operation == 1 ? list.getElement(position) : list[position]) = value;
            model.slots.at(slot) = value;
        } else if (operation == 3 && from != to) {
            lists.at(to) = std::make_unique<IntList>(std::move(list));
            models.at(to) = std::exchange(model, Model{});
        } else if (operation == 4) {
            *lists.at(to) = std::move(list);
            if (from != to) {
                models.at(to) = std::exchange(model, Model{});
            }
        } else if (operation == 5) {
            renew(from, choices);
        } else if (operation == 6) {
            const std::int32_t value = choices.value();
            std::int32_t* const added = list.tryAdd(value);
            if (model.count == static_cast<std::int32_t>(capacity)) {
                fault = added == nullptr ? "" : "tryAdd on a full list gave an element";
            } else {
                const auto position = static_cast<std::size_t>(model.count++);
                model.slots.at(position) = value;
                fault = added == std::next(list.data(), static_cast<std::ptrdiff_t>(position))
                            ? ""
                            : "tryAdd gave another address than the new element's";
            }
        } else if (operation == 7) {
            const std::uint32_t room = capacity - static_cast<std::uint32_t>(model.count);
            std::vector<std::int32_t> values(choices.below(room + 1));
            for (std::int32_t& value : values) {
                value = choices.value();
            }
            if (choices.below(2) == 0) {
                list.addRange(values);
            } else {
                // Another list as the range, as a copy of a list is made.
                IntList source(static_cast<std::int32_t>(values.size()));
                source.addRange(values);
                list.addRange(source);
            }
            for (const std::int32_t value : values) {
                model.slots.at(static_cast<std::size_t>(model.count++)) = value;
            }
        } else if (operation == 8 && model.count > 0) {
            if (choices.below(2) == 0) {
                list.removeLast();
            } else {
                list.pop_back();
            }
            --model.count;
        } else if (operation == 9) {
            list.clear();
            model.count = 0;
        } else if (operation == 10) {
            if (choices.below(2) == 0) {
                lists.at(0)->swap(*lists.at(1));
            } else {
                swap(*lists.at(0), *lists.at(1));
            }
            std::swap(models.at(0), models.at(1));
        } else if (operation == 11 && model.count > 0) {
            const std::int32_t value = choices.value();
            const bool atFront = choices.below(2) == 0;
            (atFront ? list.front() : list.back()) = value;
            model.slots.at(atFront ? 0 : static_cast<std::size_t>(model.count - 1)) = value;
        } else if (operation >= 12) {
            sequenceStep(operation, list, model, choices);
        }
        return {operation, from, to};
    }

    // The first difference between a list and its model, or "" when there is
    // none: what the last step's result said, count, capacity, every written
    // position read through all four accessors, front and back, the values
    // range-for visits, and how the two lists compare.
    [[nodiscard]] std::string mismatch() {
        if (!fault.empty()) {
            return fault;
        }
        for (std::size_t which = 0; which < lists.size(); ++which) {
            const std::string found = mismatch(*lists.at(which), models.at(which));
            if (!found.empty()) {
                return "list " + std::to_string(which) + ": " + found;
            }
        }
        const std::vector<std::int32_t> left = models[0].values();
        const std::vector<std::int32_t> right = models[1].values();
        if ((*lists[0] == *lists[1]) != (left == right) ||
            (*lists[0] <=> *lists[1]) != valueOrder(left, right)) {
            return "the lists compare otherwise than their values";
        }
        return "";
    }

private:
    // What a list should hold: its count, and per position of its storage the
    // value written there, if any.
    struct Model {
        std::int32_t count = 0;
        std::vector<std::optional<std::int32_t>> slots;  // one per unit of capacity

        // (No ranges algorithms: libc++ before 15 has none.)
        // NOLINTBEGIN(modernize-use-ranges)
        // The values from position on move `values.size()` places up, and
        // the values take their place. Past the new count, nothing is known.
        void insert(std::int32_t position, const std::vector<std::int32_t>& values) {
            const auto at = std::next(slots.begin(), position);
            std::vector<std::optional<std::int32_t>> moved(at, std::next(slots.begin(), count));
            std::copy(values.begin(), values.end(), at);
            std::copy(moved.begin(), moved.end(), std::next(at, std::ssize(values)));
            count += static_cast<std::int32_t>(values.size());
            forgetFromCount();
        }
        // [first, last) removed, the rest moving down.
        void erase(std::int32_t first, std::int32_t last) {
            std::copy(std::next(slots.begin(), last), std::next(slots.begin(), count),
                      std::next(slots.begin(), first));
            count -= last - first;
            forgetFromCount();
        }
        template <class Predicate>
        void eraseIf(Predicate predicate) {
            const std::vector<std::int32_t> kept = values();
            erase(0, count);
            std::vector<std::int32_t> left;
            std::copy_if(kept.begin(), kept.end(), std::back_inserter(left),
                         [&](std::int32_t value) { return !predicate(value); });
            insert(0, left);
        }
        void resize(std::int32_t newCount, std::int32_t value) {
            for (std::int32_t position = count; position < newCount; ++position) {
                slots.at(static_cast<std::size_t>(position)) = value;
            }
            count = newCount;
        }
        // Positions at or past the count hold unspecified values.
        void forgetFromCount() {
            std::fill(std::next(slots.begin(), count), slots.end(), std::nullopt);
        }

        // NOLINTEND(modernize-use-ranges)

        // The values appended, positions 0 to count - 1: each was written.
        [[nodiscard]] std::vector<std::int32_t> values() const {
            std::vector<std::int32_t> appended;
            appended.reserve(static_cast<std::size_t>(count));
            for (std::size_t slot = 0; slot < static_cast<std::size_t>(count); ++slot) {
                if (const std::optional<std::int32_t>& written = slots.at(slot)) {
                    appended.push_back(*written);
                }
            }
            return appended;
        }
    };

    // The sequence members, 12 to 17: insert in each form, erase, the free
    // erase and erase_if, resize, assign in each form, emplace_back.
    template <class Choices>
    void sequenceStep(std::uint32_t operation, IntList& list, Model& model, Choices& choices) {
        const auto capacity = static_cast<std::int32_t>(model.slots.size());
        const std::int32_t room = capacity - model.count;
        const auto position =
            static_cast<std::int32_t>(choices.below(static_cast<std::uint32_t>(model.count) + 1));
        const auto* const at = std::next(list.cbegin(), position);
        const auto drawn = [&choices](std::int32_t most) {
            std::vector<std::int32_t> chosen(choices.below(static_cast<std::uint32_t>(most) + 1));
            for (std::int32_t& value : chosen) {
                value = choices.value();
            }
            return chosen;
        };
        std::vector<std::int32_t> values = drawn(room);  // at most what fits
        const auto number = static_cast<std::int32_t>(values.size());
        IntList::iterator result{};  // an insert's or an erase's, which must be at position
        if (operation == 12 && number > 0) {
            const std::uint32_t form = choices.below(6);
            if (form == 5) {
                // A run of the list's own values, forward or reversed: what
                // a copy of them inserts.
                const OwnRun run = ownRun(list, model, choices, room);
                if (run.reversed) {
                    result = list.insert(at, std::make_reverse_iterator(run.last),
                                         std::make_reverse_iterator(run.first));
                } else {
                    result =
                        list.insert_range(at, std::span<const std::int32_t>(run.first, run.last));
                }
                model.insert(position, run.copy);
            } else if (form == 0) {
                values.resize(1);
                result = choices.below(2) == 0 ? list.insert(at, values[0])
                                               : list.emplace(at, values[0]);
            } else if (form == 1) {
                values.assign(values.size(), values[0]);
                result = list.insert(at, number, values[0]);
            } else if (form == 2) {
                values.resize(1);
                result = list.insert(at, {values[0]});
            } else if (form == 3) {
                result = list.insert(at, values.cbegin(), values.cend());
            } else {
                result = list.insert_range(at, values);
            }
            if (form != 5) {
                model.insert(position, values);
            }
        } else if (operation == 13 && model.count > 0) {
            const auto last = static_cast<std::int32_t>(
                choices.below(static_cast<std::uint32_t>(model.count - position) + 1));
            if (last == 0 && position < model.count) {
                result = list.erase(at);
                model.erase(position, position + 1);
            } else {
                result = list.erase(at, std::next(at, last));
                model.erase(position, position + last);
            }
        } else if (operation == 14) {
            const std::int32_t value = model.count > 0 ? list.back() : 0;
            const std::int32_t before = model.count;
            const std::size_t removed =
                choices.below(2) == 0
                    ? erase(list, value)
                    : erase_if(list, [value](std::int32_t got) { return got == value; });
            model.eraseIf([value](std::int32_t got) { return got == value; });
            fault = removed == static_cast<std::size_t>(before - model.count)
                        ? ""
                        : "erase counted otherwise";
            return;
        } else if (operation == 15) {
            const auto newCount =
                static_cast<std::int32_t>(choices.below(static_cast<std::uint32_t>(capacity) + 1));
            const std::int32_t value = choices.below(2) == 0 ? 0 : choices.value();
            if (value == 0) {
                list.resize(newCount);
            } else {
                list.resize(newCount, value);
            }
            model.resize(newCount, value);
            return;
        } else if (operation == 16) {
            values = drawn(capacity);  // any count up to the capacity, not only the room
            const std::uint32_t form = choices.below(4);
            if (form == 3) {
                const OwnRun run = ownRun(list, model, choices, capacity);
                values = run.copy;
                if (run.reversed) {
                    list.assign_range(ReversedRun{run.first, run.last});
                } else {
                    list.assign_range(std::span<const std::int32_t>(run.first, run.last));
                }
            } else if (form == 0 && !values.empty()) {
                values.assign(values.size(), values[0]);
                list.assign(static_cast<std::int32_t>(values.size()), values[0]);
            } else if (form == 1 && !values.empty()) {
                values.resize(1);
                if (choices.below(2) == 0) {
                    list.assign({values[0]});
                } else {
                    list = {values[0]};
                }
            } else if (choices.below(2) == 0) {
                list.assign_range(values);
            } else if (choices.below(2) == 0) {
                list.assign(values.cbegin(), values.cend());
            } else {
                // A source that is not contiguous, read value by value.
                const std::list<std::int32_t> linked(values.begin(), values.end());
                list.assign_range(linked);
            }
            model.erase(0, model.count);
            model.insert(0, values);
            return;
        } else if (operation == 17 && room > 0) {
            const std::int32_t value = choices.value();
            std::int32_t& added = list.emplace_back(value);
            model.insert(model.count, {value});
            fault = &added == std::next(list.data(), model.count - 1)
                        ? ""
                        : "emplace_back gave another element";
            return;
        } else {
            return;
        }
        fault = result == std::next(list.begin(), position)
                    ? ""
                    : "insert or erase returned another place";
    }

    // A run of a list's own values, at most `most` long, read forward or
    // reversed, and a copy of the values it reads, in its order.
    struct OwnRun {
        const std::int32_t* first;
        const std::int32_t* last;
        bool reversed;
        std::vector<std::int32_t> copy;
    };
    template <class Choices>
    static OwnRun ownRun(const IntList& list, const Model& model, Choices& choices,
                         std::int32_t most) {
        const auto start =
            static_cast<std::int32_t>(choices.below(static_cast<std::uint32_t>(model.count) + 1));
        const auto length = static_cast<std::int32_t>(
            choices.below(static_cast<std::uint32_t>(std::min(most, model.count - start)) + 1));
        const std::int32_t* const first = std::next(list.begin(), start);
        OwnRun run{first, std::next(first, length), choices.below(2) == 0, {}};
        const std::vector<std::int32_t> all = model.values();
        run.copy.assign(std::next(all.begin(), start), std::next(all.begin(), start + length));
        if (run.reversed) {
            std::reverse(run.copy.begin(), run.copy.end());  // NOLINT(modernize-use-ranges)
        }
        return run;
    }
    // The run [first, last) read from its last value to its first, as a
    // sized range of reverse iterators.
    struct ReversedRun {
        const std::int32_t* first;
        const std::int32_t* last;
        [[nodiscard]] std::reverse_iterator<const std::int32_t*> begin() const {
            return std::make_reverse_iterator(last);
        }
        [[nodiscard]] std::reverse_iterator<const std::int32_t*> end() const {
            return std::make_reverse_iterator(first);
        }
        [[nodiscard]] std::size_t size() const { return static_cast<std::size_t>(last - first); }
    };

    template <class Choices>
    void renew(std::size_t which, Choices& choices) {
        const std::uint32_t capacity = choices.below(maxCapacity + 1);
        lists.at(which) = std::make_unique<IntList>(static_cast<std::int32_t>(capacity));
        models.at(which) =
            Model{.count = 0, .slots = std::vector<std::optional<std::int32_t>>(capacity)};
    }

    static std::string mismatch(IntList& list, const Model& model) {
        if (list.getCount() != model.count) {
            return "count " + std::to_string(list.getCount()) + ", expected " +
                   std::to_string(model.count);
        }
        if (list.getCapacity() != static_cast<std::int32_t>(model.slots.size())) {
            return "capacity " + std::to_string(list.getCapacity()) + ", expected " +
                   std::to_string(model.slots.size());
        }
        const IntList& constList = list;
        for (std::size_t slot = 0; slot < model.slots.size(); ++slot) {
            const std::optional<std::int32_t>& written = model.slots[slot];
            if (!written) {
                continue;  // never written: no defined value to compare
            }
            const auto position = static_cast<std::int32_t>(slot);
            const std::int32_t expected = *written;
            const bool appended = position < model.count;
            const std::array<std::int32_t, 6> read{list[position],
                                                   list.getElement(position),
                                                   constList[position],
                                                   constList.getElement(position),
                                                   appended ? list.at(position) : expected,
                                                   appended ? constList.at(position) : expected};
            for (const std::int32_t got : read) {
                if (got != expected) {
                    return "position " + std::to_string(position) + " reads " +
                           std::to_string(got) + ", expected " + std::to_string(expected);
                }
            }
        }
        if (model.count > 0 &&
            (constList.front() != model.slots.front() ||
             constList.back() != model.slots.at(static_cast<std::size_t>(model.count - 1)))) {
            return "front or back is not the first or last value appended";
        }
        std::size_t visited = 0;
        for (const std::int32_t got : constList) {
            if (visited == static_cast<std::size_t>(model.count) ||
                model.slots.at(visited) != got) {
                return "range-for visits " + std::to_string(got) + " as value " +
                       std::to_string(visited);
            }
            ++visited;
        }
        if (visited != static_cast<std::size_t>(model.count)) {
            return "range-for visits " + std::to_string(visited) + " values, expected " +
                   std::to_string(model.count);
        }
        return "";
    }

    std::array<std::unique_ptr<IntList>, 2> lists;  // never null
    std::array<Model, 2> models;
    std::string fault;  // what the last step's own result showed wrong, or ""
};

#endif  // INT_LIST_LIST_MODEL_HPP
