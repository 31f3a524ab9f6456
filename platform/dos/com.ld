/* KXSETENV.COM: two segments.  DOS loads the file at offset 0x100 after the
 * PSP; the code segment is the PSP's (CS:0 is the PSP), and the code starts
 * the file.  The data follows in the file, at a paragraph boundary, linked
 * at offset 0 of a segment of its own: 64 KiB of read-only data, data, BSS,
 * the heap and, at the top, the stack (DS = ES = SS).  Start-up (crt0.S)
 * sets that segment to CS + __data_paragraph and keeps it in the code
 * segment's word kx_data_segment, where the interrupt entries find it.  The
 * link fails when this does not fit. */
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

/* Two address spaces that overlap by design: offsets in the code segment
 * and offsets in the data segment. */
MEMORY
{
    CODE (rx) : ORIGIN = 0x100, LENGTH = 0x10000 - 0x100
    DATA (rw) : ORIGIN = 0, LENGTH = 0x10000
}

SECTIONS
{
    .text : {
        KEEP(*(.kxstart))
        *(.text .text.*)
    } > CODE
    /* What code reads through CS, written in assembly: the start-up
     * guards' texts (read before DS is set) and the data segment's word. */
    .codedata : {
        *(.codedata .codedata.*)
    } > CODE
    __code_end = .;

    __data_load = ALIGN(__code_end, 16);
    .data : AT(__data_load) {
        /* No object at offset 0, where its address would read as null. */
        LONG(0)
        *(.rodata .rodata.*)
        __ctors_start = .;
        KEEP(*(.init_array .init_array.* .ctors .ctors.*))
        __ctors_end = .;
        *(.data .data.*)
    } > DATA
    .bss (NOLOAD) : {
        . = ALIGN(4);
        __bss_start = .;
        *(.bss .bss.*)
        *(COMMON)
        . = ALIGN(4);
        __bss_end = .;
    } > DATA
    __heap_start = __bss_end;
    __stack_top = 0x10000 - 4;
    __heap_end = 0x10000 - KX_STACK_SIZE;

    /* The data segment, in paragraphs from the PSP, and the memory block
     * the program takes: the PSP, the code and the whole data segment. */
    __data_paragraph = __data_load / 16;
    __memory_paragraphs = __data_paragraph + 0x1000;
    __memory_kib = (__memory_paragraphs + 63) / 64;
    __image_end = __data_load + SIZEOF(.data);

    /DISCARD/ : {
        *(.eh_frame .eh_frame_hdr .note .note.* .comment .fini_array*
          .dtors* .gnu.* .rel.* .rela.*)
    }
}

ASSERT(__ctors_end == __ctors_start, "global objects with constructors are not allowed")
/* DOS loads a .COM of up to 0xFF00 bytes into one segment. */
ASSERT(__image_end - 0x100 <= 0xFF00, "the .COM file is larger than DOS loads")
ASSERT(__heap_start <= __heap_end, "the data does not fit its 64 KiB segment")
/* The text's block (the file, its terminator and the edit room) and the
 * save's names, each with its size word and an even size, below the
 * reserve. */
ASSERT(__heap_end - __heap_start >=
           KX_HEAP_BLOCK_OVERHEAD + ((KX_MIN_TEXT_SIZE + 1 + KX_TEXT_EDIT_ROOM + 1) & ~1) +
           KX_SAVE_NAME_BYTES +
           KX_HEAP_RESERVE,
       "the heap cannot hold and edit a start-up file of the required size")
