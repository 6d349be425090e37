// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// The list as a sequence container: construction from values, emplace_back,
// insert, erase, erase and erase_if, resize, assign and the C++23 range
// members, each beside std::vector doing the same; and the hash hooks.
// Calls inside the limits only: the broken limits are in catalogue.hpp.
#include <int_list/hash.hpp>
#include <int_list/int_list.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <list>
#include <map>
#include <queue>
#include <span>
#include <sstream>
#include <stack>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>
#include <version>
#ifdef __cpp_lib_ranges_to_container
#include <ranges>
#endif

// A default list is what a moved-from list is, and costs nothing to make.
static_assert(std::is_nothrow_default_constructible_v<IntList>);
// No initializer-list constructor: braces keep meaning a capacity.
static_assert(IntList{5}.getCapacity() == 5 && IntList{5}.empty());
// A forward range of std::int32_t makes a list of its values, explicitly;
// never another list, whose copying stays deleted.
static_assert(std::is_constructible_v<IntList, const std::vector<std::int32_t>&>);
static_assert(!std::is_convertible_v<const std::vector<std::int32_t>&, IntList>);
static_assert(!std::is_constructible_v<IntList, const IntList&>);
// Values of a narrower integer type are taken as std::vector takes them;
// wider, floating, bool and character values are refused when compiled.
static_assert(std::is_constructible_v<IntList, const std::vector<std::int16_t>&>);
static_assert(std::is_constructible_v<IntList, const std::uint8_t*, const std::uint8_t*>);
static_assert(!std::is_constructible_v<IntList, const std::vector<std::int64_t>&>);
static_assert(!std::is_constructible_v<IntList, const std::vector<std::uint32_t>&>);
static_assert(!std::is_constructible_v<IntList, const std::vector<double>&>);
static_assert(!std::is_constructible_v<IntList, const std::vector<bool>&>);
static_assert(!std::is_constructible_v<IntList, const char*, const char*>);
template <class Value>
concept AppendsRangesOf = requires(IntList& list, const std::vector<Value>& values) {
    list.addRange(values);
    list.append_range(values);
    list.insert_range(list.begin(), values);
    list.assign_range(values);
    list.insert(list.begin(), values.begin(), values.end());
    list.assign(values.begin(), values.end());
};
static_assert(AppendsRangesOf<std::int16_t> && AppendsRangesOf<std::uint16_t> &&
              AppendsRangesOf<std::int8_t> && AppendsRangesOf<std::uint8_t>);
static_assert(!AppendsRangesOf<std::int64_t> && !AppendsRangesOf<float> && !AppendsRangesOf<char> &&
              !AppendsRangesOf<char16_t>);
// The iterator pair takes forward iterators of std::int32_t, nothing else:
// two integers are a capacity and nothing, not a range.
static_assert(std::is_constructible_v<IntList, const std::int32_t*, const std::int32_t*>);
static_assert(std::is_constructible_v<IntList, std::list<std::int32_t>::iterator,
                                      std::list<std::int32_t>::iterator>);
static_assert(!std::is_constructible_v<IntList, std::int32_t, std::int32_t>);
static_assert(!std::is_constructible_v<IntList, const std::int64_t*, const std::int64_t*>);
static_assert(std::is_same_v<decltype(std::declval<IntList&>().emplace_back()), std::int32_t&>);
// erase and erase_if count as std::erase does, in the container's size_type.
static_assert(std::is_same_v<decltype(erase(std::declval<IntList&>(), 0)), std::size_t>);
static_assert(
    std::is_same_v<decltype(erase_if(std::declval<IntList&>(), [](std::int32_t) { return true; })),
                   std::size_t>);
static_assert(std::is_same_v<decltype(std::declval<const IntList&>().at(0)), const std::int32_t&>);

// A position is an iterator: an integer there, the literal 0 above all
// (a null pointer to the list, a class to std::vector), is refused when
// compiled, as std::vector refuses it.
template <class Container>
concept TakesAnIntegerPosition = requires(Container& container,
                                          const std::array<std::int32_t, 1>& values) {
    container.insert(0, 5);
}
|| requires(Container& container) {
    container.insert(0, 2, 9);
}
|| requires(Container& container) {
    container.insert(0, {1, 2});
}
|| requires(Container& container, const std::array<std::int32_t, 1>& values) {
    container.insert(0, values.begin(), values.end());
}
|| requires(Container& container) {
    container.erase(0);
}
|| requires(Container& container) {
    container.erase(0, 0);
}
|| requires(Container& container) {
    container.erase(0, container.end());
}
|| requires(Container& container) {
    container.erase(container.begin(), 0);
};
static_assert(!TakesAnIntegerPosition<std::vector<std::int32_t>>);
static_assert(!TakesAnIntegerPosition<IntList>);
template <class Container>
concept TakesAnIntegerRangePosition = requires(Container& container,
                                               const std::array<std::int32_t, 1>& values) {
    container.insert_range(0, values);
};
static_assert(!TakesAnIntegerRangePosition<IntList>);
// at takes any integer type but bool, as generic code passes it.
template <class Position>
concept AtTakes = requires(const IntList& list, Position position) {
    list.at(position);
};
static_assert(AtTakes<std::size_t> && AtTakes<std::int8_t> && AtTakes<char> &&
              AtTakes<std::uint64_t> && !AtTakes<bool> && !AtTakes<double>);

