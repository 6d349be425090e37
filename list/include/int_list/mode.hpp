// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// The list's mode, for <int_list/int_list.hpp> alone, which includes it first:
// INT_LIST_CHECKED (documented, stays defined), and what the chief header
// undefines after the class: INT_LIST_HANDLES_BROKEN_LIMITS, INT_LIST_ASSUME,
// INT_LIST_LIFETIMEBOUND, and the tags that keep each mode's code apart
// (INT_LIST_CHECKS_TAG, INT_LIST_EXCEPTIONS_TAG, INT_LIST_STOP_TAG,
// INT_LIST_HANDLER_TAG). Every other macro here is undefined again before
// this file ends.
#ifndef INT_LIST_MODE_HPP
#define INT_LIST_MODE_HPP

// Brings in the standard library's configuration, which defines those of its
// checking macros that it sets by default.
#include <cstddef>

// NOLINTBEGIN(cppcoreguidelines-macro-usage,cppcoreguidelines-macro-to-enum,modernize-macro-to-enum):
// the mode is read by #if, so it is a macro.

// INT_LIST_IS_ONE(x) and INT_LIST_IS_ZERO(x): 1 when x expands to exactly
// that digit, 0 otherwise (another value, nothing at all, or a name that is
// not a macro). Usable in #if without naming an undefined macro there, which
// a caller's -Wundef would report.
#define INT_LIST_PASTE(a, b) a##b
#define INT_LIST_EXPANDED_PASTE(a, b) INT_LIST_PASTE(a, b)
#define INT_LIST_SECOND(first, second, ...) second
#define INT_LIST_SECOND_OF(...) INT_LIST_SECOND(__VA_ARGS__)
#define INT_LIST_ONE_PROBE_1 ~, 1
#define INT_LIST_ZERO_PROBE_0 ~, 1
#define INT_LIST_IS_ONE(x) INT_LIST_SECOND_OF(INT_LIST_EXPANDED_PASTE(INT_LIST_ONE_PROBE_, x), 0, ~)
#define INT_LIST_IS_ZERO(x) \
    INT_LIST_SECOND_OF(INT_LIST_EXPANDED_PASTE(INT_LIST_ZERO_PROBE_, x), 0, ~)

#if defined(INT_LIST_HARDENED) && !INT_LIST_IS_ONE(INT_LIST_HARDENED) && \
    !INT_LIST_IS_ZERO(INT_LIST_HARDENED)
#error \
    "INT_LIST_HARDENED must be 0 or 1, not empty or another value (-DINT_LIST_HARDENED alone is 1)"
#endif
#if defined(INT_LIST_BROKEN_LIMIT_HANDLER) && !INT_LIST_IS_ONE(INT_LIST_BROKEN_LIMIT_HANDLER) && \
    !INT_LIST_IS_ZERO(INT_LIST_BROKEN_LIMIT_HANDLER)
#error \
    "INT_LIST_BROKEN_LIMIT_HANDLER must be 0 or 1, not empty or another value (-DINT_LIST_BROKEN_LIMIT_HANDLER alone is 1)"
#endif

// INT_LIST_HANDLES_BROKEN_LIMITS is 1 where INT_LIST_BROKEN_LIMIT_HANDLER is
// 1: a broken limit, and with exceptions off a block that can't be had, go
// to the program's int_list::onBrokenLimit instead of standard error.
#if defined(INT_LIST_BROKEN_LIMIT_HANDLER) && INT_LIST_IS_ONE(INT_LIST_BROKEN_LIMIT_HANDLER)
#define INT_LIST_HANDLES_BROKEN_LIMITS 1
#else
#define INT_LIST_HANDLES_BROKEN_LIMITS 0
#endif

// INT_LIST_CHECKED is 1 where the list checks its limits and 0 where it
// trusts its caller. It is 1 without NDEBUG. With NDEBUG it is the value of
// INT_LIST_HARDENED where that is defined, and otherwise 1 exactly when the
// standard library's own checks are on: _GLIBCXX_ASSERTIONS, a libc++
// hardening mode other than none, or _LIBCPP_ENABLE_ASSERTIONS=1 (libc++
// before 18). It is a plain 0 or 1, which outlives the helpers above. The
// README says what the checks cost.
#ifndef NDEBUG
#define INT_LIST_CHECKED 1
#elif defined(INT_LIST_HARDENED)
#if INT_LIST_IS_ONE(INT_LIST_HARDENED)
#define INT_LIST_CHECKED 1
#else
#define INT_LIST_CHECKED 0
#endif
#elif defined(_GLIBCXX_ASSERTIONS) || \
    (defined(_LIBCPP_ENABLE_ASSERTIONS) && INT_LIST_IS_ONE(_LIBCPP_ENABLE_ASSERTIONS))
