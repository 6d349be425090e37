#!/bin/sh
# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Runs a Cortex-M3 program on qemu's model of the MPS2 AN385 board, with this
# process's standard streams, arguments and exit status, through semihosting.
#   run.sh <qemu-system-arm> <program.elf> [arguments...]
set -eu
qemu=$1
program=$2
shift 2
# Each argument is one arg= of qemu's semihosting configuration, commas doubled.
config="enable=on,target=native,arg=$program"
for argument in "$@"; do
  config="$config,arg=$(printf '%s' "$argument" | sed 's/,/,,/g')"
done
exec "$qemu" -M mps2-an385 -nographic -monitor none -serial none \
  -semihosting-config "$config" -kernel "$program"
