// The PC's real-mode memory, as the parts below the machine reach it: the
// DOS files write their find record and a device header there, and check
// the pointers they are given.
#pragma once

#include <cstdint>

namespace host {

uint8_t *memory();  // 1 MiB of real-mode address space
inline uint32_t linear(uint16_t seg, uint16_t off) {
    return (uint32_t(seg) << 4) + off;
}

// A pointer the seam takes: a fatal error (the machine's) when it is null,
// where DOS would read or write the start of the data segment (platform.h
// says which may be).  For the PC's services and the DOS files alike.
[[noreturn]] void null_pointer(const char *service, const char *name);
inline void need(const void *pointer, const char *service, const char *name) {
    if (!pointer) [[unlikely]]
        null_pointer(service, name);
}

// Host memory for the current disk transfer area (a buffer registered with
// far_address_of, or the 1 MiB memory), at least `size` bytes.
uint8_t *dta_buffer(uint16_t size);

}  // namespace host
