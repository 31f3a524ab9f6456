// The program as the host build links it, beyond platform.h: its entry and
// the heap the core's allocations go through (host_heap_malloc,
// host_heap_realloc and host_heap_free, pc/pc.h).  The core's sources name
// neither: the host build renames main, malloc, realloc and free in the
// core's libraries (CMakeLists.txt), so these have C names.
#pragma once

#include "platform/host/pc/pc.h"

// The program's own main (app/main.cpp), which the host entry, and a test,
// calls once the machine is started.
extern "C" int kx_program_main(int argc, char **argv);
