// The capture card's behaviour at its ports (card_model.h).
#include "platform/host/card/card_model.h"

namespace {

struct ProbeSlot {
    uint8_t reg, mask;
};
// The registers the card's set-up software reads to recognise it, and the
// bits of each that carry a meaning.
const ProbeSlot probe[CARD_PROBE_COUNT] = {
    {0x01, 0x10}, {0x06, 0x0F}, {0x07, 0xFF}, {0x08, 0xFF}, {0x20, 0xBF}, {0x21, 0xFF},
    {0x22, 0xFF}, {0x23, 0x03}, {0x24, 0xFF}, {0x25, 0x03}, {0x26, 0xFF}, {0x27, 0x03},
    {0x28, 0xFF}, {0x29, 0x03}, {0x2A, 0xFF}, {0x2B, 0xFF}, {0x2C, 0x0F}, {0x2D, 0x3F},
    {0x2E, 0x3F}, {0x2F, 0x3F}, {0x30, 0x3F}, {0x38, 0x0F}, {0x40, 0xFF}, {0x41, 0xFF},
    {0x42, 0x03}, {0x43, 0xFF}, {0x44, 0x03}, {0x45, 0xFF}, {0x46, 0x03}, {0x47, 0xFF},
    {0x48, 0x03}, {0x49, 0xFF}, {0x4A, 0xFF}, {0x4B, 0x11}, {0x4C, 0x7F}, {0x4D, 0x3F},
    {0x4E, 0xFF}, {0x4F, 0xFF}, {0x50, 0x3F},
};

// The interrupt line of each of the four select bits of register 0x82.
const uint8_t line_of_select_bit[4] = {5, 10, 11, 12};

// The reads of the test patterns in one indirect-register test.
const int compared_read_count = 40;

int probe_position(uint8_t reg) {
    for (int i = 0; i < CARD_PROBE_COUNT; i++) {
        if (probe[i].reg == reg)
            return i;
    }
    return -1;
}

void select(CardModel *card) {
    card->selected = true;
    card->release_stage = 0;
    card->fail_left = card->fail;
    card->zero_since_mode3 = false;
    card->drift_phase = false;
}

void request(CardModel *card) {
    for (int p = 0; p < 4; p++) {
        if ((card->direct[0x82] & (1u << p)) && card->raise)
            card->raise(card->context, line_of_select_bit[p]);
    }
}

void write_direct(CardModel *card, uint8_t n, uint8_t v) {
    card->direct[n] = v;
    switch (n) {
        case 0xFF:
            if (v == 0x03) {
                // A write of 0x03 after one of 0x00 starts a new round of
                // readings: a wrong-answering round is used up by then.
                if (card->zero_since_mode3 && card->fail_left > 0)
                    card->fail_left--;
                card->zero_since_mode3 = false;
                card->drift_phase = !card->drift_phase;
            } else if (v == 0x00) {
                card->zero_since_mode3 = true;
            }
            break;
        case 0x81:
            card->indirect[card->direct[0x80]] = v;
            if (card->direct[0x80] == 0x22)
                card->compared_reads = 0;
            break;
        case 0x83:
            if (v & 0x01)
                request(card);
            break;
        default:
            break;
    }
}

uint8_t read_indirect(CardModel *card, uint8_t n) {
    uint8_t v = card->indirect[n];
    // Bits 0 and 4 of 0x2E are status bits that read as set; of 0x0A only
    // bits 1 and 2 read back, the others give a fixed status pattern.
    if (n == 0x2E)
        v = (uint8_t)(v | 0x11);
    if (n == 0x0A)
        v = (uint8_t)((v & 0x06) | 0xB1);
    // Reads of the test patterns written to 0x2E and 0x0A since the last
    // write to 0x22 come back wrong as often as the knob asks.
    bool pattern =
        (n == 0x2E && card->indirect[n] == 0xAA) || (n == 0x0A && card->indirect[n] == 0x04);
    if (pattern) {
        int matches = card->knobs.matches;
        if (matches < 0)
            matches = 0;
        if (matches > compared_read_count)
            matches = compared_read_count;
        if (card->compared_reads < compared_read_count - matches)
            v = (uint8_t)(v ^ (n == 0x2E ? 0xEE : 0x06));
        card->compared_reads++;
    }
    return v;
}

uint8_t read_direct(CardModel *card, uint8_t n) {
    if (n == 0x81)
        return read_indirect(card, card->direct[0x80]);
    int i = probe_position(n);
    if (i < 0)
        return card->direct[n];
    uint8_t moved = 0;
    if (card->drift_phase && card->knobs.moving < 0)
        moved = (uint8_t)~probe[i].mask;
    else if (card->drift_phase && i == card->knobs.moving)
        moved = card->knobs.moving_bits;
    if (card->fail_left > 0)
        return (uint8_t)(card->mode3[i] ^ moved);  // stale readings that ignore register 0xFF
    bool alike = i < card->knobs.alike;
    if (card->direct[0xFF] != 0x03)
        return alike ? 0x00 : card->mode3[i];
    int repeat = card->knobs.repeat < 1 ? 1 : card->knobs.repeat;
    uint8_t v = card->mode3[i];
    if (i < card->knobs.agree)
        v = alike ? 0x00 : card->mode3[i];
    else if (i >= repeat && card->drift_phase)
        v = card->drift[i];
    return (uint8_t)(v ^ moved);
}

}  // namespace

