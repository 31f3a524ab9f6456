// Screen snapshots and the BIOS keyboard with scripted keys.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "machine_fixture.h"
#include "tests/support/snapshots.h"

namespace {

using test_support::lines_of;

// Code points in a UTF-8 string.
size_t code_points(const std::string &s) {
    size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

using SnapshotTest = MachineTest;

TEST_F(SnapshotTest, FormatIsExact) {
    start();
    poke_cell(0, 0, 0x01, 0x1F);
    poke_cell(0, 1, 0x00, 0x00);
    poke_cell(0, 2, 0xB0, 0x38);
    poke_cell(0, 3, 0x7F, 0x07);
    poke_cell(24, 79, 0xDB, 0x4F);
    bios_set_cursor_position(0, pos(12, 34));
    const std::vector<std::string> lines = lines_of(host::snapshot_text(7, false));
    ASSERT_EQ(lines.size(), 52u);
    EXPECT_EQ(lines[0], "screen 7");
    EXPECT_EQ(lines[1], "\u263A \u2591\u2302" + std::string(76, ' '));
    EXPECT_EQ(lines[25], std::string(79, ' ') + "\u2588");
    for (int r = 1; r <= 25; ++r)
        EXPECT_EQ(code_points(lines[size_t(r)]), 80u) << r;
    EXPECT_EQ(
        lines[26], "1F003807" + [] {
            std::string s;
            for (int i = 4; i < 80; ++i)
                s += "07";
            return s;
        }());
    EXPECT_EQ(lines[50].substr(156), "074F");
    for (int r = 26; r <= 50; ++r)
        EXPECT_EQ(lines[size_t(r)].size(), 160u) << r;
    EXPECT_EQ(lines[51], "cursor 12 34 shown");

    bios_set_cursor_shape(0x2020);
    const std::vector<std::string> exit_lines = lines_of(host::snapshot_text(3, true));
    EXPECT_EQ(exit_lines[0], "screen 3 exit");
    EXPECT_EQ(exit_lines[51], "cursor 12 34 hidden");
}

TEST_F(SnapshotTest, StopWritesTheExitSnapshotOnce) {
    start();
    host::stop();
    host::stop();
    const std::vector<std::string> lines = lines_of(screens.str());
    ASSERT_EQ(lines.size(), 52u);
    EXPECT_EQ(lines[0], "screen 1 exit");
    EXPECT_FALSE(host::running());
}

class KeyboardTest : public MachineTest {
  protected:
    static std::vector<std::string> headers(const std::string &text) {
        std::vector<std::string> out;
        for (const test_support::Snapshot &s : test_support::parse_snapshots(text))
            out.push_back(s.header);
        return out;
    }
};

TEST_F(KeyboardTest, ScriptedKeyIsTypedOnlyWhenTheProgramBlocks) {
    config.keys = {0x1E61, 0x011B};
    start();
    uint16_t code = 0;
    EXPECT_FALSE(bios_key_status(&code));  // a flush finds nothing to drop
    poke_cell(0, 0, 'X', 0x07);
    EXPECT_EQ(bios_read_key(), 0x1E61);
    poke_cell(0, 0, 'Y', 0x07);
    EXPECT_FALSE(bios_key_status(&code));  // the next key is not typed ahead
    EXPECT_EQ(host::scripted_keys_left(), 1u);
    EXPECT_EQ(bios_read_key(), 0x011B);
    EXPECT_EQ(host::scripted_keys_left(), 0u);

    // One snapshot each wait, written before the key was given.
    const std::vector<std::string> lines = lines_of(screens.str());
    ASSERT_EQ(lines.size(), 104u);
    EXPECT_EQ(lines[0], "screen 1");
    EXPECT_EQ(lines[1][0], 'X');
    EXPECT_EQ(lines[52], "screen 2");
    EXPECT_EQ(lines[53][0], 'Y');
}

TEST_F(KeyboardTest, PushedKeysWaitInTheBufferWithoutSnapshots) {
    config.keys = {0x1C0D};
    start();
    host::push_key(0x0000);  // a key whose code is 0 is still a key
    host::push_key(0x4800);
    uint16_t code = 1;
    ASSERT_TRUE(bios_key_status(&code));
    EXPECT_EQ(code, 0x0000);
    EXPECT_TRUE(bios_key_status(&code));  // status does not take it
    EXPECT_EQ(bios_read_key(), 0x0000);
    EXPECT_EQ(bios_read_key(), 0x4800);
    EXPECT_TRUE(screens.str().empty());
    EXPECT_EQ(bios_read_key(), 0x1C0D);
    EXPECT_EQ(headers(screens.str()), std::vector<std::string>{"screen 1"});
}

TEST_F(KeyboardTest, FullBufferDropsTheKeyAndBeeps) {
    start();
    for (uint16_t k = 1; k <= 16; ++k)
        host::push_key(k);
    EXPECT_EQ(host::tone_count(), 1u);
    for (uint16_t k = 1; k <= 15; ++k)
        EXPECT_EQ(bios_read_key(), k);
    EXPECT_FALSE(bios_key_status(nullptr));
}

TEST_F(KeyboardTest, UsedUpScriptCallsTheHandler) {
    config.keys = {0x3B00};
    start();
    EXPECT_EQ(bios_read_key(), 0x3B00);
    EXPECT_THROW(bios_read_key(), KeysExhausted);
    // The handler may give a key and the wait goes on with it.
    host::stop();
    config.keys.clear();
    config.on_keys_exhausted = [] { host::push_key(0x2E03); };
    start();
    EXPECT_EQ(bios_read_key(), 0x2E03);
}

TEST_F(KeyboardTest, UsedUpScriptEndsTheRunWithStatus3AndTheExitSnapshot) {
    char name[] = "/tmp/kxscreens.XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    EXPECT_EXIT(
        {
            std::ofstream file(name);
            config.screens = &file;
            config.on_keys_exhausted = nullptr;
            config.keys = {0x1C0D};
            start();
            bios_read_key();
            bios_read_key();
        },
        ::testing::ExitedWithCode(3), "");
    std::ifstream in(name);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(name);
    EXPECT_EQ(headers(text), (std::vector<std::string>{"screen 1", "screen 2 exit"}));
}

}  // namespace
