// Writing out: commit (68h) fsyncs the file and a created file's folder,
// each failure reported; the folders that deletes and renames change are
// written out by the disk reset (0Dh), which has no error to report.
#include <cerrno>
#include <csignal>
#include <functional>

#include "dosfs_fixture.h"

namespace {

using host::DosCall;

class Sync : public DosFs {
  protected:
    static long fsyncs() { return host::dosfs_syscall_count("fsync"); }

    static inline std::vector<uint16_t> raised;
    static uint8_t fail_handler(uint16_t ax, uint16_t, far_ptr_t) {
        raised.push_back(ax);
        return 3;
    }
    static inline int signals = 0;
    static void count_signal(int) { ++signals; }
};

TEST_F(Sync, CommitWritesOutTheFileAndACreatedFilesFolder) {
    put(c_ / "OLD.TXT", "old");
    uint16_t made = 0, opened = 0, err = 0, done = 0;
    ASSERT_TRUE(dos_create("C:\\NEW.TXT", 0, &made, &err));
    ASSERT_TRUE(dos_open("C:\\OLD.TXT", DOS_OPEN_READ_WRITE, &opened, &err));
    ASSERT_TRUE(dos_write(made, "new", 3, &done, &err));
    host::dos_clear_call_log();

    long before = fsyncs();
    EXPECT_TRUE(dos_commit(opened, &err)) << err;
    EXPECT_EQ(fsyncs() - before, 1);  // the file
    before = fsyncs();
    EXPECT_TRUE(dos_commit(made, &err)) << err;
    EXPECT_EQ(fsyncs() - before, 2);  // the file and its folder
    // A standard device has nothing to write out; a closed handle is refused.
    before = fsyncs();
    EXPECT_TRUE(dos_commit(1, &err));
    EXPECT_FALSE(dos_commit(19, &err));
    EXPECT_EQ(err, DOS_ERR_INVALID_HANDLE);
    EXPECT_EQ(fsyncs(), before);

    std::vector<std::string> lines;
    for (const auto &r : host::dos_call_log())
        lines.push_back(host::to_string(r));
    EXPECT_EQ(lines, (std::vector<std::string>{"commit 6 = ok", "commit 5 = ok", "commit 1 = ok",
                                               "commit 19 = error 06"}));
    EXPECT_EQ(host::dos_call_log()[0].kind, DosCall::commit);
    dos_close(made, &err);
    dos_close(opened, &err);
}

TEST_F(Sync, ACommitThatFailsFails) {
    uint16_t h = 0, err = 0;
    ASSERT_TRUE(dos_create("C:\\NEW.TXT", 0, &h, &err));
    struct {
        const char *what;
        long nth;  // the fsync that fails: 1 the file's, 2 its folder's
        int error;
    } cases[] = {{"file, I/O", 1, EIO}, {"file, full", 1, ENOSPC}, {"folder, I/O", 2, EIO}};
    for (const auto &c : cases) {
        host::dosfs_fail_syscall("fsync", c.nth, c.error);
        err = 0;
        EXPECT_FALSE(dos_commit(h, &err)) << c.what;
        EXPECT_EQ(err, DOS_ERR_WRITE_FAULT) << c.what;
    }
    EXPECT_TRUE(dos_commit(h, &err));

    // Faults of the layer's own: the call fails before anything is written.
    long before = fsyncs();
    host::dos_fail_call(DosCall::commit, 1, DOS_ERR_WRITE_FAULT);
    EXPECT_FALSE(dos_commit(h, &err));
    EXPECT_EQ(err, DOS_ERR_WRITE_FAULT);
    raised.clear();
    dos_set_vector(0x24, critical_error_entry(fail_handler));
    host::CriticalError e;
    e.code = 0x0A;
    host::dos_critical_call(DosCall::commit, 1, e);
    EXPECT_FALSE(dos_commit(h, &err));
    EXPECT_EQ(err, DOS_ERR_FAIL_ON_INT24);
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0] >> 8 & 0x01, 1) << "a commit writes";
    EXPECT_EQ(fsyncs(), before);

    // And a signal at the call, as at every other.
    signals = 0;
    auto previous = std::signal(SIGUSR1, count_signal);
    host::dos_signal_call(DosCall::commit, 1, SIGUSR1);
    EXPECT_TRUE(dos_commit(h, &err));
    std::signal(SIGUSR1, previous);
    EXPECT_EQ(signals, 1);
    dos_close(h, &err);
}

// Delete and rename change the folder at once; the disk reset writes out
// each folder they changed, once, as DOS writes its buffers.
TEST_F(Sync, DiskResetWritesOutTheFoldersDeletesAndRenamesChanged) {
    put(c_ / "A.TXT", "a");
    put(c_ / "B.TXT", "b");
    put(c_ / "C.TXT", "c");
    fs::create_directories(c_ / "DIR");
    uint16_t err = 0;
    long before = fsyncs();
    EXPECT_TRUE(dos_delete("C:\\A.TXT", &err)) << err;
    EXPECT_TRUE(dos_rename("C:\\B.TXT", "C:\\B.OLD", &err)) << err;
    EXPECT_TRUE(dos_rename("C:\\C.TXT", "C:\\DIR\\C.TXT", &err)) << err;
    EXPECT_EQ(fsyncs(), before) << "written out before the reset";
    EXPECT_EQ(host_files(c_), (std::map<std::string, std::string>{
                                  {"B.OLD", "b"}, {"DIR", "<dir>"}, {"DIR/C.TXT", "c"}}));
    dos_disk_reset();
    EXPECT_EQ(fsyncs() - before, 2);  // the root and DIR, each once
    dos_disk_reset();
    EXPECT_EQ(fsyncs() - before, 2);  // nothing changed since
    // A folder that cannot be written out goes unreported: 0Dh has no error.
    EXPECT_TRUE(dos_rename("C:\\B.OLD", "C:\\B.TXT", &err)) << err;
    host::dosfs_fail_syscall("fsync", 1, EIO);
    dos_disk_reset();
    EXPECT_EQ(host_text(c_ / "B.TXT"), "b");
    EXPECT_TRUE(host::dos_open_files().empty());
}

}  // namespace
