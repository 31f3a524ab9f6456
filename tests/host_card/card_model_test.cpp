// The card model at its ports, the one the host's simulated card and
// KXCARD.COM share: it answers only at its base once selected there, lets go
// after the release sequence, keeps its registers, and requests its
// interrupt on the lines register 0x82 selects.
#include "platform/host/card/card_model.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

constexpr uint16_t base = 0x2AD6;

class CardModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        card_model_reset(&card, base, 0);
        card.raise = [](void *self, uint8_t line) {
            static_cast<CardModelTest *>(self)->raised.push_back(line);
        };
        card.context = this;
    }

    // The byte the card answers at `port`, or -1 when it leaves the read to
    // the bus.
    int in(uint16_t port) {
        uint8_t v = 0;
        return card_model_in8(&card, port, &v) ? v : -1;
    }
    bool out(uint16_t port, uint8_t value) { return card_model_out8(&card, port, value); }
    void select() { ASSERT_FALSE(out(base, base & 0xFE)) << "the select write is the bus's too"; }
    void put(uint8_t reg, uint8_t value) {
        ASSERT_TRUE(out(base, reg));
        ASSERT_TRUE(out(base + 1, value));
    }
    int get(uint8_t reg) {
        EXPECT_TRUE(out(base, reg));
        return in(base + 1);
    }

    CardModel card{};
    std::vector<uint8_t> raised;
};

TEST_F(CardModelTest, SilentUntilSelectedAtItsBase) {
    struct Write {
        uint16_t port;
        uint8_t value;
    } not_a_select[] = {
        {base, 0xD7}, {base + 1, 0xD6}, {0x2AD4, 0xD4}, {0x02D6, 0xD6}, {base, 0x00},
    };
    for (const Write &w : not_a_select) {
        EXPECT_FALSE(out(w.port, w.value)) << std::hex << w.port;
        EXPECT_EQ(in(base), -1) << std::hex << w.port << " " << int(w.value);
        EXPECT_EQ(in(base + 1), -1);
    }
    select();
    EXPECT_TRUE(card.selected);
    EXPECT_EQ(in(base), 0);  // the index register
    EXPECT_EQ(in(base + 2), -1);
    EXPECT_EQ(in(base - 1), -1);
}

TEST_F(CardModelTest, DirectRegistersByIndexInBothWidths) {
    select();
    put(0x10, 0x42);
    EXPECT_EQ(in(base), 0x10);
    EXPECT_EQ(in(base + 1), 0x42);
    EXPECT_TRUE(card_model_out16(&card, base, 0x9911));
    EXPECT_EQ(get(0x11), 0x99);
    EXPECT_EQ(get(0x10), 0x42);
    EXPECT_FALSE(card_model_out16(&card, base + 1, 0x1234));
}

TEST_F(CardModelTest, IndirectRegistersAndTheirStatusBits) {
    select();
    EXPECT_EQ(card.indirect[0x22], 0x5C) << "power-on contents, not zero";
    put(0x80, 0x33);
    put(0x81, 0x77);
    EXPECT_EQ(card.indirect[0x33], 0x77);
    EXPECT_EQ(get(0x81), 0x77);
    put(0x80, 0x2E);
    put(0x81, 0x00);
    EXPECT_EQ(get(0x81), 0x11);  // bits 0 and 4 read as set
    put(0x80, 0x0A);
    put(0x81, 0xFF);
    EXPECT_EQ(get(0x81), 0xB7);  // only bits 1 and 2 read back
}

TEST_F(CardModelTest, ReleaseSequenceLetsGo) {
    select();
    // Low byte of the base, 0x84, then a read at the base's 10-bit alias.
    put(0x10, 0x01);
    EXPECT_TRUE(out(base, base & 0xFF));
    EXPECT_TRUE(out(base, 0x84));
    EXPECT_EQ(in(base & 0x3FF), -1);
    EXPECT_FALSE(card.selected);
    EXPECT_EQ(in(base), -1);

    // A data access between the steps starts the sequence over.
    select();
    EXPECT_TRUE(out(base, base & 0xFF));
    EXPECT_TRUE(out(base + 1, 0x00));
    EXPECT_TRUE(out(base, 0x84));
    EXPECT_EQ(in(base & 0x3FF), -1);
    EXPECT_TRUE(card.selected);
}

// Under 0x03 a reading repeats within a round; from one round to the next
// (a write of 0x03 each) it repeats in the bits of its mask, and every bit
// the mask leaves out moves.
TEST_F(CardModelTest, ProbeRegistersFollowRegisterFF) {
    select();
    std::set<int> readings;
    for (int i = 0; i < CARD_PROBE_COUNT; ++i) {
        uint8_t reg = card_model_probe_register(i), mask = card_model_probe_mask(i);
        put(0xFF, 0x00);
        EXPECT_EQ(get(reg), 0x00) << "position " << i;
        put(0xFF, 0x03);
        int v = get(reg);
        EXPECT_NE(v & mask, 0) << "position " << i;
        EXPECT_EQ(get(reg), v) << "a healthy card repeats, position " << i;
        put(0xFF, 0x03);
        int next = get(reg);
        EXPECT_EQ(v ^ next, uint8_t(~mask)) << "position " << i;
        readings.insert(next);
    }
    EXPECT_EQ(readings.size(), size_t(CARD_PROBE_COUNT)) << "readings are distinct";
    EXPECT_EQ(card_model_probe_register(CARD_PROBE_COUNT), 0);
    EXPECT_EQ(card_model_probe_mask(-1), 0);
}

// fail=N: the first N rounds after each select (0x00 then 0x03 to 0xFF)
// give stale readings that ignore register 0xFF.
TEST_F(CardModelTest, FailingRoundsAfterEachSelect) {
    card_model_reset(&card, base, 1);
    const uint8_t reg = card_model_probe_register(0);
    for (int pass = 0; pass < 2; ++pass) {
        select();
        put(0xFF, 0x00);
        EXPECT_NE(get(reg), 0x00) << "pass " << pass << ": the stale round";
        put(0xFF, 0x03);
        put(0xFF, 0x00);
        EXPECT_EQ(get(reg), 0x00) << "pass " << pass << ": the round after";
        // Release, so that the next pass selects afresh.
        EXPECT_TRUE(out(base, base & 0xFF));
        EXPECT_TRUE(out(base, 0x84));
        EXPECT_EQ(in(base & 0x3FF), -1);
    }
}

TEST_F(CardModelTest, InterruptOnTheSelectedLines) {
    struct Case {
        uint8_t select_bits;
        std::vector<uint8_t> lines;
    } cases[] = {
        {0x00, {}},   {0x01, {5}},     {0x02, {10}}, {0x04, {11}},
        {0x08, {12}}, {0x05, {5, 11}}, {0xF2, {10}},  // the high bits select nothing
    };
    select();
    for (const Case &c : cases) {
        raised.clear();
        put(0x82, c.select_bits);
        put(0x83, 0x00);
        EXPECT_TRUE(raised.empty()) << "bit 0 of 0x83 clear";
        put(0x83, 0x01);
        EXPECT_EQ(raised, c.lines) << "select bits " << int(c.select_bits);
    }
}

}  // namespace
