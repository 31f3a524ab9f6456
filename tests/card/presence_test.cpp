// Base switching and the presence test against the simulated card, checked
// access by access on the port trace.
#include <functional>

#include "card_fixture.h"

namespace {

constexpr size_t kWake = 6;             // the wake-up word
constexpr size_t kShortAttempt = 636;   // ends at the 0x03/0x00 comparison
constexpr size_t kRepeatAttempt = 954;  // ends at the repeated 0x03 readings
constexpr size_t kFullAttempt = 2136;   // every step, indirect registers included

struct SwitchCase {
    const char *name;
    host::CardSpec card;
    uint16_t before;       // base current before the switch
    bool selected_before;  // reached through select_card_base (else set as from the environment)
    uint16_t address;
    uint16_t found;
    bool selected_after;
    std::function<void(Expect &)> expect;
};

host::CardSpec card_at(uint16_t base) {
    host::CardSpec spec;
    spec.base = base;
    return spec;
}
host::CardSpec no_card() {
    host::CardSpec spec;
    spec.present = false;
    return spec;
}

class SwitchTest : public CardTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTest, PortAccessesAndResult) {
    const SwitchCase &c = GetParam();
    start(c.card);
    if (c.selected_before)
        ASSERT_EQ(select_card_base(c.before), 1);
    else
        current_base = c.before;
    take_trace();

    EXPECT_EQ(select_card_base(c.address), c.found);
    EXPECT_EQ(current_base, c.address);
    EXPECT_EQ(host::card_sim_selected(), c.selected_after);
    Expect e;
    c.expect(e);
    EXPECT_TRUE(trace_matches(take_trace(), e));
}

