// Terminal byte sequences against the BIOS keys they must give.
#include "platform/host/term/keys.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Keys = std::vector<uint16_t>;

struct Case {
    const char *name;
    std::string bytes;
    Keys keys;
};

std::string esc(const std::string &rest) {
    return "\x1b" + rest;
}

const std::vector<Case> &cases() {
    static const std::vector<Case> table = {
        // Plain keys.
        {"printable", "aZ1!~ ", {0x1E61, 0x2C5A, 0x0231, 0x0221, 0x297E, 0x3920}},
        {"punctuation",
         "-=[]\\;',./`",
         {0x0C2D, 0x0D3D, 0x1A5B, 0x1B5D, 0x2B5C, 0x273B, 0x2827, 0x332C, 0x342E, 0x352F, 0x2960}},
        {"shifted punctuation",
         "_+{}|:\"<>?",
         {0x0C5F, 0x0D2B, 0x1A7B, 0x1B7D, 0x2B7C, 0x273A, 0x2822, 0x333C, 0x343E, 0x353F}},
        {"enter cr", "\r", {0x1C0D}},
        {"enter lf", "\n", {0x1C0D}},
        {"backspace del", "\x7f", {0x0E08}},
        {"backspace bs", "\x08", {0x0E08}},
        {"tab", "\t", {0x0F09}},
        {"ctrl letters", "\x01\x03\x1a\x13\x11", {0x1E01, 0x2E03, 0x2C1A, 0x1F13, 0x1011}},
        {"lone esc", "\x1b", {0x011B}},
        {"esc esc", "\x1b\x1b", {0x011B, 0x011B}},
        {"esc then up", esc("\x1b[A"), {0x011B, 0x4800}},
        {"alt letter", esc("x"), {0x2D00}},
        {"alt digit", esc("1"), {0x7800}},
        {"alt [ alone", esc("["), {0x1A00}},
        // xterm and VTE, cursor mode.
        {"xterm arrows",
         esc("[A") + esc("[B") + esc("[D") + esc("[C"),
         {0x4800, 0x5000, 0x4B00, 0x4D00}},
        {"xterm home end", esc("[H") + esc("[F"), {0x4700, 0x4F00}},
        {"xterm ins del", esc("[2~") + esc("[3~"), {0x5200, 0x5300}},
        {"xterm pages", esc("[5~") + esc("[6~"), {0x4900, 0x5100}},
        {"xterm f1-f4",
         esc("OP") + esc("OQ") + esc("OR") + esc("OS"),
         {0x3B00, 0x3C00, 0x3D00, 0x3E00}},
        {"xterm f5-f10",
         esc("[15~") + esc("[17~") + esc("[18~") + esc("[19~") + esc("[20~") + esc("[21~"),
         {0x3F00, 0x4000, 0x4100, 0x4200, 0x4300, 0x4400}},
        {"xterm f11 f12", esc("[23~") + esc("[24~"), {0x8500, 0x8600}},
        // Application cursor mode.
        {"ss3 arrows",
         esc("OA") + esc("OB") + esc("OD") + esc("OC"),
         {0x4800, 0x5000, 0x4B00, 0x4D00}},
        {"ss3 home end", esc("OH") + esc("OF"), {0x4700, 0x4F00}},
        {"keypad enter", esc("OM"), {0x1C0D}},
        {"keypad digits", esc("Op") + esc("Oy") + esc("On"), {0x5230, 0x4939, 0x532E}},
        // xterm modifiers.
        {"ctrl end", esc("[1;5F"), {0x7500}},
        {"ctrl home", esc("[1;5H"), {0x7700}},
        {"shift up", esc("[1;2A"), {0x4800}},
        {"ctrl left right", esc("[1;5D") + esc("[1;5C"), {0x7300, 0x7400}},
        {"alt up", esc("[1;3A"), {0x9800}},
        {"ctrl del", esc("[3;5~"), {0x9300}},
        {"ctrl f1 shift f5", esc("[1;5P") + esc("[15;2~"), {0x5E00, 0x5800}},
        {"old xterm ctrl end", esc("O5F"), {0x7500}},
        // tmux and screen.
        {"tmux home end", esc("[1~") + esc("[4~"), {0x4700, 0x4F00}},
        // rxvt.
        {"rxvt home end", esc("[7~") + esc("[8~"), {0x4700, 0x4F00}},
        {"rxvt ctrl end", esc("[8^"), {0x7500}},
        {"rxvt ctrl arrows",
         esc("Oa") + esc("Ob") + esc("Od") + esc("Oc"),
         {0x8D00, 0x9100, 0x7300, 0x7400}},
        {"rxvt shift arrows", esc("[a") + esc("[d"), {0x4800, 0x4B00}},
        {"rxvt shift ins", esc("[2$"), {0x5200}},
        {"rxvt f1", esc("[11~") + esc("[14~"), {0x3B00, 0x3E00}},
        // Linux console.
        {"linux f1-f5",
         esc("[[A") + esc("[[B") + esc("[[C") + esc("[[D") + esc("[[E"),
         {0x3B00, 0x3C00, 0x3D00, 0x3E00, 0x3F00}},
        {"linux home end", esc("[1~") + esc("[4~"), {0x4700, 0x4F00}},
        {"linux keypad 5", esc("[G"), {0x4C00}},
        // Sequences that name no key are dropped whole.
        {"bracketed paste marks", esc("[200~") + "a" + esc("[201~"), {0x1E61}},
        {"sgr mouse", esc("[<0;10;5M") + "b", {0x3062}},
        {"device attributes", esc("[?1;2c") + "x", {0x2D78}},
        {"unknown ss3", esc("Oz") + "y", {0x1579}},
        {"intermediate", esc("[1 q") + "z", {0x2C7A}},
        {"overlong sequence", esc("[" + std::string(40, '8') + ";5R") + "k", {0x256B}},
        {"overlong intermediates", esc("[1" + std::string(40, ' ') + "q") + "k", {0x256B}},
        // UTF-8 input of code page 437 characters.
        {"utf8 in cp437", "é░ß", {0x0082, 0x00B0, 0x00E1}},
        {"utf8 not in cp437", "€a", {0x1E61}},
        {"stray bytes", "\xff\x80q", {0x1071}},
    };
    return table;
}

