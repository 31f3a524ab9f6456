/* KXSETENV.COM: one 64 KiB segment, loaded by DOS at offset 0x100 after the
 * PSP.  Code, read-only data, data and BSS come first, the heap follows and
 * the stack sits at the top.  The link fails when this does not fit. */
OUTPUT_FORMAT("elf32-i386")
OUTPUT_ARCH(i386)
ENTRY(_start)

/* The build passes its figures with --defsym, from dos.cmake alone (which
 * says what each one is): KX_STACK_SIZE, the bytes of stack for the program
 * and for the critical-error handler that DOS runs on it; KX_MIN_TEXT_SIZE,
 * the largest start-up file the heap must at least take; and the heap's
 * figures of its edit, KX_HEAP_RESERVE, KX_HEAP_BLOCK_OVERHEAD,
 * KX_TEXT_EDIT_ROOM and KX_SAVE_NAME_BYTES (the save's name blocks, their
 * size words included). */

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
/* The text's block (the file, its terminator and the edit room) and the
 * save's names, each with its size word and an even size, below the
 * reserve. */
ASSERT(__heap_end - __heap_start >=
           KX_HEAP_BLOCK_OVERHEAD + ((KX_MIN_TEXT_SIZE + 1 + KX_TEXT_EDIT_ROOM + 1) & ~1) +
           KX_SAVE_NAME_BYTES +
           KX_HEAP_RESERVE,
       "the heap cannot hold and edit a start-up file of the required size")
