// Host calls that fail under the DOS layer: the DOS error each gives (the
// table in dosfs.h), that a failed look-up changes nothing, that an I/O
// error is a critical error the program can retry, and that a save never
// empties the start-up file without its backup whichever host call fails.
#include <cerrno>
#include <cstring>
#include <deque>
#include <functional>

#include "dosfs_fixture.h"
#include "tests/support/find_first.h"

namespace {

using Files = std::map<std::string, std::string>;

// The host calls of a look-up, and every host call the layer makes.
const char *const kLookupCalls[] = {"getdents", "openat2", "openat",
                                    "fstatat",  "fstat",   "readlinkat"};
const char *const kAllCalls[] = {"getdents", "openat2",    "openat",   "fstatat",
                                 "fstat",    "readlinkat", "unlinkat", "renameat",
                                 "fchmod",   "ftruncate",  "fsync"};

// What a look-up that fails with errno gives: never "not found".  An I/O
// error raises a critical error, which without a program routine fails.
uint16_t lookup_error(int error) {
    return error == EIO ? DOS_ERR_FAIL_ON_INT24 : DOS_ERR_ACCESS_DENIED;
}

// A DOS call: 0 when it succeeded, else its error.  Handles it opens are
// closed again.
using DosCall = std::function<uint16_t()>;

uint16_t closing(bool ok, uint16_t h, uint16_t err) {
    if (!ok)
        return err;
    dos_close(h, &err);
    return 0;
}

struct CallCase {
    const char *what;
    DosCall call;
    // What the call's last open is, when it is not a plain look-up.
    enum Last {
        lookup,
        makes_entry,  // a create of a new name: the change itself
        mode_only,    // set attributes: EACCES (no read permission) is no bar
    } last;
};

const CallCase kCalls[] = {
    {"get attributes",
     [] {
         uint16_t attr = 0, err = 0;
         return dos_get_attributes("C:\\KLINK\\ZENTROVA.CFG", &attr, &err) ? uint16_t(0) : err;
     },
     CallCase::lookup},
    {"set attributes",
     [] {
         uint16_t err = 0;
         return dos_set_attributes("C:\\KLINK\\ZENTROVA.CFG", DOS_ATTR_READ_ONLY, &err)
                    ? uint16_t(0)
                    : err;
     },
     CallCase::mode_only},
    {"open",
     [] {
         uint16_t h = 0, err = 0;
         bool ok = dos_open("C:\\KLINK\\ZENTROVA.CFG", DOS_OPEN_READ_WRITE, &h, &err);
         return closing(ok, h, err);
     },
     CallCase::lookup},
    {"create over",
     [] {
         uint16_t h = 0, err = 0;
         bool ok = dos_create("C:\\KLINK\\ZENTROVA.CFG", 0, &h, &err);
         return closing(ok, h, err);
     },
     CallCase::lookup},
    {"create new",
     [] {
         uint16_t h = 0, err = 0;
         bool ok = dos_create("C:\\KLINK\\NEW.CFG", 0, &h, &err);
         return closing(ok, h, err);
     },
     CallCase::makes_entry},
    {"delete",
     [] {
         uint16_t err = 0;
         return dos_delete("C:\\KLINK\\ZENTROVA.CFG", &err) ? uint16_t(0) : err;
     },
     CallCase::lookup},
    {"rename",
     [] {
         uint16_t err = 0;
         return dos_rename("C:\\KLINK\\ZENTROVA.CFG", "C:\\KORIMUND\\ZENTROVA.OLD", &err)
                    ? uint16_t(0)
                    : err;
     },
     CallCase::lookup},
    {"find first",
     [] {
         DosFindRecord record;
         uint16_t err = 0;
         bool ok = test_support::find_first_into(record, "C:\\KLINK\\*.CFG", 0, &err);
         return ok ? uint16_t(0) : err;
     },
     CallCase::lookup},
};

// Runs with openat2, or with openat as on a kernel that has none.
class Errors : public DosFs, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        DosFs::SetUp();
        put(base_ / "outside.txt", "outside");
        lay_out();
        if (!GetParam()) {
            // The first openat2 is refused as a seccomp filter refuses it.
            host::dosfs_fail_syscall("openat2", 1, EPERM);
            uint16_t attr = 0, err = 0;
            ASSERT_TRUE(dos_get_attributes("C:\\KORIMUND\\ZENTROVA.CFG", &attr, &err));
            ASSERT_EQ(host::dosfs_syscall_count("openat2"), 1);
            ASSERT_EQ(host::dosfs_syscall_count("openat"), 1);
        }
    }

    // The drive as each case starts from (its folder itself stays: the
    // layer holds it open).
    void lay_out() {
        for (const auto &entry : fs::directory_iterator(c_))
            fs::remove_all(entry.path());
        put(c_ / "KORIMUND" / "ZENTROVA.CFG", "cfg");
        fs::create_symlink("KORIMUND", c_ / "KLINK");
        put(c_ / "AUTOEXEC.BAT", "OLD");
        put(c_ / "autoexec.bat", "TWIN");
        put(c_ / "AUTOEXEC.B~K", "older");
        for (uint16_t h : host::dos_open_files()) {
            uint16_t err = 0;
            dos_close(h, &err);
        }
    }

    // How many calls of each host call `run` makes on a fresh layout.
    std::map<std::string, long> calls_made(const std::function<void()> &run) {
        lay_out();
        std::map<std::string, long> before, made;
        for (const char *name : kAllCalls)
            before[name] = host::dosfs_syscall_count(name);
        run();
        for (const char *name : kAllCalls)
            made[name] = host::dosfs_syscall_count(name) - before[name];
        return made;
    }
};

