/* The card's register interface, base switching and presence test. */
#include "card/card.h"

uint16_t current_base = 0;
uint16_t current_irq = 0;

void reset_card_state(void) {
    current_base = 0;
    current_irq = 0;
    interrupt_arrived = 0;
    irq_under_test = 0;
}

enum {
    DELAY_PORT = 0xED,
    WRITE_REPEAT = 5,
    REG_INDIRECT_INDEX = 0x80,
    REG_INDIRECT_DATA = 0x81,
    REG_RELEASE = 0x84,
    REG_MODE = 0xFF,
    PROBE_ATTEMPTS = 3,
    MOST_AGREEING_AFTER_SWITCH = 32, /* more agreeing: the registers did not react */
    FEWEST_ALIKE = 33,
    FEWEST_INDIRECT_MATCHES = 30,
    INDIRECT_REPEATS = 20
};

ProbeEntry probe_register_table[PROBE_REGISTER_COUNT + 1] = {
    {0x01, 0x10, 0, 0}, {0x06, 0x0F, 0, 0}, {0x07, 0xFF, 0, 0}, {0x08, 0xFF, 0, 0},
    {0x20, 0xBF, 0, 0}, {0x21, 0xFF, 0, 0}, {0x22, 0xFF, 0, 0}, {0x23, 0x03, 0, 0},
    {0x24, 0xFF, 0, 0}, {0x25, 0x03, 0, 0}, {0x26, 0xFF, 0, 0}, {0x27, 0x03, 0, 0},
    {0x28, 0xFF, 0, 0}, {0x29, 0x03, 0, 0}, {0x2A, 0xFF, 0, 0}, {0x2B, 0xFF, 0, 0},
    {0x2C, 0x0F, 0, 0}, {0x2D, 0x3F, 0, 0}, {0x2E, 0x3F, 0, 0}, {0x2F, 0x3F, 0, 0},
    {0x30, 0x3F, 0, 0}, {0x38, 0x0F, 0, 0}, {0x40, 0xFF, 0, 0}, {0x41, 0xFF, 0, 0},
    {0x42, 0x03, 0, 0}, {0x43, 0xFF, 0, 0}, {0x44, 0x03, 0, 0}, {0x45, 0xFF, 0, 0},
    {0x46, 0x03, 0, 0}, {0x47, 0xFF, 0, 0}, {0x48, 0x03, 0, 0}, {0x49, 0xFF, 0, 0},
    {0x4A, 0xFF, 0, 0}, {0x4B, 0x11, 0, 0}, {0x4C, 0x7F, 0, 0}, {0x4D, 0x3F, 0, 0},
    {0x4E, 0xFF, 0, 0}, {0x4F, 0xFF, 0, 0}, {0x50, 0x3F, 0, 0}, {0x00, 0x00, 0, 0}};

SavedRegister indirect_save_list[INDIRECT_SAVE_COUNT] = {
    {0x22, 0}, {0x0A, 0}, {0x26, 0}, {0x2E, 0}, {0x28, 0}};

/* One counter per possible reading, for the most common reading. */
static uint8_t value_histogram[256];

/* The I/O delay: a write to port 0xED (any value) and a short pause. */
static void io_delay(void) {
    port_out8(DELAY_PORT, 0);
    io_pause();
}

void card_out_word(uint16_t port, uint16_t value) {
    for (uint16_t i = 0; i < WRITE_REPEAT; i++) {
        if (i != 0) {
            io_pause();
        }
        port_out16(port, value);
    }
    io_delay();
}

void card_out_byte(uint16_t port, uint8_t value) {
    for (uint16_t i = 0; i < WRITE_REPEAT; i++) {
        if (i != 0) {
            io_pause();
        }
        port_out8(port, value);
    }
    io_delay();
}

uint8_t card_in_byte(uint16_t port) {
    uint8_t value = port_in8(port);
    io_delay();
    return value;
}

void card_write_direct(uint8_t number, uint8_t value) {
    card_out_word(current_base, (uint16_t)(((uint16_t)value << 8) | number));
}

uint8_t card_read_direct(uint8_t number) {
    card_out_byte(current_base, number);
    return card_in_byte((uint16_t)(current_base + 1));
}

