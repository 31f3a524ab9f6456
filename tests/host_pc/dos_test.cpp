// The DOS services of the machine: environment, standard output, disk
// transfer area, vectors and the critical-error call.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "machine_fixture.h"
#include "platform/host/card/card_sim.h"
#include "platform/host/pc/pc.h"

namespace {

class DosTest : public MachineTest {};

TEST_F(DosTest, EnvironmentComesFromTheConfigOrTheProcess) {
    config.environment = {{"KORIMUNDX", "C:\\KORIMUND A2AD6 I10"}, {"COMSPEC", "D:\\COMMAND.COM"}};
    start();
    EXPECT_STREQ(dos_getenv("KORIMUNDX"), "C:\\KORIMUND A2AD6 I10");
    EXPECT_STREQ(dos_getenv("COMSPEC"), "D:\\COMMAND.COM");
    EXPECT_EQ(dos_getenv("PATH"), nullptr);
    EXPECT_EQ(dos_getenv("korimundx"), nullptr);

    host::stop();
    setenv("KX_MACHINE_TEST", "from the host", 1);
    config.use_host_environment = true;
    start();
    EXPECT_STREQ(dos_getenv("KX_MACHINE_TEST"), "from the host");
    EXPECT_EQ(dos_getenv("KX_MACHINE_TEST_UNSET"), nullptr);
    unsetenv("KX_MACHINE_TEST");
}

// As DOS keeps them: copies of at most 255 characters, each alive until the
// second look-up after it that finds a value.  The copy of the value two
// look-ups back is unreadable, so that a caller who kept it stops there
// instead of reading another variable's value.
TEST_F(DosTest, EnvironmentValuesAreCopiesThatLiveForTwoLookUps) {
    const std::string long_value = "C:\\" + std::string(297, 'L');
    config.environment = {{"A", "first"}, {"B", "second"}, {"C", "third"}, {"LONG", long_value}};
    start();
    const char *a = dos_getenv("A");
    const char *b = dos_getenv("B");
    EXPECT_EQ(dos_getenv("NOT_SET"), nullptr);  // takes no slot
    EXPECT_STREQ(a, "first");
    EXPECT_STREQ(b, "second");
    const char *c = dos_getenv("C");
    EXPECT_STREQ(b, "second");
    EXPECT_STREQ(c, "third");
    EXPECT_DEATH(std::printf("%s\n", a), "");
    EXPECT_EQ(std::string(dos_getenv("LONG")), long_value.substr(0, 255));
    EXPECT_STREQ(c, "third");

    host::stop();
    setenv("KX_MACHINE_TEST", long_value.c_str(), 1);
    config.use_host_environment = true;
    start();
    EXPECT_EQ(std::string(dos_getenv("KX_MACHINE_TEST")), long_value.substr(0, 255));
    unsetenv("KX_MACHINE_TEST");
}

TEST_F(DosTest, ANullPointerIsFatalWhereDosWouldUseIt) {
    start();
    EXPECT_DEATH(dos_getenv(nullptr), "dos_getenv: name is null");
    EXPECT_DEATH(dos_write_stdout(nullptr), "dos_write_stdout: text is null");
    EXPECT_DEATH(far_address_of(nullptr), "far_address_of: buffer is null");
}

// The PC, the DOS files, the card and the machine's own calls meet one
// guard when no machine is in use, with one message.
TEST_F(DosTest, EveryPartUsedBeforeAStartIsOneFatalError) {
    start();
    const struct {
        const char *part;
        void (*use)();
    } uses[] = {
        {"port", [] { port_in8(0x61); }},
        {"DOS files", [] { dos_current_drive(); }},
        {"card", [] { host::card_knobs(); }},
        {"bus", [] { host::bus(); }},
    };
    for (const auto &u : uses) {
        SCOPED_TRACE(u.part);
        EXPECT_DEATH(
            {
                host::use_pc(nullptr);
                u.use();
            },
            "kxsetenv: machine: the host machine is used before host::start\\(\\)");
    }
}

TEST_F(DosTest, RedirectedStandardOutputGetsTheTextAsGiven) {
    start();
    bios_set_cursor_position(0, pos(3, 0));
    dos_write_stdout("Please reboot\n");
    dos_write_stdout("line two\r\n");
    EXPECT_EQ(out.str(), "Please reboot\nline two\r\n");
    EXPECT_EQ(row_text(3), std::string(80, ' '));
    EXPECT_EQ(host::cursor_position(), pos(3, 0));
}

TEST_F(DosTest, ConsoleStandardOutputIsTeletypedAtTheCursor) {
    config.stdout_on_screen = true;
    start();
    poke_cell(3, 2, ' ', 0x1E);
    bios_set_cursor_position(0, pos(3, 2));
    dos_write_stdout("Hi\nyou");
    EXPECT_TRUE(out.str().empty());
    EXPECT_EQ(row_text(3, 2, 2), "Hi");
    EXPECT_EQ(attr(3, 2), 0x1E);          // the attribute stays
    EXPECT_EQ(row_text(4, 0, 3), "you");  // LF became CR LF
    EXPECT_EQ(host::cursor_position(), pos(4, 3));
}

TEST_F(DosTest, DiskTransferAreaMapsBuffersToFarAddresses) {
    start();
    const far_ptr_t initial = dos_get_dta();
    EXPECT_EQ(host::dta_buffer(DOS_FIND_RECORD_SIZE),
              host::memory() + host::linear(FAR_SEG(initial), FAR_OFF(initial)));
    uint8_t record[DOS_FIND_RECORD_SIZE] = {};
    uint8_t other[DOS_FIND_RECORD_SIZE] = {};
    const far_ptr_t a = far_address_of(record);
    const far_ptr_t b = far_address_of(other);
    EXPECT_NE(a, b);
    EXPECT_EQ(far_address_of(record), a);
    dos_set_dta(a);
    EXPECT_EQ(dos_get_dta(), a);
    EXPECT_EQ(host::dta_buffer(DOS_FIND_RECORD_SIZE), record);
    dos_set_dta(b);
    EXPECT_EQ(host::dta_buffer(DOS_FIND_RECORD_SIZE), other);
    dos_set_dta(initial);
    EXPECT_EQ(dos_get_dta(), initial);
    EXPECT_NE(host::dta_buffer(DOS_FIND_RECORD_SIZE), record);
}

TEST_F(DosTest, ManyBuffersNeverTakeTheCurrentAreasAddress) {
    start();
    static uint8_t buffers[300][4];
    const far_ptr_t current = far_address_of(buffers[0]);
    dos_set_dta(current);
    for (auto &b : buffers)
        far_address_of(b);
    EXPECT_EQ(host::dta_buffer(4), buffers[0]);
}

TEST_F(DosTest, VectorsHoldWhatIsSet) {
    start();
    for (int n = 0; n < 256; ++n)
        dos_set_vector(uint8_t(n), FAR_PTR(n, 0x1000 + n));
    for (int n = 0; n < 256; ++n)
        ASSERT_EQ(dos_get_vector(uint8_t(n)), FAR_PTR(n, 0x1000 + n)) << n;
    EXPECT_EQ(host::memory()[0x24 * 4], 0x24);  // the table at 0000:0000
}

struct CriticalSeen {
    int calls = 0;
    uint16_t ax = 0, di = 0;
    uint32_t device = 0;
    bool if_inside = true;
} g_critical;

uint8_t retry_handler(uint16_t ax, uint16_t di, far_ptr_t device) {
    ++g_critical.calls;
    g_critical.ax = ax;
    g_critical.di = di;
    g_critical.device = device;
    g_critical.if_inside = host::interrupts_enabled();
    return 1;
}

TEST_F(DosTest, CriticalErrorRunsTheProgramRoutineOrFails) {
    g_critical = CriticalSeen{};
    start();
    EXPECT_EQ(host::invoke_critical_error(0x1A02, 0x0002, 0x00700000), 3);  // DOS's own: fail
    const far_ptr_t dos_default = dos_get_vector(0x24);
    dos_set_vector(0x24, critical_error_entry(retry_handler));
    EXPECT_EQ(host::invoke_critical_error(0x1A02, 0x0002, 0x00700000), 1);
    EXPECT_EQ(g_critical.calls, 1);
    EXPECT_EQ(g_critical.ax, 0x1A02);
    EXPECT_EQ(g_critical.di, 0x0002);
    EXPECT_EQ(g_critical.device, 0x00700000u);
    EXPECT_FALSE(g_critical.if_inside);
    EXPECT_TRUE(host::interrupts_enabled());
    // A hardware entry there is no critical-error routine.
    dos_set_vector(0x24, hardware_interrupt_entry([] {}));
    EXPECT_EQ(host::invoke_critical_error(0x1A02, 0x0002, 0), 3);
    dos_set_vector(0x24, dos_default);
    EXPECT_EQ(host::invoke_critical_error(0x1A02, 0x0002, 0), 3);
    EXPECT_EQ(g_critical.calls, 1);
}

}  // namespace
