// Interrupt 0x24 raised by the simulated PC, as DOS raises it.
#include "platform/host/machine.h"
#include "platform/platform.h"

uint8_t raise_critical_error(uint16_t ax, uint16_t di, far_ptr_t device) {
    return host::invoke_critical_error(ax, di, device);
}
