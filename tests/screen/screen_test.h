// Shared fixture of the screen tests: a fresh headless machine per test with
// scripted keys, the port trace and the screen snapshots taken at every key
// wait, read back as code page 437 bytes and attributes.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/machine.h"
#include "screen/screen.h"
#include "tests/support/snapshots.h"
#include "tests/support/trace.h"

namespace screen_test {

// Thrown when the program asks for a key after the script is used up.
struct KeysExhausted {};

// The named keys of the host's one table as k_enter, k_esc and so on, and
// Ctrl-M, the M key with Ctrl: Enter's character under another scan code.
enum : uint16_t {
#define KEY(constant, name, code) k_##constant = code,
#define ROW(scan, keys, shifted)
#include "platform/keys.def"
#undef KEY
#undef ROW
    k_ctrl_m = 0x320D,
};

// One snapshot: the cells as code page 437 bytes (a blank for 0x00) and
// attributes, and the cursor; read by the tests' one snapshot parser.
struct Snapshot {
    std::array<std::string, 25> text;
    std::array<std::vector<uint8_t>, 25> attr;
    int cursor_row = 0;
    int cursor_col = 0;
    bool cursor_shown = false;
};

inline std::vector<Snapshot> parse_snapshots(const std::string &stream) {
    std::vector<Snapshot> shots;
    for (const test_support::Snapshot &read : test_support::parse_snapshots(stream)) {
        Snapshot s;
        for (int r = 0; r < 25 && r < int(read.rows.size()); ++r) {
            s.text[r] = read.bytes(r);
        }
        for (int r = 0; r < 25 && r < int(read.attrs.size()); ++r) {
            for (int c = 0; size_t(c) * 2 + 1 < read.attrs[r].size(); ++c) {
                s.attr[r].push_back(uint8_t(read.attr(r, c)));
            }
        }
        std::istringstream cur(read.cursor);
        std::string shown;
        cur >> s.cursor_row >> s.cursor_col >> shown;
        s.cursor_shown = shown == "shown";
        shots.push_back(s);
    }
    return shots;
}

// Lines of the port trace that equal `wanted`.
inline int count_trace(const std::string &trace, const std::string &wanted) {
    std::istringstream in(trace);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        n += line == wanted;
    }
    return n;
}

// Each beep sets the timer to the square wave first.
inline int count_beeps(const std::string &trace) {
    return count_trace(trace, "out8 0043 B6");
}

class ScreenTest : public ::testing::Test {
  protected:
    void TearDown() override {
        if (host::running()) {
            host::stop();
        }
    }

    void start(std::vector<uint16_t> keys = {}, host::Display display = host::Display::vga) {
        if (host::running()) {
            host::stop();
        }
        trace_.str("");
        screens_.str("");
        host::Config config;
        config.headless = true;
        config.keys = std::move(keys);
        config.display = display;
        config.drives = drives;
        config.trace = &trace_;
        config.screens = &screens_;
        config.on_keys_exhausted = [this] {
            if (before_exhausted) {
                before_exhausted();
            }
            throw KeysExhausted{};
        };
        host::start(config);
        // The program-wide values start as the program starts.
        video_segment = 0xB800;
        video_port_base = 0x3D0;
        box_text_attr = 0x1F;
    }

    static uint8_t ch(int row, int col) { return host::video_cells()[(row * 80 + col) * 2]; }
    static uint8_t at(int row, int col) { return host::video_cells()[(row * 80 + col) * 2 + 1]; }
    // `n` characters from (row, col) as bytes.
    static std::string text(int row, int col, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) {
            s.push_back(char(ch(row, col + i)));
        }
        return s;
    }
    // Attributes of `n` cells from (row, col).
    static std::vector<uint8_t> attrs(int row, int col, int n) {
        std::vector<uint8_t> v;
        for (int i = 0; i < n; ++i) {
            v.push_back(at(row, col + i));
        }
        return v;
    }
    static std::vector<uint8_t> same(int n, uint8_t attr) { return std::vector<uint8_t>(n, attr); }

    std::string trace() const { return trace_.str(); }
    std::vector<Snapshot> snapshots() const { return parse_snapshots(screens_.str()); }

    std::ostringstream trace_;
    std::ostringstream screens_;
    // Drive letters to host folders for the next start().
    std::vector<std::pair<char, std::string>> drives;
    // Runs when the script is used up, before KeysExhausted is thrown.
    std::function<void()> before_exhausted;
};

}  // namespace screen_test
