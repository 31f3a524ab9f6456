// Writing ZENTROVA.CFG over a file with a long tail, which the write keeps:
// the tail is copied into the new file in the largest pieces the heap
// gives (16 KiB on the host).  A 64 MiB tail, made sparse, so that the
// figure is the copy's own.  Counters: bytes copied a second
// (`bytes_per_second`) and reads a run (`reads_per_run`).
//
//   ninja -C build bench_config && build/bench_config
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "config/config.h"
#include "platform/host/dos/dosfs.h"
#include "platform/host/machine.h"

namespace fs = std::filesystem;

namespace {

constexpr long kTail = 64L << 20;

void BM_WriteOverALongTail(benchmark::State &state) {
    char tmpl[] = "/tmp/kx-bench-config-XXXXXX";
    if (mkdtemp(tmpl) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path root = tmpl;
    fs::create_directories(root / "KORIMUND");
    const fs::path file = root / "KORIMUND" / "ZENTROVA.CFG";
    host::Config config;
    config.drives = {{'C', root.string()}};
    config.headless = true;
    host::start(config);
    CardConfig record = default_card_config;
    long reads = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out << "Korimundaplex Configuration v1.0";
        }
        fs::resize_file(file, 32 + 1262 + kTail);
        record.base_address = uint16_t(record.base_address + 1);  // a change every time
        host::dos_clear_call_log();
        state.ResumeTiming();
        if (write_card_config("C:\\KORIMUND", &record) != 1) {
            state.SkipWithError("write failed");
            break;
        }
        state.PauseTiming();
        for (const auto &r : host::dos_call_log())
            reads += r.kind == host::DosCall::read;
        state.ResumeTiming();
    }
    host::stop();
    state.SetBytesProcessed(int64_t(state.iterations()) * kTail);
    state.counters["reads_per_run"] =
        benchmark::Counter(double(reads), benchmark::Counter::kAvgIterations);
    fs::remove_all(root);
}

BENCHMARK(BM_WriteOverALongTail)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
