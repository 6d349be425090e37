// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
#ifndef INT_LIST_DEMONSTRATION_HPP
#define INT_LIST_DEMONSTRATION_HPP

#include <iosfwd>

// One demonstration run: fills a list of capacity 100 with ten values, writes
// the thirteen-line transcript to `output` (flushing after every line), waits
// for one integer on `input` and discards it.
//
// Returns the process exit status: 0, or 1 when any transcript line could not
// be written. Then, after the wait, one line goes to `errors`:
//   int_list_demo: error: could not write the transcript to standard output: <reason>
// where <reason> is the system's text for the error the first failed write
// left in errno; without one (a stream that is not a file) the line ends
// after "standard output". A failed or absent read of `input` is not an error.
// When the list's storage can't be had, before any output, this throws
// std::bad_alloc, or with exceptions off the list stops the program.
int runDemonstration(std::istream& input, std::ostream& output, std::ostream& errors);

#endif  // INT_LIST_DEMONSTRATION_HPP
