// The PC's memory: the 1 MiB address space, the vector table and BIOS data
// area as at boot, and the memory services of the seam.
#include "platform/host/pc/state.h"

namespace host {
namespace detail {

uint8_t &mem8(uint32_t linear) {
    return pc().memory[linear & (kMemorySize - 1)];
}

uint16_t mem16(uint32_t linear) {
    return uint16_t(mem8(linear) | mem8(linear + 1) << 8);
}

void set_mem16(uint32_t linear, uint16_t value) {
    mem8(linear) = uint8_t(value);
    mem8(linear + 1) = uint8_t(value >> 8);
}

void reset_memory(Pc &m) {
    // Vector table: the BIOS routines of the hardware lines, DOS's default
    // critical-error routine, a bare return everywhere else.
    for (int v = 0; v < 256; ++v) {
        uint16_t off = kIretOffset;
        if (v >= 0x08 && v <= 0x0F)
            off = uint16_t(kIrqRoutineBase + 0x10 * (v - 0x08));
        else if (v >= 0x70 && v <= 0x77)
            off = uint16_t(kIrqRoutineBase + 0x10 * (v - 0x70 + 8));
        else if (v == 0x24)
            off = kCriticalDefaultOffset;
        set_mem16(uint32_t(v) * 4, off);
        set_mem16(uint32_t(v) * 4 + 2, kBiosSegment);
    }
    set_mem16(bda(bda_equipment), 0x0001);  // a floppy drive; video bits set below
    set_mem16(bda(bda_memory_kib), 640);
    set_mem16(bda(bda_kbd_start), bda_kbd_buffer);
    set_mem16(bda(bda_kbd_end), bda_kbd_buffer + 32);
    set_mem16(bda(bda_kbd_head), bda_kbd_buffer);
    set_mem16(bda(bda_kbd_tail), bda_kbd_buffer);
    // PSP of the program: INT 20h at its start, an empty command tail.
    m.memory[linear(kProgramSegment, 0)] = 0xCD;
    m.memory[linear(kProgramSegment, 1)] = 0x20;
    m.memory[linear(kProgramSegment, 0x81)] = 0x0D;
    video_reset(m);
}

}  // namespace detail

using namespace detail;

uint8_t *memory() {
    return pc().memory.data();
}

}  // namespace host

using namespace host::detail;

// ---- memory ----

uint16_t bios_data_word(uint16_t offset) {
    Pc &m = pc();
    if (offset == bda_ticks)
        return read_tick_word(m);
    if (touches_ticks(bda(offset), 2))
        service_point(m);
    return mem16(bda(offset));
}

uint8_t far_peek_byte(far_ptr_t address) {
    Pc &m = pc();
    const uint32_t at = host::linear(FAR_SEG(address), FAR_OFF(address)) & (kMemorySize - 1);
    if (at == bda(bda_ticks))
        return uint8_t(read_tick_word(m));
    if (touches_ticks(at, 1))
        service_point(m);
    return m.memory[at];
}

void video_poke(uint16_t segment, uint16_t offset, uint8_t value) {
    // Writes land in the video window A000-BFFFF; elsewhere (past the end of
    // the text segment, in ROM) they are lost, as on the real bus.
    const uint32_t at = host::linear(segment, offset);
    if (at >= 0xA0000 && at < 0xC0000)
        pc().memory[at] = value;
}
