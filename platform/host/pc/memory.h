// The PC's real-mode memory, as the parts below the machine reach it: the
// DOS files write their find record and a device header there.
#pragma once

#include <cstdint>

namespace host {

uint8_t *memory();  // 1 MiB of real-mode address space
inline uint32_t linear(uint16_t seg, uint16_t off) {
    return (uint32_t(seg) << 4) + off;
}

// Host memory for the current disk transfer area (a buffer registered with
// far_address_of, or the 1 MiB memory), at least `size` bytes.
uint8_t *dta_buffer(uint16_t size);

}  // namespace host
