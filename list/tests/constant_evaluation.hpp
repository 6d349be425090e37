// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// What the constant-evaluation unit (int_list_constexpr_test.cpp) also runs
// at run time, for the suite of its program to call.
#ifndef INT_LIST_TESTS_CONSTANT_EVALUATION_HPP
#define INT_LIST_TESTS_CONSTANT_EVALUATION_HPP

// The unit's checks of the catalogue's members, made at run time in the
// unit's own forms of the list's templates, which constant evaluation
// alone would leave never run (cmake/modules/coverage.cmake): whether each
// member gave what its model did.
bool catalogueMembersHoldAtRunTime();

#endif  // INT_LIST_TESTS_CONSTANT_EVALUATION_HPP
