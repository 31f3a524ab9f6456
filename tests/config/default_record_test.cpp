// The built-in default record, byte for byte, against a table written out
// from the documented figures in their own form (pair texts, sparse entry
// words), not from the record's initializer.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include "config/config.h"

namespace {

using Bytes = std::array<uint8_t, 1292>;

void put16(Bytes &b, size_t offset, int value) {
    auto v = static_cast<uint16_t>(value);
    b[offset] = static_cast<uint8_t>(v & 0xFF);
    b[offset + 1] = static_cast<uint8_t>(v >> 8);
}

// "01=10 06=19 ..." into consecutive byte pairs; returns the number of pairs.
int put_pairs(Bytes &b, size_t offset, const std::string &text) {
    std::istringstream in(text);
    std::string token;
    int count = 0;
    while (in >> token) {
        unsigned reg = 0, value = 0;
        EXPECT_EQ(std::sscanf(token.c_str(), "%x=%x", &reg, &value), 2) << token;
        b[offset + 2 * count] = static_cast<uint8_t>(reg);
        b[offset + 2 * count + 1] = static_cast<uint8_t>(value);
        ++count;
    }
    return count;
}

struct EntryRow {
    int entry;              // 1-based
    const char *low_words;  // "word:value ..." among words 0 to 13
    int w14, w15, w16, w17, w18;
};

const EntryRow kEntries[] = {
    {1, "0:46 1:32 3:-2 6:32 7:15 10:19", 2, 640, 480, 0xA31B, 0},
    {2, "0:141 1:26 2:48 3:18 6:26 7:13 10:18 11:20", 2, 720, 540, 0xA330, 0},
    {3, "0:51 1:21 2:6 3:3 6:16 7:8 10:17", 2, 800, 600, 0, 0},
    {4, "", 2, 960, 720, 0, 0},
    {5, "", 2, 1024, 768, 0, 0},
    {6, "0:40 1:32 2:4 3:-4 6:32 7:15 10:5", 2, 640, 400, 0, 0x40},
    {7, "0:40 1:32 2:4 3:-4 6:32 7:15 10:5", 2, 640, 480, 0xA31B, 0x40},
    {8, "", 2, 720, 540, 0xA330, 0x40},
    {9, "0:51 1:21 2:6 6:16 7:8 10:18", 2, 800, 600, 0, 0x40},
    {10, "", 2, 960, 720, 0, 0x40},
    {11, "", 2, 1024, 768, 0, 0x40},
    {12, "", 2, 640, 240, 0xA31B, 0x02},
    {13, "", 2, 800, 300, 0, 0x02},
    {14, "", 0, 1024, 384, 0, 0x02},
};

Bytes expected_default() {
    Bytes b{};
    put16(b, 0, 0x2AD6);
    put16(b, 2, 15);
    const uint8_t scaled[] = {0xFF, 0x48, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00};
    std::memcpy(&b[8], scaled, sizeof scaled);

    put16(b, 16, 43);
    int pairs = put_pairs(b, 18,
                          "01=10 06=19 07=FF 08=FF 09=00 12=26 13=10 18=33 20=21 21=0D 22=10 "
                          "23=00 24=20 25=00 26=BC 27=02 28=EC 29=01 2A=00 2B=00 2C=00 2D=20 "
                          "2E=20 2F=20 30=06 38=94 40=A3 41=00 42=00 43=20 44=00 45=00 46=00 "
                          "47=00 48=00 49=F8 4A=E0 4B=11 4C=12 4D=00 4E=2D 4F=00 50=00");
    EXPECT_EQ(pairs, 43);

    put16(b, 146, 2);
    put16(b, 148, 0x8A);
    put16(b, 150, 12);
    EXPECT_EQ(put_pairs(b, 152,
                        "00=64 01=35 02=0A 03=F8 04=CD 05=FE 06=22 07=00 08=77 09=E0 "
                        "0A=42 0B=00"),
              12);
    put16(b, 216, 0x88);
    put16(b, 218, 16);
    EXPECT_EQ(put_pairs(b, 220,
                        "00=3F 01=12 02=16 03=22 04=20 05=20 06=20 07=20 08=20 09=20 "
                        "0A=3F 0B=00 0C=81 0D=10 0E=00 0F=00"),
              16);

    for (const EntryRow &row : kEntries) {
        size_t base = 420 + size_t(row.entry - 1) * 48;
        std::istringstream in(row.low_words);
        std::string token;
        while (in >> token) {
            int word = 0, value = 0;
            EXPECT_EQ(std::sscanf(token.c_str(), "%d:%d", &word, &value), 2) << token;
            put16(b, base + 2 * size_t(word), value);
        }
        put16(b, base + 28, row.w14);
        put16(b, base + 30, row.w15);
        put16(b, base + 32, row.w16);
        put16(b, base + 34, row.w17);
        put16(b, base + 36, row.w18);
    }

    const uint8_t five[] = {0xC0, 0x00, 0x70, 0x00, 0x00};
    std::memcpy(&b[1248], five, 5);
    std::memcpy(&b[1253], five, 5);
    b[1258] = 0x02;
    b[1259] = b[1260] = b[1261] = 0x0B;
    for (size_t block = 0; block < 3; ++block) {
        const int words[] = {6, 16, 32, 685, 461};
        for (size_t w = 0; w < 5; ++w) {
            put16(b, 1262 + block * 10 + w * 2, words[w]);
        }
    }
    return b;
}

TEST(DefaultCardConfig, MatchesDocumentedBytes) {
    Bytes want = expected_default();
    const auto *got = reinterpret_cast<const uint8_t *>(&default_card_config);
    for (size_t i = 0; i < want.size(); ++i) {
        ASSERT_EQ(got[i], want[i]) << "first difference at record offset " << i;
    }
}

}  // namespace
