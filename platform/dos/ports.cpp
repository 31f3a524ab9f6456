/* Port input and output, in a file of their own so that a test build can
 * put a simulated device in front of them. */
#include "platform/platform.h"
#include "platform/dos/ports.h"

void port_out8(uint16_t port, uint8_t value) {
    raw_out8(port, value);
}

void port_out16(uint16_t port, uint16_t value) {
    raw_out16(port, value);
}

uint8_t port_in8(uint16_t port) {
    return raw_in8(port);
}
