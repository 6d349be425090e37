# SPDX-FileCopyrightText: 2026 The int_list authors
# SPDX-License-Identifier: MIT
# Every file says its licence and its copyright, as REUSE 3.0 asks.
exec reuse lint
