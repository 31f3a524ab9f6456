// The I/O bus and the ports and processor services of the seam: every port
// access is offered to the devices attached for it, the board's own first
// (the CRT status port, the interrupt controllers, timer channel 2, the
// delay port), and goes into the trace when one is asked for.
#include <algorithm>
#include <ostream>

#include "platform/host/pc/state.h"

namespace host {
namespace detail {

namespace {

// One trace line, "in8 PPPP VV", "out8 PPPP VV" or "out16 PPPP VVVV", to
// the sink and the kept copy.  Only called while a trace is asked for: a run
// without one formats nothing.  Hex by hand rather than snprintf, as a trace
// holds every access of a run.
void trace(Pc &m, const char *op, unsigned port, unsigned value, int value_digits) {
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

uint16_t crt_status_port(const Pc &m) {
    return m.config.display == Display::mono ? 0x3BA : 0x3DA;
}

uint8_t bus_in8(Pc &m, uint16_t port) {
    uint8_t value = 0xFF;
    m.ports.offer(port, PortRange::reads, [&](PortDevice &d) {
        uint8_t v = 0xFF;  // what a device that does not claim the port wrote stays its own
        if (!d.in8(port, v))
            return false;
        value = v;
        return true;
    });
    return value;
}

void bus_out8(Pc &m, uint16_t port, uint8_t value) {
    m.ports.offer(port, PortRange::writes, [&](PortDevice &d) { return d.out8(port, value); });
}

void bus_out16(Pc &m, uint16_t port, uint16_t value) {
    if (m.ports.offer(port, PortRange::writes, [&](PortDevice &d) { return d.out16(port, value); }))
        return;
    bus_out8(m, port, uint8_t(value));
    bus_out8(m, uint16_t(port + 1), uint8_t(value >> 8));
}

}  // namespace

void PortTable::clear() {
    claims_.clear();
    devices_.clear();
}

void PortTable::add(PortDevice *device, PortRange ports) {
    if (!device)
        return;
    if (std::find(devices_.begin(), devices_.end(), device) == devices_.end())
        devices_.push_back(device);
    if (ports.count != 0)
        claims_.push_back({device, ports});
}

void PortTable::remove(PortDevice *device) {
    std::erase_if(claims_, [device](const Claim &c) { return c.device == device; });
    std::erase(devices_, device);
}

// The status port first: the video writer reads it before every cell.
void CrtStatus::attach_to(Bus &bus, uint16_t port) {
    bus.attach(this, {port, 1, PortRange::reads});
}

bool CrtStatus::in8(uint16_t, uint8_t &value) {
    value = (reads_++ & 1) ? 0x00 : 0x09;
    return true;
}

void DelayPort::attach_to(Bus &bus) {
    bus.attach(this, {0xED, 1, PortRange::writes});
}

void bus_reset(Pc &m) {
    m.ports.clear();
    m.trace_lines.clear();
    m.tracing = m.config.keep_trace || m.config.trace != nullptr;
    m.pics.reset();
    m.interrupt_flag = true;
    m.crt_status.attach_to(m, crt_status_port(m));
    m.pics.attach_to(m);
    m.timer.attach_to(m);
    m.delay_port.attach_to(m);
}

void service_point(Pc &m) {
    m.outside->step();
    if (m.real_time)
        catch_up_time(m);
    // Nothing is requested at almost every point: no call for that.
    if (m.interrupt_flag && m.pics.unmasked_request())
        deliver(m);
}

}  // namespace detail

using namespace detail;

void Pc::attach(PortDevice *device, PortRange range) {
    ports.add(device, range);
}

void Pc::detach(PortDevice *device) {
    ports.remove(device);
}

std::vector<std::string> &trace_lines() {
    return pc().trace_lines;
}

}  // namespace host

using namespace host::detail;

void port_out8(uint16_t port, uint8_t value) {
    Pc &m = pc();
    bus_out8(m, port, value);
    if (m.tracing)
        trace(m, "out8", port, value, 2);
    service_point(m);
}

void port_out16(uint16_t port, uint16_t value) {
    Pc &m = pc();
    bus_out16(m, port, value);
    if (m.tracing)
        trace(m, "out16", port, value, 4);
    service_point(m);
}

uint8_t port_in8(uint16_t port) {
    Pc &m = pc();
    const uint8_t value = bus_in8(m, port);
    if (m.tracing)
        trace(m, "in8", port, value, 2);
    service_point(m);
    return value;
}

void cpu_disable_interrupts(void) {
    pc().interrupt_flag = false;
}

void cpu_enable_interrupts(void) {
    Pc &m = pc();
    m.interrupt_flag = true;
    service_point(m);
}

// Bus timing is not simulated: a pause has nothing to wait for.
void io_pause(void) {}
