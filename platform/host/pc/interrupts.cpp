// Interrupts as the processor takes them: through the vector table, to the
// machine's own BIOS routines or to an entry the program asked for.
#include "platform/host/pc/state.h"

namespace host {
namespace detail {
namespace {

// ---- the machine's own interrupt routines ----

void bios_irq(Pc &m, int line) {
    if (line == 0) {
        uint32_t ticks = uint32_t(mem16(bda(bda_ticks))) | uint32_t(mem16(bda(bda_ticks + 2)))
                                                               << 16;
        if (++ticks >= kTicksPerDay) {
            ticks = 0;
            m.memory[bda(bda_midnight)] = 1;
        }
        set_mem16(bda(bda_ticks), uint16_t(ticks));
        set_mem16(bda(bda_ticks + 2), uint16_t(ticks >> 16));
        run_vector(m, 0x1C);  // the user timer hook, before the end of interrupt
    }
    // Lines without a driver of their own just end the interrupt.
    if (line >= 8)
        m.pics.eoi(1);
    m.pics.eoi(0);
}

int entry_index(far_ptr_t address) {
    const uint16_t seg = FAR_SEG(address);
    const uint16_t off = FAR_OFF(address);
    if (seg != kProgramSegment || off < kEntryBase || (off - kEntryBase) % 8 != 0)
        return -1;
    const unsigned index = (off - kEntryBase) / 8u;
    return index < pc().entries.size() ? int(index) : -1;
}

}  // namespace

far_ptr_t add_entry(const Entry &entry) {
    Pc &m = pc();
    for (size_t i = 0; i < m.entries.size(); ++i)
        if (m.entries[i].hardware == entry.hardware && m.entries[i].critical == entry.critical)
            return FAR_PTR(kProgramSegment, kEntryBase + 8 * i);
    if (m.entries.size() >= kEntrySlots)
        fatal("more than %u interrupt entries", kEntrySlots);
    m.entries.push_back(entry);
    return FAR_PTR(kProgramSegment, kEntryBase + 8 * (m.entries.size() - 1));
}

int buffer_slot(far_ptr_t address) {
    const uint16_t off = FAR_OFF(address);
    if (FAR_SEG(address) != kProgramSegment || off < kBufferBase ||
        (off - kBufferBase) % kBufferStride != 0)
        return -1;
    const unsigned slot = (off - kBufferBase) / kBufferStride;
    return slot < kBufferSlots ? int(slot) : -1;
}

far_ptr_t vector_at(uint8_t number) {
    const uint32_t at = uint32_t(number) * 4;
    return FAR_PTR(mem16(at + 2), mem16(at));
}

void run_vector(Pc &m, uint8_t number) {
    const far_ptr_t address = vector_at(number);
    const int entry = entry_index(address);
    if (entry >= 0 && m.entries[size_t(entry)].hardware) {
        m.entries[size_t(entry)].hardware();
        return;
    }
    const uint16_t off = FAR_OFF(address);
    if (FAR_SEG(address) == kBiosSegment) {
        if (off == kIretOffset)
            return;
        if (off >= kIrqRoutineBase && off < kIrqRoutineBase + 0x100 && (off & 0x0F) == 0) {
            bios_irq(m, (off - kIrqRoutineBase) >> 4);
            return;
        }
    }
    fatal("interrupt %02Xh taken through %04X:%04X, where there is no interrupt routine", number,
          FAR_SEG(address), off);
}

}  // namespace detail

using namespace detail;

uint8_t invoke_critical_error(uint16_t ax, uint16_t di, uint32_t device) {
    Pc &m = pc();
    const int entry = entry_index(vector_at(0x24));
    if (entry < 0 || !m.entries[size_t(entry)].critical)
        return 3;
    // Entered by INT 24h: interrupts off in the routine, back as they were after.
    const critical_error_handler_t handler = m.entries[size_t(entry)].critical;
    const bool saved = m.interrupt_flag;
    m.interrupt_flag = false;
    const uint8_t action = handler(ax, di, device);
    pc().interrupt_flag = saved;
    return action;
}

}  // namespace host
