// Hard links: a file with another name, perhaps outside the drive, is never
// written through its DOS name.  Create puts a new file in its place, open
// for writing is refused, and create new file fails on any name that is
// there, so a link put under a new file's name meanwhile is left alone.
#include <unistd.h>

#include "dosfs_fixture.h"

namespace {

class Links : public DosFs {
  protected:
    void SetUp() override {
        DosFs::SetUp();
        put(base_ / "outside.txt", "outside");
        ASSERT_EQ(::link((base_ / "outside.txt").c_str(), (c_ / "LINKED.TXT").c_str()), 0);
    }
    void expect_outside_untouched() const {
        EXPECT_EQ(host_text(base_ / "outside.txt"), "outside");
        struct stat st {};
        ASSERT_EQ(::stat((base_ / "outside.txt").c_str(), &st), 0);
        EXPECT_TRUE(st.st_mode & S_IWUSR) << "the outside file's mode changed";
    }
};

TEST_F(Links, CreateMakesANewFileInTheLinkedOnesPlace) {
    uint16_t handle = 0, err = 0, done = 0;
    ASSERT_TRUE(dos_create("C:\\LINKED.TXT", 0, &handle, &err)) << err;
    ASSERT_TRUE(dos_write(handle, "inside", 6, &done, &err));
    ASSERT_TRUE(dos_close(handle, &err));
    expect_outside_untouched();
    EXPECT_EQ(host_text(c_ / "LINKED.TXT"), "inside");
    struct stat st {};
    ASSERT_EQ(::stat((c_ / "LINKED.TXT").c_str(), &st), 0);
    EXPECT_EQ(st.st_nlink, 1u);
}

TEST_F(Links, OpenForWritingIsRefusedAndReadingAllowed) {
    uint16_t handle = 0, err = 0;
    for (uint8_t access : {DOS_OPEN_WRITE, DOS_OPEN_READ_WRITE}) {
        SCOPED_TRACE(int(access));
        EXPECT_FALSE(dos_open("C:\\LINKED.TXT", access, &handle, &err));
        EXPECT_EQ(err, DOS_ERR_ACCESS_DENIED);
    }
    EXPECT_EQ(dos_text("C:\\LINKED.TXT"), "outside");
    expect_outside_untouched();
    EXPECT_TRUE(host::dos_open_files().empty());
}

// The mode is the file's, every name's: read-only is neither set nor
// cleared through a linked name.  Deleting the name leaves the file.
TEST_F(Links, ReadOnlyStaysAsItIsAndTheNameCanGo) {
    uint16_t err = 0;
    EXPECT_FALSE(dos_set_attributes("C:\\LINKED.TXT", DOS_ATTR_READ_ONLY, &err));
    EXPECT_EQ(err, DOS_ERR_ACCESS_DENIED);
    EXPECT_TRUE(dos_set_attributes("C:\\LINKED.TXT", DOS_ATTR_ARCHIVE, &err)) << err;
    expect_outside_untouched();
    EXPECT_TRUE(dos_delete("C:\\LINKED.TXT", &err)) << err;
    EXPECT_FALSE(fs::exists(c_ / "LINKED.TXT"));
    expect_outside_untouched();
}

TEST_F(Links, CreateNewFileFailsOnAnyNameThatIsThere) {
    uint16_t handle = 0, err = 0;
    EXPECT_FALSE(dos_create_new("C:\\LINKED.TXT", 0, &handle, &err));
    EXPECT_EQ(err, DOS_ERR_FILE_EXISTS);
    put(c_ / "PLAIN.TXT", "plain");
    EXPECT_FALSE(dos_create_new("C:\\plain.txt", 0, &handle, &err));
    EXPECT_EQ(err, DOS_ERR_FILE_EXISTS);
    EXPECT_EQ(host_text(c_ / "PLAIN.TXT"), "plain");
    expect_outside_untouched();

    ASSERT_TRUE(dos_create_new("C:\\new.txt", DOS_ATTR_ARCHIVE, &handle, &err)) << err;
    EXPECT_TRUE(dos_close(handle, &err));
    EXPECT_TRUE(fs::exists(c_ / "NEW.TXT"));
    EXPECT_EQ(fs::file_size(c_ / "NEW.TXT"), 0u);
    EXPECT_TRUE(host_writable(c_ / "NEW.TXT"));
    // The log names the call apart from create.
    EXPECT_EQ(host::to_string(host::dos_call_log().back()), "close 5 = ok");
    EXPECT_EQ(host::to_string(host::dos_call_log()[host::dos_call_log().size() - 2]),
              "create_new C:\\new.txt = 5");
}

}  // namespace