Keys drain(term::KeyDecoder &d) {
    Keys out;
    uint16_t code;
    while (d.next(code))
        out.push_back(code);
    return out;
}

// Feeds `parts` as successive reads that come in quick succession, then lets
// the Esc timeout pass.
Keys decode(const std::vector<std::string> &parts) {
    term::KeyDecoder d;
    Keys out;
    for (const auto &p : parts) {
        d.feed(p.data(), p.size());
        Keys k = drain(d);
        out.insert(out.end(), k.begin(), k.end());
    }
    d.flush();
    Keys k = drain(d);
    out.insert(out.end(), k.begin(), k.end());
    EXPECT_FALSE(d.waiting());
    return out;
}

TEST(KeyDecoder, WholeReads) {
    for (const auto &c : cases())
        EXPECT_EQ(decode({c.bytes}), c.keys) << c.name;
}

TEST(KeyDecoder, SplitAtEveryByteBoundary) {
    for (const auto &c : cases()) {
        for (size_t i = 1; i < c.bytes.size(); ++i)
            EXPECT_EQ(decode({c.bytes.substr(0, i), c.bytes.substr(i)}), c.keys)
                << c.name << " split at " << i;
    }
}

TEST(KeyDecoder, OneByteAtATime) {
    for (const auto &c : cases()) {
        std::vector<std::string> parts;
        for (char b : c.bytes)
            parts.emplace_back(1, b);
        EXPECT_EQ(decode(parts), c.keys) << c.name;
    }
}

TEST(KeyDecoder, LoneEscWaitsForTheTimeout) {
    term::KeyDecoder d;
    d.feed("\x1b", 1);
    EXPECT_TRUE(drain(d).empty());  // could still be the start of a sequence
    EXPECT_TRUE(d.waiting());
    d.flush();
    EXPECT_EQ(drain(d), Keys{0x011B});
    // After the timeout the same bytes are keys of their own.
    d.feed("[A", 2);
    EXPECT_EQ(drain(d), (Keys{0x1A5B, 0x1E41}));
}

TEST(KeyDecoder, SequenceHeldUntilComplete) {
    term::KeyDecoder d;
    d.feed("\x1b[1;", 4);
    EXPECT_TRUE(drain(d).empty());
    EXPECT_TRUE(d.waiting());
    d.feed("5F", 2);
    EXPECT_EQ(drain(d), Keys{0x7500});
    EXPECT_FALSE(d.waiting());
}

TEST(KeyDecoder, CutOffSequenceIsDroppedNotTyped) {
    term::KeyDecoder d;
    d.feed("\x1b[1;5", 5);
    d.flush();
    EXPECT_TRUE(drain(d).empty());
    d.feed("k", 1);
    EXPECT_EQ(drain(d), Keys{0x256B});
}

TEST(KeyDecoder, ControlCodeInsideSequenceEndsIt) {
    // A sequence cut by Enter: the fragment is dropped, the Enter is kept.
    EXPECT_EQ(decode({"\x1b[12\r"}), Keys{0x1C0D});
}

TEST(AsciiKey, CtrlLettersCarryTheirLetterScanCode) {
    for (uint8_t c = 1; c <= 26; ++c) {
        if (c == 8 || c == 9 || c == 10 || c == 13)
            continue;  // Backspace, Tab, Enter
        uint16_t letter = term::ascii_key(static_cast<uint8_t>('a' + c - 1));
        EXPECT_EQ(term::ascii_key(c), (letter & 0xFF00) | c) << int(c);
    }
}

TEST(EscTimeout, FromTheEnvironment) {
    ::setenv("KXSETENV_ESC_MS", "80", 1);
    EXPECT_EQ(term::esc_timeout_ms(), 80);
    ::setenv("KXSETENV_ESC_MS", "0", 1);
    EXPECT_EQ(term::esc_timeout_ms(), 0);
    ::setenv("KXSETENV_ESC_MS", "fast", 1);
    EXPECT_EQ(term::esc_timeout_ms(), 25);
    ::setenv("KXSETENV_ESC_MS", "-5", 1);
    EXPECT_EQ(term::esc_timeout_ms(), 25);
    ::unsetenv("KXSETENV_ESC_MS");
    EXPECT_EQ(term::esc_timeout_ms(), 25);
}

}  // namespace
