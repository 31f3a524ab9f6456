// The BIOS tick count and the headless time model.
#include "machine_fixture.h"

namespace {

// Counts the ticks it is given.
struct TickCounter final : host::PortDevice {
    int ticks = 0;
    bool in8(uint16_t, uint8_t &) override { return false; }
    bool out8(uint16_t, uint8_t) override { return false; }
    void tick() override { ++ticks; }
};

// A wait on the tick word as a DOS program writes it: until the count has
// moved by `n` either way.
int wait_ticks(uint16_t n) {
    const uint16_t start = bios_data_word(0x6C);
    int reads = 1;
    for (;;) {
        const uint16_t now = bios_data_word(0x6C);
        ++reads;
        uint16_t d = uint16_t(now - start);
        if (d & 0x8000)
            d = uint16_t(-d);
        if (d >= n)
            return reads;
    }
}

class TimeTest : public MachineTest {
  protected:
    void SetUp() override {
        start();
        host::bus().attach(&counter);
    }
    void TearDown() override { host::bus().detach(&counter); }
    TickCounter counter;
};

TEST_F(TimeTest, StartsAtZeroAndTheDataAreaHoldsTheCount) {
    EXPECT_EQ(host::tick_count(), 0u);
    host::set_tick_count(0x00012345);
    EXPECT_EQ(bios_data_word(0x6E), 0x0001);
    EXPECT_EQ(far_peek_byte(FAR_PTR(0x40, 0x6C)), 0x45);
    EXPECT_EQ(far_peek_byte(FAR_PTR(0x0000, 0x046D)), 0x23);
}

TEST_F(TimeTest, PollingMovesTimeOnlyOnceTheCountIsSeenStandingTwice) {
    const uint16_t a = bios_data_word(0x6C);
    EXPECT_EQ(bios_data_word(0x6C), a);  // looked at again at once: no time passes
    EXPECT_EQ(bios_data_word(0x6C), uint16_t(a + 1));
    EXPECT_EQ(bios_data_word(0x6C), uint16_t(a + 1));
    EXPECT_EQ(bios_data_word(0x6C), uint16_t(a + 2));
    EXPECT_EQ(counter.ticks, 2);
}

struct WaitCase {
    const char *name;
    uint32_t start;
    uint32_t end;
};

class WaitTest : public TimeTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTest, TenTicksEndTheWait) {
    host::set_tick_count(GetParam().start);
    wait_ticks(10);
    EXPECT_EQ(host::tick_count(), GetParam().end);
    EXPECT_EQ(counter.ticks, 10);
    EXPECT_EQ(host::simulated_ms(), 10 * 65536 * 1000ull / 1193182);
}

INSTANTIATE_TEST_SUITE_P(Machine, WaitTest,
                         ::testing::Values(WaitCase{"FromZero", 0, 10},
                                           WaitCase{"WrapsTheLowWord", 0xFFFA, 0x10004}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TimeTest, WaitsInARowLastTenTicksEach) {
    wait_ticks(10);
    wait_ticks(10);
    EXPECT_EQ(counter.ticks, 20);
    EXPECT_EQ(host::tick_count(), 20u);
}

TEST_F(TimeTest, MidnightWrapsTheCountAndSetsTheFlag) {
    host::set_tick_count(0x1800AF);
    host::advance_ticks(1);
    EXPECT_EQ(host::tick_count(), 0u);
    EXPECT_EQ(host::memory()[0x470], 1);
}

TEST_F(TimeTest, CountStandsWhileTheTimerInterruptCannotCome) {
    cpu_disable_interrupts();
    host::advance_ticks(5);
    EXPECT_EQ(host::tick_count(), 0u);
    EXPECT_EQ(counter.ticks, 5);  // the devices still see time pass
    cpu_enable_interrupts();      // the lost ticks were one latched request
    EXPECT_EQ(host::tick_count(), 1u);

    port_out8(0x21, 0xB9);  // timer line masked
    host::advance_ticks(3);
    EXPECT_EQ(host::tick_count(), 1u);
    port_out8(0x21, 0xB8);
    EXPECT_EQ(host::tick_count(), 2u);
}

TEST_F(TimeTest, TimerHookRunsOnEveryTick) {
    static int hooked;
    hooked = 0;
    dos_set_vector(0x1C, hardware_interrupt_entry([] { ++hooked; }));
    host::advance_ticks(4);
    EXPECT_EQ(hooked, 4);
    EXPECT_EQ(host::tick_count(), 4u);
}

TEST_F(TimeTest, PollingWithInterruptsOffIsReportedInsteadOfHanging) {
    EXPECT_DEATH(
        {
            cpu_disable_interrupts();
            wait_ticks(1);
        },
        "tick count is polled while the timer interrupt cannot come");
}

}  // namespace
