// KXCARD.COM's ports: a capture card at base 0x2AD6 in front of the real
// ports, the same card model as the host's simulated card
// (platform/host/card/card_model.cpp, built in here too).  DOS engines
// have no such card; with this the presence test, the interrupt test (real
// vectors, controller masks and BIOS timer) and the run up to the file edit
// can be tried there.
//
// The card is set up as the host's --card is, from the environment
// variable KXCARD (the same text: none, or base=, lines=, busy=, fail=);
// without it, a healthy card at 2AD6 whose interrupt reaches every line.
//
// Its interrupt takes one of two ways, chosen at the first port access:
//  - QEMU's pc-testdev (found by its scratch byte at port 0xE8 reading back
//    what was written): the card's request drives its line high from the
//    next timer tick (cardtick.S) until the request is cleared, so the
//    interrupt comes through both 8259s, between two instructions of the
//    program's wait, and a level-triggered line held high would come again.
//    Busy lines are another device there: each is raised at the next tick
//    after the program unmasks it and lowered at the end of interrupt sent
//    to its controller (or when it is masked again), one pulse each time.
//  - otherwise (the DOSBoxes) a software interrupt on the line's vector,
//    given at once when the line is unmasked and interrupts are enabled;
//    a request made otherwise is lost, and busy lines are not raised.
// What happens goes out as text lines on port 0xE9, QEMU's debug console,
// for the harness (tests/dos/freedos.py, CardReport): the way, each
// request, each busy pulse, and at the end of each test of a line (the
// program's next write of that controller's mask) how many times the
// handler was entered for the request and how many BIOS ticks passed from
// the request to the program's last clear of it.  On pc-testdev the card
// counts an entry each time the line is seen in service again at a port
// access of the program while its request holds the line high; at a second
// one it lets go of the line, so that a storm ends and the run can be
// judged.
#include "platform/platform.h"
#include "platform/dos/ports.h"
#include "platform/dos/runtime.h"
#include "platform/host/card/card_model.h"

extern "C" {
void kx_card_tick(void);
extern uint32_t kc_old1c;
extern volatile uint16_t kc_pending, kc_high, kc_hooked;
}

