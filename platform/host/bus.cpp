// The simulated PC's I/O bus and the devices on its board: the two 8259
// interrupt controllers, timer channel 2 with the speaker gate, the CRT
// status port and the delay port.  Interrupts are delivered only at explicit
// points (port accesses, reads of the tick word, enabling interrupts), so a
// run is the same every time.
#include <algorithm>
#include <ostream>

#include "platform/host/machine_state.h"
#include "platform/host/signals.h"

namespace host {
namespace detail {

namespace {

// Power-on masks as a DOS PC leaves them: the timer, keyboard, cascade and
// floppy lines open on the master (0xB8: lines 3, 4, 5 and 7 masked); on the
// slave the clock, line 9, the coprocessor and the primary disk open, lines
// 10, 11, 12 and 15 masked (0x9C).
constexpr uint8_t kMasterMask = 0xB8;
constexpr uint8_t kSlaveMask = 0x9C;

// One trace line, "in8 PPPP VV", "out8 PPPP VV" or "out16 PPPP VVVV", to
// the sink and the kept copy.  Only called while a trace is asked for: a run
// without one formats nothing.  Hex by hand rather than snprintf, as a trace
// holds every access of a run.
void trace(Machine &m, const char *op, unsigned port, unsigned value, int value_digits) {
    static const char hex[] = "0123456789ABCDEF";
    char line[20];
    size_t n = 0;
    while (*op)
        line[n++] = *op++;
    line[n++] = ' ';
    for (int shift = 12; shift >= 0; shift -= 4)
        line[n++] = hex[(port >> shift) & 0xF];
    line[n++] = ' ';
    for (int shift = 4 * (value_digits - 1); shift >= 0; shift -= 4)
        line[n++] = hex[(value >> shift) & 0xF];
    if (m.config.trace) {
        line[n] = '\n';
        m.config.trace->write(line, std::streamsize(n + 1));
    }
    if (m.config.keep_trace)
        m.trace_lines.emplace_back(line, n);
}

// ---- 8259 ----

// The line the pair would deliver now (0..15), or -1; nothing is changed.
int pic_pending(const Machine &m) {
    const Pic &master = m.pic[0];
    const Pic &slave = m.pic[1];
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

void pic_acknowledge(Machine &m, int line) {
    if (line >= 8) {
        m.pic[1].irr &= uint8_t(~(1u << (line - 8)));
        m.pic[1].isr |= uint8_t(1u << (line - 8));
        m.pic[0].isr |= 0x04;
    } else {
        m.pic[0].irr &= uint8_t(~(1u << line));
        m.pic[0].isr |= uint8_t(1u << line);
    }
}

bool pic_in(Machine &m, uint16_t port, uint8_t &value) {
    int c;
    if (port == 0x20 || port == 0x21)
        c = 0;
    else if (port == 0xA0 || port == 0xA1)
        c = 1;
    else
        return false;
    const Pic &p = m.pic[c];
    if (port & 1)
        value = p.imr;
    else
        value = p.read_isr ? p.isr : p.irr;
    return true;
}

bool pic_out(Machine &m, uint16_t port, uint8_t value) {
    int c;
    if (port == 0x20 || port == 0x21)
        c = 0;
    else if (port == 0xA0 || port == 0xA1)
        c = 1;
    else
        return false;
    Pic &p = m.pic[c];
    if (port & 1) {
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
        return true;
    }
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
        const int command = value >> 5;
        if (command == 1 || command == 5) {  // non-specific (rotation not modelled)
            pic_eoi(m, c);
        } else if (command == 3 || command == 7) {  // specific
            p.isr &= uint8_t(~(1u << (value & 7)));
        }
    }
    return true;
}

// ---- timer channel 2 and port 0x61 ----

bool timer_in(Machine &m, uint16_t port, uint8_t &value) {
    if (port == 0x61) {
        value = uint8_t(m.port61 & 0x0F);
        return true;
    }
    if (port == 0x42) {
        // The reload value, byte by byte as the access mode says.
        bool high = m.pit2_access == 2 || (m.pit2_access == 3 && m.pit2_read_high_next);
        value = high ? uint8_t(m.pit2_divisor >> 8) : uint8_t(m.pit2_divisor);
        if (m.pit2_access == 3)
            m.pit2_read_high_next = !m.pit2_read_high_next;
        return true;
    }
    return false;
}

bool timer_out(Machine &m, uint16_t port, uint8_t value) {
    if (port == 0x43) {
        // Channels 0 and 1 keep their power-on programming; a control word
        // for them is taken and changes nothing.
        if ((value >> 6) == 2) {
            const uint8_t access = uint8_t((value >> 4) & 3);
            if (access != 0) {  // 0 is a counter latch
                m.pit2_access = access;
                m.pit2_high_next = false;
                m.pit2_read_high_next = false;
                m.pit2_programmed = false;
            }
        }
        return true;
    }
    if (port == 0x42) {
        switch (m.pit2_access) {
            case 1:
                m.pit2_divisor = value;
                m.pit2_programmed = true;
                break;
            case 2:
                m.pit2_divisor = uint16_t(value << 8);
                m.pit2_programmed = true;
                break;
            default:
                if (!m.pit2_high_next) {
                    m.pit2_low = value;
                    m.pit2_high_next = true;
                } else {
                    m.pit2_divisor = uint16_t(m.pit2_low | (value << 8));
                    m.pit2_high_next = false;
                    m.pit2_programmed = true;
                }
        }
        return true;
    }
    if (port == 0x61) {
        const bool was_on = (m.port61 & 3) == 3;
        m.port61 = uint8_t(value & 0x0F);
        if (!was_on && (m.port61 & 3) == 3 && m.pit2_programmed)
            sound_tone(m);
        return true;
    }
    return false;
}

// ---- board ----

uint16_t crt_status_port(const Machine &m) {
    return m.config.display == Display::mono ? 0x3BA : 0x3DA;
}

bool board_in(Machine &m, uint16_t port, uint8_t &value) {
    // The status port first: the video writer reads it before every cell.
    if (port == crt_status_port(m)) {
        // Display enable and vertical retrace toggle on every read, so that a
        // loop waiting for either edge ends.
        value = (m.crt_status_reads++ & 1) ? 0x00 : 0x09;
        return true;
    }
    return pic_in(m, port, value) || timer_in(m, port, value);
}

bool board_out(Machine &m, uint16_t port, uint8_t value) {
    if (pic_out(m, port, value) || timer_out(m, port, value))
        return true;
    return port == 0xED;  // the delay port: nobody answers, the write is just bus time
}

// Out of line, so that a read the board answers (the CRT status, mostly)
// stays a short leaf of a few instructions.
[[gnu::noinline]] uint8_t device_in8(Machine &m, uint16_t port) {
    for (PortDevice *d : m.devices) {
        uint8_t v = 0xFF;
        if (d->in8(port, v))
            return v;
    }
    return 0xFF;
}

uint8_t bus_in8(Machine &m, uint16_t port) {
    uint8_t value = 0xFF;
    if (!board_in(m, port, value))
        value = device_in8(m, port);
    return value;
}

void bus_out8(Machine &m, uint16_t port, uint8_t value) {
    if (board_out(m, port, value))
        return;
    for (PortDevice *d : m.devices)
        if (d->out8(port, value))
            return;
}

}  // namespace

void bus_reset(Machine &m) {
    m.devices.clear();
    m.trace_lines.clear();
    m.tracing = m.config.keep_trace || m.config.trace != nullptr;
    m.pic[0] = Pic{};
    m.pic[1] = Pic{};
    m.pic[0].imr = kMasterMask;
    m.pic[0].vector_base = 0x08;
    m.pic[1].imr = kSlaveMask;
    m.pic[1].vector_base = 0x70;
    m.interrupt_flag = true;
}

void pic_raise(Machine &m, int line) {
    // On the AT bus the pin of line 2 is wired to line 9 of the slave.
    if (line == 2)
        line = 9;
    if (line < 8)
        m.pic[0].irr |= uint8_t(1u << line);
    else
        m.pic[1].irr |= uint8_t(1u << (line - 8));
}

void pic_eoi(Machine &m, int controller) {
    Pic &p = m.pic[controller];
    for (int i = 0; i < 8; ++i) {
        if (p.isr & (1u << i)) {
            p.isr &= uint8_t(~(1u << i));
            return;
        }
    }
}

void deliver(Machine &m) {
    while (m.interrupt_flag) {
        if (!unmasked_request(m))
            return;
        const int line = pic_pending(m);
        if (line < 0)
            return;
        pic_acknowledge(m, line);
        const uint8_t vector = line < 8 ? uint8_t(m.pic[0].vector_base + line)
                                        : uint8_t(m.pic[1].vector_base + line - 8);
        // As the processor does: flags saved, interrupts off, the routine,
        // then IRET puts the flags back.
        const bool saved = m.interrupt_flag;
        m.interrupt_flag = false;
        run_vector(m, vector);
        m.interrupt_flag = saved;
    }
}

void service_point(Machine &m) {
    end_signal_point();
    if (m.real_time)
        catch_up_time(m);
    // Nothing is requested at almost every point: no call for that.
    if (m.interrupt_flag && unmasked_request(m))
        deliver(m);
}

}  // namespace detail

using namespace detail;

void attach(PortDevice *device) {
    Machine &m = machine();
    if (device && std::find(m.devices.begin(), m.devices.end(), device) == m.devices.end())
        m.devices.push_back(device);
}

void detach(PortDevice *device) {
    Machine &m = machine();
    m.devices.erase(std::remove(m.devices.begin(), m.devices.end(), device), m.devices.end());
}

std::vector<std::string> &trace_lines() {
    return machine().trace_lines;
}

void raise_irq(int line) {
    if (line < 0 || line > 15)
        fatal("raise_irq: no interrupt line %d", line);
    pic_raise(machine(), line);
}

bool interrupts_enabled() {
    return machine().interrupt_flag;
}

uint8_t pic_mask(int controller) {
    return machine().pic[controller ? 1 : 0].imr;
}

uint8_t pic_in_service(int controller) {
    return machine().pic[controller ? 1 : 0].isr;
}

uint8_t pic_requests(int controller) {
    return machine().pic[controller ? 1 : 0].irr;
}

unsigned tone_count() {
    return machine().tones;
}

}  // namespace host

using namespace host::detail;

void port_out8(uint16_t port, uint8_t value) {
    Machine &m = machine();
    bus_out8(m, port, value);
    if (m.tracing)
        trace(m, "out8", port, value, 2);
    service_point(m);
}

void port_out16(uint16_t port, uint16_t value) {
    Machine &m = machine();
    bool claimed = false;
    for (host::PortDevice *d : m.devices) {
        if (d->out16(port, value)) {
            claimed = true;
            break;
        }
    }
    if (!claimed) {
        bus_out8(m, port, uint8_t(value));
        bus_out8(m, uint16_t(port + 1), uint8_t(value >> 8));
    }
    if (m.tracing)
        trace(m, "out16", port, value, 4);
    service_point(m);
}

uint8_t port_in8(uint16_t port) {
    Machine &m = machine();
    const uint8_t value = bus_in8(m, port);
    if (m.tracing)
        trace(m, "in8", port, value, 2);
    service_point(m);
    return value;
}

void cpu_disable_interrupts(void) {
    machine().interrupt_flag = false;
}

void cpu_enable_interrupts(void) {
    Machine &m = machine();
    m.interrupt_flag = true;
    service_point(m);
}

// Bus timing is not simulated: a pause has nothing to wait for.
void io_pause(void) {}
