/* What the real-mode runtime offers beyond the platform seam: the register
 * image for BIOS and DOS calls, and the heap's limits.  Only platform/dos
 * and the DOS test programs use it; the core goes through platform.h. */
#ifndef KX_PLATFORM_DOS_RUNTIME_H
#define KX_PLATFORM_DOS_RUNTIME_H

#include <stdint.h>

#include "platform/dos/layout.h"

struct DosRegs {
    uint16_t ax, bx, cx, dx, si, di, bp, ds, es, flags;
};
enum { DOS_FLAG_CARRY = 0x0001, DOS_FLAG_ZERO = 0x0040 };

extern "C" {
/* Issue software interrupt `number` with the registers of `in` (only its
 * carry flag is loaded) and store the registers after it in `out`. */
__attribute__((regparm(3))) void kx_intcall(uint8_t number, const DosRegs *in, DosRegs *out);
}

/* A register image with DS and ES set to the data segment and the carry
 * flag set, so that a service that does nothing reads as failed. */
DosRegs dos_regs(void);
/* The program's two segments: the code's (CS), which starts with the PSP,
 * and the data's (DS = ES = SS), where near pointers point.  An entry
 * that DOS or the BIOS calls is a far address in the code segment. */
uint16_t dos_code_segment(void);
uint16_t dos_data_segment(void);
/* The data segment of a copy of this program whose code is at
 * `code_segment` (a resident one). */
uint16_t dos_data_segment_of(uint16_t code_segment);

/* The largest block malloc gives now.  The heap keeps a small reserve at
 * its end that only realloc's growth may use, and each block costs a size
 * word (DOS_HEAP_GROWTH_RESERVE and DOS_HEAP_BLOCK_OVERHEAD, layout.h,
 * where the link reads them too). */
uint16_t dos_heap_largest_block(void);

/* Far memory through FS, which compiled code never uses. */
uint8_t far_read8(uint16_t segment, uint16_t offset);
uint16_t far_read16(uint16_t segment, uint16_t offset);
void far_write8(uint16_t segment, uint16_t offset, uint8_t value);

#endif
