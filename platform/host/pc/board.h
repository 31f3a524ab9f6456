// Inside the simulated PC: the bus's table of claimed ports and the board's
// own devices, each with its state, attaching its ports itself.  Not for
// use outside platform/host/pc (tests aside).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/host/pc/bus.h"

namespace host {
struct Pc;
}

namespace host::detail {

// The ranges the devices were attached for, in order, and the devices.
class PortTable {
  public:
    void clear();
    void add(PortDevice *device, PortRange ports);
    void remove(PortDevice *device);
    // Every device on the bus once, in the order attached (for the ticks).
    const std::vector<PortDevice *> &devices() const { return devices_; }
    // Offers the access to each device whose range holds it until `try_one`
    // returns true; false when none did.
    template <class TryOne>
    bool offer(uint16_t port, PortRange::Access access, TryOne &&try_one) const {
        for (const Claim &c : claims_)
            if ((c.ports.access & access) && uint16_t(port - c.ports.first) < c.ports.count &&
                try_one(*c.device))
                return true;
        return false;
    }

  private:
    struct Claim {
        PortDevice *device;
        PortRange ports;
    };
    std::vector<Claim> claims_;
    std::vector<PortDevice *> devices_;
};

// The CRT status port (0x3DA, or 0x3BA on a monochrome display): display
// enable and vertical retrace toggle on every read, so that a loop waiting
// for either edge ends.
class CrtStatus final : public PortDevice {
  public:
    void attach_to(Bus &bus, uint16_t port);
    bool in8(uint16_t port, uint8_t &value) override;
    bool out8(uint16_t, uint8_t) override { return false; }

  private:
    uint32_t reads_ = 0;
};

// The delay port 0xED: nobody answers a write there, it is just bus time.
// A read is unclaimed.
class DelayPort final : public PortDevice {
  public:
    void attach_to(Bus &bus);
    bool in8(uint16_t, uint8_t &) override { return false; }
    bool out8(uint16_t, uint8_t) override { return true; }
};

// The two 8259 interrupt controllers, cascaded as on the AT, at 0x20 and
// 0xA0 (pic.cpp).
class PicPair final : public PortDevice {
  public:
    struct Chip {
        uint8_t irr = 0;  // requests latched
        uint8_t isr = 0;  // in service
        uint8_t imr = 0;  // mask
        uint8_t vector_base = 0;
        bool read_isr = false;  // OCW3: the command port reads ISR instead of IRR
        int init_step = 0;      // 0 none; 2, 3, 4: the ICW expected next on the data port
        bool icw4 = false;
        bool single = false;
    };

    void attach_to(Bus &bus);
    void reset();  // power-on masks and vector bases
    bool in8(uint16_t port, uint8_t &value) override;
    bool out8(uint16_t port, uint8_t value) override;
    void raise(int line);
    void eoi(int controller);  // non-specific, as the BIOS routines send it
    // The line the pair would deliver now (0..15), or -1; nothing changes.
    int pending() const;
    // The line taken into service; its vector.
    uint8_t acknowledge(int line);
    // A request on a line that is not masked (it may still wait behind one
    // in service); without one there is nothing to deliver.
    bool unmasked_request() const {
        return ((chip_[0].irr & ~chip_[0].imr) | (chip_[1].irr & ~chip_[1].imr)) != 0;
    }
    const Chip &chip(int controller) const { return chip_[controller ? 1 : 0]; }

  private:
    void command(int controller, uint8_t value);
    void data(Chip &p, uint8_t value);
    Chip chip_[2];
};

// Timer channel 2 and port 0x61: the speaker's divisor and gate.  A tone
// that starts is sounded through the PC (timer.cpp).  Channels 0 and 1 keep
// their power-on programming; the tick of channel 0 is time.cpp's.
class TimerChannel2 final : public PortDevice {
  public:
    explicit TimerChannel2(Pc &pc) : pc_(pc) {}
    void attach_to(Bus &bus);
    bool in8(uint16_t port, uint8_t &value) override;
    bool out8(uint16_t port, uint8_t value) override;
    void sound();  // a tone started (speaker or BEL)
    unsigned tones() const { return tones_; }

  private:
    void control(uint8_t value);
    void reload(uint8_t value);
    Pc &pc_;
    uint8_t access_ = 3;  // 1 low byte, 2 high byte, 3 low then high
    bool high_next_ = false;
    bool read_high_next_ = false;
    uint16_t divisor_ = 0;
    uint8_t low_ = 0;
    bool programmed_ = false;
    uint8_t port61_ = 0;
    unsigned tones_ = 0;
};

}  // namespace host::detail
