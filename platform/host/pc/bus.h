// The PC's I/O bus as the devices on it see it: ports claimed by devices,
// and the interrupt lines they raise at the two controllers.  All that the
// simulated card knows of the PC: the bus it is given, not a PC in use.
#pragma once

#include <cstdint>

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

// The ports a device answers, given when it is attached: `count` ports
// from `first` (wrapping at 0xFFFF), for reads, writes or both.  By default
// every port: a device that decodes its own addresses, as an ISA card does.
struct PortRange {
    enum Access : uint8_t { reads = 1, writes = 2, both = 3 };
    uint16_t first = 0;
    uint32_t count = 0x10000;
    Access access = both;
};

// One PC's bus (pc.h's bus_of()).
//
// Interrupts are taken only at a port access, a read of the tick word and
// cpu_enable_interrupts(), while enabled, in priority order (master 0, 1,
// then the slave's 8-15 on the cascade line 2, then 3-7), with in-service
// lines waiting for their end of interrupt.  The routine runs with
// interrupts off; the flag is put back after it.  A vector that points at
// no routine is a fatal error.  The BIOS routines of lines without a driver
// just send the end of interrupt.
class Bus {
  public:
    // The bus does not own the device, which stays on it until detached or
    // until the PC goes.  A device attached for several ranges is one
    // device; an access is offered to the devices whose ranges hold it, in
    // the order they were attached (the board's own first), until one
    // claims it.  A device attached for no port (count 0) only ticks.
    virtual void attach(PortDevice *device, PortRange ports) = 0;
    void attach(PortDevice *device) { attach(device, PortRange{}); }
    virtual void detach(PortDevice *device) = 0;
    // Edge: the request latched at the controller; line 2 arrives as 9.
    virtual void raise_irq(int line) = 0;
    // The mask register of a controller (0 master, 1 slave).
    virtual uint8_t pic_mask(int controller) const = 0;

  protected:
    ~Bus() = default;
};

}  // namespace host
