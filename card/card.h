/* Card hardware: the capture card's two-port register interface, switching
 * it to a base address and testing that it answers there, and programming
 * and testing its interrupt line. */
#ifndef KX_CARD_H
#define KX_CARD_H

#include "platform/platform.h"

/* Base I/O address the card is addressed at (0: none) and its interrupt
 * line (0: none, else 5, 10, 11 or 12). */
extern uint16_t current_base;
extern uint16_t current_irq;

/* Puts the program-wide values of the card folder back to their start
 * values. */
void reset_card_state(void);

/* One entry of the presence test's register table. */
typedef struct ProbeEntry {
    uint8_t number; /* direct register; 0 ends the table */
    uint8_t mask;   /* bits compared between two readings */
    uint8_t first;  /* reading under 0xFF = 0x03 */
    uint8_t second; /* reading under 0xFF = 0x00, then again under 0x03 */
} ProbeEntry;

enum { PROBE_REGISTER_COUNT = 39, INDIRECT_SAVE_COUNT = 5 };

/* An indirect register kept across the indirect-register test. */
typedef struct SavedRegister {
    uint8_t number;
    uint8_t value;
} SavedRegister;

extern ProbeEntry probe_register_table[PROBE_REGISTER_COUNT + 1];
extern SavedRegister indirect_save_list[INDIRECT_SAVE_COUNT];

/* Port primitives: fivefold writes with pauses, then the port 0xED delay. */
void card_out_word(uint16_t port, uint16_t value);
void card_out_byte(uint16_t port, uint8_t value);
uint8_t card_in_byte(uint16_t port);

/* Direct registers through the index and data ports at current_base, and
 * indirect registers through direct registers 0x80 and 0x81. */
void card_write_direct(uint8_t number, uint8_t value);
uint8_t card_read_direct(uint8_t number);
void card_write_reg(uint8_t number, uint8_t value);
uint8_t card_read_reg(uint8_t number);

/* Release the card at current_base, select it at `address` and test it
 * there: 1 found, 0 not.  current_base is `address` afterwards. */
uint16_t select_card_base(uint16_t address);
/* The presence test at current_base, up to three attempts: 1 found, 0 not. */
uint16_t probe_card(uint8_t wake_high_byte);
/* Steps of the presence test. */
uint16_t test_indirect_registers(void);
uint16_t count_agreeing_registers(void);
uint16_t most_common_reading_count(void);

/* Interrupt numbers of the card's four select bits: 5, 10, 11, 12, the
 * program's one list of them (the menu and Auto Scan offer them in this
 * order). */
enum { CARD_IRQ_COUNT = 4 };
extern const uint16_t card_irq_table[CARD_IRQ_COUNT];
/* True for a number of card_irq_table. */
bool is_card_irq(uint16_t irq);
/* Shared with card_interrupt_handler during an interrupt test. */
extern volatile uint16_t interrupt_arrived;
extern volatile uint16_t irq_under_test;

/* Set current_irq to a supported line and test it: 1 when the card's
 * interrupt arrived there, else 0. */
uint16_t select_interrupt(uint16_t irq);
/* The test of current_irq at current_base: 1 or 0. */
uint16_t test_interrupt(void);
/* Write the card's line select register for a line of card_irq_table. */
void program_interrupt_select(uint16_t irq);
/* Wait about 10 ticks of the BIOS timer. */
void wait_ticks(void);
/* The test's interrupt service routine. */
void card_interrupt_handler(void);

#endif
