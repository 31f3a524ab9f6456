// The machine: the PC with the DOS files, the card and the terminal joined to
// it.  The PC reaches the terminal and the end-signal hold only through the
// Outside given here.
#include "platform/host/machine.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/host/dos/dosfs.h"
#include "platform/host/pc/state.h"
#include "platform/host/signals.h"
#include "platform/host/term/cp437.h"
#include "platform/host/term/terminal.h"

namespace host {
namespace {

class TerminalOutside final : public Outside {
  public:
    bool console_open() const override { return term::is_open(); }
    void present(const uint8_t *cells, uint16_t cursor, bool visible, uint16_t shape) override {
        term::present(cells, cursor, visible, shape);
    }
    bool poll_key(uint16_t &code, int timeout_ms) override {
        return term::poll_key(code, timeout_ms);
    }
    void bell() override { term::bell(); }
    bool stdout_is_console() const override { return term::is_stdout_terminal(); }
    void close_console() override { term::close(); }
    const char *glyph(uint8_t byte) const override { return cp437_utf8(byte); }
    void step() override { end_signal_point(); }
};

TerminalOutside g_outside;

// One machine: its settings and the parts it owns.  Each part reaches the
// state it works on through the one its start made current; the heap's
// record of live blocks (heap.cpp) spans machines, as blocks outlive them,
// and the terminal's state is the process's, as its signal handlers read it.
struct Machine {
    Config config;
    PcPtr pc;
    DosFilesPtr dos;
    CardSimPtr card;
};

// The machine in use, and the one before it: a start() from inside a call of
// the old machine (a key-exhaustion callback, say) must not pull it from
// under that call.
std::unique_ptr<Machine> g_machine;
std::unique_ptr<Machine> g_previous;

}  // namespace

void start(const Config &config) {
    connect_signals();
    if (running() && !g_machine->config.headless && config.headless && term::is_open())
        term::close();
    auto fresh = std::make_unique<Machine>();
    fresh->config = config;
    g_previous = std::move(g_machine);
    g_machine = std::move(fresh);
    Machine &m = *g_machine;
    const Config &c = m.config;
    m.pc = start_pc(c, g_outside);
    m.dos = dosfs_start(DosfsSetup{c.drives, c.current_drive, &invoke_critical_error,
                                   [](const char *message) { fatal("%s", message); }});
    m.card = card_sim_start(c.card);
    if (!c.headless && !term::is_open()) {
        std::string error;
        if (!term::open(error, c.display == Display::mono)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(1);
        }
    }
}

void stop() {
    stop_pc();
}

bool running() {
    return pc_running();
}

const Config &config() {
    if (!g_machine)
        detail::no_machine();
    return g_machine->config;
}

}  // namespace host
