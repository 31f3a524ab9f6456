// The code page 437 table against python's cp437 codec, and the PC control glyphs.
#include "platform/host/term/cp437.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/tools.h"

namespace {

// Decodes one UTF-8 sequence; returns the code point or -1 when `s` is not
// exactly one well-formed character.
long single_code_point(const std::string &s) {
    if (s.empty())
        return -1;
    auto b0 = static_cast<unsigned char>(s[0]);
    size_t n = b0 < 0x80             ? 1
               : (b0 & 0xE0) == 0xC0 ? 2
               : (b0 & 0xF0) == 0xE0 ? 3
               : (b0 & 0xF8) == 0xF0 ? 4
                                     : 0;
    if (n == 0 || s.size() != n)
        return -1;
    long cp = n == 1 ? b0 : b0 & (0x7F >> n);
    for (size_t i = 1; i < n; ++i) {
        auto b = static_cast<unsigned char>(s[i]);
        if ((b & 0xC0) != 0x80)
            return -1;
        cp = (cp << 6) | (b & 0x3F);
    }
    return cp;
}

TEST(Cp437, MatchesPythonCodecFrom0x20) {
    KX_NEEDS_TOOL(test_support::tool_runs("python3 -c pass"), "python3");
    // One line per byte 0x20-0xFF: the code point python's codec gives.
    FILE *p = popen(
        "python3 -c \"import sys\n"
        "for b in range(0x20, 0x100): print(ord(bytes([b]).decode('cp437')))\" 2>/dev/null",
        "r");
    ASSERT_NE(p, nullptr);
    std::vector<long> expected;
    long cp;
    while (fscanf(p, "%ld", &cp) == 1)
        expected.push_back(cp);
    EXPECT_EQ(pclose(p), 0);
    ASSERT_EQ(expected.size(), 0xE0u);
    for (int b = 0x20; b <= 0xFF; ++b) {
        if (b == 0x7F)
            continue;  // python keeps DEL; the PC shows a house
        EXPECT_EQ(single_code_point(host::cp437_utf8(static_cast<uint8_t>(b))), expected[b - 0x20])
            << "byte 0x" << std::hex << b;
    }
}

TEST(Cp437, ControlCodesShowThePcGlyphs) {
    const char *pc = " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
    std::string all;
    for (int b = 0; b < 0x20; ++b)
        all += host::cp437_utf8(static_cast<uint8_t>(b));
    EXPECT_EQ(all, pc);
    EXPECT_STREQ(host::cp437_utf8(0x00), " ");
    EXPECT_STREQ(host::cp437_utf8(0x7F), "⌂");
}

TEST(Cp437, EveryByteIsOneCharacter) {
    for (int b = 0; b < 256; ++b) {
        const char *s = host::cp437_utf8(static_cast<uint8_t>(b));
        ASSERT_NE(s, nullptr);
        EXPECT_GE(single_code_point(s), 0x20) << "byte 0x" << std::hex << b;
    }
}

}  // namespace
