/* SPDX-FileCopyrightText: 2026 The int_list authors */
/* SPDX-License-Identifier: MIT */
/* The demonstration run written with C stdio alone: the yardstick that one run
 * of int_list_demo is measured against. Same thirteen lines, a flush after
 * each, one integer read. */
#include <stdio.h>

int main(void) {
    int values[100];
    const int appended[10] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 110};
    int count = 0;
    for (int i = 0; i < 10; ++i) {
        values[count++] = appended[i];
    }
    for (int position = 0; position < count; ++position) {
        printf("tal %d value %d\n", position, values[position]);
        fflush(stdout);
    }
    printf("med getElement %d\n", values[8]);
    fflush(stdout);
    printf("med index %d\n", values[8]);
    fflush(stdout);
    values[8] = 27;
    printf("med index %d\n", values[8]);
    fflush(stdout);
    int discarded = 0;
    if (scanf("%d", &discarded) != 1) {
        discarded = 0;
    }
    return 0;
}
