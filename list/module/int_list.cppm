// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// The list as a C++ module: `import int_list;` gives what the header gives,
// int_list::IntList (also ::IntList), int_list::SizedInt32Range,
// int_list::Int32ForwardIterator, int_list::Int32ForwardRange,
// int_list::Int32Value, int_list::Integer, the declaration of
// int_list::onBrokenLimit, and int_list::checked for the mode, since no macro
// crosses an import. The unit is compiled in the build that imports it, so it
// takes that build's mode.
module;

#include <int_list/int_list.hpp>

export module int_list;

export namespace int_list {
using int_list::Int32ForwardIterator;
using int_list::Int32ForwardRange;
using int_list::Int32Value;
using int_list::Integer;
using int_list::IntList;
using int_list::onBrokenLimit;
using int_list::SizedInt32Range;

// INT_LIST_CHECKED of this build of the module: whether the list checks its
// limits in the code that imports it.
inline constexpr bool checked = INT_LIST_CHECKED == 1;
}  // namespace int_list

export using int_list::IntList;
