// Find-first: DOS wildcard rules, the search attribute, and the find record.
#include <sys/time.h>

#include <cstring>
#include <ctime>

#include "dosfs_fixture.h"

namespace {

class Find : public DosFs {
  protected:
    void SetUp() override {
        DosFs::SetUp();
        put(c_ / "AUTOEXEC.BAT", "12345");
        put(c_ / "AUTOEXEC.B~K", "old");
        put(c_ / "config.sys", "");
        put(c_ / "README", "r");
        put(c_ / "KORIMUND" / "ZENTROVA.CFG", "cfg");
        fs::create_directories(c_ / "KORIMUND" / "BIN");
        put(c_ / "long_file_name.text", "");
        put(c_ / ".hidden", "");
        put(base_ / "outside.txt", "");
        fs::create_symlink("../outside.txt", c_ / "LINKOUT.TXT");
        fs::create_symlink("KORIMUND", c_ / "KLINK");
        saved_dta_ = dos_get_dta();
        dos_set_dta(far_address_of(record_));
    }
    void TearDown() override {
        dos_set_dta(saved_dta_);
        DosFs::TearDown();
    }

    // The name found, or "error N".
    std::string find(const char *pattern, uint16_t attr) {
        std::memset(record_, 0xAA, sizeof record_);
        uint16_t err = 0;
        if (!dos_find_first(pattern, attr, &err))
            return "error " + std::to_string(err);
        return std::string(reinterpret_cast<const char *>(record_ + DOS_FIND_NAME));
    }

    uint8_t record_[DOS_FIND_RECORD_SIZE] = {};
    far_ptr_t saved_dta_ = 0;
};

struct FindCase {
    const char *pattern;
    uint16_t attr;
    const char *expect;
};

class FindTable : public Find, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindTable, Matches) {
    const FindCase &c = GetParam();
    EXPECT_EQ(find(c.pattern, c.attr), c.expect) << c.pattern << " attr " << c.attr;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FindTable,
    ::testing::Values(
        // A directory by its own name, only with the directory bit.
        FindCase{"C:\\KORIMUND", 0x10, "KORIMUND"}, FindCase{"c:\\korimund", 0x10, "KORIMUND"},
        FindCase{"C:\\KORIMUND", 0, "error 18"}, FindCase{"C:\\KLINK", 0x10, "KLINK"},
        FindCase{"C:\\KORIMUND\\BIN", 0x10, "BIN"}, FindCase{"C:\\KORIMUND\\BIN\\.", 0x10, "BIN"},
        FindCase{"C:\\KORIMUND\\BIN\\..", 0x10, "KORIMUND"},
        // Ordinary files are admitted with 0x10 as well.
        FindCase{"C:\\AUTOEXEC.BAT", 0x10, "AUTOEXEC.BAT"},
        FindCase{"C:\\AUTOEXEC.BAT", 0, "AUTOEXEC.BAT"},
        FindCase{"C:\\CONFIG.SYS", 0, "CONFIG.SYS"},
        // Wildcards, 8+3 style, in name order.
        FindCase{"C:\\*.BAT", 0, "AUTOEXEC.BAT"}, FindCase{"C:\\*.*", 0, "AUTOEXEC.BAT"},
        FindCase{"C:\\*.B?K", 0, "AUTOEXEC.B~K"}, FindCase{"C:\\AUTOEXEC.???", 0, "AUTOEXEC.BAT"},
        FindCase{"C:\\*", 0, "README"}, FindCase{"C:\\READM?", 0, "README"},
        FindCase{"C:\\README??", 0, "README"}, FindCase{"C:\\READ?", 0, "error 18"},
        FindCase{"C:\\A*XYZ.BAT", 0, "AUTOEXEC.BAT"}, FindCase{"C:\\*.SY*", 0, "CONFIG.SYS"},
        FindCase{"C:\\K*", 0x10, "KLINK"}, FindCase{"C:\\K*", 0, "error 18"},
        FindCase{"C:\\KORIMUND\\*.CFG", 0, "ZENTROVA.CFG"},
        FindCase{"C:\\KORIMUND\\*.*", 0x10, "."}, FindCase{"C:\\KORIMUND\\*.*", 0, "ZENTROVA.CFG"},
        FindCase{"C:\\KORIMUND\\..", 0x10, "error 18"}, FindCase{"C:\\*.XYZ", 0, "error 18"},
        // Roots and trailing separators find nothing, as in DOS.
        FindCase{"C:\\", 0x10, "error 18"}, FindCase{"C:", 0x10, "error 18"},
        FindCase{"C:\\KORIMUND\\", 0x10, "error 18"},
        // Names the find record cannot hold, links out of the drive.
        FindCase{"C:\\LONG_F*.*", 0, "error 18"},
        FindCase{"C:\\LONG_FILE_NAME.TEXT", 0, "error 18"}, FindCase{"C:\\.HIDDEN", 0, "error 18"},
        FindCase{"C:\\LINKOUT.TXT", 0, "error 18"}, FindCase{"C:\\LINK*.*", 0, "error 18"},
        // Volume labels: none on the host.
        FindCase{"C:\\*.*", 0x08, "error 18"},
        // Missing directories and drives.
        FindCase{"C:\\NONE\\*.*", 0x10, "error 3"}, FindCase{"C:\\NONE\\X", 0x10, "error 3"},
        FindCase{"Q:\\*.*", 0x10, "error 15"}));

