// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
#ifndef INT_LIST_EXPECTED_TRANSCRIPT_HPP
#define INT_LIST_EXPECTED_TRANSCRIPT_HPP

#include <string>
#include <vector>

// The thirteen lines every run writes, byte for byte, in order.
inline const std::vector<std::string> expectedLines{
    "tal 0 value 10\n", "tal 1 value 20\n",  "tal 2 value 30\n",    "tal 3 value 40\n",
    "tal 4 value 50\n", "tal 5 value 60\n",  "tal 6 value 70\n",    "tal 7 value 80\n",
    "tal 8 value 90\n", "tal 9 value 110\n", "med getElement 90\n", "med index 90\n",
    "med index 27\n",
};

// The same lines as one text.
inline const std::string expectedTranscript = [] {
    std::string transcript;
    for (const std::string& line : expectedLines) {
        transcript += line;
    }
    return transcript;
}();

#endif  // INT_LIST_EXPECTED_TRANSCRIPT_HPP
