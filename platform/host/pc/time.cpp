// The timer tick and the two time models: simulated time that jumps to the
// next tick when the program waits (headless), or the host clock.
#include <time.h>

#include <cerrno>
#include <ctime>
#include <vector>

#include "platform/host/pc/state.h"

namespace host {
namespace detail {

int64_t host_ns() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

namespace {

uint64_t clocks_now(const Pc &m) {
    if (!m.real_time)
        return m.sim_clocks;
    const int64_t ns = host_ns() - m.origin_ns;
    return uint64_t(static_cast<__int128>(ns) * kPitHz / 1000000000) + m.clock_offset;
}

// Sleeps until the host clock reaches the next tick boundary.
void sleep_to_next_tick(Pc &m) {
    const uint64_t boundary = (m.ticks_done + 1) * kClocksPerTick;
    if (boundary <= m.clock_offset)
        return;
    const uint64_t clocks = boundary - m.clock_offset;
    const int64_t ns =
        m.origin_ns + int64_t((static_cast<__int128>(clocks) * 1000000000 + kPitHz - 1) / kPitHz);
    timespec ts;
    ts.tv_sec = ns / 1000000000;
    ts.tv_nsec = ns % 1000000000;
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

void advance(Pc &m, uint64_t ticks) {
    if (m.real_time)
        m.clock_offset += ticks * kClocksPerTick;
    else
        m.sim_clocks = (m.sim_clocks / kClocksPerTick + ticks) * kClocksPerTick;
    catch_up_time(m);
}

}  // namespace

// A read of the tick word.  A program that reads the count again and finds
// it as the previous read left it may just be taking the start value of a
// new wait; when it polls once more and the count still stands, it is
// waiting, and the wait is let pass to the next tick: simulated time jumps
// there (headless) or the host sleeps until it comes (real time).  So a
// polling loop costs neither real time nor processor time, and a wait that
// starts right after another lasts as long as on a real PC.
uint16_t read_tick_word(Pc &m) {
    service_point(m);
    uint16_t value = mem16(bda(bda_ticks));
    if (!m.tick_read_seen || value != m.last_tick_read) {
        m.unchanged_tick_reads = 0;
    } else if (++m.unchanged_tick_reads >= 2) {
        if (m.real_time) {
            present(m);
            sleep_to_next_tick(m);
            service_point(m);
        } else {
            advance(m, 1);
        }
        value = mem16(bda(bda_ticks));
        if (value != m.last_tick_read) {
            m.unchanged_tick_reads = 0;
            m.idle_ticks = 0;
        } else if (++m.idle_ticks >= 0x10000) {
            // The count cannot move while interrupts are off or the timer
            // line is masked; a program polling it then hangs the machine.
            fatal(
                "the tick count is polled while the timer interrupt cannot come "
                "(interrupts %s, master mask %02X)",
                m.interrupt_flag ? "enabled" : "disabled", m.pics.chip(0).imr);
        }
    }
    m.tick_read_seen = true;
    m.last_tick_read = value;
    return value;
}

bool touches_ticks(uint32_t linear, unsigned size) {
    return linear + size > bda(bda_ticks) && linear <= bda(bda_midnight);
}

uint32_t ticks_since_midnight() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const uint64_t seconds =
        uint64_t(local.tm_hour) * 3600 + uint64_t(local.tm_min) * 60 + uint64_t(local.tm_sec);
    return uint32_t(seconds * kPitHz / kClocksPerTick) % kTicksPerDay;
}

void catch_up_time(Pc &m) {
    // A routine run by one tick must not raise the next one inside it.
    if (m.catching_up)
        return;
    struct Guard {
        bool &flag;
        explicit Guard(bool &f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(m.catching_up);
    const uint64_t target = clocks_now(m) / kClocksPerTick;
    while (m.ticks_done < target)
        process_tick(m);
}

void process_tick(Pc &m) {
    ++m.ticks_done;
    for (PortDevice *d : std::vector<PortDevice *>(m.ports.devices()))
        d->tick();
    m.pics.raise(0);
    deliver(m);
}

}  // namespace detail

using namespace detail;

uint32_t tick_count() {
    return uint32_t(mem16(bda(bda_ticks))) | uint32_t(mem16(bda(bda_ticks + 2))) << 16;
}

void set_tick_count(uint32_t ticks) {
    set_mem16(bda(bda_ticks), uint16_t(ticks));
    set_mem16(bda(bda_ticks + 2), uint16_t(ticks >> 16));
}

void advance_ticks(uint32_t n) {
    advance(pc(), n);
}

uint64_t simulated_ms() {
    return clocks_now(pc()) * 1000 / kPitHz;
}

}  // namespace host