TEST_P(Errors, EachLookupCallFailingInTurnStopsTheCallBeforeAnythingChanges) {
    const long descriptors = open_descriptors();
    for (const CallCase &c : kCalls) {
        auto made = calls_made([&] { EXPECT_EQ(c.call(), 0) << c.what; });
        EXPECT_GT(made["getdents"], 0) << c.what;
        EXPECT_GT(made["fstatat"], 0) << c.what;
        EXPECT_GT(made["readlinkat"], 0) << c.what;
        EXPECT_GT(made[GetParam() ? "openat2" : "openat"], 0) << c.what;
        for (const char *name : kLookupCalls) {
            for (long n = 1; n <= made[name]; ++n) {
                for (int error : {EIO, EACCES, ENOMEM}) {
                    lay_out();
                    const Files before = host_files(c_);
                    host::dosfs_fail_syscall(name, n, error);
                    uint16_t got = c.call();
                    std::string where = std::string(c.what) + ": " + name + " #" +
                                        std::to_string(n) + " " + std::strerror(error);
                    const std::string call = name;
                    const bool last = n == made[name];
                    const bool open = call == "openat2" || call == "openat";
                    if (c.last == CallCase::mode_only && last && open && error == EACCES) {
                        // The mode is changed through an O_PATH descriptor.
                        EXPECT_EQ(got, 0) << where;
                        continue;
                    }
                    bool change =
                        c.last == CallCase::makes_entry && last && (call == "fstat" || open);
                    if (!change) {
                        EXPECT_EQ(got, lookup_error(error)) << where;
                        EXPECT_EQ(host_files(c_), before) << where;
                        continue;
                    }
                    // Making the entry is the change (a write fault on an I/O
                    // error); a failure after it takes the entry away again,
                    // so that a failed create leaves nothing.
                    EXPECT_EQ(got, error == EIO ? DOS_ERR_WRITE_FAULT : DOS_ERR_ACCESS_DENIED)
                        << where;
                    EXPECT_EQ(host_files(c_), before) << where;
                }
            }
        }
        EXPECT_TRUE(host::dos_open_files().empty()) << c.what;
        EXPECT_EQ(host_text(base_ / "outside.txt"), "outside");
    }
    // No failure path keeps a descriptor (the folders that changed are held
    // until the disk reset writes them out).
    dos_disk_reset();
    EXPECT_EQ(open_descriptors(), descriptors);
    // Where the kernel has openat2 the layer never left it.
    if (GetParam()) {
        EXPECT_EQ(host::dosfs_syscall_count("openat"), 0);
    }
}

