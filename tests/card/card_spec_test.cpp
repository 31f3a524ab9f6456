// The --card option as the host program hands it to the simulated card.
#include <gtest/gtest.h>

#include "platform/host/card_sim.h"

namespace {

struct SpecCase {
    const char *text = "";
    bool ok = false;
    bool present = false;
    uint16_t base = 0, lines = 0, busy = 0;
    unsigned fail = 0;
};

constexpr uint16_t kDefaultLines = (1u << 5) | (1u << 10) | (1u << 11) | (1u << 12);

class CardSpecTest : public ::testing::TestWithParam<SpecCase> {};

TEST_P(CardSpecTest, Parses) {
    const SpecCase &c = GetParam();
    host::CardSpec spec;
    spec.base = 0x1111;  // untouched on failure
    std::string error;
    ASSERT_EQ(host::parse_card_spec(c.text, spec, error), c.ok) << c.text;
    if (!c.ok) {
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(spec.base, 0x1111);
        return;
    }
    EXPECT_EQ(spec.present, c.present);
    EXPECT_EQ(spec.base, c.base);
    EXPECT_EQ(spec.lines, c.lines);
    EXPECT_EQ(spec.busy, c.busy);
    EXPECT_EQ(spec.fail, c.fail);
}

INSTANTIATE_TEST_SUITE_P(
    Card, CardSpecTest,
    ::testing::Values(SpecCase{"none", true, false, 0x2AD6, kDefaultLines, 0, 0},
                      SpecCase{"base=300", true, true, 0x0300, kDefaultLines, 0, 0},
                      SpecCase{"base=2ad7,fail=2", true, true, 0x2AD7, kDefaultLines, 0, 2},
                      SpecCase{"lines=5+12,busy=10", true, true, 0x2AD6, 0x1020, 0x0400, 0},
                      SpecCase{"lines=none,busy=none", true, true, 0x2AD6, 0, 0, 0},
                      SpecCase{"base=0", false}, SpecCase{"base=12345", false},
                      SpecCase{"base=XY", false}, SpecCase{"lines=16", false},
                      SpecCase{"lines=5+", false}, SpecCase{"busy=0", false},
                      SpecCase{"busy=2", false}, SpecCase{"fail=-1", false},
                      SpecCase{"speed=3", false}, SpecCase{"base", false}, SpecCase{"", false},
                      SpecCase{"base=300,", false}));

}  // namespace
