// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Forward iterators whose distance is wider than std::intmax_t, as a view of
// std::int64_t numbers has under strict C++20: an __int128, which there is
// not std::integral, and which std::distance can't take. The constructor
// and insert count and copy them themselves. Compiled as plain C++20,
// checked in constant evaluation.
#include <int_list/int_list.hpp>

#include <cstdint>
#include <iterator>

#ifdef __SIZEOF_INT128__
namespace {

__extension__ using Wide = __int128;

// 0, 10, 20, ... read forward.
struct Tens {
    using iterator_concept = std::forward_iterator_tag;
    using value_type = std::int32_t;
    using difference_type = Wide;
    std::int32_t at = 0;
    [[nodiscard]] constexpr std::int32_t operator*() const { return at * 10; }
    constexpr Tens& operator++() {
        ++at;
        return *this;
    }
    constexpr Tens operator++(int) {
        const Tens before = *this;
        ++at;
        return before;
    }
    friend constexpr bool operator==(Tens, Tens) = default;
};
static_assert(int_list::Int32ForwardIterator<Tens>);

static_assert([] {
    const IntList made(Tens{0}, Tens{4});
    IntList list(6);
    list.addRange({1, 2});
    list.insert(std::next(list.begin()), Tens{0}, Tens{4});
    return made.getCapacity() == 4 && made[3] == 30 && list.getCount() == 6 && list[1] == 0 &&
           list[4] == 30 && list[5] == 2;
}());

}  // namespace
#endif
