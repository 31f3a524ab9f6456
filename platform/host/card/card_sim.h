// The simulated capture card on the host bus, and the device that keeps a
// busy interrupt line raised.  Started by host::start() through
// card_sim_start(); tests tune its readings through card_knobs().  It knows
// the PC only as a device on the bus it is given (pc/bus.h).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/host/card/card_model.h"
#include "platform/host/pc/bus.h"

namespace host {

// --card SPEC
struct CardSpec {
    bool present = true;
    uint16_t base = 0x2AD6;
    uint16_t lines =
        (1u << 5) | (1u << 10) | (1u << 11) | (1u << 12);  // bit n: IRQ n reaches the PIC
    uint16_t busy = 0;                                     // bit n: another device raises IRQ n
    unsigned fail = 0;  // the first N presence-test attempts after each select read back wrong
};

// The card and the busy lines of one machine, which owns them.
struct CardSim;
struct CardSimDeleter {
    void operator()(CardSim *sim) const;
};
using CardSimPtr = std::unique_ptr<CardSim, CardSimDeleter>;
// A card (or none) and the busy lines of `spec`, attached to `bus`, the
// knobs healthy.  The bus's PC must not outlive it.
CardSimPtr card_sim_start(const CardSpec &spec, Bus &bus);
// The card the knobs and the inspection below act on: that of the machine
// in use, a fatal error before the first start (defined by the machine,
// platform/host/machine.cpp, with the one pointer to the machine in use).
CardSim &current_card();

// How the card answers the presence test (card_model.h), for showing its
// thresholds at their edges; reset to a healthy card by every
// card_sim_start().
using CardKnobs = CardModelKnobs;
CardKnobs &card_knobs();

// The reading the card gives for probe-table position 0..38 under 0xFF=0x03
// (in a round where nothing moves or drifts), and the table's register numbers and masks as the
// card knows them.
uint8_t card_sim_mode3_reading(int position);
uint8_t card_sim_probe_register(int position);
uint8_t card_sim_probe_mask(int position);

// Inspection of the simulated card (all false/0 when there is none).
bool card_sim_present();
bool card_sim_selected();
uint8_t card_sim_direct(uint8_t number);    // last value written to a direct register
uint8_t card_sim_indirect(uint8_t number);  // stored value of an indirect register
void card_sim_set_indirect(uint8_t number, uint8_t value);
unsigned card_sim_requests();  // interrupt requests raised on a line the card reaches

}  // namespace host
