/* KXSETENV.COM: one 64 KiB segment, loaded by DOS at offset 0x100 after the
 * PSP.  Code, read-only data, data and BSS come first, the heap follows and
 * the stack sits at the top.  The link fails when this does not fit. */
OUTPUT_FORMAT("elf32-i386")
OUTPUT_ARCH(i386)
ENTRY(_start)

/* Bytes of stack for the program and for the critical-error handler that DOS
 * runs on it; the largest start-up file the heap must be able to hold.  The
 * build passes its own values with --defsym; these are the defaults. */
KX_STACK_SIZE = DEFINED(KX_STACK_SIZE) ? KX_STACK_SIZE : 0x1000;
KX_MIN_TEXT_SIZE = DEFINED(KX_MIN_TEXT_SIZE) ? KX_MIN_TEXT_SIZE : 8192;

SECTIONS
{
    . = 0x100;
    .text : {
        KEEP(*(.kxstart))
        *(.text .text.*)
    }
    .rodata : {
        *(.rodata .rodata.*)
        __ctors_start = .;
        KEEP(*(.init_array .init_array.* .ctors .ctors.*))
        __ctors_end = .;
    }
    .data : {
        *(.data .data.*)
    }
    . = ALIGN(4);
    __bss_start = .;
    .bss : {
        *(.bss .bss.*)
        *(COMMON)
    }
    . = ALIGN(4);
    __bss_end = .;
    __heap_start = .;
    __stack_top = 0x10000 - 4;
    __heap_end = 0x10000 - KX_STACK_SIZE;

    /DISCARD/ : {
        *(.eh_frame .eh_frame_hdr .note .note.* .comment .fini_array*
          .dtors* .gnu.* .rel.* .rela.*)
    }
}

ASSERT(__ctors_end == __ctors_start, "global objects with constructors are not allowed")
ASSERT(__heap_start <= __heap_end, "the program does not fit its 64 KiB segment")
/* The edit holds the loaded text (with its terminator) and the new one, up
 * to a SET line (104 bytes) longer, at once; each block has a size word, and
 * the heap keeps 160 bytes free (DOS_HEAP_GROWTH_RESERVE in runtime.h). */
ASSERT(__heap_end - __heap_start >= 2 * (KX_MIN_TEXT_SIZE + 2) + 104 + 4 + 160,
       "the heap cannot hold and edit a start-up file of the required size")
