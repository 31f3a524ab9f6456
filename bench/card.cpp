// CPU time of the card routines on the simulated bus: one full presence-test
// attempt (with the base switch around it) and one interrupt line test in
// simulated time.
#include <benchmark/benchmark.h>

#include "card/card.h"
#include "platform/host/machine.h"

namespace {

void start_machine() {
    host::Config config;
    config.headless = true;
    host::start(config);
    current_base = 0;
    current_irq = 0;
}

void BM_PresenceAttempt(benchmark::State &state) {
    start_machine();
    if (select_card_base(0x2AD6) != 1)
        state.SkipWithError("card not found");
    for (auto _ : state) {
        benchmark::DoNotOptimize(select_card_base(0x2AD6));
    }
    host::stop();
}
BENCHMARK(BM_PresenceAttempt);

void BM_InterruptTest(benchmark::State &state) {
    start_machine();
    if (select_card_base(0x2AD6) != 1)
        state.SkipWithError("card not found");
    for (auto _ : state) {
        benchmark::DoNotOptimize(select_interrupt(10));
    }
    host::stop();
}
BENCHMARK(BM_InterruptTest);

}  // namespace

BENCHMARK_MAIN();
