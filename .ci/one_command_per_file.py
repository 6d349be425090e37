#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
"""Writes DEST/compile_commands.json: SOURCE's compilation database with one
command per file, the first, so that clang-tidy analyses each file once and
not once per build of it (the list's suite is built once for every mode)."""
import json
import pathlib
import sys

source, dest = (pathlib.Path(folder) for folder in sys.argv[1:3])
seen = set()
commands = []
for command in json.loads((source / "compile_commands.json").read_text()):
    if command["file"] not in seen:
        seen.add(command["file"])
        commands.append(command)
dest.mkdir(parents=True, exist_ok=True)
(dest / "compile_commands.json").write_text(json.dumps(commands, indent=1) + "\n")
