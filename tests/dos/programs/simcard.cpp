// KXCARD.COM's ports: a healthy capture card at base 0x2AD6 in front of the
// real ports, the same card model as the host's simulated card with its
// default settings (platform/host/card/card_model.cpp, built in here too).
// DOSBox has no such card; with this the presence test, the interrupt test
// (real vectors, controller mask and BIOS timer) and the run up to the file
// edit can be tried there.  Its interrupt is raised as a software interrupt
// on the line's vector when the line is unmasked at the real controller and
// interrupts are enabled: every line of the card reaches the controller, as
// the host's default --card wires them.
#include "platform/platform.h"
#include "platform/dos/ports.h"
#include "platform/dos/runtime.h"
#include "platform/host/card/card_model.h"

namespace {

const uint16_t card_base = 0x2AD6;

CardModel card;
bool card_ready;

bool interrupts_enabled(void) {
    uint32_t flags;
    asm volatile("pushfl\n\tpopl %0" : "=r"(flags));
    return (flags & 0x200) != 0;
}

void raise_line(void *, uint8_t line) {
    uint16_t mask_port = line < 8 ? 0x21 : 0xA1;
    if (raw_in8(mask_port) & (1u << (line % 8)) || !interrupts_enabled())
        return;
    BiosRegs r;
    initregs(&r);
    intcall((uint8_t)(line < 8 ? line + 8 : line + 0x68), &r, &r);
}

/* The card at power-on, made at the program's first port access: the link
 * allows no global object with a constructor. */
CardModel *the_card(void) {
    if (!card_ready) {
        card_model_reset(&card, card_base, 0);
        card.raise = raise_line;
        card.context = 0;
        card_ready = true;
    }
    return &card;
}

}  // namespace

void port_out8(uint16_t port, uint8_t value) {
    if (!card_model_out8(the_card(), port, value))
        raw_out8(port, value);
}

void port_out16(uint16_t port, uint16_t value) {
    if (!card_model_out16(the_card(), port, value))
        raw_out16(port, value);
}

uint8_t port_in8(uint16_t port) {
    uint8_t value = 0;
    if (card_model_in8(the_card(), port, &value))
        return value;
    return raw_in8(port);
}
