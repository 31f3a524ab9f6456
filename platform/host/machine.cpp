// The machine: the PC with the DOS files, the card and the terminal joined to
// it.  The PC reaches the terminal and the end-signal hold only through the
// Outside given here.
#include "platform/host/machine.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/host/dos/dosfs.h"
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

}  // namespace

// One machine: its settings and the parts it owns, the terminal link among
// them.  The heap's record of live blocks (heap.cpp) spans machines, as
// blocks outlive them, and the terminal's state is the process's, as the
// signal handlers read it.
struct Machine {
    explicit Machine(const Config &c) : config(c) {}
    ~Machine() {
        if (pc && current_pc() == pc.get())
            use_pc(nullptr);
    }
    Machine(const Machine &) = delete;
    Machine &operator=(const Machine &) = delete;
    Config config;
    TerminalOutside outside;
    PcPtr pc;
    DosFilesPtr dos;
    CardSimPtr card;
};

namespace {

// The machines start() made: the last, and the one before it, kept with its
// files closed, as a start() from inside a call of the old machine (a
// key-exhaustion callback, say) must not pull it from under that call.
// Which machine is in use is its PC's to say (current_pc()).
std::unique_ptr<Machine> g_last;
std::unique_ptr<Machine> g_before;

Machine *in_use() {
    Pc *pc = current_pc();
    return pc ? &machine_of(*pc) : nullptr;
}

// A part of the machine in use: the one guard (pc.h) when there is none yet.
template <class Part>
Part &need(Part *part) {
    if (!part)
        used_before_start();
    return *part;
}

Machine &need_in_use() {
    return need(in_use());
}

}  // namespace

// The DOS files and the card of the machine in use.
dosfs_impl::State &current_dos_files() {
    return need(need_in_use().dos.get());
}

CardSim &current_card() {
    return need(need_in_use().card.get());
}

void start(const Config &config) {
    connect_signals();
    if (running() && !in_use()->config.headless && config.headless && term::is_open())
        term::close();
    g_before = std::move(g_last);
    if (g_before && g_before->dos)
        dosfs_leave(*g_before->dos);
    g_last = std::make_unique<Machine>(config);
    Machine &m = *g_last;
    const Config &c = m.config;
    m.pc = make_pc(m, c, m.outside);
    use_pc(m.pc.get());
    start_pc(*m.pc);
    m.dos =
        dosfs_start(DosfsSetup{c.drives, c.current_drive, c.drive_folders, &invoke_critical_error});
    m.card = card_sim_start(c.card, bus_of(*m.pc));
    if (!c.headless && !term::is_open()) {
        std::string error;
        if (!term::open(error, c.display == Display::mono)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(1);
        }
    }
}

void stop() {
    if (Pc *pc = current_pc())
        stop_pc(*pc);
}

bool running() {
    const Pc *pc = current_pc();
    return pc && pc_running(*pc);
}

const Config &config() {
    return need_in_use().config;
}

Bus &bus() {
    return bus_of(*need_in_use().pc);
}

std::vector<std::string> end_of_run_leftovers() {
    need_in_use();
    std::vector<std::string> left;
    for (uint16_t handle : dos_files_never_closed())
        left.push_back("handle " + std::to_string(handle) + " (" + dos_file_path(handle) +
                       ") is still open");
    const std::vector<size_t> blocks = heap_blocks_of_run();
    if (!blocks.empty()) {
        size_t bytes = 0;
        std::string sizes;
        for (size_t size : blocks) {
            bytes += size;
            sizes += (sizes.empty() ? "" : ", ") + std::to_string(size);
        }
        left.push_back(std::to_string(blocks.size()) +
                       (blocks.size() == 1 ? " heap block is" : " heap blocks are") +
                       " still allocated, " + std::to_string(bytes) + " bytes (" + sizes + ")");
    }
    return left;
}

}  // namespace host