void card_model_readings(uint8_t mode3[CARD_PROBE_COUNT], uint8_t drift[CARD_PROBE_COUNT]) {
    // Distinct bytes, non-zero under the entry's mask (so that they differ
    // from the 0x00 reading); the drifted reading differs from the first
    // under the mask, where the mask allows one.
    bool used[256] = {true};
    for (int i = 0; i < CARD_PROBE_COUNT; i++) {
        uint8_t mask = probe[i].mask;
        unsigned c = (0x5Au + 0x1Du * (unsigned)i) & 0xFF;
        while (used[c] || (c & mask) == 0)
            c = (c + 1) & 0xFF;
        used[c] = true;
        mode3[i] = (uint8_t)c;
        drift[i] = (uint8_t)c;
        unsigned d = (c + 1) & 0xFF;
        for (int n = 0; n < 256; n++, d = (d + 1) & 0xFF) {
            if ((d & mask) != 0 && (d & mask) != (c & mask)) {
                drift[i] = (uint8_t)d;
                break;
            }
        }
    }
}

void card_model_reset(CardModel *card, uint16_t base, unsigned fail) {
    card->base = base;
    card->fail = fail;
    card->knobs.agree = 0;
    card->knobs.alike = CARD_PROBE_COUNT;
    card->knobs.repeat = CARD_PROBE_COUNT;
    card->knobs.matches = compared_read_count;
    card->knobs.moving = -1;
    card->knobs.moving_bits = 0;
    card->selected = false;
    card->release_stage = 0;
    card->index = 0;
    for (int i = 0; i < 256; i++) {
        card->direct[i] = 0;
        card->indirect[i] = 0;
    }
    card->fail_left = 0;
    card->zero_since_mode3 = false;
    card->drift_phase = false;
    card->compared_reads = 0;
    card_model_readings(card->mode3, card->drift);
    // Power-on contents of the indirect registers the set-up software saves
    // and restores: arbitrary but not zero, so that a lost restore shows.
    card->indirect[0x22] = 0x5C;
    card->indirect[0x0A] = 0x3B;
    card->indirect[0x26] = 0x91;
    card->indirect[0x2E] = 0x47;
    card->indirect[0x28] = 0xE2;
}

bool card_model_in8(CardModel *card, uint16_t port, uint8_t *value) {
    uint16_t base = card->base;
    if (card->selected && card->release_stage == 2 && port == (base & 0x3FF)) {
        // Third access of the release sequence: the card lets go of its
        // ports (the value read is whatever the bus gives).
        card->selected = false;
        card->release_stage = 0;
        return false;
    }
    if (!card->selected || (port != base && port != (uint16_t)(base + 1)))
        return false;
    card->release_stage = 0;
    *value = port == base ? card->index : read_direct(card, card->index);
    return true;
}

bool card_model_out8(CardModel *card, uint16_t port, uint8_t value) {
    uint16_t base = card->base;
    if (!card->selected) {
        // The select write is the bus's too: the card only listens.
        if (port == base && value == (base & 0xFE))
            select(card);
        return false;
    }
    if (port == base) {
        if (card->release_stage == 1 && value == 0x84)
            card->release_stage = 2;
        else
            card->release_stage = value == (base & 0xFF) ? 1 : 0;
        card->index = value;
        return true;
    }
    if (port == (uint16_t)(base + 1)) {
        card->release_stage = 0;
        write_direct(card, card->index, value);
        return true;
    }
    return false;
}

bool card_model_out16(CardModel *card, uint16_t port, uint16_t value) {
    if (!card->selected || port != card->base)
        return false;
    card->release_stage = 0;
    card->index = (uint8_t)value;
    write_direct(card, card->index, (uint8_t)(value >> 8));
    return true;
}

uint8_t card_model_probe_register(int position) {
    return position >= 0 && position < CARD_PROBE_COUNT ? probe[position].reg : 0;
}

uint8_t card_model_probe_mask(int position) {
    return position >= 0 && position < CARD_PROBE_COUNT ? probe[position].mask : 0;
}
