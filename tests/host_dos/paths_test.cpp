// DOS paths onto the drive folders: drive letters, separators, case, "." and
// "..", and confinement to the drive.
#include <cerrno>
#include <tuple>

#include "dosfs_fixture.h"

namespace {

struct PathCase {
    const char *path;
    const char *content;  // expected text when the file is found
    uint16_t error;       // expected error when not (0: found)
};

// Each case with openat2, and with openat as where the kernel refuses
// openat2 (the errno it refuses with).
class Paths : public DosFs, public ::testing::WithParamInterface<std::tuple<PathCase, int>> {
  protected:
    void SetUp() override {
        DosFs::SetUp();
        if (int refusal = std::get<1>(GetParam()))
            host::dosfs_fail_syscall("openat2", 1, refusal);
        put(c_ / "AUTOEXEC.BAT", "c-autoexec");
        put(c_ / "KORIMUND" / "ZENTROVA.CFG", "cfg");
        put(c_ / "readme.txt", "lower");
        put(c_ / "Sub" / "deeper" / "File.Dat", "deep");
        put(c_ / "a_long_host_name.text", "long");
        put(d_ / "X.TXT", "d-x");
        put(base_ / "outside.txt", "secret");
        fs::create_directories(base_ / "outdir");
        put(base_ / "outdir" / "IN.TXT", "secret-dir");
        fs::create_symlink("../outside.txt", c_ / "LINKOUT.TXT");
        fs::create_symlink(base_ / "outside.txt", c_ / "ABSOUT.TXT");
        fs::create_symlink("..", c_ / "UP");
        fs::create_symlink("../outdir", c_ / "OUTDIR");
        fs::create_symlink("AUTOEXEC.BAT", c_ / "LINKIN.TXT");
        fs::create_symlink("Sub/deeper", c_ / "DLINK");
        fs::create_symlink("NOWHERE.TXT", c_ / "DANGLING.TXT");
        fs::create_symlink(c_ / "KORIMUND" / "ZENTROVA.CFG", c_ / "ABSIN.TXT");
        fs::create_symlink("Sub/deeper/../../KORIMUND/./ZENTROVA.CFG", c_ / "WINDING.TXT");
        fs::create_symlink("Sub/../../c/AUTOEXEC.BAT", c_ / "OUTANDIN.TXT");
        fs::create_symlink("LOOP2.TXT", c_ / "LOOP1.TXT");
        fs::create_symlink("LOOP1.TXT", c_ / "LOOP2.TXT");
        fs::create_symlink("../DLINK/File.Dat", c_ / "Sub" / "VIALINK.DAT");
        fs::create_symlink("..", c_ / "Sub" / "PARENT");
    }
};

TEST_P(Paths, Resolve) {
    const PathCase &c = std::get<0>(GetParam());
    uint16_t attr = 0, err = 0;
    bool ok = dos_get_attributes(c.path, &attr, &err);
    if (c.error == 0) {
        ASSERT_TRUE(ok) << c.path << " error " << err;
        EXPECT_EQ(dos_text(c.path), c.content) << c.path;
    } else {
        ASSERT_FALSE(ok) << c.path;
        EXPECT_EQ(err, c.error) << c.path;
        uint16_t h = 0;
        err = 0;
        EXPECT_FALSE(dos_open(c.path, DOS_OPEN_READ, &h, &err)) << c.path;
        EXPECT_EQ(err, c.error) << c.path;
    }
    if (std::get<1>(GetParam())) {
        EXPECT_LE(host::dosfs_syscall_count("openat2"), 1);
    } else {
        EXPECT_EQ(host::dosfs_syscall_count("openat"), 0);
    }
}

const PathCase kPathCases[] = {
    PathCase{"C:\\AUTOEXEC.BAT", "c-autoexec", 0},
    PathCase{"c:\\autoexec.bat", "c-autoexec", 0},
    PathCase{"C:/KORIMUND/zentrova.cfg", "cfg", 0},
    PathCase{"C:\\KORIMUND/ZENTROVA.CFG", "cfg", 0},
    PathCase{"C:\\README.TXT", "lower", 0},
    PathCase{"C:\\SUB\\DEEPER\\FILE.DAT", "deep", 0},
    PathCase{"\\AUTOEXEC.BAT", "c-autoexec", 0},
    PathCase{"AUTOEXEC.BAT", "c-autoexec", 0},
    PathCase{"C:AUTOEXEC.BAT", "c-autoexec", 0},
    PathCase{"C:\\\\AUTOEXEC.BAT", "c-autoexec", 0},
    PathCase{"C:\\..\\..\\AUTOEXEC.BAT", "c-autoexec", 0},
    PathCase{"C:\\KORIMUND\\..\\AUTOEXEC.BAT", "c-autoexec", 0},
    PathCase{"C:\\KORIMUND\\.\\ZENTROVA.CFG", "cfg", 0},
    PathCase{"C:\\A_LONG_HOST_NAME.TEXT", "long", 0},
    PathCase{"D:\\X.TXT", "d-x", 0},
    PathCase{"d:x.txt", "d-x", 0},
    PathCase{"C:\\LINKIN.TXT", "c-autoexec", 0},
    PathCase{"C:\\DLINK\\FILE.DAT", "deep", 0},
    // Wrong drive, missing pieces.
    PathCase{"Q:\\AUTOEXEC.BAT", "", DOS_ERR_INVALID_DRIVE},
    PathCase{"1:\\AUTOEXEC.BAT", "", DOS_ERR_INVALID_DRIVE},
    PathCase{"C:\\X.TXT", "", DOS_ERR_FILE_NOT_FOUND},
    PathCase{"D:\\AUTOEXEC.BAT", "", DOS_ERR_FILE_NOT_FOUND},
    PathCase{"C:\\NONE\\X.TXT", "", DOS_ERR_PATH_NOT_FOUND},
    PathCase{"C:\\AUTOEXEC.BAT\\X", "", DOS_ERR_PATH_NOT_FOUND},
    PathCase{"C:\\AUTO*.BAT", "", DOS_ERR_FILE_NOT_FOUND},
    PathCase{"C:\\KORI?UND\\ZENTROVA.CFG", "", DOS_ERR_PATH_NOT_FOUND},
    PathCase{"C:\\", "", DOS_ERR_PATH_NOT_FOUND},
    PathCase{"C:\\KORIMUND\\", "", DOS_ERR_PATH_NOT_FOUND},
    // Nothing outside the drive's folder.
    PathCase{"C:\\..\\OUTSIDE.TXT", "", DOS_ERR_FILE_NOT_FOUND},
    PathCase{"C:\\..\\OUTDIR\\IN.TXT", "", DOS_ERR_PATH_NOT_FOUND},
    PathCase{"C:\\LINKOUT.TXT", "", DOS_ERR_FILE_NOT_FOUND},
    PathCase{"C:\\ABSOUT.TXT", "", DOS_ERR_FILE_NOT_FOUND},
    PathCase{"C:\\UP\\OUTSIDE.TXT", "", DOS_ERR_PATH_NOT_FOUND},
    PathCase{"C:\\OUTDIR\\IN.TXT", "", DOS_ERR_PATH_NOT_FOUND},
    PathCase{"C:\\DANGLING.TXT", "", DOS_ERR_FILE_NOT_FOUND},
    PathCase{"C:\\tmp\\outside.txt", "", DOS_ERR_PATH_NOT_FOUND},
    // Links the layer follows itself, inside the drive only.
    PathCase{"C:\\ABSIN.TXT", "cfg", 0},
    PathCase{"C:\\WINDING.TXT", "cfg", 0},
    PathCase{"C:\\SUB\\VIALINK.DAT", "deep", 0},
    PathCase{"C:\\SUB\\PARENT\\AUTOEXEC.BAT", "c-autoexec", 0},
    PathCase{"C:\\SUB\\PARENT\\UP\\OUTSIDE.TXT", "", DOS_ERR_PATH_NOT_FOUND},
    PathCase{"C:\\OUTANDIN.TXT", "", DOS_ERR_FILE_NOT_FOUND},
    PathCase{"C:\\LOOP1.TXT", "", DOS_ERR_FILE_NOT_FOUND},
    PathCase{"C:\\LOOP1.TXT\\X", "", DOS_ERR_PATH_NOT_FOUND},
};

INSTANTIATE_TEST_SUITE_P(Table, Paths,
                         ::testing::Combine(::testing::ValuesIn(kPathCases),
                                            ::testing::Values(0, ENOSYS, EPERM, EINVAL)));

TEST_F(DosFs, AbsoluteHostPathsStayInsideTheDrive) {
    put(base_ / "outside.txt", "secret");
    std::string abs = (base_ / "outside.txt").string();
    uint16_t h = 0, err = 0;
    EXPECT_FALSE(dos_open(abs.c_str(), DOS_OPEN_READ, &h, &err));
    EXPECT_EQ(err, DOS_ERR_PATH_NOT_FOUND);
    // Creating by such a name makes nothing outside either.
    std::string rel = "C:\\..\\..\\" + (base_.filename().string()) + "\\NEW.TXT";
    EXPECT_FALSE(dos_create(rel.c_str(), 0, &h, &err));
    EXPECT_EQ(err, DOS_ERR_PATH_NOT_FOUND);
    EXPECT_FALSE(fs::exists(base_ / "NEW.TXT"));
}

TEST_F(DosFs, CreateOverALinkLeadingOutIsRefused) {
    put(base_ / "outside.txt", "secret");
    fs::create_symlink("../outside.txt", c_ / "LINKOUT.TXT");
    uint16_t h = 0, err = 0;
    EXPECT_FALSE(dos_create("C:\\LINKOUT.TXT", 0, &h, &err));
    EXPECT_EQ(err, DOS_ERR_ACCESS_DENIED);
    EXPECT_FALSE(dos_rename("C:\\X", "C:\\LINKOUT.TXT", &err));
    put(c_ / "X", "x");
    EXPECT_FALSE(dos_rename("C:\\X", "C:\\LINKOUT.TXT", &err));
    EXPECT_EQ(err, DOS_ERR_ACCESS_DENIED);
    EXPECT_FALSE(dos_delete("C:\\LINKOUT.TXT", &err));
    EXPECT_EQ(err, DOS_ERR_FILE_NOT_FOUND);
    EXPECT_EQ(host_text(base_ / "outside.txt"), "secret");
    EXPECT_TRUE(fs::is_symlink(c_ / "LINKOUT.TXT"));
}

TEST_F(DosFs, CaseVariantsPreferTheUpperCaseName) {
    put(c_ / "a.txt", "lower");
    put(c_ / "A.TXT", "upper");
    put(c_ / "b.Txt", "mixed");
    put(c_ / "b.tXT", "mixed2");
    EXPECT_EQ(dos_text("C:\\a.txt"), "upper");
    // Without an upper-case spelling, the first in byte order.
    EXPECT_EQ(dos_text("C:\\B.TXT"), "mixed");  // "b.Txt" < "b.tXT"
}

TEST_F(DosFs, NewNamesAreUpperCaseAndOtherSpellingsAreNotWrittenOver) {
    uint16_t h = 0, err = 0, done = 0;
    ASSERT_TRUE(dos_create("C:\\new.txt", 0, &h, &err));
    ASSERT_TRUE(dos_close(h, &err));
    EXPECT_TRUE(fs::exists(c_ / "NEW.TXT"));
    EXPECT_FALSE(fs::exists(c_ / "new.txt"));

    // The name stands for "Keep.Me" until a create makes its upper-case
    // spelling, which it stands for from then on; "Keep.Me" keeps its text.
    put(c_ / "Keep.Me", "old");
    EXPECT_EQ(dos_text("C:\\KEEP.ME"), "old");
    ASSERT_TRUE(dos_create("C:\\KEEP.ME", 0, &h, &err));
    ASSERT_TRUE(dos_write(h, "new", 3, &done, &err));
    ASSERT_TRUE(dos_close(h, &err));
    EXPECT_EQ(host_text(c_ / "Keep.Me"), "old");
    EXPECT_EQ(host_text(c_ / "KEEP.ME"), "new");
    EXPECT_EQ(dos_text("C:\\keep.me"), "new");

    ASSERT_TRUE(dos_rename("C:\\keep.me", "c:\\renamed.me", &err));
    EXPECT_EQ(host_text(c_ / "RENAMED.ME"), "new");
    EXPECT_EQ(dos_text("C:\\KEEP.ME"), "old");
}

TEST_F(DosFs, CurrentDriveAndDefaultDrive) {
    put(d_ / "ONLY.D", "d");
    host::stop();
    host::Config config;
    config.drives = {{'c', c_.string()}, {'d', d_.string()}};
    config.current_drive = 'd';
    host::start(config);
    EXPECT_EQ(dos_text("\\ONLY.D"), "d");
    EXPECT_EQ(dos_text("C:\\ONLY.D"), "<error 2>");

    // No drives given: C is the current directory.
    host::stop();
    auto cwd = fs::current_path();
    fs::current_path(d_);
    host::start(host::Config{});
    EXPECT_EQ(dos_text("C:\\ONLY.D"), "d");
    fs::current_path(cwd);
}

TEST_F(DosFs, DriveFolderMissing) {
    host::stop();
    host::Config config;
    config.drives = {{'C', (base_ / "gone").string()}};
    host::start(config);
    uint16_t h = 0, err = 0;
    EXPECT_FALSE(dos_create("C:\\X.TXT", 0, &h, &err));
    EXPECT_EQ(err, DOS_ERR_PATH_NOT_FOUND);
    EXPECT_FALSE(fs::exists(base_ / "gone"));
}

}  // namespace

