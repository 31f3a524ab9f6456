// KXCARD.COM's ports: a healthy capture card at base 0x2AD6, answering the
// way the host's simulated card does with its default settings, in front of
// the real ports.  DOSBox has no such card; with this the presence test, the
// interrupt test (real vectors, controller mask and BIOS timer) and the run
// up to the file edit can be tried there.  Its interrupt is raised as a
// software interrupt on the line's vector when the line is unmasked at the
// real controller and interrupts are enabled.
#include "platform/platform.h"
#include "platform/dos/ports.h"
#include "platform/dos/runtime.h"

namespace {

const uint16_t card_base = 0x2AD6;
const int probe_count = 39;

struct ProbeSlot {
    uint8_t reg, mask;
};

const ProbeSlot probe[probe_count] = {
    {0x01, 0x10}, {0x06, 0x0F}, {0x07, 0xFF}, {0x08, 0xFF}, {0x20, 0xBF}, {0x21, 0xFF},
    {0x22, 0xFF}, {0x23, 0x03}, {0x24, 0xFF}, {0x25, 0x03}, {0x26, 0xFF}, {0x27, 0x03},
    {0x28, 0xFF}, {0x29, 0x03}, {0x2A, 0xFF}, {0x2B, 0xFF}, {0x2C, 0x0F}, {0x2D, 0x3F},
    {0x2E, 0x3F}, {0x2F, 0x3F}, {0x30, 0x3F}, {0x38, 0x0F}, {0x40, 0xFF}, {0x41, 0xFF},
    {0x42, 0x03}, {0x43, 0xFF}, {0x44, 0x03}, {0x45, 0xFF}, {0x46, 0x03}, {0x47, 0xFF},
    {0x48, 0x03}, {0x49, 0xFF}, {0x4A, 0xFF}, {0x4B, 0x11}, {0x4C, 0x7F}, {0x4D, 0x3F},
    {0x4E, 0xFF}, {0x4F, 0xFF}, {0x50, 0x3F},
};

const uint8_t line_of_select_bit[4] = {5, 10, 11, 12};

uint8_t mode3_reading[probe_count];
bool readings_made;
bool selected;
int release_stage; /* 1: low byte of the base seen, 2: then 0x84 */
uint8_t index_register;
uint8_t direct[256];
uint8_t indirect[256];

/* Readings under register 0xFF = 0x03: distinct bytes, non-zero under each
 * entry's mask, so that they differ from the 0x00 reading. */
void make_readings(void) {
    if (readings_made)
        return;
    bool used[256] = {true};
    for (int i = 0; i < probe_count; i++) {
        unsigned c = (0x5Au + 0x1Du * (unsigned)i) & 0xFF;
        while (used[c] || (c & probe[i].mask) == 0)
            c = (c + 1) & 0xFF;
        used[c] = true;
        mode3_reading[i] = (uint8_t)c;
    }
    /* Power-on contents of the indirect registers the program keeps. */
    indirect[0x22] = 0x5C;
    indirect[0x0A] = 0x3B;
    indirect[0x26] = 0x91;
    indirect[0x2E] = 0x47;
    indirect[0x28] = 0xE2;
    readings_made = true;
}

int probe_position(uint8_t reg) {
    for (int i = 0; i < probe_count; i++) {
        if (probe[i].reg == reg)
            return i;
    }
    return -1;
}

bool interrupts_enabled(void) {
    uint32_t flags;
    asm volatile("pushfl\n\tpopl %0" : "=r"(flags));
    return (flags & 0x200) != 0;
}

void raise_line(uint8_t line) {
    uint16_t mask_port = line < 8 ? 0x21 : 0xA1;
    if (raw_in8(mask_port) & (1u << (line % 8)) || !interrupts_enabled())
        return;
    DosRegs r = dos_regs();
    kx_intcall((uint8_t)(line < 8 ? line + 8 : line + 0x68), &r, &r);
}

uint8_t read_indirect(uint8_t n) {
    uint8_t v = indirect[n];
    /* Bits 0 and 4 of 0x2E read as set; of 0x0A only bits 1 and 2 read back. */
    if (n == 0x2E)
        v = (uint8_t)(v | 0x11);
    if (n == 0x0A)
        v = (uint8_t)((v & 0x06) | 0xB1);
    return v;
}

uint8_t read_direct(uint8_t n) {
    if (n == 0x81)
        return read_indirect(direct[0x80]);
    int i = probe_position(n);
    if (i < 0)
        return direct[n];
    return direct[0xFF] == 0x03 ? mode3_reading[i] : 0x00;
}

void write_direct(uint8_t n, uint8_t v) {
    direct[n] = v;
    if (n == 0x81)
        indirect[direct[0x80]] = v;
    if (n == 0x83 && (v & 0x01)) {
        for (int p = 0; p < 4; p++) {
            if (direct[0x82] & (1u << p))
                raise_line(line_of_select_bit[p]);
        }
    }
}

}  // namespace

void port_out8(uint16_t port, uint8_t value) {
    make_readings();
    if (!selected) {
        if (port == card_base && value == (card_base & 0xFE)) {
            selected = true;
            release_stage = 0;
        }
    } else if (port == card_base) {
        if (release_stage == 1 && value == 0x84)
            release_stage = 2;
        else
            release_stage = value == (card_base & 0xFF) ? 1 : 0;
        index_register = value;
        return;
    } else if (port == card_base + 1) {
        release_stage = 0;
        write_direct(index_register, value);
        return;
    }
    raw_out8(port, value);
}

void port_out16(uint16_t port, uint16_t value) {
    make_readings();
    if (selected && port == card_base) {
        release_stage = 0;
        index_register = (uint8_t)value;
        write_direct(index_register, (uint8_t)(value >> 8));
        return;
    }
    raw_out16(port, value);
}

uint8_t port_in8(uint16_t port) {
    make_readings();
    if (selected && release_stage == 2 && port == (card_base & 0x3FF)) {
        /* Third access of the release sequence: the card lets go. */
        selected = false;
        release_stage = 0;
        return raw_in8(port);
    }
    if (selected && (port == card_base || port == card_base + 1)) {
        release_stage = 0;
        return port == card_base ? index_register : read_direct(index_register);
    }
    return raw_in8(port);
}
