// The program as the host build links it, beyond platform.h: its renamed
// entry and the heap the core's allocations go through.
#pragma once

#include <cstddef>

// The program's own main: CMakeLists.txt compiles app/ with
// main=kx_program_main, so that the host entry, and a test, calls it.
int kx_program_main(int argc, char **argv);

// The program's heap on the host, through which platform.h sends the core's
// malloc, realloc and free; a test frees a buffer the core gave it here, and
// drives the heap's fault injection (host::heap_fail_at) through it.
void *host_heap_malloc(size_t size);
void *host_heap_realloc(void *block, size_t size);
void host_heap_free(void *block);