namespace {

using Values = std::vector<std::int32_t>;

// The list's values, as a vector to compare.
Values valuesOf(const IntList& list) {
    return {list.begin(), list.end()};
}

// One call made on a list of capacity 8 and on a vector that start with the
// same values: what it returns (an iterator as its offset from begin, a
// count as itself, nothing as 0) and the values after it must agree.
struct SequenceCase {
    std::string name;
    Values start;
    std::function<std::ptrdiff_t(IntList&)> onList;
    std::function<std::ptrdiff_t(Values&)> onVector;
};

// The same call, written once for both containers.
template <class Call>
SequenceCase sameCall(std::string name, Values start, Call call) {
    return {std::move(name), std::move(start), call, call};
}

constexpr std::int32_t caseCapacity = 8;

// The container's values from the last to the first, as a sized range of
// its reverse iterators: the list read backwards as its own source.
template <class Container>
struct Reversed {
    Container* container;
    [[nodiscard]] auto begin() const { return container->rbegin(); }
    [[nodiscard]] auto end() const { return container->rend(); }
    [[nodiscard]] std::size_t size() const { return container->size(); }
};

// A stream's values, read once, and a range of them whose size no one
// knows before it is read.
using Stream = std::istream_iterator<std::int32_t>;
struct StreamRange {
    std::istream* in;
    [[nodiscard]] Stream begin() const { return {*in}; }
    [[nodiscard]] static Stream end() { return {}; }
};

// Returns where an iterator lies, from begin.
template <class Container, class Iterator>
std::ptrdiff_t offset(Container& container, Iterator iterator) {
    return iterator - container.begin();
}

// Optimised, g++ 12 sees a null dereference in std::vector's own insert
// after a growth it can't tell allocates: a false positive, in the
// yardstick's code, not the list's.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnull-dereference"
#endif
TEST(IntListSequence, MatchesVector) {
    const std::array<std::int32_t, 2> pair{8, 9};
    const std::list<std::int32_t> linked{6, 7};
    const std::array<std::int16_t, 3> narrow{-30000, 0, 30000};
    const std::list<std::uint8_t> bytes{255, 7};
    const std::vector<SequenceCase> cases{
        sameCall("insert at the front", {1, 2, 3},
                 [](auto& c) { return offset(c, c.insert(c.begin(), 9)); }),
        sameCall("insert in the middle", {1, 2, 3},
                 [](auto& c) { return offset(c, c.insert(c.begin() + 1, 9)); }),
        sameCall("insert at the end", {1, 2, 3},
                 [](auto& c) { return offset(c, c.insert(c.end(), 9)); }),
        sameCall("insert into an empty list", {},
                 [](auto& c) { return offset(c, c.insert(c.end(), 9)); }),
        sameCall("insert a value of the list itself", {1, 2, 3},
                 [](auto& c) { return offset(c, c.insert(c.begin(), c[2])); }),
        sameCall("insert copies", {1, 2, 3},
                 [](auto& c) { return offset(c, c.insert(c.begin() + 1, 3, 7)); }),
        sameCall("insert no copies", {1, 2, 3},
                 [](auto& c) { return offset(c, c.insert(c.begin() + 2, 0, 7)); }),
        sameCall("insert braced values", {1, 2, 3},
                 [](auto& c) {
                     return offset(c, c.insert(c.begin() + 1, {4, 5}));
                 }),
        sameCall("insert no braced values", {1, 2, 3},
                 [](auto& c) {
                     return offset(c,
                                   c.insert(c.begin() + 1, std::initializer_list<std::int32_t>{}));
                 }),
        sameCall("insert pointers", {1, 2, 3},
                 [&](auto& c) { return offset(c, c.insert(c.end(), pair.begin(), pair.end())); }),
        sameCall(
            "insert forward iterators", {1, 2, 3},
            [&](auto& c) { return offset(c, c.insert(c.begin(), linked.begin(), linked.end())); }),
        // Read by forward iterators, with room for a second copy of the
        // values past the count, with too little, and with none to insert.
        sameCall("insert forward iterators to fill", {1, 2, 3, 4, 5, 6},
                 [&](auto& c) {
                     return offset(c, c.insert(c.begin() + 3, linked.begin(), linked.end()));
                 }),
        sameCall("insert no forward iterators", {1, 2, 3},
                 [&](auto& c) {
                     return offset(c, c.insert(c.begin() + 1, linked.begin(), linked.begin()));
                 }),
        sameCall(
            "insert a list to fill", {1, 2, 3, 4, 5, 6},
            [&](auto& c) { return offset(c, c.insert(c.begin() + 3, pair.begin(), pair.end())); }),
        sameCall("erase the first", {1, 2, 3},
                 [](auto& c) { return offset(c, c.erase(c.begin())); }),
        sameCall("erase the last", {1, 2, 3},
                 [](auto& c) { return offset(c, c.erase(c.end() - 1)); }),
        sameCall("erase a run", {1, 2, 3, 4, 5},
                 [](auto& c) { return offset(c, c.erase(c.begin() + 1, c.begin() + 3)); }),
        sameCall("erase the tail", {1, 2, 3, 4, 5},
                 [](auto& c) { return offset(c, c.erase(c.begin() + 2, c.end())); }),
        sameCall("erase all", {1, 2, 3},
                 [](auto& c) { return offset(c, c.erase(c.begin(), c.end())); }),
        sameCall("erase nothing", {1, 2, 3},
                 [](auto& c) { return offset(c, c.erase(c.begin() + 1, c.begin() + 1)); }),
        sameCall("erase nothing from an empty list", {},
                 [](auto& c) { return offset(c, c.erase(c.begin(), c.end())); }),
        sameCall("erase a value", {1, 2, 1, 3, 1},
                 [](auto& c) { return static_cast<std::ptrdiff_t>(erase(c, 1)); }),
        // The list takes the value by value; std::erase takes a reference,
        // which the vector's erase overwrites as it goes.
        SequenceCase{"erase a value of the list itself",
                     {1, 2, 1, 3, 1},
                     [](IntList& c) { return static_cast<std::ptrdiff_t>(erase(c, c[0])); },
                     [](Values& c) {
                         const std::int32_t first = c[0];
                         return static_cast<std::ptrdiff_t>(erase(c, first));
                     }},
        sameCall("erase an absent value", {1, 2, 3},
                 [](auto& c) { return static_cast<std::ptrdiff_t>(erase(c, 9)); }),
        sameCall("erase_if odd", {1, 2, 3, 4, 5, 6, 7},
                 [](auto& c) {
                     return static_cast<std::ptrdiff_t>(
                         erase_if(c, [](std::int32_t value) { return value % 2 != 0; }));
                 }),
        sameCall("erase_if on an empty list", {},
                 [](auto& c) {
                     return static_cast<std::ptrdiff_t>(
                         erase_if(c, [](std::int32_t /*value*/) { return true; }));
                 }),
        sameCall("resize shorter", {1, 2, 3, 4},
                 [](auto& c) { return c.resize(2), std::ptrdiff_t{0}; }),
        sameCall("resize longer", {1, 2}, [](auto& c) { return c.resize(5), std::ptrdiff_t{0}; }),
        sameCall("resize longer with a value", {1, 2},
                 [](auto& c) { return c.resize(4, -3), std::ptrdiff_t{0}; }),
        sameCall("resize to the capacity", {1},
                 [](auto& c) { return c.resize(caseCapacity, 2), std::ptrdiff_t{0}; }),
        sameCall("resize to 0", {1, 2}, [](auto& c) { return c.resize(0), std::ptrdiff_t{0}; }),
        sameCall("assign copies", {1, 2, 3},
                 [](auto& c) { return c.assign(5, 4), std::ptrdiff_t{0}; }),
        sameCall("assign no copies", {1, 2, 3},
                 [](auto& c) { return c.assign(0, 4), std::ptrdiff_t{0}; }),
        sameCall("assign braced values", {1, 2, 3},
                 [](auto& c) {
                     return c.assign({7, 8}), std::ptrdiff_t{0};
                 }),
        sameCall("emplace_back a value", {1, 2},
                 [](auto& c) { return c.emplace_back(5) == c.back() ? 0 : 1; }),
        sameCall("emplace_back nothing", {1, 2},
                 [](auto& c) { return &c.emplace_back() == &c.back() ? 0 : 1; }),
        // The C++23 range members, beside the vector's iterator-pair forms:
        // libstdc++ 12's vector has none of them.
        SequenceCase{
            "insert_range",
            {1, 2, 3},
            [&](IntList& c) { return offset(c, c.insert_range(c.begin() + 1, std::span(pair))); },
            [&](Values& c) {
                return offset(c, c.insert(c.begin() + 1, pair.begin(), pair.end()));
            }},
        SequenceCase{"insert_range of nothing",
                     {1, 2, 3},
                     [](IntList& c) {
                         return offset(c, c.insert_range(c.end(), std::span<std::int32_t>()));
                     },
                     [](Values& c) { return offset(c, c.end()); }},
        SequenceCase{
            "assign_range",
            {1, 2, 3},
            [&](IntList& c) { return c.assign_range(linked), std::ptrdiff_t{0}; },
            [&](Values& c) { return c.assign(linked.begin(), linked.end()), std::ptrdiff_t{0}; }},
        SequenceCase{"append_range",
                     {1, 2, 3},
                     [&](IntList& c) { return c.append_range(pair), std::ptrdiff_t{0}; },
                     [&](Values& c) {
                         return c.insert(c.end(), pair.begin(), pair.end()), std::ptrdiff_t{0};
                     }},
        // What generic code passes: counts of std::size_t, values of other types.
        sameCall("resize by a std::size_t", {1, 2, 3},
                 [](auto& c) { return c.resize(c.size() + 1), std::ptrdiff_t{0}; }),
        sameCall("resize by a std::size_t with a value", {1, 2, 3},
                 [](auto& c) { return c.resize(c.size() - 1, 4), std::ptrdiff_t{0}; }),
        sameCall("insert std::size_t copies", {1, 2, 3},
                 [](auto& c) { return offset(c, c.insert(c.begin() + 1, c.size(), 0)); }),
        sameCall("assign std::size_t copies", {1, 2, 3},
                 [](auto& c) { return c.assign(c.size(), 7), std::ptrdiff_t{0}; }),
        sameCall("erase a value of another type, compared whole", {1, 2, 1},
                 [](auto& c) {
                     return static_cast<std::ptrdiff_t>(erase(c, (std::int64_t{1} << 32U) + 1));
                 }),
        sameCall("erase a value that is no integer", {1, 2, 1},
                 [](auto& c) { return static_cast<std::ptrdiff_t>(erase(c, 1.5)); }),
        sameCall("erase a value of a narrow type", {1, 2, 1},
                 [](auto& c) { return static_cast<std::ptrdiff_t>(erase(c, std::int8_t{1})); }),
        sameCall("emplace in the middle", {1, 2, 3},
                 [](auto& c) { return offset(c, c.emplace(c.begin() + 1, 9)); }),
        sameCall(
            "assign forward iterators", {1, 2, 3},
            [&](auto& c) { return c.assign(linked.begin(), linked.end()), std::ptrdiff_t{0}; }),
        sameCall("assign braced values by =", {1, 2, 3},
                 [](auto& c) {
                     return c = {4, 5}, std::ptrdiff_t{0};
                 }),
        sameCall("assign no values by =", {1, 2, 3},
                 [](auto& c) { return c = {}, std::ptrdiff_t{0}; }),
        // Values read once, from a stream.
        sameCall("insert a stream's values", {1, 2, 3},
                 [](auto& c) {
                     std::istringstream in("7 8 9");
                     return offset(c, c.insert(c.begin() + 1, Stream(in), Stream()));
                 }),
        sameCall("assign a stream's values", {1, 2, 3},
                 [](auto& c) {
                     std::istringstream in("4 5");
                     return c.assign(Stream(in), Stream()), std::ptrdiff_t{0};
                 }),
        SequenceCase{"insert_range of a stream's values",
                     {1, 2},
                     [](IntList& c) {
                         std::istringstream in("6 7");
                         return offset(c, c.insert_range(c.begin(), StreamRange{&in}));
                     },
                     [](Values& c) {
                         std::istringstream in("6 7");
                         return offset(c, c.insert(c.begin(), Stream(in), Stream()));
                     }},
        SequenceCase{"append_range of a stream's values",
                     {1, 2},
                     [](IntList& c) {
                         std::istringstream in("6 7 8");
                         return c.append_range(StreamRange{&in}), std::ptrdiff_t{0};
                     },
                     [](Values& c) {
                         std::istringstream in("6 7 8");
                         return c.insert(c.end(), Stream(in), Stream()), std::ptrdiff_t{0};
                     }},
        SequenceCase{"assign_range of a stream's values",
                     {1, 2, 3},
                     [](IntList& c) {
                         std::istringstream in("9");
                         return c.assign_range(StreamRange{&in}), std::ptrdiff_t{0};
                     },
                     [](Values& c) {
                         std::istringstream in("9");
                         return c.assign(Stream(in), Stream()), std::ptrdiff_t{0};
                     }},
        // Values of a narrower integer type, contiguous and not.
        sameCall("insert narrow values", {1, 2, 3},
                 [&](auto& c) {
                     return offset(c, c.insert(c.begin() + 1, narrow.begin(), narrow.end()));
                 }),
        SequenceCase{
            "insert_range of narrow values from a list",
            {1, 2, 3},
            [&](IntList& c) { return offset(c, c.insert_range(c.begin(), bytes)); },
            [&](Values& c) { return offset(c, c.insert(c.begin(), bytes.begin(), bytes.end())); }},
        SequenceCase{"append_range of narrow values",
                     {1},
                     [&](IntList& c) { return c.append_range(narrow), std::ptrdiff_t{0}; },
                     [&](Values& c) {
                         return c.insert(c.end(), narrow.begin(), narrow.end()), std::ptrdiff_t{0};
                     }},
        SequenceCase{
            "assign_range of narrow values",
            {1, 2, 3, 4},
            [&](IntList& c) { return c.assign_range(bytes), std::ptrdiff_t{0}; },
            [&](Values& c) { return c.assign(bytes.begin(), bytes.end()), std::ptrdiff_t{0}; }},
        sameCall("at by a std::size_t", {1, 2, 3},
                 [](auto& c) { return std::ptrdiff_t{c.at(c.size() - 1)}; }),
        sameCall("at by a narrow type", {1, 2, 3},
                 [](auto& c) { return std::ptrdiff_t{c.at(std::uint8_t{1})}; }),
        // The list as its own source: what inserting or assigning a copy of
        // the values does, which the vector's side makes first.
        SequenceCase{
            "insert the list's own tail before it",
            {1, 2, 3, 4, 5},
            [](IntList& c) { return offset(c, c.insert(c.begin(), c.begin() + 3, c.end())); },
            [](Values& c) {
                const Values copy(c.begin() + 3, c.end());
                return offset(c, c.insert(c.begin(), copy.begin(), copy.end()));
            }},
        SequenceCase{
            "insert the list reversed into itself",
            {1, 2, 3},
            [](IntList& c) { return offset(c, c.insert(c.begin() + 1, c.rbegin(), c.rend())); },
            [](Values& c) {
                const Values copy(c.rbegin(), c.rend());
                return offset(c, c.insert(c.begin() + 1, copy.begin(), copy.end()));
            }},
        SequenceCase{"insert_range of the list itself",
                     {1, 2, 3},
                     [](IntList& c) { return offset(c, c.insert_range(c.begin() + 2, c)); },
                     [](Values& c) {
                         const Values copy = c;
                         return offset(c, c.insert(c.begin() + 2, copy.begin(), copy.end()));
                     }},
        SequenceCase{"insert_range of the list itself at the end",
                     {1, 2, 3},
                     [](IntList& c) { return offset(c, c.insert_range(c.end(), c)); },
                     [](Values& c) {
                         const Values copy = c;
                         return offset(c, c.insert(c.end(), copy.begin(), copy.end()));
                     }},
        SequenceCase{
            "insert_range of the list reversed",
            {1, 2, 3, 4},
            [](IntList& c) { return offset(c, c.insert_range(c.begin(), Reversed<IntList>{&c})); },
            [](Values& c) {
                const Values copy(c.rbegin(), c.rend());
                return offset(c, c.insert(c.begin(), copy.begin(), copy.end()));
            }},
        SequenceCase{"append_range of the list itself",
                     {1, 2, 3},
                     [](IntList& c) { return c.append_range(c), std::ptrdiff_t{0}; },
                     [](Values& c) {
                         const Values copy = c;
                         return c.insert(c.end(), copy.begin(), copy.end()), std::ptrdiff_t{0};
                     }},
        SequenceCase{
            "assign_range of the list's own tail",
            {1, 2, 3, 4},
            [](IntList& c) { return c.assign_range(std::span(c).subspan(1)), std::ptrdiff_t{0}; },
            [](Values& c) {
                const Values copy(c.begin() + 1, c.end());
                return c.assign(copy.begin(), copy.end()), std::ptrdiff_t{0};
            }},
        SequenceCase{
            "assign_range of the list reversed",
            {1, 2, 3, 4},
            [](IntList& c) { return c.assign_range(Reversed<IntList>{&c}), std::ptrdiff_t{0}; },
            [](Values& c) {
                const Values copy(c.rbegin(), c.rend());
                return c.assign(copy.begin(), copy.end()), std::ptrdiff_t{0};
            }},
        SequenceCase{"assign_range of the list itself",
                     {1, 2, 3},
                     [](IntList& c) { return c.assign_range(c), std::ptrdiff_t{0}; },
                     [](Values& /*c*/) { return std::ptrdiff_t{0}; }},
    };
    for (const SequenceCase& sequenceCase : cases) {
        IntList list(caseCapacity);
        list.addRange(sequenceCase.start);
        Values vector = sequenceCase.start;
        const std::ptrdiff_t listResult = sequenceCase.onList(list);
        const std::ptrdiff_t vectorResult = sequenceCase.onVector(vector);
        EXPECT_EQ(listResult, vectorResult) << sequenceCase.name;
        EXPECT_EQ(valuesOf(list), vector) << sequenceCase.name;
        EXPECT_EQ(list.getCapacity(), caseCapacity) << sequenceCase.name;
    }
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// An insert moves the values after its position, and only those: an
// iterator before it names the same value, one after it the value that
// moved into its place.
TEST(IntListSequence, InsertAndEraseKeepTheValuesBeforeThePosition) {
    IntList list(6);
    list.addRange({1, 2, 3, 4});
    const std::int32_t* const second = std::next(list.data());
    const std::int32_t* const third = std::next(list.data(), 2);
    static_cast<void>(list.insert(std::next(list.begin(), 2), 9));
    EXPECT_EQ(*second, 2);
    EXPECT_EQ(*third, 9);
    static_cast<void>(list.erase(std::next(list.begin(), 2)));
    EXPECT_EQ(*second, 2);
    EXPECT_EQ(*third, 3);
    EXPECT_EQ(list.data(), std::prev(second)) << "the block never moves";
}

// The fills of n copies of a value, for every n up to a block of 20, so
// that each way a fill may be split (whole turns of several values, then
// the rest) is taken: each matches the vector's, and writes nothing past
// its values, where the block keeps what was written there before.
TEST(IntListSequence, FillsOfEveryLengthWriteTheirValuesAlone) {
    constexpr std::int32_t capacity = 20;
    constexpr std::int32_t kept = -1;
    for (std::int32_t number = 0; number <= capacity - 2; ++number) {
        const std::vector<std::pair<std::string, std::function<void(IntList&, Values&)>>> fills{
            {"assign",
             [&](IntList& list, Values& values) {
                 list.assign(number, 7);
                 values.assign(static_cast<std::size_t>(number), 7);
             }},
            {"resize",
             [&](IntList& list, Values& values) {
                 list.resize(number + 2, 7);
                 values.resize(static_cast<std::size_t>(number) + 2, 7);
             }},
            {"insert",
             [&](IntList& list, Values& values) {
                 static_cast<void>(list.insert(std::next(list.begin()), number, 7));
                 values.insert(std::next(values.begin()), static_cast<std::size_t>(number), 7);
             }},
        };
        for (const auto& [name, fill] : fills) {
            IntList list(capacity);
            list.resize(capacity, kept);
            list.resize(2);
            Values values(2, kept);
            fill(list, values);
            EXPECT_EQ(valuesOf(list), values) << name << " of " << number;
            for (std::int32_t position = list.getCount(); position < capacity; ++position) {
                EXPECT_EQ(list.getElement(position), kept)
                    << name << " of " << number << " wrote position " << position;
            }
        }
    }
}

// erase_if tests each value once, in order, as std::erase_if does.
TEST(IntListSequence, EraseIfTestsEachValueOnceInOrder) {
    IntList list(6);
    list.addRange({5, 6, 7, 8, 9});
    Values tested;
    EXPECT_EQ(erase_if(list,
                       [&tested](std::int32_t value) {
                           tested.push_back(value);
                           return value % 2 != 0;
                       }),
              3U);
    EXPECT_EQ(tested, (Values{5, 6, 7, 8, 9}));
    EXPECT_EQ(valuesOf(list), (Values{6, 8}));
}

#ifdef __cpp_exceptions
// The values 1, 2, ... read by a forward iterator whose dereference throws
// at the value `throwsAt`: a source that fails part-way.
struct ThrowingIterator {
    using iterator_concept = std::forward_iterator_tag;
    using value_type = std::int32_t;
    using difference_type = std::ptrdiff_t;
    std::int32_t at = 0;
    std::int32_t throwsAt = 0;
    [[nodiscard]] std::int32_t operator*() const {
        if (at + 1 == throwsAt) {
            throw std::runtime_error("the source failed");
        }
        return at + 1;
    }
    ThrowingIterator& operator++() {
        ++at;
        return *this;
    }
    ThrowingIterator operator++(int) {
        const ThrowingIterator before = *this;
        ++at;
        return before;
    }
    friend bool operator==(ThrowingIterator left, ThrowingIterator right) {
        return left.at == right.at;
    }
};
struct ThrowingRange {
    std::int32_t number;
    std::int32_t throwsAt;
    [[nodiscard]] ThrowingIterator begin() const { return {0, throwsAt}; }
    [[nodiscard]] ThrowingIterator end() const { return {number, throwsAt}; }
    [[nodiscard]] std::size_t size() const { return static_cast<std::size_t>(number); }
};

// A source that throws on its third value: every insert form and the
// appends leave the list as it was; the assign leaves its old count, each
// value inside it written, as the old one or the new.
TEST(IntListSequence, SourceThatThrowsLeavesTheListWhole) {
    const Values start{10, 20, 30, 40};
    const ThrowingRange source{5, 3};
    const std::vector<std::pair<std::string, std::function<void(IntList&)>>> inserts{
        {"insert at the front",
         [&](IntList& c) { c.insert(c.begin(), source.begin(), source.end()); }},
        {"insert in the middle",
         [&](IntList& c) { c.insert(c.begin() + 2, source.begin(), source.end()); }},
        {"insert at the end", [&](IntList& c) { c.insert(c.end(), source.begin(), source.end()); }},
        {"insert_range at the front", [&](IntList& c) { c.insert_range(c.begin(), source); }},
        {"insert_range at the end", [&](IntList& c) { c.insert_range(c.end(), source); }},
        {"append_range", [&](IntList& c) { c.append_range(source); }},
        {"addRange", [&](IntList& c) { c.addRange(source); }},
    };
    for (const auto& [name, call] : inserts) {
        IntList list(caseCapacity + 2);
        list.addRange(start);
        EXPECT_THROW(call(list), std::runtime_error) << name;
        EXPECT_EQ(valuesOf(list), start) << name;
    }

    IntList list(caseCapacity);
    list.addRange(start);
    EXPECT_THROW(list.assign_range(source), std::runtime_error);
    ASSERT_EQ(list.getCount(), 4);
    EXPECT_EQ(valuesOf(list), (Values{1, 2, 30, 40}));
}
#endif

// The numbers first, first + 1, ... below an end that only compares: a
// forward range whose end is a sentinel, as a view's often is.
struct UpTo {
    struct Iterator {
        using iterator_concept = std::forward_iterator_tag;
        using value_type = std::int32_t;
        using difference_type = std::ptrdiff_t;
        std::int32_t at = 0;
        [[nodiscard]] std::int32_t operator*() const { return at; }
        Iterator& operator++() {
            ++at;
            return *this;
        }
        Iterator operator++(int) {
            const Iterator before = *this;
            ++at;
            return before;
        }
        friend bool operator==(Iterator, Iterator) = default;
    };
    struct End {
        std::int32_t last = 0;
        friend bool operator==(Iterator value, End end) { return value.at == end.last; }
    };
    std::int32_t first = 0;
    std::int32_t last = 0;
    [[nodiscard]] Iterator begin() const { return {first}; }
    [[nodiscard]] End end() const { return {last}; }
};

// What std::ranges::to builds a list from: every forward range, its end an
// iterator or a sentinel, gives the list of its values, its capacity their
// number.
TEST(IntListSequence, ConstructionFromARangeTakesItsValues) {
    const IntList fromSentinel(UpTo{3, 6});
    EXPECT_EQ(valuesOf(fromSentinel), (Values{3, 4, 5}));
    EXPECT_EQ(fromSentinel.getCapacity(), 3);
    const UpTo::Iterator first{3};
    EXPECT_EQ(IntList(first, std::next(first, 3)), fromSentinel) << "the same by the pair";
    const std::list<std::int32_t> linked{4, 5};
    EXPECT_EQ(valuesOf(IntList(linked)), (Values{4, 5}));
    EXPECT_EQ(IntList(std::vector<std::int32_t>{}).getCapacity(), 0);
#ifdef __cpp_lib_ranges_to_container
    const auto made = std::views::iota(0) | std::views::take(3) | std::ranges::to<IntList>();
    EXPECT_EQ(valuesOf(made), (Values{0, 1, 2}));
    EXPECT_EQ(made.getCapacity(), 3);
    EXPECT_EQ(valuesOf(linked | std::views::take(1) | std::ranges::to<IntList>()), (Values{4}));
    EXPECT_EQ(valuesOf(std::views::iota(0, std::int64_t{4}) |
                       std::views::transform(
                           [](std::int64_t value) { return static_cast<std::int32_t>(value); }) |
                       std::ranges::to<IntList>()),
              (Values{0, 1, 2, 3}));
#endif
}

TEST(IntListSequence, ConstructionFromValuesTakesTheirNumberAsCapacity) {
    const std::list<std::int32_t> linked{4, 5, 6};
    const IntList fromLinked(linked.begin(), linked.end());
    EXPECT_EQ(valuesOf(fromLinked), (Values{4, 5, 6}));
    EXPECT_EQ(fromLinked.getCapacity(), 3);

    const std::vector<std::int32_t> none;
    const IntList fromNothing(none.begin(), none.end());
    EXPECT_TRUE(fromNothing.empty());
    EXPECT_EQ(fromNothing.getCapacity(), 0);
}

// A default list is a moved-from list: empty, capacity 0, no block, and
// every member that needs no room works on it.
TEST(IntListSequence, DefaultListIsEmptyWithNoBlock) {
    IntList list;
    EXPECT_EQ(list.getCapacity(), 0);
    EXPECT_EQ(list.data(), nullptr);
    EXPECT_EQ(list.insert(list.end(), 0, 1), list.begin());
    EXPECT_EQ(list.insert_range(list.begin(), std::span<const std::int32_t>()), list.begin());
    EXPECT_EQ(list.erase(list.begin(), list.end()), list.end());
    EXPECT_EQ(erase(list, 1), 0);
    list.resize(0);
    list.assign({});
    EXPECT_EQ(list, IntList(0));

    // What arrays and maps of lists need.
    std::array<IntList, 3> lists{};
    lists[1] = IntList(2);
    EXPECT_EQ(lists[1].getCapacity(), 2);
    std::map<std::int32_t, IntList> byKey;
    byKey[7].swap(lists[1]);
    EXPECT_EQ(byKey[7].getCapacity(), 2);
}

// The standard's adaptors and inserters: std::stack and std::priority_queue
// emplace through emplace_back, with a value or none; std::inserter inserts
// at its place and moves on.
TEST(IntListSequence, StandardAdaptorsAndInsertersTakeTheList) {
    std::stack<std::int32_t, IntList> stack{IntList(2)};
    EXPECT_EQ(stack.emplace(4), 4);
    EXPECT_EQ(stack.emplace(), 0);
    EXPECT_EQ(stack.size(), 2U);

    std::priority_queue<std::int32_t, IntList, std::less<>> queue{std::less<>(), IntList(3)};
    queue.emplace(2);
    queue.emplace(7);
    queue.emplace();
    EXPECT_EQ(queue.top(), 7);

    IntList list(5);
    list.addRange({1, 5});
    const std::array<std::int32_t, 3> middle{2, 3, 4};
    std::copy(middle.begin(), middle.end(), std::inserter(list, std::next(list.begin())));
    EXPECT_EQ(valuesOf(list), (Values{1, 2, 3, 4, 5}));
}

// Equal lists hash equal whatever their capacities, through std::hash, so a
// list is a key of the unordered containers.
TEST(IntListSequence, EqualListsHashEqual) {
    IntList small(3);
    small.addRange({1, 2, 3});
    IntList large(100);
    large.addRange({1, 2, 3});
    IntList other(3);
    other.addRange({1, 2, 4});
    const std::hash<IntList> hash;
    EXPECT_EQ(hash(small), hash(large));
    EXPECT_EQ(hash(IntList()), hash(IntList(5)));
    std::unordered_set<IntList> set;
    set.insert(std::move(small));
    EXPECT_EQ(set.count(large), 1U);
    EXPECT_EQ(set.count(other), 0U);
}

// abseil's hook, driven by a state that records what it is given, as
// abseil's own state combines it: the values, then their number.
struct RecordedState {
    std::vector<std::size_t> combined;
    // NOLINTNEXTLINE(readability-identifier-naming): abseil's name
    static RecordedState combine_contiguous(RecordedState state, const std::int32_t* values,
                                            std::size_t size) {
        for (std::size_t index = 0; index < size; ++index) {
            state.combined.push_back(static_cast<std::size_t>(values[index]));  // NOLINT
        }
        return state;
    }
    static RecordedState combine(RecordedState state, std::size_t size) {
        state.combined.push_back(size);
        return state;
    }
};

TEST(IntListSequence, AbseilHashTakesTheValuesThenTheirNumber) {
    IntList list(10);
    list.addRange({5, 6});
    EXPECT_EQ(AbslHashValue(RecordedState{}, list).combined, (std::vector<std::size_t>{5, 6, 2}));
    EXPECT_EQ(AbslHashValue(RecordedState{}, IntList()).combined, (std::vector<std::size_t>{0}));
}

}  // namespace
