// The PC's life: start and stop, and the fatal error that ends it.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>

#include "platform/host/pc/state.h"

namespace host {
namespace detail {

namespace {

// The machine in use, and the one before it: a start() from inside a call
// of the old machine (a key-exhaustion callback, say) must not pull it from
// under that call.
std::unique_ptr<Machine> g_machine;
std::unique_ptr<Machine> g_previous;

}  // namespace

Machine *g_current = nullptr;

void no_machine() {
    fatal("the host machine is used before host::start()");
}

void fatal(const char *format, ...) {
    if (g_machine && console(*g_machine))
        g_machine->outside->close_console();
    std::fflush(stdout);
    std::fputs("kxsetenv: machine: ", stderr);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    std::abort();
}

}  // namespace detail

using namespace detail;

void start_pc(const PcConfig &config, Outside &outside) {
    g_previous = std::move(g_machine);
    g_machine = std::make_unique<Machine>();
    g_current = g_machine.get();
    Machine &m = *g_machine;
    m.config = config;
    m.outside = &outside;
    m.real_time = !config.headless || config.real_time;
    m.origin_ns = host_ns();
    bus_reset(m);
    reset_memory(m);
    if (interactive(m)) {
        const uint32_t ticks = ticks_since_midnight();
        set_mem16(bda(bda_ticks), uint16_t(ticks));
        set_mem16(bda(bda_ticks + 2), uint16_t(ticks >> 16));
    }
    heap_reset();
    m.running = true;
}

void stop_pc() {
    if (!g_machine || !g_machine->running)
        return;
    Machine &m = *g_machine;
    write_snapshot(m, true);
    if (console(m)) {
        present(m);
        m.outside->close_console();
    }
    m.running = false;
    if (m.config.trace)
        m.config.trace->flush();
    if (m.config.standard_output)
        m.config.standard_output->flush();
    std::fflush(stdout);
}

bool pc_running() {
    return g_machine && g_machine->running;
}

}  // namespace host
