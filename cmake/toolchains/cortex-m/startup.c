// SPDX-FileCopyrightText: 2026 The int_list authors
// SPDX-License-Identifier: MIT
// Start-up of a bare-metal Cortex-M program that talks to its host through
// semihosting (newlib's librdimon): the vector table, and a reset handler
// that lays out RAM, opens the standard streams, hands main() the command
// line the host gives and passes its status to exit().
#include <errno.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

// From the linker script (cortex-m3.ld).
extern uint32_t __data_load[];
extern uint32_t __data_start[];
extern uint32_t __data_end[];
extern uint32_t __bss_start[];
extern uint32_t __bss_end[];
extern uint32_t __stack_top[];

// From newlib and librdimon.
extern void initialise_monitor_handles(void);
extern void __libc_init_array(void);

int main(int argc, char** argv);

// What the compiler's start files, which this program leaves out, would
// define: newlib's __libc_init_array calls _init and _fini around the
// constructors, and C++ registers its destructors against __dso_handle.
void _init(void) {}
void _fini(void) {}
__attribute__((visibility("hidden"))) void* __dso_handle = 0;

// The board has no file system to make folders in (GoogleTest asks for one
// only to write a report there); newlib has no mkdir of its own.
int mkdir(const char* path, mode_t mode) {
    (void)path;
    (void)mode;
    errno = ENOSYS;
    return -1;
}

enum { semihostingGetCommandLine = 0x15 };

// One semihosting call: the operation in r0, its argument block in r1.
static int semihosting(int operation, void* block) {
    register int r0 __asm__("r0") = operation;
    register void* r1 __asm__("r1") = block;
    __asm__ volatile("bkpt 0xab" : "+r"(r0) : "r"(r1) : "memory");
    return r0;
}

// The host's command line, split at spaces into argv; argv[argc] is null.
static char commandLine[2048];
static char* arguments[128];

static int splitCommandLine(void) {
    struct {
        char* buffer;
        int length;
    } block = {commandLine, (int)sizeof commandLine - 1};
    if (semihosting(semihostingGetCommandLine, &block) != 0) {
        arguments[0] = commandLine;
        return 1;
    }
    commandLine[block.length] = '\0';
    int count = 0;
    char* word = strtok(commandLine, " ");
    while (word != NULL && count < (int)(sizeof arguments / sizeof arguments[0]) - 1) {
        arguments[count++] = word;
        word = strtok(NULL, " ");
    }
    arguments[count] = NULL;
    return count;
}

void resetHandler(void) {
    memcpy(__data_start, __data_load, (size_t)((char*)__data_end - (char*)__data_start));
    memset(__bss_start, 0, (size_t)((char*)__bss_end - (char*)__bss_start));
    initialise_monitor_handles();
    __libc_init_array();
    const int argc = splitCommandLine();
    exit(main(argc, arguments));
}

// A fault, or an interrupt nothing asked for: the program ends as abort() ends it.
void unexpectedException(void) {
    abort();
}

// The vector table: the initial stack pointer, then the handlers.
__attribute__((section(".vectors"), used)) static void (*const vectorTable[16])(void) = {
    (void (*)(void))__stack_top,
    resetHandler,
    unexpectedException,  // NMI
    unexpectedException,  // hard fault
    unexpectedException,  // memory management fault
    unexpectedException,  // bus fault
    unexpectedException,  // usage fault
    0,
    0,
    0,
    0,
    unexpectedException,  // SVCall
    unexpectedException,  // debug monitor
    0,
    unexpectedException,  // PendSV
    unexpectedException,  // SysTick
};
