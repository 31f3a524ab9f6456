// A fresh simulated PC with the card, and the port trace the card routines
// are expected to leave, built access by access.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "card/card.h"
#include "platform/host/card/card_sim.h"
#include "platform/host/machine.h"
#include "tests/support/trace.h"

using test_support::take_trace;

class CardTest : public ::testing::Test {
  protected:
    void start(host::CardSpec spec = {}) {
        host::Config config;
        config.headless = true;
        config.trace = &trace_;
        config.keep_trace = true;  // take_trace() reads the kept copy
        config.card = spec;
        host::start(config);
        current_base = 0;
        current_irq = 0;
        host::trace_lines().clear();
    }
    void SetUp() override { start(); }
    void TearDown() override {
        if (host::running())
            host::stop();
    }
    std::ostringstream trace_;
};

// Expected trace lines; an `in8 PPPP` line without a value matches any value.
struct Expect {
    std::vector<std::string> lines;

    void line(const char *fmt, unsigned a, unsigned b) {
        char text[32];
        std::snprintf(text, sizeof text, fmt, a, b);
        lines.emplace_back(text);
    }
    void out8(unsigned port, unsigned v) { line("out8 %04X %02X", port, v); }
    void out16(unsigned port, unsigned v) { line("out16 %04X %04X", port, v); }
    void in8(unsigned port) { line("in8 %04X", port, 0); }
    void in8(unsigned port, unsigned v) { line("in8 %04X %02X", port, v); }

    void delay() { out8(0xED, 0x00); }
    void out_word(unsigned port, unsigned v) {
        for (int i = 0; i < 5; ++i)
            out16(port, v);
        delay();
    }
    void out_byte(unsigned port, unsigned v) {
        for (int i = 0; i < 5; ++i)
            out8(port, v);
        delay();
    }
    void write_direct(unsigned base, unsigned n, unsigned v) { out_word(base, v << 8 | n); }
    void read_direct(unsigned base, unsigned n) {
        out_byte(base, n);
        in8((base + 1) & 0xFFFF);
        delay();
    }
    void write_reg(unsigned base, unsigned n, unsigned v) {
        write_direct(base, 0x80, n);
        write_direct(base, 0x81, v);
    }
    void read_reg(unsigned base, unsigned n) {
        write_direct(base, 0x80, n);
        read_direct(base, 0x81);
    }

    void release(unsigned base) {
        out8(base, base & 0xFF);
        delay();
        out8(base, 0x84);
        delay();
        in8(base & 0x3FF, 0xFF);
        delay();
    }
    void select(unsigned address) { out8(address, address & 0xFE); }
    void wake(unsigned base, unsigned high) { out_word(base, high << 8 | (base & 0xFF)); }

    void read_table(unsigned base) {
        for (int i = 0; i < 39; ++i)
            read_direct(base, host::card_sim_probe_register(i));
    }
    // An attempt that ends after comparing the 0x03 and 0x00 readings.
    void short_attempt(unsigned base) {
        write_direct(base, 0xFF, 0x03);
        read_table(base);
        write_direct(base, 0xFF, 0x00);
        read_table(base);
    }
    // An attempt that ends after reading the 0x03 values again.
    void repeat_attempt(unsigned base) {
        short_attempt(base);
        write_direct(base, 0xFF, 0x03);
        read_table(base);
    }
    void full_attempt(unsigned base) {
        repeat_attempt(base);
        const unsigned saved[] = {0x22, 0x0A, 0x26, 0x2E, 0x28};
        for (unsigned n : saved)
            read_reg(base, n);
        write_reg(base, 0x22, 0x00);
        for (int i = 0; i < 20; ++i) {
            write_reg(base, 0x2E, 0xAA);
            write_reg(base, 0x0A, 0x04);
            read_reg(base, 0x2E);
            read_reg(base, 0x0A);
        }
        for (unsigned n : saved)
            write_reg(base, n, 0x00);  // value checked apart
        restores.push_back(lines.size());
    }
    std::vector<size_t> restores;  // end of each restore sequence
};

// Compares a trace with the expected lines and names the first difference.
// The values of the restore writes are left to the indirect-register tests.
inline ::testing::AssertionResult trace_matches(const std::vector<std::string> &actual,
                                                const Expect &expect) {
    const std::vector<std::string> &want = expect.lines;
    std::vector<bool> any_value(want.size(), false);
    for (size_t end : expect.restores)
        for (size_t i = end - 5 * 12; i < end; ++i)
            any_value[i] = true;
    const size_t n = std::min(actual.size(), want.size());
    for (size_t i = 0; i < n; ++i) {
        const std::string &w = want[i];
        bool same;
        if (w.size() == 8 && w.compare(0, 3, "in8") == 0)
            same = actual[i].compare(0, 8, w) == 0 && actual[i].size() == 11;
        else if (any_value[i] && w.compare(0, 5, "out16") == 0 && w.substr(w.size() - 2) == "81")
            same = actual[i].size() == w.size() && actual[i].compare(0, 11, w, 0, 11) == 0 &&
                   actual[i].substr(actual[i].size() - 2) == "81";
        else
            same = actual[i] == w;
        if (!same)
            return ::testing::AssertionFailure()
                   << "line " << i << ": got \"" << actual[i] << "\", expected \"" << w << "\"";
    }
    if (actual.size() != want.size())
        return ::testing::AssertionFailure() << actual.size() << " lines, expected " << want.size();
    return ::testing::AssertionSuccess();
}