// The seam's layout of the record is the one DOS programs read.
static_assert(DOS_FIND_RECORD_SIZE == 43 && DOS_FIND_ATTRIBUTE == 0x15 && DOS_FIND_TIME == 0x16 &&
              DOS_FIND_DATE == 0x18 && DOS_FIND_SIZE == 0x1A && DOS_FIND_NAME == 0x1E);

TEST_F(Find, Record) {
    struct tm tm {};
    tm.tm_year = 2024 - 1900;
    tm.tm_mon = 2;
    tm.tm_mday = 15;
    tm.tm_hour = 13;
    tm.tm_min = 45;
    tm.tm_sec = 31;
    tm.tm_isdst = -1;
    struct timeval tv[2] = {{mktime(&tm), 0}, {mktime(&tm), 0}};
    ASSERT_EQ(utimes((c_ / "AUTOEXEC.BAT").c_str(), tv), 0);

    ASSERT_EQ(find("C:\\autoexec.*", 0x10), "AUTOEXEC.BAT");
    EXPECT_EQ(record_[0x15], DOS_ATTR_ARCHIVE);
    EXPECT_EQ(record_[0x16] | record_[0x17] << 8, 13 << 11 | 45 << 5 | 15);
    EXPECT_EQ(record_[0x18] | record_[0x19] << 8, (2024 - 1980) << 9 | 3 << 5 | 15);
    EXPECT_EQ(record_[0x1A] | record_[0x1B] << 8 | record_[0x1C] << 16 | record_[0x1D] << 24, 5);
    EXPECT_EQ(record_[0x1E + 12], 0);  // NUL-terminated, the rest cleared
    EXPECT_EQ(record_[0x2A], 0);

    ASSERT_EQ(find("C:\\KORIMUND", 0x10), "KORIMUND");
    EXPECT_EQ(record_[0x15], DOS_ATTR_DIRECTORY);
    EXPECT_EQ(record_[0x1A] | record_[0x1B] | record_[0x1C] | record_[0x1D], 0);
    EXPECT_EQ(record_[0x1E + 8], 0);

    make_read_only(c_ / "README");
    ASSERT_EQ(find("C:\\README", 0), "README");
    EXPECT_EQ(record_[0x15], DOS_ATTR_READ_ONLY | DOS_ATTR_ARCHIVE);
}

TEST_F(Find, NoMatchLeavesTheRecordAlone) {
    std::memset(record_, 0x55, sizeof record_);
    uint16_t err = 0;
    EXPECT_FALSE(dos_find_first("C:\\*.XYZ", 0x10, &err));
    EXPECT_EQ(record_[0x15], 0x55);
    EXPECT_EQ(record_[0x1E], 0x55);
}

TEST_F(Find, HiddenAndSystemNeedTheirBits) {
    uint16_t err = 0;
    ASSERT_TRUE(dos_set_attributes("C:\\CONFIG.SYS", DOS_ATTR_HIDDEN, &err));
    ASSERT_TRUE(dos_set_attributes("C:\\README", DOS_ATTR_SYSTEM, &err));
    EXPECT_EQ(find("C:\\CONFIG.SYS", 0x10), "error 18");
    EXPECT_EQ(find("C:\\CONFIG.SYS", 0x12), "CONFIG.SYS");
    EXPECT_EQ(record_[0x15], DOS_ATTR_HIDDEN);
    EXPECT_EQ(find("C:\\README", 0x02), "error 18");
    EXPECT_EQ(find("C:\\README", 0x04), "README");
    // The hidden file is skipped, the next match taken.
    EXPECT_EQ(find("C:\\*.SYS", 0), "error 18");
    put(c_ / "DRIVER.SYS", "");
    EXPECT_EQ(find("C:\\*.SYS", 0), "DRIVER.SYS");
    // A hidden directory too.
    ASSERT_TRUE(dos_set_attributes("C:\\KORIMUND", DOS_ATTR_DIRECTORY | DOS_ATTR_HIDDEN, &err));
    EXPECT_EQ(find("C:\\KORIMUND", 0x10), "error 18");
    EXPECT_EQ(find("C:\\KORIMUND", 0x12), "KORIMUND");
}

TEST_F(Find, RecordGoesIntoTheCurrentTransferArea) {
    uint8_t other[DOS_FIND_RECORD_SIZE] = {};
    far_ptr_t before = dos_get_dta();
    dos_set_dta(far_address_of(other));
    uint16_t err = 0;
    std::memset(record_, 0, sizeof record_);
    ASSERT_TRUE(dos_find_first("C:\\README", 0, &err));
    EXPECT_STREQ(reinterpret_cast<const char *>(other + DOS_FIND_NAME), "README");
    EXPECT_EQ(record_[DOS_FIND_NAME], 0);
    dos_set_dta(before);
}

}  // namespace
