/* The figures of the DOS program's data segment, in macros alone: the
 * runtime (runtime.h, the heap in libc.cpp) and the link (com.ld, run
 * through the C preprocessor) read them here, and the build's report takes
 * what follows from them out of the linked program.  So this file holds
 * #define lines only.
 */
#ifndef KX_PLATFORM_DOS_LAYOUT_H
#define KX_PLATFORM_DOS_LAYOUT_H

/* Bytes of stack at the top of the data segment, for the program and for
 * the critical-error handler that DOS runs on it. */
#define DOS_STACK_SIZE 4096

/* The heap keeps a reserve at its end that only realloc's growth may use,
 * and each block costs a size word. */
#define DOS_HEAP_GROWTH_RESERVE 160
#define DOS_HEAP_BLOCK_OVERHEAD 2

/* KXSETENV.COM takes and edits a start-up file of this many bytes on disk
 * in CR LF lines, and the next run takes the file the edit writes: its link
 * fails below that.  The test programs only report their largest file. */
#define DOS_REQUIRED_STARTUP_FILE_SIZE 49152

#endif
