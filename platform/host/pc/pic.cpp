// The two 8259 interrupt controllers, cascaded as on the AT: request, mask
// and in-service registers, initialisation words, end of interrupt, and the
// delivery of what is pending.  Interrupts are delivered only at explicit
// points (port accesses, reads of the tick word, enabling interrupts), so a
// run is the same every time.
//
// Where this differs from a real PC, and so what only the runs on FreeDOS
// under QEMU (tests/dos, fdos_*) prove:
//  - every line is edge-triggered: a raise latches one request, and a line
//    held up after its end of interrupt asks nothing more.  A real BIOS
//    makes some lines level-triggered (SeaBIOS: 10 and 11, through the
//    ELCR), where such a line asks again at once, and one that goes down
//    before the processor's acknowledge gives a spurious interrupt (7 or
//    15);
//  - there is no spurious interrupt at all, nor the rotation and special
//    mask modes;
//  - the masks at power-on are the ones below, not a given BIOS's (SeaBIOS
//    leaves B8h and 8Eh, line 12 open for the mouse);
//  - an interrupt comes only at the points above, never between two
//    instructions of a loop that touches none of them.
#include "platform/host/pc/state.h"

namespace host {
namespace detail {

namespace {

// Power-on masks as a DOS PC leaves them: the timer, keyboard, cascade and
// floppy lines open on the master (0xB8: lines 3, 4, 5 and 7 masked); on the
// slave the clock, line 9, the coprocessor and the primary disk open, lines
// 10, 11, 12 and 15 masked (0x9C).
constexpr uint8_t kMasterMask = 0xB8;
constexpr uint8_t kSlaveMask = 0x9C;

// The controller at `port`: 0 the master, 1 the slave.
int controller_at(uint16_t port) {
    return port >= 0xA0 ? 1 : 0;
}

}  // namespace

void PicPair::attach_to(Bus &bus) {
    bus.attach(this, {0x20, 2});
    bus.attach(this, {0xA0, 2});
}

void PicPair::reset() {
    chip_[0] = Chip{};
    chip_[1] = Chip{};
    chip_[0].imr = kMasterMask;
    chip_[0].vector_base = 0x08;
    chip_[1].imr = kSlaveMask;
    chip_[1].vector_base = 0x70;
}

int PicPair::pending() const {
    const Chip &master = chip_[0];
    const Chip &slave = chip_[1];
    int slave_line = -1;
    const uint8_t slave_req = uint8_t(slave.irr & ~slave.imr);
    for (int i = 0; i < 8; ++i) {
        if (slave.isr & (1u << i))
            break;  // in service: it and everything below it wait
        if (slave_req & (1u << i)) {
            slave_line = i;
            break;
        }
    }
    uint8_t master_req = uint8_t(master.irr & ~0x04);
    if (slave_line >= 0)
        master_req |= 0x04;  // the slave's output drives the cascade line
    master_req &= uint8_t(~master.imr);
    for (int i = 0; i < 8; ++i) {
        if (master.isr & (1u << i))
            return -1;
        if (master_req & (1u << i))
            return i == 2 ? 8 + slave_line : i;
    }
    return -1;
}

uint8_t PicPair::acknowledge(int line) {
    if (line >= 8) {
        chip_[1].irr &= uint8_t(~(1u << (line - 8)));
        chip_[1].isr |= uint8_t(1u << (line - 8));
        chip_[0].isr |= 0x04;
        return uint8_t(chip_[1].vector_base + line - 8);
    }
    chip_[0].irr &= uint8_t(~(1u << line));
    chip_[0].isr |= uint8_t(1u << line);
    return uint8_t(chip_[0].vector_base + line);
}

bool PicPair::in8(uint16_t port, uint8_t &value) {
    const Chip &p = chip_[controller_at(port)];
    if (port & 1)
        value = p.imr;
    else
        value = p.read_isr ? p.isr : p.irr;
    return true;
}

bool PicPair::out8(uint16_t port, uint8_t value) {
    if (port & 1)
        data(chip_[controller_at(port)], value);
    else
        command(controller_at(port), value);
    return true;
}

// The data port: the initialisation words in turn, else the mask.
void PicPair::data(Chip &p, uint8_t value) {
    switch (p.init_step) {
        case 2:  // ICW2: vector base
            p.vector_base = uint8_t(value & 0xF8);
            p.init_step = p.single ? (p.icw4 ? 4 : 0) : 3;
            break;
        case 3:  // ICW3: cascade wiring, fixed on this board
            p.init_step = p.icw4 ? 4 : 0;
            break;
        case 4:  // ICW4: 8086 mode, normal end of interrupt
            p.init_step = 0;
            break;
        default:
            p.imr = value;
    }
}

void PicPair::command(int controller, uint8_t value) {
    Chip &p = chip_[controller];
    if (value & 0x10) {  // ICW1
        p.imr = 0;
        p.isr = 0;
        p.irr = 0;
        p.read_isr = false;
        p.icw4 = value & 0x01;
        p.single = value & 0x02;
        p.init_step = 2;
    } else if ((value & 0x18) == 0x08) {  // OCW3
        if (value & 0x02)
            p.read_isr = value & 0x01;
    } else {  // OCW2
        const int code = value >> 5;
        if (code == 1 || code == 5) {  // non-specific (rotation not modelled)
            eoi(controller);
        } else if (code == 3 || code == 7) {  // specific
            p.isr &= uint8_t(~(1u << (value & 7)));
        }
    }
}

void PicPair::raise(int line) {
    // On the AT bus the pin of line 2 is wired to line 9 of the slave.
    if (line == 2)
        line = 9;
    if (line < 8)
        chip_[0].irr |= uint8_t(1u << line);
    else
        chip_[1].irr |= uint8_t(1u << (line - 8));
}

void PicPair::eoi(int controller) {
    Chip &p = chip_[controller];
    for (int i = 0; i < 8; ++i) {
        if (p.isr & (1u << i)) {
            p.isr &= uint8_t(~(1u << i));
            return;
        }
    }
}

void deliver(Pc &m) {
    while (m.interrupt_flag) {
        if (!m.pics.unmasked_request())
            return;
        const int line = m.pics.pending();
        if (line < 0)
            return;
        const uint8_t vector = m.pics.acknowledge(line);
        // As the processor does: flags saved, interrupts off, the routine,
        // then IRET puts the flags back.
        const bool saved = m.interrupt_flag;
        m.interrupt_flag = false;
        run_vector(m, vector);
        m.interrupt_flag = saved;
    }
}

}  // namespace detail

using namespace detail;

void Pc::raise_irq(int line) {
    if (line < 0 || line > 15)
        fatal("raise_irq: no interrupt line %d", line);
    pics.raise(line);
}

uint8_t Pc::pic_mask(int controller) const {
    return pics.chip(controller).imr;
}

bool interrupts_enabled() {
    return pc().interrupt_flag;
}

uint8_t pic_mask(int controller) {
    return pc().pic_mask(controller);
}

uint8_t pic_in_service(int controller) {
    return pc().pics.chip(controller).isr;
}

uint8_t pic_requests(int controller) {
    return pc().pics.chip(controller).irr;
}

}  // namespace host
