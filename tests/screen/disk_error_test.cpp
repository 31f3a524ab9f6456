// The critical-error handler: its box, the Retry/Abort prompt and the reason
// texts.
#include "screen_test.h"

#include <cstring>

// GCC 12 warns falsely under -Wrestrict about std::string concatenation that
// it has inlined at -O3 (GCC bug 105329), which -Werror makes an error in a
// Release build; the concatenations here are plain.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

using namespace screen_test;

namespace {

constexpr uint16_t header_seg = 0x5000;
constexpr uint16_t header_off = 0x0010;
constexpr far_ptr_t header = FAR_PTR(header_seg, header_off);

// Flags in the high byte of AX: retry (bit 4) with fail and ignore allowed,
// or fail and ignore without retry; bit 7 for a character device.
constexpr uint16_t retry_flags = 0x3900;
constexpr uint16_t no_retry_flags = 0x2800;
constexpr uint16_t device_flag = 0x8000;

void set_device_name(const char name[8]) {
    for (int i = 0; i < 8; ++i) {
        host::memory()[host::linear(header_seg, uint16_t(header_off + DOS_DEVICE_NAME + i))] =
            uint8_t(name[i]);
    }
}

struct MessageCase {
    const char *name;
    uint16_t info;
    uint16_t error;
    const char *device;  // 8 bytes of the header's name, or null
    const char *message;
};

void PrintTo(const MessageCase &c, std::ostream *os) {
    *os << c.name;
}

class DiskErrorMessageTest : public ScreenTest,
                             public ::testing::WithParamInterface<MessageCase> {};

// With retry allowed the box does not wait: the message is on row 11 while
// the handler reads the R or A key.  Without, it is there while the box
// waits for Enter.
TEST_P(DiskErrorMessageTest, MessageText) {
    const MessageCase &c = GetParam();
    const bool retry = (c.info & 0x1000) != 0;
    start({retry ? uint16_t('r') : uint16_t(k_enter)});
    if (c.device) {
        set_device_name(c.device);
    }
    EXPECT_EQ(disk_error_handler(c.info, c.error, header), retry ? 1 : 3);
    std::vector<Snapshot> shots = snapshots();
    ASSERT_EQ(shots.size(), 1u);
    std::string row = shots[0].text[11];
    size_t begin = row.find("\xB3  ");
    ASSERT_NE(begin, std::string::npos);
    std::string shown = row.substr(begin + 3, std::strlen(c.message) + 2);
    EXPECT_EQ(shown, std::string(c.message) + "  ");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiskErrorMessageTest,
    ::testing::Values(
        MessageCase{"WriteProtectedA", retry_flags | 0, 0x00, nullptr,
                    "Drive A - write-protected."},
        MessageCase{"NotReadyDrive2IsC", retry_flags | 2, 0x02, nullptr,
                    "Drive C - driver not ready."},
        MessageCase{"WriteFault", retry_flags | 1, 0x0A, nullptr, "Drive B - write error."},
        MessageCase{"ReadFault", retry_flags | 0, 0x0B, nullptr, "Drive A - read error."},
        MessageCase{"GeneralFailure", retry_flags | 0, 0x0C, nullptr, "Drive A - general error."},
        MessageCase{"InvalidDiskChange", retry_flags | 0, 0x0F, nullptr, "Drive A - access error."},
        MessageCase{"HighByteOfDiIgnored", retry_flags | 0, 0xFF0B, nullptr,
                    "Drive A - read error."},
        MessageCase{"HighByteOnlyIsCodeZero", retry_flags | 0, 0x0A00, nullptr,
                    "Drive A - write-protected."},
        MessageCase{"PrinterDevice", device_flag | retry_flags, 0x0A, "PRN     ",
                    "PRN - write error."},
        MessageCase{"FullLengthDeviceName", device_flag | retry_flags, 0x02, "LPT1$XYZ",
                    "LPT1$XYZ - driver not ready."},
        // The device bit alone, no action allowed: still the device.
        MessageCase{"DeviceWithNoActionAllowed", device_flag, 0x02, "LPT1    ",
                    "LPT1 - driver not ready."}),
    [](const ::testing::TestParamInfo<MessageCase> &info) { return std::string(info.param.name); });

class DiskErrorTest : public ScreenTest {};

// Drive A write-protected, retry allowed: 32 wide at column 23, no Enter
// wait, the prompt in the blank row under the message.
TEST_F(DiskErrorTest, RetryBoxSnapshot) {
    start({'r'});
    EXPECT_EQ(disk_error_handler(retry_flags, 0x00, header), 1);
    std::vector<Snapshot> shots = snapshots();
    ASSERT_EQ(shots.size(), 1u);
    const Snapshot &s = shots[0];
    const int left = 23, w = 32;
    EXPECT_EQ(s.text[8].substr(left, w), "\xDA" + std::string(w - 2, '\xC4') + "\xBF");
    EXPECT_EQ(s.text[9].substr(left + 13, 5), "Error");
    EXPECT_EQ(s.attr[9][left + 13], 0x4F);
    EXPECT_EQ(s.text[10].substr(left, w), "\xB3" + std::string(w - 2, ' ') + "\xB3");
    EXPECT_EQ(s.text[11].substr(left, w), "\xB3  Drive A - write-protected.  \xB3");
    EXPECT_EQ(s.text[12].substr(left, w), "\xB3      [R]e-try or [A]bort     \xB3");
    for (int col = 29; col < 50; ++col) {
        EXPECT_EQ(s.attr[12][col], 0x1F);
    }
    EXPECT_EQ(s.text[13].substr(left, w + 2), "\xC0" + std::string(w - 2, '\xC4') + "\xD9\xB0\xB0");
    EXPECT_EQ(s.text[14].substr(left + 2, w), std::string(w, '\xB0'));
    EXPECT_EQ(s.text[13].find("Press"), std::string::npos);
    // Afterwards the work area is the bare background.
    EXPECT_EQ(text(11, 0, 80), std::string(80, '\xB0'));
    EXPECT_EQ(attrs(12, 0, 80), same(80, 0x38));
}

struct AnswerCase {
    std::vector<uint16_t> keys;
    uint16_t action;
};

void PrintTo(const AnswerCase &c, std::ostream *os) {
    *os << c.keys.size() << " keys, action " << c.action;
}

class DiskErrorAnswerTest : public ScreenTest, public ::testing::WithParamInterface<AnswerCase> {};

// R retries and A fails, in either case; other keys do nothing, silently.
TEST_P(DiskErrorAnswerTest, RetryOrAbort) {
    const AnswerCase &c = GetParam();
    start(c.keys);
    EXPECT_EQ(disk_error_handler(retry_flags, 0x00, header), c.action);
    EXPECT_EQ(snapshots().size(), c.keys.size());
    EXPECT_EQ(count_beeps(trace()), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, DiskErrorAnswerTest,
                         ::testing::Values(AnswerCase{{0x1352}, 1}, AnswerCase{{0x1372}, 1},
                                           AnswerCase{{0x1E41}, 3}, AnswerCase{{0x1E61}, 3},
                                           AnswerCase{{k_esc, 0x2D78, k_enter, k_space, 0x1372}, 1},
                                           AnswerCase{{0x1300, 0x0000, 0x1E61}, 3}));

// Without retry the box waits for Enter only and the call fails.
TEST_F(DiskErrorTest, NoRetryWaitsForEnterAndFails) {
    // Another drive (B, AL 1) of a write (bit 0 of AH) without retry
    // allowed is the same.
    start({0x1372, k_esc, k_enter, 0x1372, k_esc, k_enter});
    EXPECT_EQ(disk_error_handler(no_retry_flags | 0x0101, 0x00, header), 3);
    ASSERT_EQ(snapshots().size(), 3u);
    EXPECT_NE(snapshots()[0].text[11].find("Drive B - write-protected."), std::string::npos);
    EXPECT_NE(snapshots()[0].text[13].find("Press [Enter] to continue"), std::string::npos);
    EXPECT_EQ(snapshots()[0].text[12].find("[R]e-try"), std::string::npos);
    EXPECT_EQ(disk_error_handler(no_retry_flags, 0x00, header), 3);
    std::vector<Snapshot> shots = snapshots();
    ASSERT_EQ(shots.size(), 6u);
    const Snapshot &s = shots[3];
    const int left = 22, w = 34;
    EXPECT_EQ(s.text[11].substr(left, 29), "\xB3  Drive A - write-protected.");
    EXPECT_EQ(s.text[12].substr(left, w), "\xB3" + std::string(w - 2, ' ') + "\xB3");
    EXPECT_EQ(s.text[13].substr(left, w),
              "\xD4\xCD\xCD\xCD Press [Enter] to continue \xCD\xCD\xBE");
    EXPECT_EQ(text(13, 0, 80), std::string(80, '\xB0'));
}

// A device of three letters and a read error makes the shortest message;
// the box still holds the prompt inside its frame.
TEST_F(DiskErrorTest, ShortMessageBoxHoldsThePrompt) {
    start({'a'});
    set_device_name("CON     ");
    EXPECT_EQ(disk_error_handler(device_flag | retry_flags, 0x0B, header), 3);
    const Snapshot s = snapshots().at(0);
    size_t left = s.text[8].find('\xDA');
    size_t right = s.text[8].find('\xBF');
    ASSERT_NE(left, std::string::npos);
    ASSERT_NE(right, std::string::npos);
    EXPECT_LT(left, 29u);
    EXPECT_GT(right, 49u);
    EXPECT_EQ(s.text[11].substr(left, 20), "\xB3  CON - read error.");
    EXPECT_EQ(s.text[12].substr(29, 21), " [R]e-try or [A]bort ");
    EXPECT_EQ(s.text[12][right], '\xB3');
    EXPECT_EQ(s.text[12].substr(right + 1, 2), "\xB0\xB0");
}

// Installed on 0x24, the handler answers the machine's critical error.
TEST_F(DiskErrorTest, InstalledOnTheCriticalErrorVector) {
    start({0x1E61, 0x1372, k_enter});
    install_disk_error_handler();
    EXPECT_EQ(dos_get_vector(0x24), critical_error_entry(disk_error_entry));
    EXPECT_EQ(host::invoke_critical_error(retry_flags | 0, 0x0000, header), 3);
    EXPECT_EQ(host::invoke_critical_error(retry_flags | 0, 0x0000, header), 1);
    EXPECT_EQ(disk_error_entry(no_retry_flags | 0, 0x0002, header), 3);
}

}  // namespace
