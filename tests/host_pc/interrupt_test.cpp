// The interrupt controllers and delivery through the vector table.
#include <vector>

#include "machine_fixture.h"

namespace {

// What the test handlers saw.
struct Seen {
    std::vector<int> lines;       // in the order the handlers ran
    std::vector<bool> if_inside;  // interrupts_enabled() inside each
    bool send_eoi = true;
} g_seen;

uint8_t vector_of(int line) {
    return uint8_t(line < 8 ? 0x08 + line : 0x70 + line - 8);
}

template <int Line>
void handler() {
    g_seen.lines.push_back(Line);
    g_seen.if_inside.push_back(host::interrupts_enabled());
    if (g_seen.send_eoi) {
        if (Line >= 8)
            port_out8(0xA0, 0x20);
        port_out8(0x20, 0x20);
    }
}

hardware_handler_t handler_of(int line) {
    static const hardware_handler_t all[16] = {handler<0>,  handler<1>,  handler<2>,  handler<3>,
                                               handler<4>,  handler<5>,  handler<6>,  handler<7>,
                                               handler<8>,  handler<9>,  handler<10>, handler<11>,
                                               handler<12>, handler<13>, handler<14>, handler<15>};
    return all[line];
}

class InterruptTest : public MachineTest {
  protected:
    void SetUp() override {
        g_seen = Seen{};
        start();
    }
    void install(int line) {
        dos_set_vector(vector_of(line), host::interrupt_entry(handler_of(line)));
    }
    void unmask(int line) {
        if (line >= 8) {
            port_out8(0xA1, uint8_t(port_in8(0xA1) & ~(1u << (line - 8))));
        } else {
            port_out8(0x21, uint8_t(port_in8(0x21) & ~(1u << line)));
        }
    }
    // A delivery point that touches nothing.
    static void touch_bus() { port_in8(0x80); }
};

TEST_F(InterruptTest, PowerOnMasksAsOnADosPc) {
    EXPECT_EQ(host::pic_mask(0), 0xB8);
    EXPECT_EQ(host::pic_mask(1), 0x9C);
    EXPECT_EQ(port_in8(0x21), 0xB8);
    EXPECT_EQ(port_in8(0xA1), 0x9C);
    EXPECT_TRUE(host::interrupts_enabled());
    // The card's lines start masked, the timer and the cascade open.
    for (int line : {5, 10, 11, 12})
        EXPECT_TRUE((line < 8 ? host::pic_mask(0) >> line : host::pic_mask(1) >> (line - 8)) & 1)
            << line;
    EXPECT_EQ(host::pic_mask(0) & 0x05, 0);
}

struct DeliveryCase {
    const char *name;
    int line;
    uint8_t master_mask;
    uint8_t slave_mask;
    bool enabled;
    bool delivered;
};

class DeliveryTest : public InterruptTest, public ::testing::WithParamInterface<DeliveryCase> {};

TEST_P(DeliveryTest, OnlyWhenEnabledAndTheLineReachesTheProcessor) {
    const DeliveryCase &c = GetParam();
    install(c.line);
    port_out8(0x21, c.master_mask);
    port_out8(0xA1, c.slave_mask);
    if (!c.enabled)
        cpu_disable_interrupts();
    host::bus().raise_irq(c.line);
    touch_bus();
    EXPECT_EQ(g_seen.lines, c.delivered ? std::vector<int>{c.line} : std::vector<int>{});
    EXPECT_EQ(host::pic_in_service(0), 0);
    EXPECT_EQ(host::pic_in_service(1), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Machine, DeliveryTest,
    ::testing::Values(DeliveryCase{"Line5Open", 5, 0xD8, 0xFF, true, true},
                      DeliveryCase{"Line5Masked", 5, 0xF8, 0xFF, true, false},
                      DeliveryCase{"Line5Disabled", 5, 0xD8, 0xFF, false, false},
                      DeliveryCase{"Line10Open", 10, 0xB8, 0xFB, true, true},
                      DeliveryCase{"Line10Masked", 10, 0xB8, 0xFF, true, false},
                      DeliveryCase{"Line10CascadeMasked", 10, 0xBC, 0xFB, true, false},
                      DeliveryCase{"Line12Open", 12, 0xB8, 0xEF, true, true},
                      DeliveryCase{"Line12Disabled", 12, 0xB8, 0xEF, false, false},
                      DeliveryCase{"Line15Open", 15, 0xB8, 0x7F, true, true},
                      DeliveryCase{"Line11OtherSlaveLineOpen", 11, 0xB8, 0xFB, true, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(InterruptTest, LatchedRequestArrivesWhenTheLineOpensOrInterruptsAreEnabled) {
    install(5);
    host::bus().raise_irq(5);
    touch_bus();
    EXPECT_TRUE(g_seen.lines.empty());
    EXPECT_EQ(host::pic_requests(0) & 0x20, 0x20);
    cpu_disable_interrupts();
    unmask(5);
    EXPECT_TRUE(g_seen.lines.empty());
    cpu_enable_interrupts();
    EXPECT_EQ(g_seen.lines, std::vector<int>{5});
    EXPECT_EQ(host::pic_requests(0) & 0x20, 0);
}

TEST_F(InterruptTest, HandlerRunsWithInterruptsOffAndTheFlagComesBack) {
    install(5);
    unmask(5);
    host::bus().raise_irq(5);
    touch_bus();
    ASSERT_EQ(g_seen.if_inside.size(), 1u);
    EXPECT_FALSE(g_seen.if_inside[0]);
    EXPECT_TRUE(host::interrupts_enabled());
}

TEST_F(InterruptTest, InServiceLineWaitsForTheEndOfInterrupt) {
    g_seen.send_eoi = false;
    install(5);
    install(3);
    unmask(5);
    unmask(3);
    host::bus().raise_irq(5);
    touch_bus();
    EXPECT_EQ(host::pic_in_service(0), 0x20);
    host::bus().raise_irq(5);  // latched again while in service
    touch_bus();
    EXPECT_EQ(g_seen.lines, std::vector<int>{5});
    host::bus().raise_irq(3);  // higher priority than the one in service
    touch_bus();
    EXPECT_EQ(g_seen.lines, (std::vector<int>{5, 3}));
    port_out8(0x20, 0x20);  // ends 3, the highest in service
    EXPECT_EQ(host::pic_in_service(0), 0x20);
    EXPECT_EQ(g_seen.lines, (std::vector<int>{5, 3}));
    port_out8(0x20, 0x20);  // ends 5: the second request of 5 comes in
    EXPECT_EQ(g_seen.lines, (std::vector<int>{5, 3, 5}));
}

TEST_F(InterruptTest, PendingLinesComeInPriorityOrderSlaveAtTheCascade) {
    for (int line : {1, 3, 5, 10, 15})
        install(line);
    for (int line : {3, 5, 10, 15})
        unmask(line);
    cpu_disable_interrupts();
    for (int line : {15, 5, 3, 10, 1})
        host::bus().raise_irq(line);
    cpu_enable_interrupts();
    EXPECT_EQ(g_seen.lines, (std::vector<int>{1, 10, 15, 3, 5}));
}

TEST_F(InterruptTest, RequestRegistersReadThroughOcw3) {
    host::bus().raise_irq(5);                // masked: stays requested
    EXPECT_EQ(port_in8(0x20) & 0x20, 0x20);  // IRR by default
    port_out8(0x20, 0x0B);                   // read ISR
    EXPECT_EQ(port_in8(0x20), 0x00);
    port_out8(0x20, 0x0A);
    EXPECT_EQ(port_in8(0x20) & 0x20, 0x20);
}

TEST_F(InterruptTest, SpecificEndOfInterruptEndsThatLineOnly) {
    g_seen.send_eoi = false;
    install(3);
    install(5);
    unmask(3);
    unmask(5);
    host::bus().raise_irq(5);
    touch_bus();
    host::bus().raise_irq(3);
    touch_bus();
    EXPECT_EQ(host::pic_in_service(0), 0x28);
    port_out8(0x20, 0x65);  // specific: line 5, though 3 is higher
    EXPECT_EQ(host::pic_in_service(0), 0x08);
}

TEST_F(InterruptTest, ReinitialisedControllerDeliversAtItsNewVectorBase) {
    dos_set_vector(0x55, hardware_interrupt_entry(handler_of(5)));
    port_out8(0x20, 0x11);               // ICW1: cascade, ICW4 follows
    port_out8(0x21, 0x50);               // ICW2: vectors 50h-57h
    port_out8(0x21, 0x04);               // ICW3
    port_out8(0x21, 0x01);               // ICW4
    EXPECT_EQ(host::pic_mask(0), 0x00);  // initialisation clears the mask
    port_out8(0x21, 0xDF);
    EXPECT_EQ(host::pic_mask(0), 0xDF);
    host::bus().raise_irq(5);
    touch_bus();
    EXPECT_EQ(g_seen.lines, std::vector<int>{5});
}

TEST_F(InterruptTest, VectorReplacedAndRestoredGoesBackToTheBiosRoutine) {
    const far_ptr_t bios = dos_get_vector(0x0D);
    install(5);
    unmask(5);
    EXPECT_NE(dos_get_vector(0x0D), bios);
    host::bus().raise_irq(5);
    touch_bus();
    EXPECT_EQ(g_seen.lines.size(), 1u);
    take_trace();
    dos_set_vector(0x0D, bios);
    host::bus().raise_irq(5);
    touch_bus();
    // The BIOS routine took it and ended it.
    EXPECT_EQ(g_seen.lines.size(), 1u);
    EXPECT_EQ(host::pic_requests(0) & 0x20, 0);
    EXPECT_EQ(host::pic_in_service(0), 0);
    // Its end of interrupt is not one of the program's accesses.
    for (const std::string &line : take_trace())
        EXPECT_NE(line, "out8 0020 20");
}

TEST_F(InterruptTest, DefaultSlaveRoutineEndsBothControllers) {
    unmask(11);
    host::bus().raise_irq(11);
    touch_bus();
    EXPECT_EQ(host::pic_in_service(0), 0);
    EXPECT_EQ(host::pic_in_service(1), 0);
    EXPECT_EQ(host::pic_requests(1), 0);
}

TEST_F(InterruptTest, Line2OfTheBusArrivesAsLine9) {
    install(9);
    host::bus().raise_irq(2);
    touch_bus();
    EXPECT_EQ(g_seen.lines, std::vector<int>{9});
}

TEST_F(InterruptTest, EntriesAreOnePerHandler) {
    const far_ptr_t a = hardware_interrupt_entry(handler_of(5));
    EXPECT_EQ(hardware_interrupt_entry(handler_of(5)), a);
    EXPECT_NE(hardware_interrupt_entry(handler_of(6)), a);
}

TEST_F(InterruptTest, DeliveryThroughAVectorWithNoRoutineIsFatal) {
    dos_set_vector(0x0D, FAR_PTR(0x1234, 0x5678));
    unmask(5);
    EXPECT_DEATH(
        {
            host::bus().raise_irq(5);
            touch_bus();
        },
        "interrupt 0Dh taken through 1234:5678");
}

// The interrupt of a device comes right after the access that raised it.
struct RaisingDevice final : host::PortDevice {
    bool in8(uint16_t, uint8_t &) override { return false; }
    bool out8(uint16_t port, uint8_t) override {
        if (port != 0x300)
            return false;
        host::bus().raise_irq(5);
        return true;
    }
};

TEST_F(InterruptTest, DeviceInterruptFollowsItsAccessInTheTrace) {
    RaisingDevice device;
    host::bus().attach(&device);
    install(5);
    unmask(5);
    take_trace();
    port_out8(0x300, 1);
    port_out8(0x300, 2);
    host::bus().detach(&device);
    EXPECT_EQ(take_trace(), (std::vector<std::string>{"out8 0300 01", "out8 0020 20",
                                                      "out8 0300 02", "out8 0020 20"}));
}

}  // namespace
