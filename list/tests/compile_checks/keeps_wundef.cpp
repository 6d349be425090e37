// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Must fail under -Wundef -Werror: the header may not turn off, for the file
// that includes it, a warning that file asked for.
#include <int_list/int_list.hpp>

#if INT_LIST_NAME_DEFINED_NOWHERE
#endif
