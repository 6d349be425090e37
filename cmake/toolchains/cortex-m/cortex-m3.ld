/* SPDX-FileCopyrightText: 2026 The int_list authors */
/* SPDX-License-Identifier: MIT */
/* Memory of the Arm MPS2 board with the AN385 image (a Cortex-M3), as qemu's
   mps2-an385 models it: code in the 4 MiB of SSRAM1 at 0, and data, heap and
   stack in the 16 MiB of PSRAM at 0x21000000. The stack starts at the top of
   that RAM; the heap grows from the end of the data up to the stack, so an
   allocation of more than the board has fails. */
MEMORY
{
    CODE (rx) : ORIGIN = 0x00000000, LENGTH = 4M
    RAM (rwx) : ORIGIN = 0x21000000, LENGTH = 16M
}

ENTRY(resetHandler)

SECTIONS
{
    .text :
    {
        KEEP(*(.vectors))
        *(.text .text.*)
        *(.rodata .rodata.*)
        . = ALIGN(4);
        __preinit_array_start = .;
        KEEP(*(.preinit_array))
        __preinit_array_end = .;
        __init_array_start = .;
        KEEP(*(SORT(.init_array.*)))
        KEEP(*(.init_array))
        __init_array_end = .;
        __fini_array_start = .;
        KEEP(*(SORT(.fini_array.*)))
        KEEP(*(.fini_array))
        __fini_array_end = .;
    } > CODE

    .ARM.extab : { *(.ARM.extab* .gnu.linkonce.armextab.*) } > CODE
    .ARM.exidx :
    {
        __exidx_start = .;
        *(.ARM.exidx* .gnu.linkonce.armexidx.*)
        __exidx_end = .;
    } > CODE

    .data : ALIGN(4)
    {
        __data_start = .;
        *(.data .data.*)
        /* The global offset table of position-independent code, such as a
           program built as a PIE, is data too: it must be copied with it. */
        *(.got .got.*)
        . = ALIGN(4);
        __data_end = .;
    } > RAM AT > CODE
    __data_load = LOADADDR(.data);

    .bss (NOLOAD) : ALIGN(4)
    {
        __bss_start = .;
        *(.bss .bss.*)
        *(COMMON)
        . = ALIGN(4);
        __bss_end = .;
    } > RAM

    /* newlib's sbrk starts the heap here. */
    end = .;
    __stack_top = ORIGIN(RAM) + LENGTH(RAM);
}
