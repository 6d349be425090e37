// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// What a Cortex-M3 program on qemu's MPS2 AN385 board needs beyond newlib's
// semihosting start-up code (librdimon's _start), which sets the stack and
// the heap from what the host reports, clears .bss, opens the standard
// streams, runs main() and passes its status to exit(): the vector table,
// which the core reads at reset, a command line longer than the 255
// characters _start reads, and a mkdir.
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

void _start(void);
int __real_main(int argc, char** argv);

// The stack starts at the top of the board's 16 MiB of PSRAM (0x21000000);
// a fault, or an interrupt nothing asked for, ends the program as abort() ends it.
void (*const vectorTable[16])(void)
    __attribute__((section(".vectors"))) = {(void (*)(void))0x22000000, _start, [2 ... 15] = abort};

// The board has no file system to make folders in (GoogleTest asks for one
// only to write a report there); newlib has no mkdir of its own.
int mkdir(const char*, mode_t) {
    errno = ENOSYS;
    return -1;
}

// _start calls this in main()'s place (the linker's --wrap=main): main() gets
// the host's command line, split at spaces, from semihosting's SYS_GET_CMDLINE.
int __wrap_main(void) {
    static char line[4096];
    static char* arguments[256];
    struct {
        char* buffer;
        int length;
    } block = {line, (int)sizeof line - 1};
    register int r0 __asm__("r0") = 0x15;
    register void* r1 __asm__("r1") = &block;
    __asm__ volatile("bkpt 0xab" : "+r"(r0) : "r"(r1) : "memory");
    if (r0 != 0) {
        fputs("startup.c: the command line is past 4095 characters\n", stderr);
        return 125;
    }
    line[block.length] = '\0';
    int count = 0;
    for (char* word = strtok(line, " "); word != NULL && count < 255; word = strtok(NULL, " ")) {
        arguments[count++] = word;
    }
    return __real_main(count, arguments);
}
