// Interrupt 0x24 issued through its vector, with DOS's register layout.
#include "platform/platform.h"
#include "platform/dos/runtime.h"

uint8_t raise_critical_error(uint16_t ax, uint16_t di, far_ptr_t device) {
    BiosRegs r;
    initregs(&r);
    r.ax = ax;
    r.di = di;
    r.bp = FAR_SEG(device);
    r.si = FAR_OFF(device);
    intcall(0x24, &r, &r);
    /* AH and the other registers come back as DOS passed them. */
    if (r.ah != (ax >> 8) || r.di != di || r.bp != FAR_SEG(device) || r.si != FAR_OFF(device)) {
        dos_write_stdout("registers not kept\n");
    }
    return r.al;
}
