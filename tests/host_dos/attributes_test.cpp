// Attributes, read-only enforcement (the tests run as root in CI, where the
// host would let everything through), delete and rename.
#include "dosfs_fixture.h"

namespace {

using Attributes = DosFs;

uint16_t attributes(const char *path) {
    uint16_t attr = 0xFFFF, err = 0;
    if (!dos_get_attributes(path, &attr, &err))
        return uint16_t(0xE000 | err);
    return attr;
}

TEST_F(Attributes, FromTheHost) {
    put(c_ / "F.TXT", "x");
    put(c_ / "RO.TXT", "x");
    make_read_only(c_ / "RO.TXT");
    fs::create_directories(c_ / "DIR");
    fs::create_directories(c_ / "RODIR");
    make_read_only(c_ / "RODIR");
    EXPECT_EQ(attributes("C:\\F.TXT"), DOS_ATTR_ARCHIVE);
    EXPECT_EQ(attributes("C:\\ro.txt"), DOS_ATTR_ARCHIVE | DOS_ATTR_READ_ONLY);
    EXPECT_EQ(attributes("C:\\DIR"), DOS_ATTR_DIRECTORY);
    EXPECT_EQ(attributes("C:\\RODIR"), DOS_ATTR_DIRECTORY | DOS_ATTR_READ_ONLY);
    EXPECT_EQ(attributes("C:\\NONE.TXT"), 0xE000 | DOS_ERR_FILE_NOT_FOUND);
    EXPECT_EQ(attributes("C:\\NONE\\F.TXT"), 0xE000 | DOS_ERR_PATH_NOT_FOUND);
    EXPECT_EQ(attributes("C:\\"), 0xE000 | DOS_ERR_PATH_NOT_FOUND);
    EXPECT_EQ(attributes("X:\\F.TXT"), 0xE000 | DOS_ERR_INVALID_DRIVE);
}

TEST_F(Attributes, SetReadOnlyChangesTheWriteBits) {
    put(c_ / "F.TXT", "x");
    uint16_t err = 0;
    ASSERT_TRUE(dos_set_attributes("C:\\F.TXT", DOS_ATTR_READ_ONLY | DOS_ATTR_ARCHIVE, &err));
    auto p = fs::status(c_ / "F.TXT").permissions();
    EXPECT_EQ(p & (fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write),
              fs::perms::none);
    EXPECT_EQ(p & fs::perms::owner_read, fs::perms::owner_read);
    EXPECT_EQ(attributes("C:\\F.TXT"), DOS_ATTR_READ_ONLY | DOS_ATTR_ARCHIVE);

    ASSERT_TRUE(dos_set_attributes("C:\\F.TXT", DOS_ATTR_ARCHIVE, &err));
    EXPECT_TRUE(host_writable(c_ / "F.TXT"));
    EXPECT_EQ(attributes("C:\\F.TXT"), DOS_ATTR_ARCHIVE);
}

TEST_F(Attributes, ArchiveHiddenAndSystemAreKeptByTheLayer) {
    put(c_ / "F.TXT", "x");
    uint16_t err = 0;
    ASSERT_TRUE(dos_set_attributes("C:\\F.TXT", 0, &err));
    EXPECT_EQ(attributes("C:\\F.TXT"), 0);
    ASSERT_TRUE(dos_set_attributes("C:\\F.TXT", DOS_ATTR_HIDDEN | DOS_ATTR_SYSTEM, &err));
    EXPECT_EQ(attributes("C:\\F.TXT"), DOS_ATTR_HIDDEN | DOS_ATTR_SYSTEM);
    // A write marks the file changed.
    uint16_t h = 0, done = 0;
    ASSERT_TRUE(dos_open("C:\\F.TXT", DOS_OPEN_WRITE, &h, &err));
    EXPECT_EQ(attributes("C:\\F.TXT"), DOS_ATTR_HIDDEN | DOS_ATTR_SYSTEM);
    ASSERT_TRUE(dos_write(h, "y", 1, &done, &err));
    ASSERT_TRUE(dos_close(h, &err));
    EXPECT_EQ(attributes("C:\\F.TXT"), DOS_ATTR_HIDDEN | DOS_ATTR_SYSTEM | DOS_ATTR_ARCHIVE);
    // Create gives the file the attributes it names, and archive.
    ASSERT_TRUE(dos_create("C:\\F.TXT", 0, &h, &err));
    ASSERT_TRUE(dos_close(h, &err));
    EXPECT_EQ(attributes("C:\\F.TXT"), DOS_ATTR_ARCHIVE);
    // A rename keeps them, a fresh machine forgets them.
    ASSERT_TRUE(dos_set_attributes("C:\\F.TXT", DOS_ATTR_HIDDEN, &err));
    ASSERT_TRUE(dos_rename("C:\\F.TXT", "C:\\G.TXT", &err));
    EXPECT_EQ(attributes("C:\\G.TXT"), DOS_ATTR_HIDDEN);
    host::Config config = host::config();
    host::stop();
    host::start(config);
    EXPECT_EQ(attributes("C:\\G.TXT"), DOS_ATTR_ARCHIVE);
}

TEST_F(Attributes, SetRefusals) {
    put(c_ / "F.TXT", "x");
    fs::create_directories(c_ / "DIR");
    struct {
        const char *path;
        uint16_t attr;
        uint16_t error;
    } cases[] = {
        {"C:\\NONE.TXT", 0, DOS_ERR_FILE_NOT_FOUND},
        {"C:\\NONE\\F.TXT", 0, DOS_ERR_PATH_NOT_FOUND},
        {"C:\\F.TXT", DOS_ATTR_VOLUME, DOS_ERR_ACCESS_DENIED},
        {"C:\\F.TXT", DOS_ATTR_DIRECTORY, DOS_ERR_ACCESS_DENIED},
        {"C:\\", 0, DOS_ERR_PATH_NOT_FOUND},
        {"C:\\F*.TXT", 0, DOS_ERR_FILE_NOT_FOUND},
    };
    for (const auto &c : cases) {
        uint16_t err = 0;
        EXPECT_FALSE(dos_set_attributes(c.path, c.attr, &err)) << c.path << " " << c.attr;
        EXPECT_EQ(err, c.error) << c.path << " " << c.attr;
    }
    EXPECT_EQ(attributes("C:\\F.TXT"), DOS_ATTR_ARCHIVE);
    // A directory keeps its bit; read-only is allowed on it.
    uint16_t err = 0;
    ASSERT_TRUE(dos_set_attributes("C:\\DIR", DOS_ATTR_DIRECTORY | DOS_ATTR_READ_ONLY, &err));
    EXPECT_EQ(attributes("C:\\DIR"), DOS_ATTR_DIRECTORY | DOS_ATTR_READ_ONLY);
}

// What DOS allows on a read-only file, whoever runs the program.
TEST_F(Attributes, ReadOnlyIsEnforcedByTheLayer) {
    put(c_ / "RO.TXT", "keep");
    make_read_only(c_ / "RO.TXT");
    uint16_t h = 0, err = 0;

    EXPECT_TRUE(dos_open("C:\\RO.TXT", DOS_OPEN_READ, &h, &err));
    EXPECT_TRUE(dos_close(h, &err));
    for (uint8_t access : {DOS_OPEN_WRITE, DOS_OPEN_READ_WRITE}) {
        err = 0;
        EXPECT_FALSE(dos_open("C:\\RO.TXT", access, &h, &err));
        EXPECT_EQ(err, DOS_ERR_ACCESS_DENIED);
    }
    err = 0;
    EXPECT_FALSE(dos_create("C:\\RO.TXT", 0, &h, &err));
    EXPECT_EQ(err, DOS_ERR_ACCESS_DENIED);
    err = 0;
    EXPECT_FALSE(dos_delete("C:\\RO.TXT", &err));
    EXPECT_EQ(err, DOS_ERR_ACCESS_DENIED);
    EXPECT_EQ(host_text(c_ / "RO.TXT"), "keep");

    EXPECT_TRUE(dos_rename("C:\\RO.TXT", "C:\\RO2.TXT", &err)) << err;
    EXPECT_EQ(host_text(c_ / "RO2.TXT"), "keep");
    EXPECT_FALSE(host_writable(c_ / "RO2.TXT"));

    // Once the bit is cleared everything is allowed again.
    ASSERT_TRUE(dos_set_attributes("C:\\RO2.TXT", 0, &err));
    EXPECT_TRUE(dos_open("C:\\RO2.TXT", DOS_OPEN_READ_WRITE, &h, &err));
    EXPECT_TRUE(dos_close(h, &err));
    EXPECT_TRUE(dos_delete("C:\\RO2.TXT", &err));
    EXPECT_FALSE(fs::exists(c_ / "RO2.TXT"));
}

struct DeleteCase {
    const char *what;
    const char *path;
    uint16_t error;  // 0: deleted
};

class Delete : public DosFs, public ::testing::WithParamInterface<DeleteCase> {
  protected:
    void SetUp() override {
        DosFs::SetUp();
        put(c_ / "F.TXT", "f");
        put(c_ / "lower.txt", "l");
        put(c_ / "RO.TXT", "r");
        make_read_only(c_ / "RO.TXT");
        fs::create_directories(c_ / "DIR");
        put(c_ / "DIR" / "IN.TXT", "i");
        put(c_ / "DIR" / "DEL.TXT", "x");
        put(base_ / "outside.txt", "o");
        fs::create_symlink("../outside.txt", c_ / "OUT.TXT");
        fs::create_symlink("F.TXT", c_ / "LINK.TXT");
    }
};

TEST_P(Delete, Delete) {
    const DeleteCase &c = GetParam();
    uint16_t err = 0, attr = 0;
    bool ok = dos_delete(c.path, &err);
    if (c.error == 0) {
        EXPECT_TRUE(ok) << c.what << " error " << err;
        EXPECT_FALSE(dos_get_attributes(c.path, &attr, &err)) << c.what;
    } else {
        EXPECT_FALSE(ok) << c.what;
        EXPECT_EQ(err, c.error) << c.what;
    }
    // Nothing else is touched.
    EXPECT_EQ(host_text(base_ / "outside.txt"), "o");
    EXPECT_TRUE(fs::exists(c_ / "DIR" / "IN.TXT"));
    EXPECT_TRUE(fs::exists(c_ / "RO.TXT"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Delete,
    ::testing::Values(DeleteCase{"file", "C:\\F.TXT", 0},
                      DeleteCase{"any case", "C:\\LOWER.TXT", 0},
                      DeleteCase{"in a dir", "C:\\DIR\\DEL.TXT", 0},
                      DeleteCase{"missing", "C:\\NONE.TXT", DOS_ERR_FILE_NOT_FOUND},
                      DeleteCase{"missing dir", "C:\\NONE\\F.TXT", DOS_ERR_PATH_NOT_FOUND},
                      DeleteCase{"read-only", "C:\\RO.TXT", DOS_ERR_ACCESS_DENIED},
                      DeleteCase{"directory", "C:\\DIR", DOS_ERR_ACCESS_DENIED},
                      DeleteCase{"wildcard", "C:\\*.TXT", DOS_ERR_FILE_NOT_FOUND},
                      DeleteCase{"link out", "C:\\OUT.TXT", DOS_ERR_FILE_NOT_FOUND},
                      DeleteCase{"bad drive", "Q:\\F.TXT", DOS_ERR_INVALID_DRIVE}));

TEST_F(Attributes, DeleteOfALinkRemovesTheLinkOnly) {
    put(c_ / "F.TXT", "f");
    fs::create_symlink("F.TXT", c_ / "LINK.TXT");
    uint16_t err = 0;
    ASSERT_TRUE(dos_delete("C:\\LINK.TXT", &err));
    EXPECT_FALSE(fs::is_symlink(c_ / "LINK.TXT"));
    EXPECT_EQ(host_text(c_ / "F.TXT"), "f");
}

struct RenameCase {
    const char *what;
    const char *from;
    const char *to;
    uint16_t error;           // 0: renamed
    const char *host_result;  // where the old file then is, relative to C's folder
};

class Rename : public DosFs, public ::testing::WithParamInterface<RenameCase> {
  protected:
    void SetUp() override {
        DosFs::SetUp();
        put(c_ / "F.TXT", "f");
        put(c_ / "G.TXT", "g");
        put(c_ / "RO.TXT", "r");
        make_read_only(c_ / "RO.TXT");
        put(c_ / "DIR" / "IN.TXT", "i");
        put(c_ / "OTHER" / "O.TXT", "o");
        put(d_ / "D.TXT", "d");
    }
};

TEST_P(Rename, Rename) {
    const RenameCase &c = GetParam();
    uint16_t err = 0;
    bool ok = dos_rename(c.from, c.to, &err);
    if (c.error == 0) {
        EXPECT_TRUE(ok) << c.what << " error " << err;
        EXPECT_TRUE(fs::exists(c_ / c.host_result)) << c.what;
    } else {
        EXPECT_FALSE(ok) << c.what;
        EXPECT_EQ(err, c.error) << c.what;
    }
    // Whatever happened, no file lost its content.
    EXPECT_EQ(host_text(c_ / "G.TXT"), "g");
    EXPECT_EQ(host_text(d_ / "D.TXT"), "d");
}

INSTANTIATE_TEST_SUITE_P(
    Table, Rename,
    ::testing::Values(
        RenameCase{"file", "C:\\F.TXT", "C:\\NEW.TXT", 0, "NEW.TXT"},
        RenameCase{"to lower case", "c:\\f.txt", "c:\\new.txt", 0, "NEW.TXT"},
        RenameCase{"without drive", "F.TXT", "\\NEW.TXT", 0, "NEW.TXT"},
        RenameCase{"into a directory", "C:\\F.TXT", "C:\\DIR\\F.TXT", 0, "DIR/F.TXT"},
        RenameCase{"read-only", "C:\\RO.TXT", "C:\\RO.B~K", 0, "RO.B~K"},
        RenameCase{"directory in place", "C:\\DIR", "C:\\NEWDIR", 0, "NEWDIR/IN.TXT"},
        RenameCase{"directory elsewhere", "C:\\DIR", "C:\\OTHER\\DIR", DOS_ERR_ACCESS_DENIED, ""},
        RenameCase{"target exists", "C:\\F.TXT", "C:\\G.TXT", DOS_ERR_ACCESS_DENIED, ""},
        RenameCase{"onto itself", "C:\\F.TXT", "C:\\f.txt", DOS_ERR_ACCESS_DENIED, ""},
        RenameCase{"target a directory", "C:\\F.TXT", "C:\\DIR", DOS_ERR_ACCESS_DENIED, ""},
        RenameCase{"across drives", "C:\\F.TXT", "D:\\F.TXT", DOS_ERR_NOT_SAME_DEVICE, ""},
        RenameCase{"across drives, current", "G.TXT", "D:\\G.TXT", DOS_ERR_NOT_SAME_DEVICE, ""},
        RenameCase{"missing", "C:\\NONE.TXT", "C:\\NEW.TXT", DOS_ERR_FILE_NOT_FOUND, ""},
        RenameCase{"missing dir", "C:\\NONE\\F.TXT", "C:\\NEW.TXT", DOS_ERR_PATH_NOT_FOUND, ""},
        RenameCase{"target dir missing", "C:\\F.TXT", "C:\\NONE\\F.TXT", DOS_ERR_PATH_NOT_FOUND,
                   ""},
        RenameCase{"wildcard target", "C:\\F.TXT", "C:\\*.TXT", DOS_ERR_PATH_NOT_FOUND, ""},
        RenameCase{"the root", "C:\\", "C:\\X", DOS_ERR_PATH_NOT_FOUND, ""},
        RenameCase{"bad drive", "Q:\\F.TXT", "Q:\\G.TXT", DOS_ERR_INVALID_DRIVE, ""}));

TEST_F(Attributes, RenameOfAnOpenFileKeepsTheHandle) {
    put(c_ / "F.TXT", "abc");
    uint16_t h = 0, err = 0, done = 0;
    ASSERT_TRUE(dos_open("C:\\F.TXT", DOS_OPEN_READ_WRITE, &h, &err));
    ASSERT_TRUE(dos_rename("C:\\F.TXT", "C:\\F.B~K", &err));
    ASSERT_TRUE(dos_write(h, "X", 1, &done, &err));
    ASSERT_TRUE(dos_close(h, &err));
    EXPECT_EQ(host_text(c_ / "F.B~K"), "Xbc");
}

}  // namespace
