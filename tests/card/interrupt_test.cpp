// The interrupt line test against the simulated card and interrupt
// controllers: the accesses it makes, what it leaves behind, and the wait.
#include "card_fixture.h"

namespace {

struct Line {
    uint16_t irq;
    uint8_t select, vector;
    unsigned mask_port;
    uint8_t mask_bit;
};
constexpr Line kLines[] = {
    {5, 0x01, 0x0D, 0x21, 0x20},
    {10, 0x02, 0x72, 0xA1, 0x04},
    {11, 0x04, 0x73, 0xA1, 0x08},
    {12, 0x08, 0x74, 0xA1, 0x10},
};

// Counts its ticks and can set the tick count back once.
struct TickWatch final : host::PortDevice {
    int ticks = 0;
    int jump_at = 0;
    uint32_t jump_back = 0;
    bool in8(uint16_t, uint8_t &) override { return false; }
    bool out8(uint16_t, uint8_t) override { return false; }
    void tick() override {
        if (++ticks == jump_at)
            host::set_tick_count(host::tick_count() - jump_back);
    }
};

class InterruptTest : public CardTest {
  protected:
    void start_with(host::CardSpec spec) {
        start(spec);
        ASSERT_EQ(select_card_base(0x2AD6), 1);
        host::bus().attach(&watch_);
        take_trace();
    }
    TickWatch watch_;
};

struct LineCase {
    Line line;
    uint8_t mask_before;  // at the line's controller
};

class WorkingLineTest : public InterruptTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(WorkingLineTest, ArrivesAfterTwoWaitsAndPutsEverythingBack) {
    const Line &l = GetParam().line;
    const uint8_t mask = GetParam().mask_before;
    start_with({});
    const far_ptr_t before = FAR_PTR(0x1234, 0x5678);
    dos_set_vector(l.vector, before);
    port_out8(uint16_t(l.mask_port), mask);
    const uint8_t master = host::pic_mask(0);
    take_trace();

    EXPECT_EQ(select_interrupt(l.irq), 1);
    EXPECT_EQ(current_irq, l.irq);
    EXPECT_EQ(host::card_sim_requests(), 1u);
    EXPECT_GE(watch_.ticks, 18);
    EXPECT_LE(watch_.ticks, 20);

    Expect e;
    e.out16(0x2AD6, unsigned(l.select) << 8 | 0x82);  // select_interrupt
    e.out16(0x2AD6, unsigned(l.select) << 8 | 0x82);  // and the test itself
    e.out16(0x2AD6, 0x0083);
    e.in8(l.mask_port, mask);
    e.out8(l.mask_port, mask & ~l.mask_bit);
    e.out16(0x2AD6, 0x0183);
    e.out16(0x2AD6, 0x0083);  // the handler, once: the request cleared first,
    if (l.irq >= 8)           // then the ends of interrupt
        e.out8(0xA0, 0x20);
    e.out8(0x20, 0x20);
    e.out16(0x2AD6, 0x0083);  // after the second wait
    e.out8(l.mask_port, mask);
    EXPECT_TRUE(trace_matches(take_trace(), e));

