// The simulated capture card: two ports at its base, claimed only while the
// card is selected there, a file of direct registers behind an index port,
// indirect registers behind 0x80/0x81, and its interrupt request.
#include "platform/host/card/card_sim.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace host {
namespace {

constexpr int kProbeCount = 39;

struct ProbeSlot {
    uint8_t reg, mask;
};
// The registers the card's set-up software reads to recognise it, and the
// bits of each that carry a meaning.
constexpr std::array<ProbeSlot, kProbeCount> kProbe = {{
    {0x01, 0x10}, {0x06, 0x0F}, {0x07, 0xFF}, {0x08, 0xFF}, {0x20, 0xBF}, {0x21, 0xFF},
    {0x22, 0xFF}, {0x23, 0x03}, {0x24, 0xFF}, {0x25, 0x03}, {0x26, 0xFF}, {0x27, 0x03},
    {0x28, 0xFF}, {0x29, 0x03}, {0x2A, 0xFF}, {0x2B, 0xFF}, {0x2C, 0x0F}, {0x2D, 0x3F},
    {0x2E, 0x3F}, {0x2F, 0x3F}, {0x30, 0x3F}, {0x38, 0x0F}, {0x40, 0xFF}, {0x41, 0xFF},
    {0x42, 0x03}, {0x43, 0xFF}, {0x44, 0x03}, {0x45, 0xFF}, {0x46, 0x03}, {0x47, 0xFF},
    {0x48, 0x03}, {0x49, 0xFF}, {0x4A, 0xFF}, {0x4B, 0x11}, {0x4C, 0x7F}, {0x4D, 0x3F},
    {0x4E, 0xFF}, {0x4F, 0xFF}, {0x50, 0x3F},
}};

constexpr int kLineOfSelectBit[4] = {5, 10, 11, 12};

// Readings under 0xFF=0x03: distinct bytes, non-zero under the mask (so
// they differ from the 0x00 reading); `drift` is a second reading that
// differs from the first under the mask, where the mask allows one.
struct Readings {
    std::array<uint8_t, kProbeCount> mode3{}, drift{};
    Readings() {
        std::array<bool, 256> used{};
        used[0] = true;
        for (int i = 0; i < kProbeCount; ++i) {
            const uint8_t mask = kProbe[i].mask;
            unsigned c = (0x5Au + 0x1Du * unsigned(i)) & 0xFF;
            while (used[c] || (c & mask) == 0)
                c = (c + 1) & 0xFF;
            used[c] = true;
            mode3[i] = uint8_t(c);
            unsigned d = (c + 1) & 0xFF;
            drift[i] = mode3[i];
            for (int n = 0; n < 256; ++n, d = (d + 1) & 0xFF) {
                if ((d & mask) != 0 && (d & mask) != (c & mask)) {
                    drift[i] = uint8_t(d);
                    break;
                }
            }
        }
    }
};
const Readings &readings() {
    static const Readings r;
    return r;
}

int probe_position(uint8_t reg) {
    for (int i = 0; i < kProbeCount; ++i)
        if (kProbe[i].reg == reg)
            return i;
    return -1;
}

class Card final : public PortDevice {
  public:
    explicit Card(const CardKnobs &knobs) : knobs_(knobs) {}

    void reset(const CardSpec &spec) {
        spec_ = spec;
        selected_ = false;
        release_stage_ = 0;
        index_ = 0;
        direct_.fill(0);
        indirect_.fill(0);
        fail_left_ = 0;
        zero_since_mode3_ = false;
        drift_phase_ = false;
        compared_reads_ = 0;
        requests_ = 0;
        // Power-on contents of the indirect registers the set-up software
        // saves and restores: arbitrary but not zero, so a lost restore shows.
        indirect_[0x22] = 0x5C;
        indirect_[0x0A] = 0x3B;
        indirect_[0x26] = 0x91;
        indirect_[0x2E] = 0x47;
        indirect_[0x28] = 0xE2;
    }

