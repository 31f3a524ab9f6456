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

/* The build runs this script through the C preprocessor (dos.cmake), so
 * that its figures come from the headers the C++ code reads: the data
 * segment's (platform/dos/layout.h) and those of the start-up file's edit
 * (textedit/startup_file.h).  KX_REQUIRE_STARTUP_FILE is defined for
 * KXSETENV.COM alone, whose link fails when its heap falls short. */
#include "platform/dos/layout.h"
#include "textedit/startup_file.h"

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
    __heap_end = 0x10000 - DOS_STACK_SIZE;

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

/* The largest start-up file (bytes on disk) the heap takes and edits, which
 * the build's report reads out of the program.  The load takes one block of
 * the file's length, a terminator and TEXT_EDIT_ROOM, and every edit is
 * made inside it.  The save then holds two names beside it, the path with
 * the new file's extension and with the backup's (or the old file's), each
 * of sibling_name_size() bytes: the path, the extension and a terminator.
 * The names are counted for the longest path DOS opens, a drive letter and
 * colon from COMSPEC and then the file's own name.  The text is written
 * from a piece that falls back to a static one, so it needs no block.
 * Every block has a size word and an even size, and all of them stay below
 * the heap's reserve. */
#define SAVE_NAME_BLOCK                                                                    \
    (DOS_HEAP_BLOCK_OVERHEAD +                                                             \
     ((2 + STARTUP_FILE_NAME_LENGTH + SIBLING_EXTENSION_LENGTH + 1 + 1) & ~1))
#define HEAP_BESIDE_TEXT (DOS_HEAP_GROWTH_RESERVE + 2 * SAVE_NAME_BLOCK + DOS_HEAP_BLOCK_OVERHEAD)
/* What the text's block may take, rounded down to the heap's even sizes,
 * less a terminator and the edit room; 0 when the heap is smaller than what
 * it must hold besides the file (tested by a sum, since the linker's
 * arithmetic has no negative numbers), and never above the 16-bit limit,
 * TEXT_FILE_LARGEST.  The program reads this figure as its own limit
 * (heap_largest_startup_file() in platform/dos/dos.cpp, which the core's
 * largest_startup_file() takes): the load refuses a larger file, and an
 * edit whose file would be larger is refused before the save, so that
 * every file a run writes the next run takes. */
__largest_startup_file =
    __heap_end - __heap_start >= HEAP_BESIDE_TEXT + 1 + TEXT_EDIT_ROOM + 1
        ? MIN(((__heap_end - __heap_start - HEAP_BESIDE_TEXT) & ~1) - 1 - TEXT_EDIT_ROOM,
              TEXT_FILE_LARGEST)
        : 0;
/* A file of the required size in CR LF lines grows by less than
 * TEXT_EDIT_ROOM in its edit (the SET line, its CR LF and one before it),
 * and what the save writes must be a file the next run takes. */
#if defined(KX_REQUIRE_STARTUP_FILE)
ASSERT(__largest_startup_file >= DOS_REQUIRED_STARTUP_FILE_SIZE + TEXT_EDIT_ROOM,
       "the heap cannot hold and edit a start-up file of the required size")
#endif