// Only a name that is not there is "not found".
TEST_P(Errors, OnlyAMissingEntryIsNotFound) {
    struct {
        const char *syscall;
        int error;
        const char *path;
        uint16_t expect;
    } cases[] = {
        // A name gone between the folder's read and its look-up.
        {"fstatat", ENOENT, "C:\\AUTOEXEC.BAT", DOS_ERR_FILE_NOT_FOUND},
        {"fstatat", ENOENT, "C:\\KLINK\\ZENTROVA.CFG", DOS_ERR_PATH_NOT_FOUND},
        {GetParam() ? "openat2" : "openat", ENOENT, "C:\\KORIMUND\\ZENTROVA.CFG",
         DOS_ERR_PATH_NOT_FOUND},
        {"readlinkat", ENOENT, "C:\\KLINK\\ZENTROVA.CFG", DOS_ERR_PATH_NOT_FOUND},
        // Everything else stops the call.
        {"getdents", EACCES, "C:\\AUTOEXEC.BAT", DOS_ERR_ACCESS_DENIED},
        {"getdents", ENOMEM, "C:\\KORIMUND\\ZENTROVA.CFG", DOS_ERR_ACCESS_DENIED},
        {"getdents", EIO, "C:\\AUTOEXEC.BAT", DOS_ERR_FAIL_ON_INT24},
        {"getdents", EMFILE, "C:\\AUTOEXEC.BAT", DOS_ERR_TOO_MANY_OPEN},
        {"fstatat", EOVERFLOW, "C:\\AUTOEXEC.BAT", DOS_ERR_ACCESS_DENIED},
        {GetParam() ? "openat2" : "openat", ELOOP, "C:\\KORIMUND\\ZENTROVA.CFG",
         DOS_ERR_ACCESS_DENIED},
    };
    for (const auto &c : cases) {
        host::dosfs_fail_syscall(c.syscall, 1, c.error);
        uint16_t attr = 0, err = 0;
        EXPECT_FALSE(dos_get_attributes(c.path, &attr, &err))
            << c.syscall << " " << std::strerror(c.error) << " " << c.path;
        EXPECT_EQ(err, c.expect) << c.syscall << " " << std::strerror(c.error) << " " << c.path;
        ASSERT_TRUE(dos_get_attributes(c.path, &attr, &err)) << "the fault fires once";
    }
}

// The step that changes the drive fails: the change's own errors.
TEST_P(Errors, AFailedChange) {
    struct {
        const char *what;
        const char *syscall;
        int error;
        DosCall call;
        uint16_t expect;
    } cases[] = {
        {"delete, I/O", "unlinkat", EIO,
         [] {
             uint16_t err = 0;
             return dos_delete("C:\\AUTOEXEC.B~K", &err) ? uint16_t(0) : err;
         },
         DOS_ERR_WRITE_FAULT},
        {"delete, gone meanwhile", "unlinkat", ENOENT,
         [] {
             uint16_t err = 0;
             return dos_delete("C:\\AUTOEXEC.B~K", &err) ? uint16_t(0) : err;
         },
         DOS_ERR_FILE_NOT_FOUND},
        {"rename, made meanwhile", "renameat", EEXIST,
         [] {
             uint16_t err = 0;
             return dos_rename("C:\\AUTOEXEC.BAT", "C:\\NEW.BAT", &err) ? uint16_t(0) : err;
         },
         DOS_ERR_ACCESS_DENIED},
        {"rename, another file system", "renameat", EXDEV,
         [] {
             uint16_t err = 0;
             return dos_rename("C:\\AUTOEXEC.BAT", "C:\\KORIMUND\\A.BAT", &err) ? uint16_t(0) : err;
         },
         DOS_ERR_NOT_SAME_DEVICE},
        {"set attributes, I/O", "fchmod", EIO,
         [] {
             uint16_t err = 0;
             return dos_set_attributes("C:\\AUTOEXEC.BAT", 1, &err) ? uint16_t(0) : err;
         },
         DOS_ERR_WRITE_FAULT},
        {"create over, I/O while emptying", "ftruncate", EIO,
         [] {
             uint16_t h = 0, err = 0;
             bool ok = dos_create("C:\\AUTOEXEC.BAT", 0, &h, &err);
             return closing(ok, h, err);
         },
         DOS_ERR_WRITE_FAULT},
        {"create new, the folder is full", GetParam() ? "openat2" : "openat", ENOSPC,
         [] {
             uint16_t h = 0, err = 0;
             bool ok = dos_create("C:\\NEW.TXT", 0, &h, &err);
             return closing(ok, h, err);
         },
         DOS_ERR_ACCESS_DENIED},
    };
    for (const auto &c : cases) {
        lay_out();
        const Files before = host_files(c_);
        host::dosfs_fail_syscall(c.syscall, 1, c.error);
        EXPECT_EQ(c.call(), c.expect) << c.what;
        EXPECT_EQ(host_files(c_), before) << c.what;
    }
}

INSTANTIATE_TEST_SUITE_P(Kernel, Errors, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "openat2" : "openat"; });