namespace {

TEST_F(DosFs, RelativeDriveFoldersAreFixedAtStart) {
    put(c_ / "HERE.TXT", "here");
    host::stop();
    auto cwd = fs::current_path();
    fs::current_path(base_);
    host::Config config;
    config.drives = {{'C', "c"}};
    host::start(config);
    fs::current_path(d_);
    EXPECT_EQ(dos_text("C:\\HERE.TXT"), "here");
    fs::current_path(cwd);
}

TEST_F(DosFs, ExistingHostNamesDosCouldNotMakeCanBeRecreated) {
    put(c_ / "a+b.txt", "old");
    put(c_ / "E+F.TXT", "old");
    uint16_t h = 0, err = 0;
    ASSERT_TRUE(dos_create("C:\\A+B.TXT", 0, &h, &err)) << err;
    ASSERT_TRUE(dos_close(h, &err));
    EXPECT_EQ(host_text(c_ / "A+B.TXT"), "");
    EXPECT_EQ(host_text(c_ / "a+b.txt"), "old");
    ASSERT_TRUE(dos_create("C:\\e+f.txt", 0, &h, &err)) << err;
    ASSERT_TRUE(dos_close(h, &err));
    EXPECT_EQ(host_text(c_ / "E+F.TXT"), "");
    EXPECT_FALSE(dos_create("C:\\C+D.TXT", 0, &h, &err));
    EXPECT_EQ(err, DOS_ERR_PATH_NOT_FOUND);
}

}  // namespace
