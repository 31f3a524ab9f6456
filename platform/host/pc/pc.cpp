// The PC's life: made, started and stopped, and the fatal error that ends it.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>

#include "platform/host/pc/state.h"

namespace host {
namespace detail {

Pc *g_in_use = nullptr;

}  // namespace detail

using namespace detail;

void used_before_start() {
    fatal("the host machine is used before host::start()");
}

void null_pointer(const char *service, const char *name) {
    fatal("%s: %s is null, which only err and some BIOS outputs may be", service, name);
}

void fatal(const char *format, ...) {
    const Pc *in_use = current_pc();
    if (in_use && console(*in_use))
        in_use->outside->close_console();
    std::fflush(stdout);
    std::fputs("kxsetenv: machine: ", stderr);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    std::abort();
}

void PcDeleter::operator()(Pc *pc) const {
    delete pc;
}

Pc *current_pc() {
    return g_in_use;
}

void use_pc(Pc *pc) {
    g_in_use = pc;
}

Machine &machine_of(const Pc &pc) {
    return *pc.owner;
}

PcPtr make_pc(Machine &owner, const PcConfig &config, Outside &outside) {
    PcPtr fresh(new Pc);
    fresh->owner = &owner;
    fresh->config = config;
    fresh->outside = &outside;
    fresh->real_time = !config.headless || config.real_time;
    return fresh;
}

void start_pc(Pc &m) {
    // Power-on goes through the PC's own services, which act on the PC in use.
    if (current_pc() != &m)
        fatal("start_pc: the PC is not the one in use");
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

void stop_pc(Pc &m) {
    if (!m.running)
        return;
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

bool pc_running(const Pc &m) {
    return m.running;
}

Bus &bus_of(Pc &m) {
    return m;
}

}  // namespace host