namespace {

const uint16_t default_base = 0x2AD6;
const uint16_t every_line = 0xFFFF;
const uint16_t testdev_scratch = 0xE8;
const uint16_t testdev_lines = 0x2000;  // + n: line n, 0 low, non-zero high
const uint16_t debug_console = 0xE9;
const uint8_t tick_vector = 0x1C;

CardModel card;
bool card_ready;
bool card_present;
bool testdev;
uint16_t reach = every_line;  // lines the card's request reaches
uint16_t busy;                // lines another device raises
uint16_t card_lines;          // lines the card's request is on
uint16_t let_go;              // of those, lines the card let go of after a storm
uint16_t busy_lines;          // busy lines in a pulse (pending or high)
uint16_t seen_in_service;     // lines of card_lines last seen in service
uint16_t tested;              // lines asked for whose test has not ended
uint16_t went_up;             // of those, lines that went up before the first clear
uint8_t entries[16];          // handler entries counted for the request
uint16_t request_tick[16];    // the BIOS tick count at the request
uint16_t cleared_after[16];   // ticks from the request to its last clear

// ---- the debug console ------------------------------------------------------

void say(const char *text) {
    for (; *text; text++)
        raw_out8(debug_console, (uint8_t)*text);
}

void say_number(unsigned n) {
    char digits[6];
    int i = 0;
    do {
        digits[i++] = (char)('0' + n % 10);
        n /= 10;
    } while (n && i < 5);
    while (i > 0)
        raw_out8(debug_console, (uint8_t)digits[--i]);
}

void say_line(const char *what, int line, const char *rest) {
    say(what);
    say(" ");
    say_number((unsigned)line);
    say(rest);
    say("\n");
}

// ---- processor and controllers ---------------------------------------------

uint32_t interrupts_off(void) {
    uint32_t flags;
    asm volatile("pushfl\n\tpopl %0\n\tcli" : "=r"(flags) : : "memory");
    return flags;
}

void interrupts_back(uint32_t flags) {
    asm volatile("pushl %0\n\tpopfl" : : "r"(flags) : "memory", "cc");
}

bool interrupts_enabled(void) {
    uint32_t flags;
    asm volatile("pushfl\n\tpopl %0" : "=r"(flags));
    return (flags & 0x200) != 0;
}

uint16_t mask_port(int line) {
    return line < 8 ? 0x21 : 0xA1;
}

uint8_t line_bit(int line) {
    return (uint8_t)(1u << (line % 8));
}

// The in-service register of the line's controller; the controller is left
// reading its request register, as after its initialisation.
bool in_service(int line) {
    uint16_t port = line < 8 ? 0x20 : 0xA0;
    raw_out8(port, 0x0B);
    uint8_t isr = raw_in8(port);
    raw_out8(port, 0x0A);
    return (isr & line_bit(line)) != 0;
}

// ---- the lines on pc-testdev ------------------------------------------------

void set_tick_vector(uint32_t vector) {
    for (uint16_t i = 0; i < 4; i++)
        far_write8(0, (uint16_t)(tick_vector * 4 + i), (uint8_t)(vector >> (8 * i)));
}

// Asks for the lines at the next tick (those not up or asked for already).
void raise_at_tick(uint16_t lines) {
    uint32_t flags = interrupts_off();
    lines = (uint16_t)(lines & ~(kc_high | kc_pending));
    if (lines) {
        if (!kc_hooked) {
            kc_old1c = (uint32_t)far_read16(0, tick_vector * 4) |
                       (uint32_t)far_read16(0, tick_vector * 4 + 2) << 16;
            set_tick_vector(FAR_PTR(dos_code_segment(), (uint16_t)(uintptr_t)kx_card_tick));
            kc_hooked = 1;
        }
        kc_pending = (uint16_t)(kc_pending | lines);
    }
    interrupts_back(flags);
}

// Lowers the lines that neither the card nor a busy pulse holds any more.
void lower_released(void) {
    uint32_t flags = interrupts_off();
    uint16_t held = (uint16_t)((card_lines & ~let_go) | busy_lines);
    uint16_t released = (uint16_t)~held;
    kc_pending = (uint16_t)(kc_pending & ~released);
    if (!kc_pending && kc_hooked) {
        set_tick_vector(kc_old1c);
        kc_hooked = 0;
    }
    uint16_t down = (uint16_t)(kc_high & released);
    kc_high = (uint16_t)(kc_high & ~down);
    for (int line = 0; line < 16; line++) {
        if (down & (1u << line))
            raw_out8((uint16_t)(testdev_lines + line), 0);
    }
    interrupts_back(flags);
}

// At every port access of the program while the card holds a line up: an
// entry of the handler each time the line is in service again.
void count_entries(void) {
    uint16_t up = (uint16_t)(card_lines & ~let_go & kc_high);
    for (int line = 0; up && line < 16; line++) {
        uint16_t bit = (uint16_t)(1u << line);
        if (!(up & bit))
            continue;
        bool now = in_service(line);
        if (now && !(seen_in_service & bit)) {
            entries[line]++;
            say_line("entry", line, "");
            if (entries[line] >= 2) {
                say_line("storm", line, ": the card lets go of the line");
                let_go = (uint16_t)(let_go | bit);
                lower_released();
            }
        }
        seen_in_service = (uint16_t)(now ? seen_in_service | bit : seen_in_service & ~bit);
    }
}

uint16_t ticks(void) {
    return far_read16(0x40, 0x6C);
}

// A write of the request register without its raise bit: the card's lines
// go down at the first (the handler's), and each is timed from the request.
void clear_request(void) {
    for (int line = 0; line < 16; line++) {
        uint16_t bit = (uint16_t)(1u << line);
        if (!(tested & bit))
            continue;
        cleared_after[line] = (uint16_t)(ticks() - request_tick[line]);
        if (card_lines & bit && (kc_high & bit || let_go & bit))
            went_up = (uint16_t)(went_up | bit);
    }
    card_lines = 0;
    let_go = 0;
    lower_released();
}

// The test of a line ends when the program writes its controller's mask
// again: how many times the handler was entered, and how many ticks the
// program waited from the request to its last clear of it.
void end_tests(uint16_t port) {
    for (int line = port == 0x21 ? 0 : 8, end = line + 8; line < end; line++) {
        uint16_t bit = (uint16_t)(1u << line);
        if (!(tested & bit))
            continue;
        tested = (uint16_t)(tested & ~bit);
        say("end ");
        say_number((unsigned)line);
        say(" entries ");
        say_number(entries[line]);
        say(" wait ");
        say_number(cleared_after[line]);
        say(went_up & bit ? "\n" : " never up\n");
    }
}

// The program's writes to the controllers, as the other device on the busy
// lines sees them.
void watch_controllers(uint16_t port, uint8_t value) {
    if (!testdev)
        return;
    if (port == 0x21 || port == 0xA1)
        end_tests(port);
    if (!busy)
        return;
    if (port == 0x21 || port == 0xA1) {
        uint8_t before = raw_in8(port);
        for (int line = port == 0x21 ? 0 : 8, end = line + 8; line < end; line++) {
            uint16_t bit = (uint16_t)(1u << line);
            if (!(busy & bit))
                continue;
            if ((before & line_bit(line)) && !(value & line_bit(line)) && !(busy_lines & bit)) {
                busy_lines = (uint16_t)(busy_lines | bit);
                say_line("busy", line, " raised");
                raise_at_tick(bit);
            } else if ((value & line_bit(line)) && (busy_lines & bit)) {
                busy_lines = (uint16_t)(busy_lines & ~bit);
                say_line("busy", line, " masked");
                lower_released();
            }
        }
    } else if ((port == 0x20 || port == 0xA0) && (value & 0x18) == 0 && (value & 0x20)) {
        // An end of interrupt to the controller of a busy line that is up.
        for (int line = port == 0x20 ? 0 : 8, end = line + 8; line < end; line++) {
            uint16_t bit = (uint16_t)(1u << line);
            if ((busy_lines & bit) && (kc_high & bit)) {
                busy_lines = (uint16_t)(busy_lines & ~bit);
                say_line("busy", line, " lowered");
                lower_released();
            }
        }
    }
}

// ---- the card's request ---------------------------------------------------------

void raise_line(void *, uint8_t line) {
    if (!(reach & (1u << line))) {
        say_line("request", line, " not wired");
        return;
    }
    if (testdev) {
        say_line("request", line, " on pc-testdev");
        uint16_t bit = (uint16_t)(1u << line);
        card_lines = (uint16_t)(card_lines | bit);
        tested = (uint16_t)(tested | bit);
        let_go = (uint16_t)(let_go & ~bit);
        went_up = (uint16_t)(went_up & ~bit);
        seen_in_service = (uint16_t)(seen_in_service & ~bit);
        entries[line] = 0;
        request_tick[line] = ticks();
        cleared_after[line] = 0;
        raise_at_tick((uint16_t)(1u << line));
        return;
    }
    if (raw_in8(mask_port(line)) & line_bit(line) || !interrupts_enabled()) {
        say_line("request", line, " lost: masked or interrupts disabled");
        return;
    }
    say_line("request", line, " by software INT");
    BiosRegs r;
    initregs(&r);
    intcall((uint8_t)(line < 8 ? line + 8 : line + 0x68), &r, &r);
}

// ---- the set-up text ------------------------------------------------------------

// The value of an environment variable, copied into `out`; the program's own
// look-ups are left alone (dos_getenv's copies are the program's).
bool environment(const char *name, char *out, uint16_t size) {
    uint16_t env = far_read16(dos_code_segment(), 0x2C);
    uint16_t at = 0;
    while (far_read8(env, at)) {
        uint16_t i = 0;
        while (name[i] && far_read8(env, (uint16_t)(at + i)) == (uint8_t)name[i])
            i++;
        bool match = !name[i] && far_read8(env, (uint16_t)(at + i)) == '=';
        if (match) {
            at = (uint16_t)(at + i + 1);
            uint16_t n = 0;
            while (n + 1 < size && far_read8(env, (uint16_t)(at + n))) {
                out[n] = (char)far_read8(env, (uint16_t)(at + n));
                n++;
            }
            out[n] = 0;
            return true;
        }
        while (far_read8(env, at))
            at++;
        at++;
    }
    return false;
}

bool same(const char *a, const char *b, int n) {
    for (int i = 0; i < n; i++) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

// "none" or numbers joined by '+', up to the item's end.
uint16_t line_list(const char *text, int length) {
    if (length == 4 && same(text, "none", 4))
        return 0;
    uint16_t lines = 0;
    unsigned n = 0;
    for (int i = 0; i <= length; i++) {
        if (i == length || text[i] == '+') {
            if (n < 16)
                lines = (uint16_t)(lines | (1u << n));
            n = 0;
        } else {
            n = n * 10 + (unsigned)(text[i] - '0');
        }
    }
    return lines;
}

unsigned number(const char *text, int length, unsigned radix) {
    unsigned n = 0;
    for (int i = 0; i < length; i++) {
        char c = text[i];
        unsigned d = (unsigned)(c - '0');
        if (c >= 'a')
            d = (unsigned)(c - 'a' + 10);
        else if (c >= 'A')
            d = (unsigned)(c - 'A' + 10);
        n = n * radix + d;
    }
    return n;
}

// The card as KXCARD describes it (a spec the host takes; nothing is
// checked here, since the host refuses a bad one for the same case).
void read_spec(uint16_t *base, unsigned *fail) {
    char spec[96];
    if (!environment("KXCARD", spec, sizeof spec))
        return;
    if (same(spec, "none", 5)) {
        card_present = false;
        return;
    }
    for (const char *item = spec; *item;) {
        int length = 0;
        while (item[length] && item[length] != ',')
            length++;
        int key = 0;
        while (key < length && item[key] != '=')
            key++;
        const char *value = item + key + 1;
        int value_length = length - key - 1;
        if (key == 4 && same(item, "base", 4))
            *base = (uint16_t)number(value, value_length, 16);
        else if (key == 5 && same(item, "lines", 5))
            reach = line_list(value, value_length);
        else if (key == 4 && same(item, "busy", 4))
            busy = line_list(value, value_length);
        else if (key == 4 && same(item, "fail", 4))
            *fail = number(value, value_length, 10);
        item += length;
        if (*item == ',')
            item++;
    }
}

bool testdev_present(void) {
    raw_out8(testdev_scratch, 0x5A);
    if (raw_in8(testdev_scratch) != 0x5A)
        return false;
    raw_out8(testdev_scratch, 0xA5);
    return raw_in8(testdev_scratch) == 0xA5;
}

/* The card at power-on, made at the program's first port access: the link
 * allows no global object with a constructor. */
CardModel *the_card(void) {
    if (!card_ready) {
        card_ready = true;
        card_present = true;
        uint16_t base = default_base;
        unsigned fail = 0;
        read_spec(&base, &fail);
        card_model_reset(&card, base, fail);
        card.raise = raise_line;
        card.context = 0;
        testdev = testdev_present();
        say(testdev ? "card pc-testdev\n" : "card software\n");
    }
    return card_present ? &card : 0;
}

// After an access the card answered: a write of the request register that
// clears it lets the card's lines go.
void after_card_write(bool register_written) {
    if (register_written && tested && card.index == 0x83 && !(card.direct[0x83] & 0x01))
        clear_request();
}

}  // namespace

void port_out8(uint16_t port, uint8_t value) {
    CardModel *c = the_card();
    count_entries();
    if (c && card_model_out8(c, port, value)) {
        after_card_write(port == (uint16_t)(c->base + 1));
        return;
    }
    watch_controllers(port, value);
    raw_out8(port, value);
}

void port_out16(uint16_t port, uint16_t value) {
    CardModel *c = the_card();
    count_entries();
    if (c && card_model_out16(c, port, value)) {
        after_card_write(true);
        return;
    }
    raw_out16(port, value);
}

uint8_t port_in8(uint16_t port) {
    CardModel *c = the_card();
    count_entries();
    uint8_t value = 0;
    if (c && card_model_in8(c, port, &value))
        return value;
    return raw_in8(port);
}
