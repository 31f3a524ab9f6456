// The PC's life: start and stop, and the fatal error that ends it.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>

#include "platform/host/pc/state.h"

namespace host {
namespace detail {

Machine *g_current = nullptr;

void no_machine() {
    fatal("the host machine is used before host::start()");
}

}  // namespace detail

using namespace detail;

void fatal(const char *format, ...) {
    if (g_current && console(*g_current))
        g_current->outside->close_console();
    std::fflush(stdout);
    std::fputs("kxsetenv: machine: ", stderr);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    std::abort();
}

void PcDeleter::operator()(detail::Machine *pc) const {
    delete pc;
}

PcPtr start_pc(const PcConfig &config, Outside &outside) {
    PcPtr fresh(new Machine);
    g_current = fresh.get();
    Machine &m = *fresh;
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
    return fresh;
}

void stop_pc() {
    if (!g_current || !g_current->running)
        return;
    Machine &m = *g_current;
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
    return g_current && g_current->running;
}

}  // namespace host