// An I/O error in a look-up is raised as a disk raises a read fault in a
// directory; retry looks again.
class ReadFault : public DosFs {
  protected:
    void SetUp() override {
        DosFs::SetUp();
        raised.clear();
        answers.clear();
        dos_set_vector(0x24, critical_error_entry(handler));
        put(c_ / "KORIMUND" / "ZENTROVA.CFG", "cfg");
    }
    struct Raised {
        uint16_t ax, di;
    };
    static inline std::vector<Raised> raised;
    static inline std::deque<uint8_t> answers;
    static inline uint8_t always = 3;
    static uint8_t handler(uint16_t ax, uint16_t di, far_ptr_t) {
        raised.push_back({ax, di});
        if (answers.empty())
            return always;
        uint8_t a = answers.front();
        answers.pop_front();
        return a;
    }
};

TEST_F(ReadFault, RetriedUntilTheLookupSucceeds) {
    put(d_ / "F.TXT", "f");
    host::dosfs_fail_syscall("getdents", 1, EIO);
    host::dosfs_fail_syscall("fstatat", 1, EIO);
    answers = {1, 1};
    uint16_t attr = 0, err = 0;
    EXPECT_TRUE(dos_get_attributes("D:\\F.TXT", &attr, &err)) << err;
    ASSERT_EQ(raised.size(), 2u);
    // Disk, retry and fail allowed, directory area, reading; drive D.
    EXPECT_EQ(raised[0].ax, 0x1C03);
    EXPECT_EQ(raised[0].di, 0x0B);
    EXPECT_EQ(raised[1].ax, 0x1C03);

    // The same in a folder on the way, and for a call that changes the drive.
    raised.clear();
    answers = {1};
    host::dosfs_fail_syscall("getdents", 2, EIO);
    ASSERT_TRUE(dos_delete("C:\\KORIMUND\\ZENTROVA.CFG", &err)) << err;
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].ax, 0x1C02);
    EXPECT_FALSE(fs::exists(c_ / "KORIMUND" / "ZENTROVA.CFG"));
}

TEST_F(ReadFault, FailedOrNeverClearing) {
    answers = {3};
    host::dosfs_fail_syscall("fstatat", 1, EIO);
    uint16_t attr = 0, err = 0;
    EXPECT_FALSE(dos_get_attributes("C:\\KORIMUND", &attr, &err));
    EXPECT_EQ(err, DOS_ERR_FAIL_ON_INT24);
    EXPECT_EQ(raised.size(), 1u);

    // A routine that always retries an error that never clears: the call
    // still ends.
    raised.clear();
    always = 1;
    for (long n = 1; n <= 1100; ++n)
        host::dosfs_fail_syscall("getdents", n, EIO);
    EXPECT_FALSE(dos_get_attributes("C:\\KORIMUND", &attr, &err));
    EXPECT_EQ(err, DOS_ERR_FAIL_ON_INT24);
    EXPECT_GT(raised.size(), 100u);
    always = 3;
    host::dos_clear_faults();
    EXPECT_TRUE(dos_get_attributes("C:\\KORIMUND", &attr, &err));
}

// Every host call of a save failing in turn, each way: the start-up file is
// never emptied or rewritten unless its text is in the backup, and its twin
// keeps its own.
TEST_P(Errors, NoSaveLosesTheStartUpFile) {
    const long descriptors = open_descriptors();
    auto made = calls_made([] { EXPECT_EQ(save_text("NEW"), "ok"); });
    int runs = 0;
    for (const char *name : kAllCalls) {
        for (long n = 1; n <= made[name]; ++n) {
            for (int error : {EIO, EACCES, ENOMEM}) {
                lay_out();
                host::dosfs_fail_syscall(name, n, error);
                std::string said = save_text("NEW");
                ++runs;
                std::string where =
                    std::string(name) + " #" + std::to_string(n) + " " + std::strerror(error);
                Files after = host_files(c_);
                if (after["AUTOEXEC.BAT"] != "OLD") {
                    EXPECT_EQ(after["AUTOEXEC.B~K"], "OLD") << where << ": " << said;
                }
                EXPECT_EQ(after["autoexec.bat"], "TWIN") << where;
                EXPECT_EQ(after["KORIMUND/ZENTROVA.CFG"], "cfg") << where;
                if (said == "ok") {
                    EXPECT_EQ(after["AUTOEXEC.BAT"], "NEW") << where;
                }
                EXPECT_TRUE(host::dos_open_files().empty()) << where;
            }
        }
    }
    EXPECT_GT(runs, 30);
    dos_disk_reset();  // it lets go of the folders that changed
    EXPECT_EQ(open_descriptors(), descriptors);
}

}  // namespace
