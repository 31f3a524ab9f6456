// The BIOS keyboard (interrupt 16h): its buffer in the data area as the BIOS
// keeps it, filled from the key script or the console when the program waits.
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "platform/host/pc/state.h"

namespace host {
namespace detail {
namespace {

// ---- BIOS keyboard buffer, in the data area as the BIOS keeps it ----

uint16_t kbd_next(uint16_t at) {
    at = uint16_t(at + 2);
    return at >= mem16(bda(bda_kbd_end)) ? mem16(bda(bda_kbd_start)) : at;
}

bool kbd_peek(uint16_t &code) {
    const uint16_t head = mem16(bda(bda_kbd_head));
    if (head == mem16(bda(bda_kbd_tail)))
        return false;
    code = mem16(bda(head));
    return true;
}

bool kbd_pop(uint16_t &code) {
    if (!kbd_peek(code))
        return false;
    set_mem16(bda(bda_kbd_head), kbd_next(mem16(bda(bda_kbd_head))));
    return true;
}

bool kbd_push(Pc &m, uint16_t code) {
    const uint16_t tail = mem16(bda(bda_kbd_tail));
    const uint16_t next = kbd_next(tail);
    if (next == mem16(bda(bda_kbd_head))) {
        sound_tone(m);  // the BIOS beeps at a full buffer
        return false;
    }
    set_mem16(bda(tail), code);
    set_mem16(bda(bda_kbd_tail), next);
    return true;
}

// Interactive: a key already typed at the terminal goes into the buffer.
void poll_terminal(Pc &m) {
    if (!console(m))
        return;
    uint16_t head = mem16(bda(bda_kbd_head));
    if (kbd_next(mem16(bda(bda_kbd_tail))) == head)
        return;
    uint16_t code;
    if (m.outside->poll_key(code, 0))
        kbd_push(m, code);
}

// A wait for a key that no key will end.
void keys_exhausted() {
    const std::function<void()> callback = pc().config.on_keys_exhausted;
    if (callback) {
        callback();
        uint16_t code;
        // The callback may have started another machine: the wait goes on
        // in the one in use now.
        const Pc *in_use = current_pc();
        if (in_use && pc_running(*in_use) && kbd_peek(code))
            return;
    }
    Pc &m = pc();
    // An interactive wait has written its snapshot before it waited; a
    // scripted one writes it only before the key it gives, so its number is
    // the next, the one stop() gives the exit snapshot.
    const bool terminal = interactive(m);
    const int screen = terminal ? m.snapshots : m.snapshots + 1;
    stop_pc(m);
    std::fprintf(stderr,
                 terminal ? "kxsetenv: the terminal gave no more keys at screen %d\n"
                          : "kxsetenv: key script used up at screen %d\n",
                 screen);
    // stop() has flushed the record sinks: one that failed makes the run's
    // record untrue, which outranks the used-up script (the host entry
    // names the file on its way out).
    const bool record_failed = (m.config.screens && m.config.screens->fail()) ||
                               (m.config.trace && m.config.trace->fail());
    std::exit(record_failed ? 2 : 3);
}

}  // namespace
}  // namespace detail

using namespace detail;

void push_key(uint16_t code) {
    kbd_push(pc(), code);
}

size_t scripted_keys_left() {
    const Pc &m = pc();
    return m.config.keys.size() - m.next_key;
}

}  // namespace host

using namespace host::detail;

// ---- BIOS keyboard ----

uint16_t bios_read_key(void) {
    for (;;) {
        Pc &m = pc();
        service_point(m);
        poll_terminal(m);
        uint16_t code;
        if (kbd_pop(code))
            return code;
        // The program blocks here.
        if (console(m)) {
            write_snapshot(m, false);
            present(m);
            const bool got = m.outside->poll_key(code, -1);
            // The BIOS waits with interrupts on: the ticks of the wait come in.
            const bool saved = m.interrupt_flag;
            m.interrupt_flag = true;
            service_point(m);
            m.interrupt_flag = saved;
            if (got)
                kbd_push(m, code);
            else
                keys_exhausted();
        } else if (m.next_key < m.config.keys.size()) {
            write_snapshot(m, false);
            kbd_push(m, m.config.keys[m.next_key++]);
        } else {
            keys_exhausted();
        }
    }
}

bool bios_key_status(uint16_t *code) {
    Pc &m = pc();
    poll_terminal(m);
    uint16_t next;
    if (!kbd_peek(next))
        return false;
    if (code)
        *code = next;
    return true;
}
