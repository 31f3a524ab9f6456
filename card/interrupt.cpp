/* The card's interrupt line: programming it and proving that it works. */
#include "card/card.h"

enum {
    REG_LINE_SELECT = 0x82,
    REG_REQUEST = 0x83,
    PIC_MASTER_COMMAND = 0x20,
    PIC_MASTER_MASK = 0x21,
    PIC_SLAVE_COMMAND = 0xA0,
    PIC_SLAVE_MASK = 0xA1,
    PIC_EOI = 0x20,
    BIOS_TICKS = 0x6C,
    WAIT_TICKS = 10
};

const uint16_t card_irq_table[CARD_IRQ_COUNT] = {5, 10, 11, 12};
volatile uint16_t interrupt_arrived = 0;
volatile uint16_t irq_under_test = 0;

/* A single write of one direct register, with no repetition and no delay:
 * the handler and the test must not take the slow path. */
static void write_interrupt_register(uint8_t number, uint8_t value) {
    port_out16(current_base, (uint16_t)(((uint16_t)value << 8) | number));
}

/* The select value of a supported line, 0 for any other number. */
static uint8_t select_value(uint16_t irq) {
    for (uint16_t p = 0; p < CARD_IRQ_COUNT; p++) {
        if (card_irq_table[p] == irq) {
            return (uint8_t)(1u << p);
        }
    }
    return 0;
}

bool is_card_irq(uint16_t irq) {
    return select_value(irq) != 0;
}

void program_interrupt_select(uint16_t irq) {
    uint8_t value = select_value(irq);
    if (value != 0) {
        write_interrupt_register(REG_LINE_SELECT, value);
    }
}

uint16_t select_interrupt(uint16_t irq) {
    uint8_t value = select_value(irq);
    if (value == 0) {
        return 0;
    }
    current_irq = irq;
    if (current_base == 0) {
        return 0;
    }
    write_interrupt_register(REG_LINE_SELECT, value);
    return test_interrupt();
}

void wait_ticks(void) {
    uint16_t start = bios_data_word(BIOS_TICKS);
    for (;;) {
        uint16_t elapsed = (uint16_t)(bios_data_word(BIOS_TICKS) - start);
        /* Magnitude as a signed number: a count set back also ends the wait. */
        if (elapsed & 0x8000) {
            elapsed = (uint16_t)(0u - elapsed);
        }
        if (elapsed >= WAIT_TICKS) {
            return;
        }
    }
}

/* The card's request is cleared before the ends of interrupt: on a
 * level-triggered line (the BIOS makes 10 and 11 so) a request still up at
 * the end of interrupt asks again at once, and once it is gone by the
 * processor's acknowledge the controllers give a spurious interrupt 15. */
void card_interrupt_handler(void) {
    interrupt_arrived = 1;
    write_interrupt_register(REG_REQUEST, 0x00);
    if (irq_under_test >= 8) {
        port_out8(PIC_SLAVE_COMMAND, PIC_EOI);
    }
    port_out8(PIC_MASTER_COMMAND, PIC_EOI);
}

uint16_t test_interrupt(void) {
    cpu_disable_interrupts();
    irq_under_test = current_irq;
    program_interrupt_select((uint16_t)(current_irq % 16));

    uint16_t irq = current_irq;
    uint8_t mask_bit = (uint8_t)(1u << (irq % 8));
    uint8_t vector = (uint8_t)(irq + 8 < 0x10 ? irq + 8 : irq + 0x68);
    uint16_t mask_port = irq < 8 ? PIC_MASTER_MASK : PIC_SLAVE_MASK;

    write_interrupt_register(REG_REQUEST, 0x00);
    interrupt_arrived = 0;
    far_ptr_t saved_vector = dos_get_vector(vector);
    dos_set_vector(vector, hardware_interrupt_entry(card_interrupt_handler));
    uint8_t saved_mask = port_in8(mask_port);
    port_out8(mask_port, (uint8_t)(saved_mask & ~mask_bit));
    cpu_enable_interrupts();

    /* Quiet period: an interrupt now comes from another device on the line. */
    wait_ticks();
    uint16_t busy = interrupt_arrived;
    interrupt_arrived = 0;
    if (!busy) {
        write_interrupt_register(REG_REQUEST, 0x01);
        wait_ticks();
        write_interrupt_register(REG_REQUEST, 0x00);
    }

    /* Masked again before the previous handler is back. */
    port_out8(mask_port, saved_mask);
    dos_set_vector(vector, saved_vector);
    /* A busy line fails even when the other device strikes again after the
     * quiet period. */
    return busy ? 0 : interrupt_arrived;
}
