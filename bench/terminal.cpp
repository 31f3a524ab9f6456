// Terminal output: bytes the renderer sends for a full redraw of the start
// screen and for one box drawn over the background, against the least those
// cells need (their glyphs' UTF-8 alone, without colours or cursor moves),
// on the terminfo entry xterm-256color.
//
//   ninja -C build bench_terminal && build/bench_terminal
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/host/term/caps.h"
#include "platform/host/term/cp437.h"
#include "platform/host/term/renderer.h"

namespace {

const term::Caps &xterm() {
    static const term::Caps caps = [] {
        term::Caps c;
        std::string error;
        if (!term::load_caps("xterm-256color", c, error))
            std::fprintf(stderr, "%s\n", error.c_str());
        return c;
    }();
    return caps;
}

using Frame = std::vector<uint8_t>;

void put(Frame &f, int row, int col, uint8_t ch, uint8_t attr) {
    f[size_t(row * 80 + col) * 2] = ch;
    f[size_t(row * 80 + col) * 2 + 1] = attr;
}

void put_text(Frame &f, int row, int col, const char *text, uint8_t attr) {
    for (int i = 0; text[i]; ++i)
        put(f, row, col + i, uint8_t(text[i]), attr);
}

// Banner on rows 0-3 over the shaded background, as the program starts.
Frame start_screen() {
    Frame f(term::screen_bytes);
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c)
            put(f, r, c, 0xB0, 0x38);
    for (int c = 0; c < 80; ++c) {
        put(f, 0, c, 0xCD, 0x1E), put(f, 3, c, 0xCD, 0x1E);
        put(f, 1, c, ' ', 0x1E), put(f, 2, c, ' ', 0x1E);
    }
    put(f, 0, 0, 0xC9, 0x1E), put(f, 0, 79, 0xBB, 0x1E), put(f, 3, 0, 0xC8, 0x1E),
        put(f, 3, 79, 0xBC, 0x1E);
    for (int r = 1; r <= 2; ++r)
        put(f, r, 0, 0xBA, 0x1E), put(f, r, 79, 0xBA, 0x1E);
    put_text(f, 1, 2, "Korimundaplex Environment Setup Program   Version 1.33", 0x1E);
    put_text(f, 2, 2, "Copyright (C) Korimundaplex Video Systems. All rights reserved.", 0x1E);
    return f;
}

// A message box with a title bar and a shadow, as the introduction shows.
Frame with_box(Frame f) {
    for (int r = 8; r <= 18; ++r)
        for (int c = 5; c <= 72; ++c)
            put(f, r, c, ' ', 0x1F);
    for (int c = 6; c < 72; ++c)
        put(f, 8, c, 0xC4, 0x1F), put(f, 18, c, 0xCD, 0x1F);
    for (int r = 9; r < 18; ++r)
        put(f, r, 5, 0xB3, 0x1F), put(f, r, 72, 0xB3, 0x1F);
    put(f, 8, 5, 0xDA, 0x1F), put(f, 8, 72, 0xBF, 0x1F), put(f, 18, 5, 0xD4, 0x1F),
        put(f, 18, 72, 0xBE, 0x1F);
    for (int c = 6; c < 72; ++c)
        put(f, 9, c, ' ', 0x4F);
    put_text(f, 9, 33, "Introduction", 0x4F);
    put_text(f, 11, 8, "This program adds the command to set the KORIMUNDX environment", 0x1F);
    put_text(f, 12, 8, "string in your AUTOEXEC.BAT file.", 0x1F);
    put_text(f, 14, 8, "It will prompt you for the various settings on pathname, base", 0x1F);
    put_text(f, 15, 8, "I/O address, and interrupt. If necessary, please refer to the", 0x1F);
    put_text(f, 16, 8, "installation note.", 0x1F);
    put_text(f, 18, 26, " Press [Enter] to continue ", 0x1F);
    for (int r = 9; r <= 19; ++r)
        put(f, r, 73, 0xB0, 0x07), put(f, r, 74, 0xB0, 0x07);
    for (int c = 7; c <= 74; ++c)
        put(f, 19, c, 0xB0, 0x07);
    return f;
}

// UTF-8 bytes of the glyphs of the cells that differ between two frames.
size_t glyph_bytes(const Frame *before, const Frame &after) {
    size_t n = 0;
    for (size_t i = 0; i < after.size(); i += 2)
        if (!before || (*before)[i] != after[i] || (*before)[i + 1] != after[i + 1])
            n += std::strlen(host::cp437_utf8(after[i]));
    return n;
}

void report(benchmark::State &state, size_t sent, size_t least) {
    state.counters["bytes"] = double(sent);
    state.counters["least_bytes"] = double(least);
    state.counters["overhead"] = double(sent) / double(least);
}

void BM_FullRedraw(benchmark::State &state) {
    const Frame f = start_screen();
    size_t sent = 0;
    for (auto _ : state) {
        sent = 0;
        term::Renderer r([&sent](std::string_view s) { sent += s.size(); }, xterm());
        r.present(f.data(), 0x0400, false, 0x2020);
        benchmark::DoNotOptimize(sent);
    }
    report(state, sent, glyph_bytes(nullptr, f));
}
BENCHMARK(BM_FullRedraw);

void BM_BoxOverBackground(benchmark::State &state) {
    const Frame a = start_screen();
    const Frame b = with_box(a);
    size_t sent = 0;
    for (auto _ : state) {
        state.PauseTiming();
        term::Renderer r([&sent](std::string_view s) { sent += s.size(); }, xterm());
        r.present(a.data(), 0x0400, false, 0x2020);
        sent = 0;
        state.ResumeTiming();
        r.present(b.data(), 0x0400, false, 0x2020);
        benchmark::DoNotOptimize(sent);
    }
    report(state, sent, glyph_bytes(&a, b));
}
BENCHMARK(BM_BoxOverBackground);

}  // namespace

BENCHMARK_MAIN();
