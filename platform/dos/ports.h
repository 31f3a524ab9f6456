/* The processor's port instructions. */
#ifndef KX_PLATFORM_DOS_PORTS_H
#define KX_PLATFORM_DOS_PORTS_H

#include <stdint.h>

static inline void raw_out8(uint16_t port, uint8_t value) {
    asm volatile("outb %b0, %w1" : : "a"(value), "Nd"(port));
}

static inline void raw_out16(uint16_t port, uint16_t value) {
    asm volatile("outw %w0, %w1" : : "a"(value), "Nd"(port));
}

static inline uint8_t raw_in8(uint16_t port) {
    uint8_t v;
    asm volatile("inb %w1, %b0" : "=a"(v) : "Nd"(port));
    return v;
}

#endif