void card_write_reg(uint8_t number, uint8_t value) {
    card_write_direct(REG_INDIRECT_INDEX, number);
    card_write_direct(REG_INDIRECT_DATA, value);
}

uint8_t card_read_reg(uint8_t number) {
    card_write_direct(REG_INDIRECT_INDEX, number);
    return card_read_direct(REG_INDIRECT_DATA);
}

uint16_t select_card_base(uint16_t address) {
    uint16_t previous = current_base;
    if (previous != 0) {
        /* Release: single accesses, each followed by the delay. */
        port_out8(previous, (uint8_t)previous);
        io_delay();
        port_out8(previous, REG_RELEASE);
        io_delay();
        (void)port_in8((uint16_t)(previous & 0x3FF));
        io_delay();
    }
    if (address == 0) {
        current_base = 0;
        return 0;
    }
    /* The select byte goes to the address itself, even or odd. */
    port_out8(address, (uint8_t)(address & 0xFE));
    current_base = address;
    return probe_card((uint8_t)(previous >> 8));
}

/* Fill one reading of every table entry, `first` or `second`. */
static void read_probe_registers(uint16_t into_first) {
    for (ProbeEntry *e = probe_register_table; e->number != 0; e++) {
        uint8_t value = card_read_direct(e->number);
        if (into_first) {
            e->first = value;
        } else {
            e->second = value;
        }
    }
}

uint16_t count_agreeing_registers(void) {
    uint16_t count = 0;
    for (uint16_t i = 0; i < PROBE_REGISTER_COUNT; i++) {
        const ProbeEntry *e = &probe_register_table[i];
        if (((e->first ^ e->second) & e->mask) == 0) {
            count++;
        }
    }
    return count;
}

uint16_t most_common_reading_count(void) {
    memset(value_histogram, 0, sizeof value_histogram);
    uint16_t most = 0;
    for (uint16_t i = 0; i < PROBE_REGISTER_COUNT; i++) {
        uint8_t n = ++value_histogram[probe_register_table[i].second];
        if (n > most) {
            most = n;
        }
    }
    return most;
}

uint16_t test_indirect_registers(void) {
    for (uint16_t i = 0; i < INDIRECT_SAVE_COUNT; i++) {
        indirect_save_list[i].value = card_read_reg(indirect_save_list[i].number);
    }
    card_write_reg(0x22, 0x00);
    uint8_t matches = 0;
    for (uint8_t repeats = INDIRECT_REPEATS; repeats != 0; repeats--) {
        card_write_reg(0x2E, 0xAA);
        card_write_reg(0x0A, 0x04);
        if ((card_read_reg(0x2E) & 0xEE) == 0xAA) {
            matches++;
        }
        if ((card_read_reg(0x0A) & 0x06) == 0x04) {
            matches++;
        }
    }
    for (uint16_t i = 0; i < INDIRECT_SAVE_COUNT; i++) {
        card_write_reg(indirect_save_list[i].number, indirect_save_list[i].value);
    }
    return matches >= FEWEST_INDIRECT_MATCHES ? 1 : 0;
}

/* One attempt of the presence test: 1 when every step passes. */
static uint16_t probe_attempt(void) {
    card_write_direct(REG_MODE, 0x03);
    read_probe_registers(1);
    card_write_direct(REG_MODE, 0x00);
    read_probe_registers(0);
    /* At least 7 registers must change when the mode goes to 0x00 ... */
    if (count_agreeing_registers() > MOST_AGREEING_AFTER_SWITCH) {
        return 0;
    }
    /* ... where nearly all read one same value. */
    if (most_common_reading_count() < FEWEST_ALIKE) {
        return 0;
    }
    /* Back in mode 0x03 every reading must repeat. */
    card_write_direct(REG_MODE, 0x03);
    read_probe_registers(0);
    if (count_agreeing_registers() != PROBE_REGISTER_COUNT) {
        return 0;
    }
    return test_indirect_registers();
}

uint16_t probe_card(uint8_t wake_high_byte) {
    card_out_word(current_base,
                  (uint16_t)(((uint16_t)wake_high_byte << 8) | (current_base & 0xFF)));
    uint16_t found = 0;
    uint16_t attempts_left = PROBE_ATTEMPTS;
    while (attempts_left != 0) {
        if (probe_attempt()) {
            found = 1;
            break;
        }
        attempts_left--;
    }
    return found;
}
