// The I/O bus and the ports and processor services of the seam: every port
// access goes to the board (the interrupt controllers, timer channel 2, the
// CRT status port, the delay port) and then to the devices attached, and
// into the trace when one is asked for.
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

// ---- board ----

uint16_t crt_status_port(const Pc &m) {
    return m.config.display == Display::mono ? 0x3BA : 0x3DA;
}

bool board_in(Pc &m, uint16_t port, uint8_t &value) {
    // The status port first: the video writer reads it before every cell.
    if (port == crt_status_port(m)) {
        // Display enable and vertical retrace toggle on every read, so that a
        // loop waiting for either edge ends.
        value = (m.crt_status_reads++ & 1) ? 0x00 : 0x09;
        return true;
    }
    return pic_in(m, port, value) || timer_in(m, port, value);
}

bool board_out(Pc &m, uint16_t port, uint8_t value) {
    if (pic_out(m, port, value) || timer_out(m, port, value))
        return true;
    return port == 0xED;  // the delay port: nobody answers, the write is just bus time
}

// Out of line, so that a read the board answers (the CRT status, mostly)
// stays a short leaf of a few instructions.
[[gnu::noinline]] uint8_t device_in8(Pc &m, uint16_t port) {
    for (PortDevice *d : m.devices) {
        uint8_t v = 0xFF;
        if (d->in8(port, v))
            return v;
    }
    return 0xFF;
}

uint8_t bus_in8(Pc &m, uint16_t port) {
    uint8_t value = 0xFF;
    if (!board_in(m, port, value))
        value = device_in8(m, port);
    return value;
}

void bus_out8(Pc &m, uint16_t port, uint8_t value) {
    if (board_out(m, port, value))
        return;
    for (PortDevice *d : m.devices)
        if (d->out8(port, value))
            return;
}

}  // namespace

void bus_reset(Pc &m) {
    m.devices.clear();
    m.trace_lines.clear();
    m.tracing = m.config.keep_trace || m.config.trace != nullptr;
    pic_reset(m);
}

void service_point(Pc &m) {
    m.outside->step();
    if (m.real_time)
        catch_up_time(m);
    // Nothing is requested at almost every point: no call for that.
    if (m.interrupt_flag && unmasked_request(m))
        deliver(m);
}

}  // namespace detail

using namespace detail;

void Pc::attach(PortDevice *device) {
    if (device && std::find(devices.begin(), devices.end(), device) == devices.end())
        devices.push_back(device);
}

void Pc::detach(PortDevice *device) {
    devices.erase(std::remove(devices.begin(), devices.end(), device), devices.end());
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
