// The program's hardware interrupt entry: one at a time, as DOS has one entry
// routine.  A second handler's entry is refused while a vector still leads to
// the first.
#include <vector>

#include "machine_fixture.h"

namespace {

std::vector<char> g_ran;

void handler_a() {
    g_ran.push_back('a');
    port_out8(0x20, 0x20);
}

void handler_b() {
    g_ran.push_back('b');
    port_out8(0x20, 0x20);
}

class InterruptEntryTest : public MachineTest {
  protected:
    void SetUp() override {
        g_ran.clear();
        start();
        port_out8(0x21, uint8_t(port_in8(0x21) & ~0x20));  // line 5 (vector 0Dh) unmasked
    }
    static void interrupt() {
        host::bus().raise_irq(5);
        port_in8(0x80);
    }
};

TEST_F(InterruptEntryTest, ASecondHandlerWhileTheFirstIsInstalledIsRefused) {
    dos_set_vector(0x0D, hardware_interrupt_entry(handler_a));
    EXPECT_DEATH(hardware_interrupt_entry(handler_b),
                 "a second handler while vector 0Dh still leads to the first");
    // The same handler again is the same entry.
    EXPECT_EQ(hardware_interrupt_entry(handler_a), dos_get_vector(0x0D));
    interrupt();
    EXPECT_EQ(g_ran, std::vector<char>{'a'});
}

TEST_F(InterruptEntryTest, AnyVectorLeadingToTheEntryKeepsItInUse) {
    const far_ptr_t old = dos_get_vector(0x0D);
    const far_ptr_t entry = hardware_interrupt_entry(handler_a);
    dos_set_vector(0x0D, entry);
    dos_set_vector(0x72, entry);
    dos_set_vector(0x0D, old);
    EXPECT_DEATH(hardware_interrupt_entry(handler_b), "vector 72h still leads to the first");
}

TEST_F(InterruptEntryTest, OnceTheVectorIsBackAnotherHandlerTakesTheEntry) {
    const far_ptr_t old = dos_get_vector(0x0D);
    dos_set_vector(0x0D, hardware_interrupt_entry(handler_a));
    interrupt();
    dos_set_vector(0x0D, old);
    // An entry asked for and never installed does not hold the next one either.
    hardware_interrupt_entry(handler_a);
    dos_set_vector(0x0D, hardware_interrupt_entry(handler_b));
    interrupt();
    EXPECT_EQ(g_ran, (std::vector<char>{'a', 'b'}));
}

}  // namespace
