// The capture card as its set-up software meets it at its ports, written once
// for the host's simulated card (card_sim.cpp) and for KXCARD.COM
// (tests/dos/programs/simcard.cpp).  The DOS test programs are built with
// g++ -m16 -ffreestanding and no C++ library, so this is plain code both
// compilers take: fixed-width integers, no containers, no static objects that
// need a constructor.
//
// The card's registers and its probe table are written here apart from the
// program's own in card/, on purpose: a wrong table in the program still
// fails the presence test against this card.
#pragma once

#include <stdint.h>

enum { CARD_PROBE_COUNT = 39 };

// How the card answers the presence test, for showing its thresholds at
// their edges.  Positions count entries of the 39-register probe table from
// the first; card_model_reset() makes a healthy card.
struct CardModelKnobs {
    // Entries whose reading under 0xFF=0x03 equals, under the entry's mask,
    // their reading under 0xFF=0x00 (a healthy card: none).
    int agree;
    // Entries that read 0x00 under 0xFF=0x00; the others keep their 0x03
    // reading and so also agree (a healthy card: all 39).
    int alike;
    // Entries whose 0x03 reading repeats; the others drift at every write of
    // 0x03 to 0xFF (a healthy card: all 39; the first entry cannot drift).
    int repeat;
    // Of the 40 compared reads of indirect registers 0x2E and 0x0A in one
    // indirect-register test, how many come back as written (healthy: 40).
    int matches;
    // When 0 or more: the one position whose bits move, and only
    // `moving_bits` there; every other bit of the table stays still (a
    // healthy card: -1, the bits outside each mask move).
    int moving;
    uint8_t moving_bits;
};

// One card.  Its two ports at `base` answer only while it is selected there;
// behind them a file of direct registers by index, and indirect registers
// behind 0x80 (number) and 0x81 (value).
//
// Under 0xFF=0x03 the bits a probe entry's mask leaves out are status bits
// that move: each write of 0x03 to 0xFF starts a round of readings, and they
// read inverted in every other round.  So the two 0x03 readings the presence
// test compares differ in every such bit and agree in every other one, and a
// mask that takes in one bit too many fails the test.
struct CardModel {
    uint16_t base;
    // The first `fail` rounds of presence-test readings after each select
    // read back wrong (stale readings that ignore register 0xFF).
    unsigned fail;
    CardModelKnobs knobs;
    // Called with each line selected in register 0x82 when bit 0 of 0x83 is
    // written; whether the line reaches a controller is the caller's to know.
    void (*raise)(void *context, uint8_t line);
    void *context;

    // The card's own state.
    bool selected;
    uint8_t release_stage;  // 1: low byte of the base seen, 2: then 0x84
    uint8_t index;
    uint8_t direct[256];  // last value written to each direct register
    uint8_t indirect[256];
    unsigned fail_left;
    bool zero_since_mode3;
    bool drift_phase;                 // flips at each write of 0x03 to 0xFF
    int compared_reads;               // pattern reads since the last write to indirect 0x22
    uint8_t mode3[CARD_PROBE_COUNT];  // readings under 0xFF=0x03
    uint8_t drift[CARD_PROBE_COUNT];  // the second reading of a drifting entry
};

// Power-on: not selected, registers clear but for the indirect ones the
// set-up software saves and restores, knobs healthy.  `raise` and `context`
// are left as they are.
void card_model_reset(CardModel *card, uint16_t base, unsigned fail);

// A port access on the bus: true when the card answered it (and, for in8,
// set *value); false leaves the access to the rest of the bus.
bool card_model_in8(CardModel *card, uint16_t port, uint8_t *value);
bool card_model_out8(CardModel *card, uint16_t port, uint8_t value);
bool card_model_out16(CardModel *card, uint16_t port, uint16_t value);

// The probe table as the card knows it: the register and the mask of its
// meaningful bits at each position 0..38; 0 outside the table.
uint8_t card_model_probe_register(int position);
uint8_t card_model_probe_mask(int position);
// The card's readings under 0xFF=0x03 in a round where the moving bits are
// at rest, and their drifted second readings, for every position of the
// probe table.
void card_model_readings(uint8_t mode3[CARD_PROBE_COUNT], uint8_t drift[CARD_PROBE_COUNT]);
