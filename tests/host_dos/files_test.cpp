// File handles: create, open, read, write, seek, the count-0 cut, close,
// device information and the handle table.
#include <cstring>
#include <vector>

#include "dosfs_fixture.h"

namespace {

using Files = DosFs;

uint16_t create(const char *path, uint16_t attr = 0) {
    uint16_t h = 0, err = 0;
    EXPECT_TRUE(dos_create(path, attr, &h, &err)) << path << " error " << err;
    return h;
}

uint16_t open_file(const char *path, uint8_t access) {
    uint16_t h = 0, err = 0;
    EXPECT_TRUE(dos_open(path, access, &h, &err)) << path << " error " << err;
    return h;
}

uint16_t write_text(uint16_t h, const std::string &text) {
    uint16_t done = 0xFFFF, err = 0;
    EXPECT_TRUE(dos_write(h, text.data(), uint16_t(text.size()), &done, &err)) << err;
    return done;
}

std::string read_text(uint16_t h, uint16_t count) {
    std::string buf(count, '\0');
    uint16_t done = 0xFFFF, err = 0;
    EXPECT_TRUE(dos_read(h, buf.data(), count, &done, &err)) << err;
    buf.resize(done);
    return buf;
}

uint32_t seek(uint16_t h, uint8_t origin, int32_t offset) {
    uint32_t pos = 0xDEADBEEF;
    uint16_t err = 0;
    EXPECT_TRUE(dos_seek(h, origin, offset, &pos, &err)) << err;
    return pos;
}

void close_file(uint16_t h) {
    uint16_t err = 0;
    EXPECT_TRUE(dos_close(h, &err)) << err;
}

TEST_F(Files, CreateWriteSeekRead) {
    uint16_t h = create("C:\\NEW.TXT");
    EXPECT_GE(h, 5);
    EXPECT_TRUE(fs::exists(c_ / "NEW.TXT"));
    EXPECT_EQ(fs::file_size(c_ / "NEW.TXT"), 0u);
    EXPECT_EQ(write_text(h, "hello world"), 11);
    EXPECT_EQ(read_text(h, 10), "");  // at the end
    EXPECT_EQ(seek(h, DOS_SEEK_SET, 0), 0u);
    EXPECT_EQ(read_text(h, 5), "hello");
    EXPECT_EQ(seek(h, DOS_SEEK_CUR, 1), 6u);
    EXPECT_EQ(read_text(h, 100), "world");
    EXPECT_EQ(seek(h, DOS_SEEK_END, 0), 11u);
    EXPECT_EQ(seek(h, DOS_SEEK_END, -5), 6u);
    EXPECT_EQ(write_text(h, "WORLD!"), 6);
    EXPECT_EQ(seek(h, DOS_SEEK_CUR, -12), 0u);
    close_file(h);
    EXPECT_EQ(host_text(c_ / "NEW.TXT"), "hello WORLD!");
}

TEST_F(Files, SeekRefusals) {
    put(c_ / "F.TXT", "0123456789");
    uint16_t h = open_file("C:\\F.TXT", DOS_OPEN_READ);
    EXPECT_EQ(seek(h, DOS_SEEK_SET, 4), 4u);
    struct {
        uint8_t origin;
        int32_t offset;
        uint16_t error;
    } cases[] = {
        {DOS_SEEK_SET, -1, DOS_ERR_INVALID_FUNCTION},
        {DOS_SEEK_CUR, -5, DOS_ERR_INVALID_FUNCTION},
        {DOS_SEEK_END, -11, DOS_ERR_INVALID_FUNCTION},
        {3, 0, DOS_ERR_INVALID_FUNCTION},
    };
    for (const auto &c : cases) {
        uint32_t pos = 77;
        uint16_t err = 0;
        EXPECT_FALSE(dos_seek(h, c.origin, c.offset, &pos, &err))
            << int(c.origin) << " " << c.offset;
        EXPECT_EQ(err, c.error);
    }
    // A refused seek leaves the pointer where it was.
    EXPECT_EQ(read_text(h, 2), "45");
    // Beyond the end is allowed; reading there gives nothing.
    EXPECT_EQ(seek(h, DOS_SEEK_END, 100), 110u);
    EXPECT_EQ(read_text(h, 2), "");
    EXPECT_EQ(seek(h, DOS_SEEK_SET, 0x7FFFFFFF), 0x7FFFFFFFu);
    close_file(h);
}

TEST_F(Files, WriteOfNothingCutsOrExtendsAtThePointer) {
    put(c_ / "F.TXT", "0123456789");
    uint16_t h = open_file("C:\\F.TXT", DOS_OPEN_WRITE);
    seek(h, DOS_SEEK_SET, 4);
    EXPECT_EQ(write_text(h, ""), 0);
    EXPECT_EQ(fs::file_size(c_ / "F.TXT"), 4u);
    EXPECT_EQ(seek(h, DOS_SEEK_CUR, 0), 4u);
    seek(h, DOS_SEEK_SET, 8);
    EXPECT_EQ(write_text(h, ""), 0);
    close_file(h);
    EXPECT_EQ(host_text(c_ / "F.TXT"), std::string("0123\0\0\0\0", 8));
}

TEST_F(Files, WriteBeyondTheEndFillsWithZeros) {
    uint16_t h = create("C:\\F.TXT");
    seek(h, DOS_SEEK_SET, 3);
    write_text(h, "x");
    close_file(h);
    EXPECT_EQ(host_text(c_ / "F.TXT"), std::string("\0\0\0x", 4));
}

TEST_F(Files, CreateTruncatesAndOpensReadWrite) {
    put(c_ / "F.TXT", "old content");
    uint16_t h = create("C:\\F.TXT", DOS_ATTR_ARCHIVE);
    EXPECT_EQ(fs::file_size(c_ / "F.TXT"), 0u);
    write_text(h, "new");
    seek(h, DOS_SEEK_SET, 0);
    EXPECT_EQ(read_text(h, 10), "new");
    close_file(h);
    EXPECT_EQ(dos_text("C:\\F.TXT"), "new");
}

TEST_F(Files, CreateReadOnlyKeepsTheHandleWritable) {
    uint16_t h = create("C:\\RO.TXT", DOS_ATTR_READ_ONLY);
    EXPECT_FALSE(host_writable(c_ / "RO.TXT"));
    EXPECT_EQ(write_text(h, "data"), 4);
    close_file(h);
    EXPECT_EQ(host_text(c_ / "RO.TXT"), "data");
    uint16_t attr = 0, err = 0;
    ASSERT_TRUE(dos_get_attributes("C:\\RO.TXT", &attr, &err));
    EXPECT_EQ(attr, DOS_ATTR_READ_ONLY | DOS_ATTR_ARCHIVE);
}

struct OpenRefusal {
    const char *what;
    const char *path;
    uint8_t access;
    uint16_t error;
};

class OpenRefusals : public DosFs, public ::testing::WithParamInterface<OpenRefusal> {};

TEST_P(OpenRefusals, Open) {
    put(c_ / "F.TXT", "x");
    put(c_ / "RO.TXT", "ro");
    make_read_only(c_ / "RO.TXT");
    fs::create_directories(c_ / "DIR");
    const OpenRefusal &c = GetParam();
    uint16_t h = 0, err = 0;
    EXPECT_FALSE(dos_open(c.path, c.access, &h, &err)) << c.what;
    EXPECT_EQ(err, c.error) << c.what;
    EXPECT_TRUE(host::dos_open_files().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, OpenRefusals,
    ::testing::Values(
        OpenRefusal{"missing", "C:\\NONE.TXT", DOS_OPEN_READ, DOS_ERR_FILE_NOT_FOUND},
        OpenRefusal{"missing dir", "C:\\NONE\\F.TXT", DOS_OPEN_READ, DOS_ERR_PATH_NOT_FOUND},
        OpenRefusal{"bad drive", "Z:\\F.TXT", DOS_OPEN_READ, DOS_ERR_INVALID_DRIVE},
        OpenRefusal{"read-only for writing", "C:\\RO.TXT", DOS_OPEN_WRITE, DOS_ERR_ACCESS_DENIED},
        OpenRefusal{"read-only for both", "C:\\RO.TXT", DOS_OPEN_READ_WRITE, DOS_ERR_ACCESS_DENIED},
        OpenRefusal{"a directory", "C:\\DIR", DOS_OPEN_READ, DOS_ERR_ACCESS_DENIED},
        OpenRefusal{"bad access", "C:\\F.TXT", 3, DOS_ERR_INVALID_ACCESS},
        OpenRefusal{"a root", "C:\\", DOS_OPEN_READ, DOS_ERR_PATH_NOT_FOUND}));

struct CreateRefusal {
    const char *what;
    const char *path;
    uint16_t attr;
    uint16_t error;
};

class CreateRefusals : public DosFs, public ::testing::WithParamInterface<CreateRefusal> {};

TEST_P(CreateRefusals, Create) {
    put(c_ / "RO.TXT", "ro");
    make_read_only(c_ / "RO.TXT");
    fs::create_directories(c_ / "DIR");
    const CreateRefusal &c = GetParam();
    uint16_t h = 0, err = 0;
    EXPECT_FALSE(dos_create(c.path, c.attr, &h, &err)) << c.what;
    EXPECT_EQ(err, c.error) << c.what;
    EXPECT_TRUE(host::dos_open_files().empty());
    EXPECT_EQ(host_text(c_ / "RO.TXT"), "ro");
    EXPECT_EQ(std::distance(fs::directory_iterator(c_), fs::directory_iterator()), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CreateRefusals,
    ::testing::Values(
        CreateRefusal{"missing dir", "C:\\NONE\\F.TXT", 0, DOS_ERR_PATH_NOT_FOUND},
        CreateRefusal{"bad drive", "Z:\\F.TXT", 0, DOS_ERR_INVALID_DRIVE},
        CreateRefusal{"read-only file", "C:\\RO.TXT", 0, DOS_ERR_ACCESS_DENIED},
        CreateRefusal{"read-only file, any case", "c:\\ro.txt", 0x20, DOS_ERR_ACCESS_DENIED},
        CreateRefusal{"a directory", "C:\\DIR", 0, DOS_ERR_ACCESS_DENIED},
        CreateRefusal{"directory attribute", "C:\\NEW.TXT", DOS_ATTR_DIRECTORY,
                      DOS_ERR_ACCESS_DENIED},
        CreateRefusal{"volume attribute", "C:\\NEW.TXT", DOS_ATTR_VOLUME, DOS_ERR_ACCESS_DENIED},
        CreateRefusal{"a root", "C:\\", 0, DOS_ERR_PATH_NOT_FOUND},
        CreateRefusal{"trailing separator", "C:\\DIR\\", 0, DOS_ERR_PATH_NOT_FOUND},
        CreateRefusal{"wildcard", "C:\\A*.TXT", 0, DOS_ERR_PATH_NOT_FOUND},
        CreateRefusal{"forbidden character", "C:\\A|B.TXT", 0, DOS_ERR_PATH_NOT_FOUND}));

TEST_F(Files, AccessOfTheHandleIsEnforced) {
    put(c_ / "F.TXT", "abc");
    uint16_t r = open_file("C:\\F.TXT", DOS_OPEN_READ);
    uint16_t w = open_file("C:\\F.TXT", DOS_OPEN_WRITE | 0x40);  // sharing bits do not matter
    uint16_t done = 0, err = 0;
    char buf[4];
    EXPECT_FALSE(dos_write(r, "x", 1, &done, &err));
    EXPECT_EQ(err, DOS_ERR_ACCESS_DENIED);
    EXPECT_FALSE(dos_write(r, "x", 0, &done, &err));  // nor cut through it
    EXPECT_FALSE(dos_read(w, buf, 1, &done, &err));
    EXPECT_EQ(err, DOS_ERR_ACCESS_DENIED);
    // Each handle has its own pointer.
    write_text(w, "XY");
    EXPECT_EQ(read_text(r, 3), "XYc");
    close_file(r);
    close_file(w);
    EXPECT_EQ(host_text(c_ / "F.TXT"), "XYc");
}

TEST_F(Files, HandlesAndTheirLimit) {
    put(c_ / "F.TXT", "abc");
    std::vector<uint16_t> hs;
    for (int i = 0; i < 15; ++i)
        hs.push_back(open_file("C:\\F.TXT", DOS_OPEN_READ));
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(hs[size_t(i)], 5 + i);
    EXPECT_EQ(host::dos_open_files(), hs);
    uint16_t h = 0, err = 0;
    EXPECT_FALSE(dos_open("C:\\F.TXT", DOS_OPEN_READ, &h, &err));
    EXPECT_EQ(err, DOS_ERR_TOO_MANY_OPEN);
    EXPECT_FALSE(dos_create("C:\\G.TXT", 0, &h, &err));
    EXPECT_EQ(err, DOS_ERR_TOO_MANY_OPEN);
    EXPECT_FALSE(fs::exists(c_ / "G.TXT"));
    // The lowest free handle is given next.
    close_file(9);
    EXPECT_EQ(open_file("C:\\F.TXT", DOS_OPEN_READ), 9);
    for (uint16_t x : hs)
        close_file(x);
    EXPECT_TRUE(host::dos_open_files().empty());
}

TEST_F(Files, ClosedAndUnknownHandles) {
    put(c_ / "F.TXT", "abc");
    uint16_t h = open_file("C:\\F.TXT", DOS_OPEN_READ_WRITE);
    close_file(h);
    for (uint16_t bad : {h, uint16_t(19), uint16_t(20), uint16_t(0xFFFF)}) {
        uint16_t err = 0, done = 0, info = 0;
        uint32_t pos = 0;
        char buf[2];
        EXPECT_FALSE(dos_close(bad, &err));
        EXPECT_EQ(err, DOS_ERR_INVALID_HANDLE);
        err = 0;
        EXPECT_FALSE(dos_read(bad, buf, 1, &done, &err));
        EXPECT_EQ(err, DOS_ERR_INVALID_HANDLE);
        err = 0;
        EXPECT_FALSE(dos_write(bad, "x", 1, &done, &err));
        EXPECT_EQ(err, DOS_ERR_INVALID_HANDLE);
        err = 0;
        EXPECT_FALSE(dos_seek(bad, DOS_SEEK_SET, 0, &pos, &err));
        EXPECT_EQ(err, DOS_ERR_INVALID_HANDLE);
        err = 0;
        EXPECT_FALSE(dos_device_info(bad, &info, &err));
        EXPECT_EQ(err, DOS_ERR_INVALID_HANDLE);
    }
    EXPECT_EQ(host_text(c_ / "F.TXT"), "abc");
}

TEST_F(Files, DeviceInformation) {
    uint16_t info = 0, err = 0;
    for (uint16_t h = 0; h < 5; ++h) {
        ASSERT_TRUE(dos_device_info(h, &info, &err)) << h;
        EXPECT_TRUE(info & 0x80) << h;
    }
    ASSERT_TRUE(dos_device_info(1, &info, &err));
    EXPECT_TRUE(info & 0x02);  // standard output

    put(d_ / "F.TXT", "abc");
    uint16_t c = create("C:\\F.TXT");
    uint16_t d = open_file("D:\\F.TXT", DOS_OPEN_READ_WRITE);
    ASSERT_TRUE(dos_device_info(c, &info, &err));
    EXPECT_EQ(info & 0xBF, 2);  // drive C, a file
    ASSERT_TRUE(dos_device_info(d, &info, &err));
    EXPECT_EQ(info, 0x40 | 3);  // drive D, not written yet
    write_text(d, "x");
    ASSERT_TRUE(dos_device_info(d, &info, &err));
    EXPECT_EQ(info, 3);
    close_file(c);
    close_file(d);
}

TEST_F(Files, StandardDevicesRefuseFileTraffic) {
    uint16_t done = 0, err = 0;
    char buf[4];
    for (uint16_t h = 0; h < 5; ++h) {
        EXPECT_FALSE(dos_read(h, buf, 1, &done, &err)) << h;
        EXPECT_EQ(err, DOS_ERR_ACCESS_DENIED);
        EXPECT_FALSE(dos_write(h, "x", 1, &done, &err)) << h;
        EXPECT_EQ(err, DOS_ERR_ACCESS_DENIED);
    }
    uint32_t pos = 5;
    EXPECT_TRUE(dos_seek(1, DOS_SEEK_END, 10, &pos, &err));
    EXPECT_EQ(pos, 0u);
}

TEST_F(Files, ReadsGoOnWhereTheLastEnded) {
    std::string big(40000, '\0');
    for (size_t i = 0; i < big.size(); ++i)
        big[i] = char('a' + i % 26);
    put(c_ / "BIG.TXT", big);
    uint16_t h = open_file("C:\\BIG.TXT", DOS_OPEN_READ);
    std::string got;
    for (;;) {
        std::string piece = read_text(h, 16384);
        if (piece.empty())
            break;
        got += piece;
    }
    close_file(h);
    EXPECT_EQ(got, big);
}

}  // namespace

namespace {

// File information by handle (71A6h): the volume serial number and file
// index tell one file from another, whatever its name or bytes; the size
// and links are the file's; a standard device has none.
TEST_F(Files, FileInformationTellsOneFileFromAnother) {
    put(c_ / "A.TXT", "SAME");
    put(c_ / "B.TXT", "SAME");
    auto info = [](const char *path) {
        uint16_t h = 0, err = 0;
        EXPECT_TRUE(dos_open(path, DOS_OPEN_READ, &h, &err)) << path;
        std::vector<uint8_t> record(DOS_FILE_INFO_SIZE, 0xEE);
        EXPECT_TRUE(dos_file_information(h, record.data(), &err)) << err;
        dos_close(h, &err);
        return record;
    };
    auto dword = [](const std::vector<uint8_t> &r, size_t at) {
        return uint32_t(r[at]) | uint32_t(r[at + 1]) << 8 | uint32_t(r[at + 2]) << 16 |
               uint32_t(r[at + 3]) << 24;
    };
    auto identity = [&](const std::vector<uint8_t> &r) {
        return std::vector<uint32_t>{dword(r, DOS_FILE_INFO_SERIAL),
                                     dword(r, DOS_FILE_INFO_INDEX_HIGH),
                                     dword(r, DOS_FILE_INFO_INDEX_LOW)};
    };
    const auto a = info("C:\\A.TXT");
    EXPECT_EQ(dword(a, 0x24), 4u);  // size, low double word
    EXPECT_EQ(dword(a, 0x28), 1u);  // links
    EXPECT_EQ(identity(info("C:\\A.TXT")), identity(a));
    EXPECT_NE(identity(info("C:\\B.TXT")), identity(a));
    // Another file renamed into the name is another file, same bytes or not.
    fs::rename(c_ / "B.TXT", c_ / "A.TXT");
    EXPECT_NE(identity(info("C:\\A.TXT")), identity(a));

    uint8_t record[DOS_FILE_INFO_SIZE];
    uint16_t err = 0;
    EXPECT_FALSE(dos_file_information(1, record, &err));
    EXPECT_EQ(err, DOS_ERR_INVALID_FUNCTION);
    EXPECT_FALSE(dos_file_information(12, record, &err));
    EXPECT_EQ(err, DOS_ERR_INVALID_HANDLE);
}

}  // namespace