    EXPECT_EQ(dos_get_vector(l.vector), before);
    EXPECT_EQ(host::pic_mask(l.mask_port == 0x21 ? 0 : 1), mask);
    EXPECT_EQ(host::pic_mask(0), master);
    EXPECT_TRUE(host::interrupts_enabled());
    EXPECT_EQ(host::card_sim_direct(0x82), l.select);
    EXPECT_EQ(host::card_sim_direct(0x83), 0x00);
}

// The timer (bit 0) and the cascade (bit 2) stay unmasked on the master.
std::vector<LineCase> line_cases() {
    std::vector<LineCase> cases;
    for (const Line &l : kLines) {
        cases.push_back({l, uint8_t(0xB8 | l.mask_bit)});   // masked before
        cases.push_back({l, uint8_t(0xB8 & ~l.mask_bit)});  // unmasked before
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Card, WorkingLineTest, ::testing::ValuesIn(line_cases()),
                         [](const auto &info) {
                             const LineCase &c = info.param;
                             return "Irq" + std::to_string(c.line.irq) +
                                    ((c.mask_before & c.line.mask_bit) ? "MaskedBefore"
                                                                       : "UnmaskedBefore");
                         });

TEST_F(InterruptTest, BusyLineFailsAfterOneWaitWithoutAskingTheCard) {
    host::CardSpec spec;
    spec.busy = 1u << 11;
    start_with(spec);
    const far_ptr_t before = dos_get_vector(0x73);
    const uint8_t mask = host::pic_mask(1);

    EXPECT_EQ(select_interrupt(11), 0);
    EXPECT_EQ(current_irq, 11);
    EXPECT_GE(watch_.ticks, 9);
    EXPECT_LE(watch_.ticks, 10);
    EXPECT_EQ(host::card_sim_requests(), 0u);
    for (const std::string &line : take_trace())
        EXPECT_NE(line, "out16 2AD6 0183");
    EXPECT_EQ(dos_get_vector(0x73), before);
    EXPECT_EQ(host::pic_mask(1), mask);
}

TEST_F(InterruptTest, LineTheCardDoesNotReachFailsAfterTwoWaits) {
    host::CardSpec spec;
    spec.lines = 1u << 5;
    start_with(spec);
    EXPECT_EQ(select_interrupt(12), 0);
    EXPECT_GE(watch_.ticks, 18);
    EXPECT_EQ(host::card_sim_requests(), 0u);
    EXPECT_EQ(host::card_sim_direct(0x82), 0x08);
    EXPECT_EQ(select_interrupt(5), 1);
}

TEST_F(InterruptTest, UnsupportedNumbersTouchNothing) {
    start_with({});
    current_irq = 10;
    for (uint16_t irq : {0, 1, 4, 6, 7, 8, 9, 13, 15, 0x8005, 0xFFFF}) {
        const far_ptr_t vector = dos_get_vector(uint8_t(irq + 8));
        EXPECT_EQ(select_interrupt(irq), 0) << irq;
        EXPECT_EQ(current_irq, 10);
        EXPECT_TRUE(take_trace().empty()) << irq;
        EXPECT_EQ(dos_get_vector(uint8_t(irq + 8)), vector);
    }
    EXPECT_EQ(watch_.ticks, 0);
}

TEST_F(InterruptTest, NoBaseSetsTheNumberAndTouchesNothing) {
    start_with({});
    current_base = 0;
    EXPECT_EQ(select_interrupt(10), 0);
    EXPECT_EQ(current_irq, 10);
    EXPECT_TRUE(take_trace().empty());
    EXPECT_EQ(watch_.ticks, 0);
}

TEST_F(InterruptTest, ProgramSelectWritesOnlyForCardLines) {
    start_with({});
    for (const Line &l : kLines) {
        program_interrupt_select(l.irq);
        Expect e;
        e.out16(0x2AD6, unsigned(l.select) << 8 | 0x82);
        EXPECT_TRUE(trace_matches(take_trace(), e));
    }
    program_interrupt_select(7);
    program_interrupt_select(0);
    EXPECT_TRUE(take_trace().empty());
}

struct WaitCase {
    const char *name;
    uint32_t start;
    int jump_at;
    uint32_t jump_back;
    int ticks;     // ticks of time the wait lasts
    uint16_t end;  // low word of the count at its end
};

class WaitTest : public InterruptTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTest, EndsWhereExpected) {
    const WaitCase &c = GetParam();
    start_with({});
    cpu_enable_interrupts();
    host::set_tick_count(c.start);
    watch_.jump_at = c.jump_at;
    watch_.jump_back = c.jump_back;
    wait_ticks();
    EXPECT_EQ(watch_.ticks, c.ticks);
    EXPECT_EQ(uint16_t(host::tick_count()), c.end);
}

INSTANTIATE_TEST_SUITE_P(
    Card, WaitTest,
    ::testing::Values(WaitCase{"TenTicks", 0x1000, 0, 0, 10, 0x100A},
                      WaitCase{"WrapsFromFFFA", 0xFFFA, 0, 0, 10, 0x0004},
                      WaitCase{"JumpBackByTenEndsAtOnce", 0x1000, 2, 12, 2, 0x0FF6},
                      WaitCase{"JumpBackByLessWaitsOn", 0x1000, 2, 5, 15, 0x100A}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
