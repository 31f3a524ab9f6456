// Reading, upgrading and writing ZENTROVA.CFG on a simulated drive C.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "config/config.h"
#include "platform/host/dos/dosfs.h"
#include "platform/host/machine.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

const char kCurrent[] = "Korimundaplex Configuration v1.1";
const char kOlder[] = "Korimundaplex Configuration v1.0";
const char kOldest[] = "Zentrova Configuration File v1.4";

Bytes default_bytes() {
    const auto *p = reinterpret_cast<const uint8_t *>(&default_card_config);
    return Bytes(p, p + sizeof(CardConfig));
}

Bytes record_bytes(const CardConfig &c) {
    const auto *p = reinterpret_cast<const uint8_t *>(&c);
    return Bytes(p, p + sizeof(CardConfig));
}

// Record bytes that differ from the defaults everywhere.
Bytes pattern(size_t n, uint8_t seed = 0x11) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) {
        b[i] = static_cast<uint8_t>(seed + i * 7 + (i >> 8));
    }
    return b;
}

Bytes file_of(const std::string &header, const Bytes &record) {
    Bytes b(header.begin(), header.end());
    b.insert(b.end(), record.begin(), record.end());
    return b;
}

class ConfigFile : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directory(root_ / "KORIMUND");
        host::Config config;
        config.drives = {{'C', root_.string()}};
        config.headless = true;
        host::start(config);
        std::memset(&record_, 0xA5, sizeof record_);
    }

    void TearDown() override {
        // Every path closes the file it opened.
        EXPECT_TRUE(host::dos_open_files().empty());
        if (host::running()) {
            host::stop();
        }
    }

    fs::path cfg(const std::string &dir = "KORIMUND") const {
        return dir.empty() ? root_ / "ZENTROVA.CFG" : root_ / dir / "ZENTROVA.CFG";
    }

    static void put(const fs::path &p, const Bytes &b) {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(b.data()), std::streamsize(b.size()));
        ASSERT_TRUE(out.good()) << p;
    }

    static Bytes get(const fs::path &p) {
        std::ifstream in(p, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The file put in place and read as a run reads it before its write,
    // which replaces only the file it read.
    static void put_read(const fs::path &p, const Bytes &b) {
        put(p, b);
        CardConfig scratch;
        read_card_config("C:\\KORIMUND", &scratch);
    }

    Bytes read_record(const char *path = "C:\\KORIMUND") {
        EXPECT_EQ(read_card_config(path, &record_), 1);
        return record_bytes(record_);
    }

    test_support::TempFolder folder_{"kx-config"};
    fs::path root_ = folder_.path();
    CardConfig record_;
};

// ---- reading: files that give the whole default record ----

struct Unusable {
    const char *name;
    Bytes content;
};

void PrintTo(const Unusable &c, std::ostream *os) {
    *os << c.name;
}

class UnusableFile : public ConfigFile, public ::testing::WithParamInterface<Unusable> {};

TEST_P(UnusableFile, GivesWholeDefaultRecord) {
    put(cfg(), GetParam().content);
    EXPECT_EQ(read_record(), default_bytes());
}

std::string with(std::string s, size_t at, char c) {
    s[at] = c;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Read, UnusableFile,
    ::testing::Values(
        Unusable{"Empty", {}}, Unusable{"ThirtyOneBytes", file_of(std::string(kCurrent, 31), {})},
        Unusable{"HeaderOnly", file_of(kCurrent, {})},
        Unusable{"UnknownVersion", file_of("Korimundaplex Configuration v1.2", pattern(1292))},
        // Folding must touch letters only: '1' ^ 0x20 and ' ' ^ 0x20 are not
        // the same character in another case.
        Unusable{"DigitOffByCaseBit", file_of(with(kCurrent, 29, '\x11'), pattern(1292))},
        Unusable{"BlankOffByCaseBit", file_of(with(kCurrent, 13, '\0'), pattern(1292))},
        Unusable{"DotOffByCaseBit", file_of(with(kOlder, 30, '\x0E'), pattern(1292))},
        Unusable{"HeaderShifted", file_of(std::string(" ") + kCurrent, pattern(1292))},
        Unusable{"ShortCurrentRecord", file_of(kCurrent, pattern(1000))},
        Unusable{"ShortOlderRecord", file_of(kOlder, pattern(1261))},
        Unusable{"ShortOldestRecord", file_of(kOldest, pattern(1247))}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ConfigFile, MissingFileGivesDefaults) {
    EXPECT_EQ(read_record(), default_bytes());
}

TEST_F(ConfigFile, MissingDirectoryGivesDefaults) {
    EXPECT_EQ(read_record("C:\\NOWHERE"), default_bytes());
}

// ---- reading: the three versions ----

struct Header {
    const char *name;
    const char *text;
};

void PrintTo(const Header &c, std::ostream *os) {
    *os << c.name;
}

class CurrentHeader : public ConfigFile, public ::testing::WithParamInterface<Header> {};

TEST_P(CurrentHeader, RecordComesFromFile) {
    Bytes rec = pattern(1292);
    put(cfg(), file_of(GetParam().text, rec));
    EXPECT_EQ(read_record(), rec);
}

INSTANTIATE_TEST_SUITE_P(Read, CurrentHeader,
                         ::testing::Values(Header{"AsWritten", kCurrent},
                                           Header{"UpperCase", "KORIMUNDAPLEX CONFIGURATION V1.1"},
                                           Header{"LowerCase", "korimundaplex configuration v1.1"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ConfigFile, BytesAfterCurrentRecordAreIgnored) {
    Bytes rec = pattern(1292);
    Bytes file = file_of(kCurrent, rec);
    Bytes tail = pattern(500, 0x77);
    file.insert(file.end(), tail.begin(), tail.end());
    put(cfg(), file);
    EXPECT_EQ(read_record(), rec);
}

TEST_F(ConfigFile, OlderVersionTakesLastBlocksFromDefaults) {
    Bytes rec = pattern(1262);
    // Bytes that the oldest version would convert stay as they are here.
    const uint8_t eight[] = {0x3F, 0x12, 0x20, 0x00, 0x20, 0x20, 0x20, 0x00};
    std::memcpy(&rec[8], eight, 8);
    Bytes file = file_of(kOlder, rec);
    ASSERT_EQ(file.size(), 1294u);
    put(cfg(), file);

    Bytes want = rec;
    Bytes def = default_bytes();
    want.insert(want.end(), def.begin() + 1262, def.end());
    EXPECT_EQ(read_record(), want);
}

TEST_F(ConfigFile, OlderVersionIgnoresBytesBeyondItsRecord) {
    Bytes file = file_of("KORIMUNDAPLEX configuration V1.0", pattern(1292));
    put(cfg(), file);

    Bytes want = pattern(1262);
    Bytes def = default_bytes();
    want.insert(want.end(), def.begin() + 1262, def.end());
    EXPECT_EQ(read_record(), want);
}

struct OldestCase {
    const char *name;
    uint8_t in[8];
    uint8_t out[8];
    size_t extra;  // bytes after the 1248-byte record, which are ignored
};

void PrintTo(const OldestCase &c, std::ostream *os) {
    *os << c.name;
}

class OldestVersion : public ConfigFile, public ::testing::WithParamInterface<OldestCase> {};

TEST_P(OldestVersion, ConvertsScaleAndTakesNewerFieldsFromDefaults) {
    const OldestCase &c = GetParam();
    Bytes rec = pattern(1248 + c.extra);
    std::memcpy(&rec[8], c.in, 8);
    Bytes file = file_of(kOldest, rec);
    put(cfg(), file);

    Bytes want(rec.begin(), rec.begin() + 1248);
    std::memcpy(&want[8], c.out, 8);
    Bytes def = default_bytes();
    want.insert(want.end(), def.begin() + 1248, def.end());
    EXPECT_EQ(read_record(), want);
}

INSTANTIATE_TEST_SUITE_P(
    Read, OldestVersion,
    ::testing::Values(OldestCase{"Typical",
                                 {0x3F, 0x12, 0x20, 0x00, 0x20, 0x20, 0x20, 0x00},
                                 {0xFC, 0x48, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00},
                                 0},
                      OldestCase{"TopBitsDropped",
                                 {0x40, 0xC1, 0xFF, 0x80, 0x7F, 0x01, 0x02, 0x03},
                                 {0x00, 0x04, 0xFC, 0x00, 0xFC, 0x04, 0x08, 0x0C},
                                 0},
                      OldestCase{"LongerFile",
                                 {0x3F, 0x12, 0x20, 0xFF, 0x20, 0x20, 0x20, 0x00},
                                 {0xFC, 0x48, 0x80, 0x7F, 0x80, 0x80, 0x80, 0x00},
                                 44}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- writing ----

TEST_F(ConfigFile, MissingFileIsCreatedWithDefaultsAndNewBase) {
    read_record();
    record_.base_address = 0x0300;
    EXPECT_EQ(write_card_config("C:\\KORIMUND", &record_), 1);

    Bytes want = file_of(kCurrent, default_bytes());
    want[32] = 0x00;
    want[33] = 0x03;
    EXPECT_EQ(get(cfg()), want);
}

TEST_F(ConfigFile, OlderFileBecomesCurrentVersion) {
    put(cfg(), file_of(kOlder, pattern(1262)));
    read_record();
    CardConfig read_back = record_;
    record_.base_address = 0x2A00;
    EXPECT_EQ(write_card_config("C:\\KORIMUND", &record_), 1);

    Bytes file = get(cfg());
    ASSERT_EQ(file.size(), 1324u);
    EXPECT_EQ(Bytes(file.begin(), file.begin() + 32), Bytes(kCurrent, kCurrent + 32));
    EXPECT_EQ(Bytes(file.begin() + 32, file.end()), record_bytes(record_));

    read_record();
    read_back.base_address = 0x2A00;
    EXPECT_EQ(record_bytes(record_), record_bytes(read_back));
}

TEST_F(ConfigFile, UpperCaseHeaderIsWrittenAsCurrent) {
    put(cfg(), file_of("KORIMUNDAPLEX CONFIGURATION V1.1", pattern(1292)));
    read_record();
    EXPECT_EQ(write_card_config("C:\\KORIMUND", &record_), 1);
    EXPECT_EQ(get(cfg()), file_of(kCurrent, pattern(1292)));
}

TEST_F(ConfigFile, LongerFileKeepsItsTail) {
    Bytes old = file_of(kCurrent, pattern(1292));
    Bytes tail = pattern(700, 0x5A);
    old.insert(old.end(), tail.begin(), tail.end());
    put_read(cfg(), old);

    std::memcpy(&record_, &default_card_config, sizeof record_);
    EXPECT_EQ(write_card_config("C:\\KORIMUND", &record_), 1);

    Bytes want = file_of(kCurrent, default_bytes());
    want.insert(want.end(), tail.begin(), tail.end());
    EXPECT_EQ(get(cfg()), want);
}

// The tail goes across in the largest pieces the heap gives, halved while
// it gives none: with no allocation failing, 16 KiB pieces; with the copy's
// own allocation failing (whichever of the write's allocations that is),
// 8 KiB ones, and the file is whole either way.
TEST_F(ConfigFile, TailIsCopiedInTheLargestPiecesTheHeapGives) {
    Bytes tail = pattern(40000, 0x33);
    std::set<uint32_t> largest_seen;
    for (long fail_at = 0; fail_at <= 6; ++fail_at) {
        SCOPED_TRACE(fail_at);
        Bytes old = file_of(kCurrent, pattern(1292));
        old.insert(old.end(), tail.begin(), tail.end());
        put_read(cfg(), old);
        std::memcpy(&record_, &default_card_config, sizeof record_);
        host::heap_fail_at(fail_at);
        host::dos_clear_call_log();
        EXPECT_EQ(write_card_config("C:\\KORIMUND", &record_), 1);
        Bytes want = file_of(kCurrent, default_bytes());
        want.insert(want.end(), tail.begin(), tail.end());
        EXPECT_EQ(get(cfg()), want);
        // The copy's reads, from the new file's create to its commit: the
        // checks that the file is still the one read, before and after,
        // read it too.
        uint32_t largest = 0;
        bool copying = false;
        for (const auto &r : host::dos_call_log()) {
            if (r.kind == host::DosCall::create_new || r.kind == host::DosCall::commit)
                copying = r.kind == host::DosCall::create_new;
            if (copying && r.kind == host::DosCall::read)
                largest = std::max(largest, r.count);
        }
        if (fail_at == 0) {
            EXPECT_EQ(largest, 16384u);
        }
        largest_seen.insert(largest);
    }
    EXPECT_EQ(largest_seen, (std::set<uint32_t>{8192u, 16384u}));
}

// A file that holds the current header and the record already is left as
// it is: nothing is created, written or renamed.
TEST_F(ConfigFile, RecordTheFileHoldsIsNotWrittenAgain) {
    Bytes old = file_of(kCurrent, default_bytes());
    old.insert(old.end(), {'T', 'A', 'I', 'L'});
    put_read(cfg(), old);
    host::dos_clear_call_log();
    EXPECT_EQ(write_card_config("C:\\KORIMUND", &default_card_config), 1);
    EXPECT_EQ(get(cfg()), old);
    for (const auto &r : host::dos_call_log())
        EXPECT_TRUE(r.kind != host::DosCall::create_new && r.kind != host::DosCall::write &&
                    r.kind != host::DosCall::rename)
            << host::to_string(r);
    // One byte of the record or of the header's case otherwise is a change.
    Bytes other = default_bytes();
    other[1291] ^= 1;
    put_read(cfg(), file_of(kCurrent, other));
    EXPECT_EQ(write_card_config("C:\\KORIMUND", &default_card_config), 1);
    EXPECT_EQ(get(cfg()), file_of(kCurrent, default_bytes()));
    put_read(cfg(), file_of("KORIMUNDAPLEX CONFIGURATION V1.1", default_bytes()));
    EXPECT_EQ(write_card_config("C:\\KORIMUND", &default_card_config), 1);
    EXPECT_EQ(get(cfg()), file_of(kCurrent, default_bytes()));
}

TEST_F(ConfigFile, ReadOnlyFileIsNotWritten) {
    Bytes old = file_of(kOlder, pattern(1262));
    put(cfg(), old);
    fs::permissions(cfg(),
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);

    std::memcpy(&record_, &default_card_config, sizeof record_);
    EXPECT_EQ(write_card_config("C:\\KORIMUND", &record_), 0);
    EXPECT_EQ(get(cfg()), old);
}

TEST_F(ConfigFile, MissingDirectoryIsNotWritten) {
    std::memcpy(&record_, &default_card_config, sizeof record_);
    EXPECT_EQ(write_card_config("C:\\NOWHERE", &record_), 0);
    EXPECT_FALSE(fs::exists(root_ / "NOWHERE"));
}

// ---- the file's path ----

struct PathCase {
    const char *name;
    const char *path;
    const char *dir;  // folder under the drive holding ZENTROVA.CFG
};

void PrintTo(const PathCase &c, std::ostream *os) {
    *os << c.name;
}

class ConfigPath : public ConfigFile, public ::testing::WithParamInterface<PathCase> {};

TEST_P(ConfigPath, ReadAndWriteUseTheSameFile) {
    const PathCase &c = GetParam();
    Bytes rec = pattern(1292);
    put(cfg(c.dir), file_of(kCurrent, rec));
    EXPECT_EQ(read_record(c.path), rec);

    record_.base_address = 0x1234;
    EXPECT_EQ(write_card_config(c.path, &record_), 1);
    Bytes file = get(cfg(c.dir));
    ASSERT_EQ(file.size(), 1324u);
    EXPECT_EQ(file[32], 0x34);
    EXPECT_EQ(file[33], 0x12);
}

INSTANTIATE_TEST_SUITE_P(Paths, ConfigPath,
                         ::testing::Values(PathCase{"DriveRoot", "C:\\", ""},
                                           PathCase{"Directory", "C:\\KORIMUND", "KORIMUND"},
                                           PathCase{"DirectoryWithBackslash", "C:\\KORIMUND\\",
                                                    "KORIMUND"}),
                         [](const auto &info) { return std::string(info.param.name); });

// A DOS path of exactly `length` characters, made of nested folders that
// exist on the host; `backslash` ends it with one.
std::string deep_path(const fs::path &root, size_t length, bool backslash, fs::path *host_dir) {
    std::string dos = "C:";
    fs::path dir = root;
    size_t body = backslash ? length - 1 : length;
    while (dos.size() < body) {
        size_t room = body - dos.size() - 1;  // characters left for a name
        size_t n = room > 8 ? 8 : room;
        if (room > 8 && room - 8 < 2) {
            n = room - 2;  // leave room for a final name of at least one letter
        }
        std::string name(n, 'D');
        dos += "\\" + name;
        dir /= name;
    }
    if (backslash) {
        dos += "\\";
    }
    fs::create_directories(dir);
    *host_dir = dir;
    return dos;
}

struct LengthCase {
    const char *name;
    size_t length;
    bool backslash;
    bool fits;
};

void PrintTo(const LengthCase &c, std::ostream *os) {
    *os << c.name;
}

class PathLength : public ConfigFile, public ::testing::WithParamInterface<LengthCase> {};

// A path too long for the path buffer is refused, never cut: a cut path
// would name a different file, which a decoy placed there would reveal.
TEST_P(PathLength, LongPathIsUsedWholeOrRefused) {
    const LengthCase &c = GetParam();
    fs::path dir;
    std::string path = deep_path(root_, c.length, c.backslash, &dir);
    ASSERT_EQ(path.size(), c.length);

    Bytes rec = pattern(1292);
    put(dir / "ZENTROVA.CFG", file_of(kCurrent, rec));
    for (const char *decoy : {"ZENTROVA.CF", "ZENTROVA.C", "ZENTROVA", "ZENTROV"}) {
        put(dir / decoy, file_of(kCurrent, rec));
    }

    Bytes got = read_record(path.c_str());
    EXPECT_EQ(got, c.fits ? rec : default_bytes());

    std::memcpy(&record_, &default_card_config, sizeof record_);
    EXPECT_EQ(write_card_config(path.c_str(), &record_), c.fits ? 1 : 0);
    for (const char *name : {"ZENTROVA.CFG", "ZENTROVA.CF", "ZENTROVA.C", "ZENTROVA", "ZENTROV"}) {
        bool written = c.fits && std::string(name) == "ZENTROVA.CFG";
        EXPECT_EQ(get(dir / name),
                  written ? file_of(kCurrent, default_bytes()) : file_of(kCurrent, rec))
            << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, PathLength,
                         ::testing::Values(LengthCase{"Longest", 79, false, true},
                                           LengthCase{"OneTooMany", 80, false, false},
                                           LengthCase{"LongestWithBackslash", 80, true, true},
                                           LengthCase{"TooLongWithBackslash", 81, true, false},
                                           LengthCase{"FarTooLong", 200, false, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ConfigFile, EmptyPathIsRefused) {
    put(cfg(""), file_of(kCurrent, pattern(1292)));
    EXPECT_EQ(read_record(""), default_bytes());
    EXPECT_EQ(write_card_config("", &record_), 0);
    EXPECT_EQ(get(cfg("")), file_of(kCurrent, pattern(1292)));
}

// ---- failing DOS calls ----

// A file that is there but cannot be read is not taken for a missing one:
// the read says so, so that the card's settings are not written over.
TEST_F(ConfigFile, FailedReadIsAnError) {
    struct Case {
        host::DosCall kind;
        long nth;
        uint16_t error;
    };
    for (const Case &c : {Case{host::DosCall::read, 1, DOS_ERR_READ_FAULT},
                          Case{host::DosCall::read, 2, DOS_ERR_READ_FAULT},
                          Case{host::DosCall::open, 1, DOS_ERR_ACCESS_DENIED},
                          Case{host::DosCall::open, 1, DOS_ERR_FAIL_ON_INT24}}) {
        SCOPED_TRACE(std::string(host::dos_call_name(c.kind)) + " #" + std::to_string(c.nth));
        put(cfg(), file_of(kCurrent, pattern(1292)));
        host::dos_fail_call(c.kind, c.nth, c.error);
        EXPECT_EQ(read_card_config("C:\\KORIMUND", &record_), 0);
        host::dos_clear_faults();
    }
}

TEST_F(ConfigFile, CriticalErrorGivenUpWhileReadingIsAnError) {
    put(cfg(), file_of(kCurrent, pattern(1292)));
    host::CriticalError e;
    e.code = 0x0B;  // read fault
    e.retry_allowed = false;
    dos_set_vector(
        0x24, critical_error_entry([](uint16_t, uint16_t, far_ptr_t) -> uint8_t { return 3; }));
    host::dos_critical_call(host::DosCall::read, 2, e);
    EXPECT_EQ(read_card_config("C:\\KORIMUND", &record_), 0);
}

// Each DOS call of a write over a file with a tail fails in turn, by an
// error, a critical error given up, or a full disk: the file is always the
// old one or the new one, byte for byte, and after a failure nothing of the
// write's own is left beside it.
TEST_F(ConfigFile, EveryFaultLeavesTheOldFileOrTheNewOne) {
    Bytes before = file_of(kOlder, pattern(1262));
    before.resize(1400, 0x5A);  // past the current record: a tail to keep
    CardConfig next = default_card_config;
    next.base_address = 0x300;
    Bytes after = file_of(kCurrent, record_bytes(next));
    after.insert(after.end(), before.begin() + 1324, before.end());

    auto clean = [&] {
        for (const char *n : {"ZENTROVA.CFG", "ZENTROVA.N~K", "ZENTROVA.O~K"}) {
            fs::remove(root_ / "KORIMUND" / n);
        }
        put_read(cfg(), before);
        host::dos_clear_call_log();
    };
    clean();
    ASSERT_EQ(write_card_config("C:\\KORIMUND", &next), 1);
    ASSERT_EQ(get(cfg()), after);
    std::vector<std::pair<host::DosCall, long>> sites;
    std::map<host::DosCall, long> seen;
    for (const auto &record : host::dos_call_log()) {
        sites.emplace_back(record.kind, ++seen[record.kind]);
    }
    ASSERT_GE(seen[host::DosCall::rename], 2);
    dos_set_vector(
        0x24, critical_error_entry([](uint16_t, uint16_t, far_ptr_t) -> uint8_t { return 3; }));
    for (const auto &[kind, nth] : sites) {
        for (int fault = 0; fault < 3; ++fault) {
            if (fault == 2 && kind != host::DosCall::write) {
                continue;
            }
            SCOPED_TRACE(std::string(host::dos_call_name(kind)) + " #" + std::to_string(nth) +
                         " fault " + std::to_string(fault));
            clean();
            if (fault == 0) {
                host::dos_fail_call(kind, nth, DOS_ERR_ACCESS_DENIED);
            } else if (fault == 1) {
                host::CriticalError e;
                e.code = 0x00;
                host::dos_critical_call(kind, nth, e);
            } else {
                host::dos_disk_full(nth, 10);
            }
            int16_t r = write_card_config("C:\\KORIMUND", &next);
            host::dos_clear_faults();
            for (uint16_t handle : host::dos_open_files()) {
                dos_close(handle, nullptr);  // a close that failed did nothing
            }
            EXPECT_EQ(get(cfg()), r == 1 ? after : before);
            EXPECT_FALSE(fs::exists(root_ / "KORIMUND" / "ZENTROVA.N~K"));
            if (r == 0) {
                EXPECT_FALSE(fs::exists(root_ / "KORIMUND" / "ZENTROVA.O~K"));
            }
        }
    }
}

// A write stopped between its renames leaves the old file as ZENTROVA.O~K
// and the new one as ZENTROVA.N~K; the next read puts the new one in place.
// A new file cut short while no file stood in place is thrown away.
TEST_F(ConfigFile, NextReadFinishesAStoppedWrite) {
    CardConfig next = default_card_config;
    next.base_address = 0x300;
    Bytes whole = file_of(kCurrent, record_bytes(next));
    put(root_ / "KORIMUND" / "ZENTROVA.O~K", file_of(kOlder, pattern(1262)));
    put(root_ / "KORIMUND" / "ZENTROVA.N~K", whole);
    EXPECT_EQ(read_record(), record_bytes(next));
    EXPECT_EQ(get(cfg()), whole);
    EXPECT_FALSE(fs::exists(root_ / "KORIMUND" / "ZENTROVA.O~K"));
    EXPECT_FALSE(fs::exists(root_ / "KORIMUND" / "ZENTROVA.N~K"));

    fs::remove(cfg());
    put(root_ / "KORIMUND" / "ZENTROVA.N~K", Bytes(whole.begin(), whole.begin() + 1000));
    EXPECT_EQ(read_record(), default_bytes());
    EXPECT_FALSE(fs::exists(cfg()));
    EXPECT_FALSE(fs::exists(root_ / "KORIMUND" / "ZENTROVA.N~K"));
}

TEST_F(ConfigFile, FailedCreateIsNotWritten) {
    host::dos_fail_call(host::DosCall::create_new, 1, DOS_ERR_ACCESS_DENIED);
    EXPECT_EQ(write_card_config("C:\\KORIMUND", &default_card_config), 0);
    EXPECT_FALSE(fs::exists(cfg()));
}

TEST_F(ConfigFile, ExistingFileThatCannotBeOpenedIsNeverCut) {
    // The open that copies the file's tail fails for a reason other than a
    // missing file (a critical error answered Fail): the file is not
    // created over.  (The first open only compares the file with the
    // record.)
    Bytes before = file_of(kCurrent, pattern(1292));
    before.insert(before.end(), {'T', 'A', 'I', 'L'});
    put(cfg(), before);
    host::dos_fail_call(host::DosCall::open, 2, DOS_ERR_FAIL_ON_INT24);
    EXPECT_EQ(write_card_config("C:\\KORIMUND", &default_card_config), 0);
    EXPECT_EQ(get(cfg()), before);
}

struct WriteFault {
    const char *name;
    uint32_t room;  // bytes the disk takes; 0: the second write fails outright
    int16_t result;
};

void PrintTo(const WriteFault &c, std::ostream *os) {
    *os << c.name;
}

class FailingWrite : public ConfigFile, public ::testing::WithParamInterface<WriteFault> {};

TEST_P(FailingWrite, ShortOrFailedWriteIsReported) {
    const WriteFault &c = GetParam();
    if (c.room != 0) {
        host::dos_disk_full(1, c.room);
    } else {
        host::dos_fail_call(host::DosCall::write, 2, DOS_ERR_WRITE_FAULT);
    }
    EXPECT_EQ(write_card_config("C:\\KORIMUND", &default_card_config), c.result);
    if (c.result == 1) {
        EXPECT_EQ(get(cfg()), file_of(kCurrent, default_bytes()));
    }
}

INSTANTIATE_TEST_SUITE_P(Write, FailingWrite,
                         ::testing::Values(WriteFault{"HeaderShort", 31, 0},
                                           WriteFault{"RecordShort", 32 + 1291, 0},
                                           WriteFault{"RecordFails", 0, 0},
                                           WriteFault{"ExactlyEnoughRoom", 1324, 1}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ConfigFile, FailedCloseIsReported) {
    // A close that fails may leave the directory entry stale.
    host::dos_fail_call(host::DosCall::close, 1, DOS_ERR_INVALID_HANDLE);
    EXPECT_EQ(write_card_config("C:\\KORIMUND", &default_card_config), 0);
    for (uint16_t handle : host::dos_open_files()) {
        dos_close(handle, nullptr);
    }
}

}  // namespace

// A stopped write's new file is put in place only when it is known whole:
// the old file has made way, and the new one begins with the header the
// write gives and holds the record.  Otherwise it goes, and the old file
// comes back.
TEST_F(ConfigFile, NextReadInstallsOnlyAWholeNewFile) {
    CardConfig next = default_card_config;
    next.base_address = 0x300;
    const Bytes whole = file_of(kCurrent, record_bytes(next));
    const Bytes old = file_of(kOlder, pattern(1262));
    struct Leftover {
        const char *name;
        Bytes fresh;
        bool old_there;
        bool installed;
    } const cases[] = {
        {"whole, old made way", whole, true, true},
        {"whole, but no old file made way", whole, false, false},
        {"zeros of the same length", Bytes(whole.size(), 0), true, false},
        {"an older header", file_of(kOlder, record_bytes(next)), true, false},
        {"header but no whole record", Bytes(whole.begin(), whole.end() - 1), true, false},
    };
    const fs::path dir = root_ / "KORIMUND";
    for (const Leftover &c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(cfg());
        put(dir / "ZENTROVA.N~K", c.fresh);
        if (c.old_there) {
            put(dir / "ZENTROVA.O~K", old);
        }
        read_record();
        EXPECT_FALSE(fs::exists(dir / "ZENTROVA.N~K"));
        EXPECT_FALSE(fs::exists(dir / "ZENTROVA.O~K"));
        if (c.installed) {
            EXPECT_EQ(get(cfg()), c.fresh);
        } else if (c.old_there) {
            EXPECT_EQ(get(cfg()), old);
        } else {
            EXPECT_FALSE(fs::exists(cfg()));
        }
    }
}
