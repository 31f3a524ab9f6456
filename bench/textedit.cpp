// CPU time of one start-up file edit as the program makes it: load a 60 KB
// AUTOEXEC.BAT of a few thousand lines, replace the value of its
// SET KORIMUNDX= line (a change of length, so the text moves once), save
// it with the backup.  Counters: heap blocks taken per run, and blocks left
// alive after the runs (0: the save gave everything back).
//
//   ninja -C build bench_textedit && build/bench_textedit
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/host/machine.h"
#include "textedit/textedit.h"

namespace fs = std::filesystem;

namespace {

// About 60 KB in some 2600 CR LF lines, the value line near the end.
std::string startup_file() {
    std::string s = "@ECHO OFF\r\nPROMPT $P$G\r\n";
    for (int i = 0; s.size() < 60000; ++i) {
        s += "SET V" + std::to_string(i) + "=C:\\TOOLS\\" + std::to_string(i * 37 % 1000) + "\r\n";
    }
    s += "SET KORIMUNDX=C:\\OLD A0300 I5\r\nPATH C:\\DOS;C:\\WINDOWS\r\n";
    return s;
}

void BM_LoadReplaceSave(benchmark::State &state) {
    char tmpl[] = "/tmp/kx-bench-textedit-XXXXXX";
    if (mkdtemp(tmpl) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path root = tmpl;
    host::Config config;
    config.drives = {{'C', root.string()}};
    config.headless = true;
    host::start(config);

    const std::string file = startup_file();
    long allocations = 0;
    const long live_at_start = host::heap_live_blocks();
    for (auto _ : state) {
        state.PauseTiming();
        {
            std::ofstream out(root / "AUTOEXEC.BAT", std::ios::binary | std::ios::trunc);
            out << file;
        }
        const long before = host::heap_allocations();
        state.ResumeTiming();

        TextBuffer text = {};
        if (load_text_file("C:\\AUTOEXEC.BAT", &text) != TEXT_DONE) {
            state.SkipWithError("load failed");
            break;
        }
        if (replace_in_lines(&text, "^set korimundx=", nullptr, "C:\\KORIMUND A2AD6 I10",
                             REPLACE_REST_OF_LINE | REPLACE_LAST) != TEXT_DONE) {
            state.SkipWithError("replace failed");
            break;
        }
        if (save_text_file("C:\\AUTOEXEC.BAT", &text, 0) != TEXT_DONE) {
            state.SkipWithError("save failed");
            break;
        }

        state.PauseTiming();
        allocations += host::heap_allocations() - before;
        state.ResumeTiming();
    }
    state.counters["heap_blocks_per_run"] =
        benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
    state.counters["heap_blocks_left"] = double(host::heap_live_blocks() - live_at_start);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(file.size()));
    host::stop();
    std::error_code ec;
    fs::remove_all(root, ec);
}
BENCHMARK(BM_LoadReplaceSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
