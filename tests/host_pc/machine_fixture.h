// A fresh headless PC for each test, with its sinks in memory.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/host/machine.h"
#include "platform/platform.h"
#include "tests/support/trace.h"

using test_support::take_trace;

struct KeysExhausted {};

class MachineTest : public ::testing::Test {
  protected:
    MachineTest() {
        config.card.present = false;
        config.screens = &screens;
        config.trace = &trace;
        config.keep_trace = true;  // take_trace() reads the kept copy
        config.standard_output = &out;
        config.on_keys_exhausted = [] { throw KeysExhausted{}; };
    }
    ~MachineTest() override { host::stop(); }

    void start() { host::start(config); }

    // Character and attribute of a cell of the shown screen.
    static uint8_t ch(int row, int col) { return host::video_cells()[(row * 80 + col) * 2]; }
    static uint8_t attr(int row, int col) { return host::video_cells()[(row * 80 + col) * 2 + 1]; }
    static std::string row_text(int row, int col = 0, int n = 80) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += char(ch(row, col + i));
        return s;
    }
    static void poke_cell(int row, int col, uint8_t c, uint8_t a) {
        const uint16_t off = uint16_t((row * 80 + col) * 2);
        video_poke(0xB800, off, c);
        video_poke(0xB800, uint16_t(off + 1), a);
    }
    static uint16_t pos(int row, int col) { return uint16_t(row << 8 | col); }

    host::Config config;
    std::ostringstream screens;
    std::ostringstream trace;
    std::ostringstream out;
};