#define INT_LIST_CHECKED 1
#elif defined(_LIBCPP_HARDENING_MODE) && defined(_LIBCPP_HARDENING_MODE_NONE) && \
    _LIBCPP_HARDENING_MODE != _LIBCPP_HARDENING_MODE_NONE
#define INT_LIST_CHECKED 1
#else
#define INT_LIST_CHECKED 0
#endif

#undef INT_LIST_IS_ZERO
#undef INT_LIST_IS_ONE
#undef INT_LIST_ZERO_PROBE_0
#undef INT_LIST_ONE_PROBE_1
#undef INT_LIST_SECOND_OF
#undef INT_LIST_SECOND
#undef INT_LIST_EXPANDED_PASTE
#undef INT_LIST_PASTE

// The members whose code depends on the mode carry its name in their linker
// symbols, so that a program may link units built in different modes and
// each unit keeps its own: the linker keeps one definition of an inline
// function for all units that share its name. INT_LIST_CHECKS_TAG marks the
// members whose code depends on the checks, INT_LIST_EXCEPTIONS_TAG those
// whose code depends on whether exceptions are on (the allocation's failure,
// at's), and INT_LIST_STOP_TAG the stop; a handler build's carry the
// handler's tag too.
// MSVC has no such tags; there a program that mixes modes fails to link
// instead (error LNK2038).
#if defined(__GNUC__) || defined(__clang__)
#if INT_LIST_HANDLES_BROKEN_LIMITS
#define INT_LIST_HANDLER_TAG , "int_list_handler"
#define INT_LIST_STOP_TAG [[gnu::abi_tag("int_list_handler")]]
#else
#define INT_LIST_HANDLER_TAG
#define INT_LIST_STOP_TAG
#endif
#if INT_LIST_CHECKED
#define INT_LIST_CHECKS_TAG [[gnu::abi_tag("int_list_checked" INT_LIST_HANDLER_TAG)]]
#else
#define INT_LIST_CHECKS_TAG [[gnu::abi_tag("int_list_unchecked")]]
#endif
#ifdef __cpp_exceptions
#define INT_LIST_EXCEPTIONS_TAG
#else
#define INT_LIST_EXCEPTIONS_TAG [[gnu::abi_tag("int_list_no_exceptions" INT_LIST_HANDLER_TAG)]]
#endif
#else
#define INT_LIST_CHECKS_TAG
#define INT_LIST_EXCEPTIONS_TAG
#define INT_LIST_STOP_TAG
#ifdef _MSC_VER
#if INT_LIST_CHECKED
#pragma detect_mismatch("int_list_checked", "1")
#else
#pragma detect_mismatch("int_list_checked", "0")
#endif
#ifdef __cpp_exceptions
#pragma detect_mismatch("int_list_exceptions", "1")
#else
#pragma detect_mismatch("int_list_exceptions", "0")
#endif
#if INT_LIST_HANDLES_BROKEN_LIMITS
#pragma detect_mismatch("int_list_handler", "1")
#else
#pragma detect_mismatch("int_list_handler", "0")
#endif
#endif
#endif

// INT_LIST_ASSUME(condition): tells the optimiser that the condition holds,
// one the list keeps true in every mode; it must have no side effects. A
// macro, since each compiler has its own word for it.
#if defined(__clang__)
#define INT_LIST_ASSUME(condition) __builtin_assume(condition)
#elif defined(__GNUC__)
#define INT_LIST_ASSUME(condition) ((condition) ? static_cast<void>(0) : __builtin_unreachable())
#else
#define INT_LIST_ASSUME(condition) static_cast<void>(0)
#endif

// INT_LIST_LIFETIMEBOUND: after an accessor's parameters, tells clang that
// what it returns lives no longer than the list, so that one taken from a
// temporary list is warned of (-Wdangling); nothing elsewhere.
#if defined(__has_cpp_attribute) && defined(__clang__)
#if __has_cpp_attribute(clang::lifetimebound)
#define INT_LIST_LIFETIMEBOUND [[clang::lifetimebound]]
#endif
#endif
#ifndef INT_LIST_LIFETIMEBOUND
#define INT_LIST_LIFETIMEBOUND
#endif
// NOLINTEND(cppcoreguidelines-macro-usage,cppcoreguidelines-macro-to-enum,modernize-macro-to-enum)

#endif  // INT_LIST_MODE_HPP