    bool in8(uint16_t port, uint8_t &value) override {
        const uint16_t base = spec_.base;
        if (selected_ && release_stage_ == 2 && port == (base & 0x3FF)) {
            // Third access of the release sequence: the card lets go of its
            // ports (the value read is whatever the bus gives).
            selected_ = false;
            release_stage_ = 0;
            return false;
        }
        if (!selected_ || (port != base && port != uint16_t(base + 1)))
            return false;
        release_stage_ = 0;
        value = port == base ? index_ : read_direct(index_);
        return true;
    }

    bool out8(uint16_t port, uint8_t value) override {
        const uint16_t base = spec_.base;
        if (!selected_) {
            if (port == base && value == (base & 0xFE))
                select();
            return false;
        }
        if (port == base) {
            if (release_stage_ == 1 && value == 0x84)
                release_stage_ = 2;
            else
                release_stage_ = value == (base & 0xFF) ? 1 : 0;
            index_ = value;
            return true;
        }
        if (port == uint16_t(base + 1)) {
            release_stage_ = 0;
            write_direct(index_, value);
            return true;
        }
        return false;
    }

    bool out16(uint16_t port, uint16_t value) override {
        if (!selected_ || port != spec_.base)
            return false;
        release_stage_ = 0;
        index_ = uint8_t(value);
        write_direct(index_, uint8_t(value >> 8));
        return true;
    }

    bool selected() const { return selected_; }
    uint8_t direct(uint8_t n) const { return direct_[n]; }
    uint8_t indirect(uint8_t n) const { return indirect_[n]; }
    void set_indirect(uint8_t n, uint8_t v) { indirect_[n] = v; }
    unsigned requests() const { return requests_; }

  private:
    void select() {
        selected_ = true;
        release_stage_ = 0;
        fail_left_ = spec_.fail;
        zero_since_mode3_ = false;
        drift_phase_ = false;
    }

    void write_direct(uint8_t n, uint8_t v) {
        direct_[n] = v;
        switch (n) {
            case 0xFF:
                if (v == 0x03) {
                    // A write of 0x03 after one of 0x00 starts a new round of
                    // readings: a wrong-answering round is used up by then.
                    if (zero_since_mode3_ && fail_left_ > 0)
                        --fail_left_;
                    zero_since_mode3_ = false;
                    drift_phase_ = !drift_phase_;
                } else if (v == 0x00) {
                    zero_since_mode3_ = true;
                }
                break;
            case 0x81:
                indirect_[direct_[0x80]] = v;
                if (direct_[0x80] == 0x22)
                    compared_reads_ = 0;
                break;
            case 0x83:
                if (v & 0x01)
                    request();
                break;
            default:
                break;
        }
    }

    uint8_t read_direct(uint8_t n) {
        if (n == 0x81)
            return read_indirect(direct_[0x80]);
        const int i = probe_position(n);
        if (i < 0)
            return direct_[n];
        const Readings &r = readings();
        if (fail_left_ > 0)
            return r.mode3[i];  // stale readings that ignore register 0xFF
        const bool mode3 = direct_[0xFF] == 0x03;
        const bool alike = i < knobs_.alike;
        if (!mode3)
            return alike ? 0x00 : r.mode3[i];
        if (i < knobs_.agree)
            return alike ? 0x00 : r.mode3[i];
        if (i >= std::max(knobs_.repeat, 1) && drift_phase_)
            return r.drift[i];
        return r.mode3[i];
    }

