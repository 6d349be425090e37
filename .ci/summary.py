#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
"""Prints each gate's time and result from ctest's JUnit file (argument 1),
and, for the Windows gate, the attempts that ctest ran again inside it, from
the "run again:" lines its command ends its output with."""
import sys
import xml.etree.ElementTree as ElementTree

rows = []
notes = []
for case in ElementTree.parse(sys.argv[1]).getroot().iter("testcase"):
    # ctest's words: "run" (passed), "fail", "notrun", "disabled".
    status = case.get("status")
    result = {"run": "passed", "fail": "failed"}.get(status, status)
    retried = [line for line in (case.findtext("system-out") or "").splitlines()
               if line.startswith("run again: ")]
    if retried and result == "passed":
        result = f"passed, {len(retried)} attempt(s) run again"
    notes += retried
    rows.append((case.get("name"), float(case.get("time", 0)), result))

print(f"\n{'gate':<100} {'seconds':>8} result")
for name, seconds, result in rows:
    print(f"{name:<100} {seconds:>8.0f} {result}")
for note in notes:
    print(note)
