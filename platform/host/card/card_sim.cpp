// The simulated capture card on the host bus: the card model (card_model.h)
// as a device of the bus, its interrupt request wired to the spec's lines,
// and the device that keeps busy lines raised.
#include "platform/host/card/card_sim.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace host {
namespace {

// The card model on the host bus: it answers the bus's accesses, and its
// interrupt request reaches the controller on the lines the spec wires.
class Card final : public PortDevice {
  public:
    Card() {
        model_.raise = [](void *self, uint8_t line) { static_cast<Card *>(self)->request(line); };
        model_.context = this;
    }
    Card(const Card &) = delete;
    Card &operator=(const Card &) = delete;

    void reset(const CardSpec &spec, Bus &bus) {
        bus_ = &bus;
        lines_ = spec.lines;
        requests_ = 0;
        card_model_reset(&model_, spec.base, spec.fail);
    }

    bool in8(uint16_t port, uint8_t &value) override {
        return card_model_in8(&model_, port, &value);
    }
    bool out8(uint16_t port, uint8_t value) override {
        return card_model_out8(&model_, port, value);
    }
    bool out16(uint16_t port, uint16_t value) override {
        return card_model_out16(&model_, port, value);
    }

    // Its two ports, and for the release sequence the read of the base as
    // a 10-bit ISA card decodes it.
    void attach_to(Bus &bus) {
        const uint16_t base = model_.base;
        bus.attach(this, {base, 2});
        if (uint16_t(base & 0x3FF) != base)
            bus.attach(this, {uint16_t(base & 0x3FF), 1, PortRange::reads});
    }

    CardModel &model() { return model_; }
    unsigned requests() const { return requests_; }

  private:
    void request(uint8_t line) {
        if (lines_ & (1u << line)) {
            ++requests_;
            bus_->raise_irq(line);
        }
    }

    CardModel model_{};
    Bus *bus_ = nullptr;
    uint16_t lines_ = 0;
    unsigned requests_ = 0;
};

// Another device on the bus that keeps raising its lines whenever they are
// unmasked at the interrupt controller.
class BusyLines final : public PortDevice {
  public:
    void reset(uint16_t lines, Bus &bus) {
        lines_ = lines;
        bus_ = &bus;
    }
    // On the bus for its ticks alone: it answers no port.
    void attach_to(Bus &bus) { bus.attach(this, {0, 0}); }
    bool in8(uint16_t, uint8_t &) override { return false; }
    bool out8(uint16_t, uint8_t) override { return false; }
    void tick() override {
        for (int line = 0; line < 16; ++line) {
            if (!(lines_ & (1u << line)))
                continue;
            const uint8_t mask = bus_->pic_mask(line < 8 ? 0 : 1);
            if (!(mask & (1u << (line % 8))))
                bus_->raise_irq(line);
        }
    }

  private:
    uint16_t lines_ = 0;
    Bus *bus_ = nullptr;
};

}  // namespace

// The card of one machine, and the device of its busy lines.
struct CardSim {
    Card card;
    BusyLines busy;
    bool present = false;
};

void CardSimDeleter::operator()(CardSim *sim) const {
    delete sim;
}

namespace {

// A position outside the probe table is a test's mistake.
void check_position(int position) {
    if (position < 0 || position >= CARD_PROBE_COUNT)
        throw std::out_of_range("probe table position " + std::to_string(position));
}

}  // namespace

CardSimPtr card_sim_start(const CardSpec &spec, Bus &bus) {
    CardSimPtr sim(new CardSim);
    sim->present = spec.present;
    sim->card.reset(spec, bus);
    if (spec.present)
        sim->card.attach_to(bus);
    sim->busy.reset(spec.busy, bus);
    if (spec.busy)
        sim->busy.attach_to(bus);
    return sim;
}

CardKnobs &card_knobs() {
    return current_card().card.model().knobs;
}

uint8_t card_sim_mode3_reading(int position) {
    static const std::array<uint8_t, CARD_PROBE_COUNT> mode3 = [] {
        std::array<uint8_t, CARD_PROBE_COUNT> first{}, drift{};
        card_model_readings(first.data(), drift.data());
        return first;
    }();
    return mode3.at(size_t(position));
}
uint8_t card_sim_probe_register(int position) {
    check_position(position);
    return card_model_probe_register(position);
}
uint8_t card_sim_probe_mask(int position) {
    check_position(position);
    return card_model_probe_mask(position);
}

bool card_sim_present() {
    return current_card().present;
}
bool card_sim_selected() {
    return current_card().present && current_card().card.model().selected;
}
uint8_t card_sim_direct(uint8_t number) {
    return current_card().present ? current_card().card.model().direct[number] : 0;
}
uint8_t card_sim_indirect(uint8_t number) {
    return current_card().present ? current_card().card.model().indirect[number] : 0;
}
void card_sim_set_indirect(uint8_t number, uint8_t value) {
    current_card().card.model().indirect[number] = value;
}
unsigned card_sim_requests() {
    return current_card().present ? current_card().card.requests() : 0;
}

}  // namespace host
