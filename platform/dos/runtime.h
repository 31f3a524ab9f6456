/* What the real-mode runtime offers beyond the platform seam: the register
 * set and the one routine of every BIOS and DOS call, and the heap's limits.  Only platform/dos
 * and the DOS test programs use it; the core goes through platform.h. */
#ifndef KX_PLATFORM_DOS_RUNTIME_H
#define KX_PLATFORM_DOS_RUNTIME_H

#include <stddef.h>
#include <stdint.h>

#include "platform/dos/layout.h"

/* One register set with its 32-, 16- and 8-bit views.  The general
 * registers stand in the order pushal leaves them, then ES, DS and the
 * flags: the layout intcall (stubs.S) copies in and out whole. */
struct BiosRegs {
    union {
        uint32_t edi;
        uint16_t di;
    };
    union {
        uint32_t esi;
        uint16_t si;
    };
    union {
        uint32_t ebp;
        uint16_t bp;
    };
    uint32_t unused_esp; /* pushal's slot: the stack stays the caller's */
    union {
        uint32_t ebx;
        uint16_t bx;
        struct {
            uint8_t bl, bh;
        };
    };
    union {
        uint32_t edx;
        uint16_t dx;
        struct {
            uint8_t dl, dh;
        };
    };
    union {
        uint32_t ecx;
        uint16_t cx;
        struct {
            uint8_t cl, ch;
        };
    };
    union {
        uint32_t eax;
        uint16_t ax;
        struct {
            uint8_t al, ah;
        };
    };
    uint16_t es, ds;
    union {
        uint32_t eflags;
        uint16_t flags;
    };
};
static_assert(offsetof(BiosRegs, ebx) == 16 && offsetof(BiosRegs, eax) == 28, "pushal's order");
static_assert(offsetof(BiosRegs, es) == 32 && offsetof(BiosRegs, eflags) == 36, "stubs.S");
static_assert(sizeof(BiosRegs) == 40, "stubs.S copies ten double words");
enum { DOS_FLAG_CARRY = 0x0001, DOS_FLAG_ZERO = 0x0040 };

/* A register set for a call: every register 0 but DS and ES, which are the
 * data segment, and the carry flag set, so that a service that is not there
 * (and leaves it set) reads as failed, never as done. */
void initregs(BiosRegs *regs);

extern "C" {
/* Issue software interrupt `number` with the registers of `in` (of its
 * flags only the carry) and store the registers and flags after it in
 * `out`, which may be `in`. */
__attribute__((regparm(3))) void intcall(uint8_t number, const BiosRegs *in, BiosRegs *out);
}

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
