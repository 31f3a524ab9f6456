// The PC's I/O bus as the devices on it see it: ports claimed by devices,
// and the interrupt lines they raise at the two controllers.  All that the
// simulated card knows of the PC.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

// ---- ports ----
struct PortDevice {
    virtual ~PortDevice() = default;
    // Return true when the device claims the port.
    virtual bool in8(uint16_t port, uint8_t &value) = 0;
    virtual bool out8(uint16_t port, uint8_t value) = 0;
    // A 16-bit write: by default the bus splits it into out8(port, low) and
    // out8(port + 1, high) when no device claims it whole.
    virtual bool out16(uint16_t port, uint16_t value) {
        (void)port, (void)value;
        return false;
    }
    // Called on every tick of simulated or real time.
    virtual void tick() {}
};
void attach(PortDevice *device);  // the machine does not own it
void detach(PortDevice *device);
// In-memory copy of the trace, for tests: kept only when PcConfig::keep_trace
// is set.  The machine's own BIOS routines act on the devices directly, so
// only the program's accesses are in the trace.
std::vector<std::string> &trace_lines();
// Tones sounded: the speaker gate opened on a programmed timer channel 2, or
// a BEL by teletype.  In an interactive run each is the terminal bell.
unsigned tone_count();

// ---- the interrupt controllers ----
// Interrupts are taken only at a port access, a read of the tick word and
// cpu_enable_interrupts(), while enabled, in priority order (master 0, 1,
// then the slave's 8-15 on the cascade line 2, then 3-7), with in-service
// lines waiting for their end of interrupt.  The routine runs with
// interrupts off; the flag is put back after it.  A vector that points at
// no routine is a fatal error.  The BIOS routines of lines without a driver
// just send the end of interrupt.
void raise_irq(int line);  // edge: request latched at the PIC; line 2 arrives as 9
bool interrupts_enabled();
uint8_t pic_mask(int controller);  // 0 master, 1 slave
uint8_t pic_in_service(int controller);
uint8_t pic_requests(int controller);

}  // namespace host