INSTANTIATE_TEST_SUITE_P(
    Card, SwitchTest,
    ::testing::Values(SwitchCase{"FirstSwitchNoBase",
                                 {},
                                 0,
                                 false,
                                 0x2AD6,
                                 1,
                                 true,
                                 [](Expect &e) {
                                     e.select(0x2AD6);
                                     e.wake(0x2AD6, 0x00);  // 0x00D6
                                     e.full_attempt(0x2AD6);
                                 }},
                      SwitchCase{"SameBaseAgain",
                                 {},
                                 0x2AD6,
                                 true,
                                 0x2AD6,
                                 1,
                                 true,
                                 [](Expect &e) {
                                     e.release(0x2AD6);  // D6 and 84 to 2AD6, read of 02D6
                                     e.select(0x2AD6);
                                     e.wake(0x2AD6, 0x2A);
                                     e.full_attempt(0x2AD6);
                                 }},
                      SwitchCase{"FromEnvironmentBase",
                                 {},
                                 0x3AD6,
                                 false,
                                 0x2AD6,
                                 1,
                                 true,
                                 [](Expect &e) {
                                     e.release(0x3AD6);
                                     e.select(0x2AD6);
                                     e.wake(0x2AD6, 0x3A);
                                     e.full_attempt(0x2AD6);
                                 }},
                      SwitchCase{"OddAddressNoCardThere",
                                 {},
                                 0,
                                 false,
                                 0x2AD7,
                                 0,
                                 false,
                                 [](Expect &e) {
                                     e.out8(0x2AD7, 0xD6);
                                     e.wake(0x2AD7, 0x00);  // 0x00D7
                                     for (int i = 0; i < 3; ++i)
                                         e.short_attempt(0x2AD7);  // data port 2AD8
                                 }},
                      SwitchCase{"OddAddressCardThere", card_at(0x2AD7), 0, false, 0x2AD7, 1, true,
                                 [](Expect &e) {
                                     e.out8(0x2AD7, 0xD6);
                                     e.wake(0x2AD7, 0x00);
                                     e.full_attempt(0x2AD7);
                                 }},
                      SwitchCase{"AddressZeroAfterBase",
                                 {},
                                 0x2AD6,
                                 true,
                                 0,
                                 0,
                                 false,
                                 [](Expect &e) { e.release(0x2AD6); }},
                      SwitchCase{"AddressZeroNoBase", {}, 0, false, 0, 0, false, [](Expect &) {}},
                      SwitchCase{"CardAbsent", no_card(), 0, false, 0x2AD6, 0, false,
                                 [](Expect &e) {
                                     e.select(0x2AD6);
                                     e.wake(0x2AD6, 0x00);
                                     for (int i = 0; i < 3; ++i)
                                         e.short_attempt(0x2AD6);
                                 }},
                      SwitchCase{"OtherBaseThanCard",
                                 {},
                                 0x2AD6,
                                 true,
                                 0x0300,
                                 0,
                                 false,
                                 [](Expect &e) {
                                     e.release(0x2AD6);
                                     e.select(0x0300);
                                     e.wake(0x0300, 0x2A);
                                     for (int i = 0; i < 3; ++i)
                                         e.short_attempt(0x0300);
                                 }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CardTest, FullAttemptMakesExactly2136Accesses) {
    ASSERT_EQ(select_card_base(0x2AD6), 1);
    EXPECT_EQ(take_trace().size(), 1 + kWake + kFullAttempt);
}

TEST_F(CardTest, CardFoundAgainAfterReleaseToOtherBase) {
    ASSERT_EQ(select_card_base(0x2AD6), 1);
    EXPECT_EQ(select_card_base(0x0300), 0);
    EXPECT_FALSE(host::card_sim_selected());
    EXPECT_EQ(select_card_base(0x2AD6), 1);
    // The test leaves the 0x03 mode set.
    EXPECT_EQ(host::card_sim_direct(0xFF), 0x03);
}

// Each case sets up the card's readings, then selects it once.
struct ThresholdCase {
    const char *name;
    std::function<void(host::CardKnobs &)> knobs;
    unsigned fail;
    uint16_t found;
    size_t accesses;  // after the select write and the wake-up word
    std::function<void()> check;
};

class ThresholdTest : public CardTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(ThresholdTest, AtTheEdge) {
    const ThresholdCase &c = GetParam();
    host::CardSpec spec;
    spec.fail = c.fail;
    start(spec);
    c.knobs(host::card_knobs());
    EXPECT_EQ(select_card_base(0x2AD6), c.found);
    EXPECT_EQ(take_trace().size(), 1 + kWake + c.accesses);
    if (c.check)
        c.check();
}

INSTANTIATE_TEST_SUITE_P(
    Card, ThresholdTest,
    ::testing::Values(
        ThresholdCase{"Agreeing32Pass", [](host::CardKnobs &k) { k.agree = 32; }, 0, 1,
                      kFullAttempt, nullptr},
        ThresholdCase{"Agreeing33Fail", [](host::CardKnobs &k) { k.agree = 33; }, 0, 0,
                      3 * kShortAttempt, [] { EXPECT_EQ(count_agreeing_registers(), 33); }},
        ThresholdCase{"Alike33Pass", [](host::CardKnobs &k) { k.alike = 33; }, 0, 1, kFullAttempt,
                      nullptr},
        ThresholdCase{"Alike32Fail", [](host::CardKnobs &k) { k.alike = 32; }, 0, 0,
                      3 * kShortAttempt,
                      [] {
                          EXPECT_LE(count_agreeing_registers(), 32);
                          EXPECT_EQ(most_common_reading_count(), 32);
                      }},
        ThresholdCase{"Repeating38Fail", [](host::CardKnobs &k) { k.repeat = 38; }, 0, 0,
                      3 * kRepeatAttempt, [] { EXPECT_EQ(count_agreeing_registers(), 38); }},
        ThresholdCase{"IndirectMatches30Pass", [](host::CardKnobs &k) { k.matches = 30; }, 0, 1,
                      kFullAttempt, nullptr},
        ThresholdCase{"IndirectMatches29Fail", [](host::CardKnobs &k) { k.matches = 29; }, 0, 0,
                      3 * kFullAttempt, nullptr},
        ThresholdCase{"TwoBadAttemptsThenFound", [](host::CardKnobs &) {}, 2, 1,
                      2 * kShortAttempt + kFullAttempt, nullptr},
        ThresholdCase{"ThreeBadAttemptsNotFound", [](host::CardKnobs &) {}, 3, 0, 3 * kShortAttempt,
                      nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

// One bit of one probe register moves alone between the two 0x03 readings,
// every other bit of the table stays still: the card is found exactly
// when the bit lies outside the register's mask as the card knows it, and
// otherwise every attempt fails at the repeated readings on that register
// alone.  So each mask of the table is the card's, bit for bit.
class MaskTest : public CardTest, public ::testing::WithParamInterface<int> {};

TEST_P(MaskTest, EachBitCountsExactlyWhenInTheMask) {
    const int position = GetParam();
    const uint8_t mask = host::card_sim_probe_mask(position);
    for (int bit = 0; bit < 8; ++bit) {
        const bool compared = (mask >> bit) & 1;
        SCOPED_TRACE(testing::Message()
                     << "bit " << bit << (compared ? " in" : " outside") << " the mask");
        start();
        host::card_knobs().moving = position;
        host::card_knobs().moving_bits = uint8_t(1u << bit);
        EXPECT_EQ(select_card_base(0x2AD6), compared ? 0 : 1);
        EXPECT_EQ(count_agreeing_registers(), compared ? 38 : 39);
        EXPECT_EQ(take_trace().size(), 1 + kWake + (compared ? 3 * kRepeatAttempt : kFullAttempt));
    }
}

INSTANTIATE_TEST_SUITE_P(Card, MaskTest, ::testing::Range(0, 39), [](const auto &info) {
    char name[16];
    std::snprintf(name, sizeof name, "Register%02X", host::card_sim_probe_register(info.param));
    return std::string(name);
});

// The five indirect registers are written back whether the test passes or
// fails; the values are ones the card reads back unchanged.
class IndirectRestoreTest : public CardTest, public ::testing::WithParamInterface<int> {};

TEST_P(IndirectRestoreTest, SavedRegistersWrittenBack) {
    const uint8_t numbers[] = {0x22, 0x0A, 0x26, 0x2E, 0x28};
    const uint8_t values[] = {0x5C, 0xB3, 0x91, 0x3B, 0xE2};
    for (int i = 0; i < 5; ++i)
        host::card_sim_set_indirect(numbers[i], values[i]);
    host::card_knobs().matches = GetParam();
    current_base = 0;
    port_out8(0x2AD6, 0xD6);  // select the card without a test
    current_base = 0x2AD6;
    EXPECT_EQ(test_indirect_registers(), GetParam() >= 30 ? 1 : 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(indirect_save_list[i].number, numbers[i]);
        EXPECT_EQ(indirect_save_list[i].value, values[i]);
        EXPECT_EQ(host::card_sim_indirect(numbers[i]), values[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Card, IndirectRestoreTest, ::testing::Values(40, 0));

}  // namespace
