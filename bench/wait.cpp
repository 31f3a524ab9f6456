// A one-second wait on the BIOS tick count, on the host clock as in an
// interactive run: the wall time it takes against the processor time it
// costs.  The wait sleeps between ticks, so cpu_per_wall should stay near 0.
//
//   ninja -C build bench_wait && ./build/bench_wait
#include <benchmark/benchmark.h>

#include <ctime>

#include "platform/host/machine.h"
#include "platform/platform.h"

namespace {

double cpu_seconds() {
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

double wall_seconds() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// 18 ticks, about one second, polled the way a DOS program polls.
void wait_one_second() {
    const uint16_t start = bios_data_word(0x6C);
    while (uint16_t(bios_data_word(0x6C) - start) < 18) {
    }
}

void BM_TickWaitOneSecond(benchmark::State &state) {
    host::Config config;
    config.headless = true;
    config.real_time = true;
    config.card.present = false;
    host::start(config);
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const double c0 = cpu_seconds(), w0 = wall_seconds();
        wait_one_second();
        cpu += cpu_seconds() - c0;
        wall += wall_seconds() - w0;
    }
    host::stop();
    state.counters["wall_s"] = benchmark::Counter(wall, benchmark::Counter::kAvgIterations);
    state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    state.counters["cpu_per_wall"] = wall > 0 ? cpu / wall : 0;
}
BENCHMARK(BM_TickWaitOneSecond)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The same wait in simulated time, as headless tests run it: no real time.
void BM_TickWaitSimulated(benchmark::State &state) {
    host::Config config;
    config.card.present = false;
    host::start(config);
    for (auto _ : state)
        wait_one_second();
    host::stop();
}
BENCHMARK(BM_TickWaitSimulated)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