    uint8_t read_indirect(uint8_t n) {
        uint8_t v = indirect_[n];
        // Bits 0 and 4 of 0x2E are status bits that read as set; of 0x0A only
        // bits 1 and 2 read back, the others give a fixed status pattern.
        if (n == 0x2E)
            v = uint8_t(v | 0x11);
        if (n == 0x0A)
            v = uint8_t((v & 0x06) | 0xB1);
        // Reads of the test patterns written to 0x2E and 0x0A since the last
        // write to 0x22 come back wrong as often as the knob asks.
        const bool pattern =
            (n == 0x2E && indirect_[n] == 0xAA) || (n == 0x0A && indirect_[n] == 0x04);
        if (pattern) {
            const int misses = 40 - std::clamp(knobs_.matches, 0, 40);
            if (compared_reads_ < misses)
                v = uint8_t(v ^ (n == 0x2E ? 0xEE : 0x06));
            ++compared_reads_;
        }
        return v;
    }

    void request() {
        for (int p = 0; p < 4; ++p) {
            const int line = kLineOfSelectBit[p];
            if ((direct_[0x82] & (1u << p)) && (spec_.lines & (1u << line))) {
                ++requests_;
                raise_irq(line);
            }
        }
    }

    const CardKnobs &knobs_;
    CardSpec spec_;
    bool selected_ = false;
    int release_stage_ = 0;  // 1: low byte of the base seen, 2: then 0x84
    uint8_t index_ = 0;
    std::array<uint8_t, 256> direct_{};
    std::array<uint8_t, 256> indirect_{};
    unsigned fail_left_ = 0;
    bool zero_since_mode3_ = false;
    bool drift_phase_ = false;
    int compared_reads_ = 0;  // pattern reads since the last write to 0x22
    unsigned requests_ = 0;
};

// Another device on the bus that keeps raising its lines whenever they are
// unmasked at the interrupt controller.
class BusyLines final : public PortDevice {
  public:
    void reset(uint16_t lines) { lines_ = lines; }
    bool in8(uint16_t, uint8_t &) override { return false; }
    bool out8(uint16_t, uint8_t) override { return false; }
    void tick() override {
        for (int line = 0; line < 16; ++line) {
            if (!(lines_ & (1u << line)))
                continue;
            const uint8_t mask = pic_mask(line < 8 ? 0 : 1);
            if (!(mask & (1u << (line % 8))))
                raise_irq(line);
        }
    }

  private:
    uint16_t lines_ = 0;
};

}  // namespace

// The card of one machine, and the device of its busy lines.
struct CardSim {
    CardKnobs knobs;
    Card card{knobs};
    BusyLines busy;
    bool present = false;
};

void CardSimDeleter::operator()(CardSim *sim) const {
    delete sim;
}

namespace {

// The card of the machine in use (which owns it).
CardSim *g_current = nullptr;

CardSim &current() {
    if (!g_current) {
        std::fputs("kxsetenv: machine: the simulated card is used before host::start()\n", stderr);
        std::abort();
    }
    return *g_current;
}

}  // namespace

CardSimPtr card_sim_start(const CardSpec &spec) {
    CardSimPtr sim(new CardSim);
    sim->present = spec.present;
    sim->card.reset(spec);
    if (spec.present)
        attach(&sim->card);
    sim->busy.reset(spec.busy);
    if (spec.busy)
        attach(&sim->busy);
    g_current = sim.get();
    return sim;
}

CardKnobs &card_knobs() {
    return current().knobs;
}

uint8_t card_sim_mode3_reading(int position) {
    return readings().mode3.at(size_t(position));
}
uint8_t card_sim_probe_register(int position) {
    return kProbe.at(size_t(position)).reg;
}
uint8_t card_sim_probe_mask(int position) {
    return kProbe.at(size_t(position)).mask;
}

bool card_sim_present() {
    return current().present;
}
bool card_sim_selected() {
    return current().present && current().card.selected();
}
uint8_t card_sim_direct(uint8_t number) {
    return current().present ? current().card.direct(number) : 0;
}
uint8_t card_sim_indirect(uint8_t number) {
    return current().present ? current().card.indirect(number) : 0;
}
void card_sim_set_indirect(uint8_t number, uint8_t value) {
    current().card.set_indirect(number, value);
}
unsigned card_sim_requests() {
    return current().present ? current().card.requests() : 0;
}

}  // namespace host
