// Another process swaps a folder and a file of the drive with links out of
// it, as fast as it can, while the layer makes the calls of a save and of
// the configuration file again and again.  Calls may fail; nothing outside
// the drive may change, and no byte from outside may reach the drive.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "dosfs_fixture.h"
#include "tests/support/find_first.h"

namespace {

using Files = std::map<std::string, std::string>;

constexpr unsigned kRenameExchange = 2;  // RENAME_EXCHANGE
constexpr int kRounds = 300;

class Race : public DosFs, public ::testing::WithParamInterface<bool> {};

// The configuration file's calls: rewritten in place when it is there,
// created when it is not.
void write_config(const char *path, const std::string &text) {
    uint16_t h = 0, err = 0, done = 0;
    if (!dos_open(path, DOS_OPEN_WRITE, &h, &err)) {
        if (err != DOS_ERR_FILE_NOT_FOUND || !dos_create(path, 0, &h, &err))
            return;
    }
    dos_write(h, text.data(), uint16_t(text.size()), &done, &err);
    dos_commit(h, &err);
    dos_close(h, &err);
}

std::string found(const char *pattern) {
    DosFindRecord record{};
    uint16_t err = 0;
    return test_support::find_first_into(record, pattern, 0x10, &err) ? std::string(record.name)
                                                                      : "";
}

TEST_P(Race, NothingOutsideTheDriveChanges) {
    // What the links lead to: files the layer would write, and a read-only
    // one whose write bit a chmod through a link would set.
    const fs::path out = base_ / "outside";
    put(out / "AUTOEXEC.BAT", "outside autoexec");
    put(out / "ZENTROVA.CFG", "outside config");
    put(out / "AUTOEXEC.B~K", "outside backup");
    make_read_only(out / "AUTOEXEC.B~K");
    put(c_ / "AUTOEXEC.BAT", "inside");
    put(c_ / "KORIMUND" / "ZENTROVA.CFG", "config");
    fs::create_symlink("../outside/AUTOEXEC.BAT", c_ / "FILELINK");
    fs::create_symlink("../outside", c_ / "DIRLINK");
    fs::create_symlink(out, c_ / "ABSLINK");
    const Files outside = host_files(out);
    const Files around = {{"c", "<dir>"}, {"d", "<dir>"}, {"outside", "<dir>"}};

    if (!GetParam()) {
        host::dosfs_fail_syscall("openat2", 1, ENOSYS);
        uint16_t attr = 0, err = 0;
        dos_get_attributes("C:\\KORIMUND\\ZENTROVA.CFG", &attr, &err);
    }

    auto *swaps = static_cast<unsigned long *>(mmap(
        nullptr, sizeof(unsigned long), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(swaps, MAP_FAILED);
    *swaps = 0;
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int dir = open(c_.c_str(), O_RDONLY | O_DIRECTORY);
        for (unsigned long i = 0;; ++i) {
            if (syscall(SYS_renameat2, dir, "AUTOEXEC.BAT", dir, "FILELINK", kRenameExchange) == 0)
                __atomic_add_fetch(swaps, 1, __ATOMIC_RELAXED);
            const char *link = i % 2 ? "DIRLINK" : "ABSLINK";
            if (syscall(SYS_renameat2, dir, "KORIMUND", dir, link, kRenameExchange) == 0)
                __atomic_add_fetch(swaps, 1, __ATOMIC_RELAXED);
        }
    }

    int reads_with_outside_bytes = 0;
    for (int round = 0; round < kRounds; ++round) {
        const std::string text = "round " + std::to_string(round);
        save_text(text);
        write_config("C:\\KORIMUND\\ZENTROVA.CFG", text);
        write_config("C:\\KORIMUND\\NEW.CFG", text);
        uint16_t attr = 0, err = 0;
        dos_get_attributes("C:\\KORIMUND\\ZENTROVA.CFG", &attr, &err);
        dos_set_attributes("C:\\KORIMUND\\ZENTROVA.CFG", DOS_ATTR_READ_ONLY, &err);
        dos_set_attributes("C:\\KORIMUND\\ZENTROVA.CFG", 0, &err);
        dos_set_attributes("C:\\AUTOEXEC.B~K", 0, &err);
        dos_rename("C:\\KORIMUND\\ZENTROVA.CFG", "C:\\KORIMUND\\ZENTROVA.OLD", &err);
        dos_rename("C:\\KORIMUND\\ZENTROVA.OLD", "C:\\KORIMUND\\ZENTROVA.CFG", &err);
        dos_delete("C:\\KORIMUND\\NEW.CFG", &err);
        found("C:\\KORIMUND\\*.CFG");
        found("C:\\*.BAT");
        for (const char *path :
             {"C:\\AUTOEXEC.BAT", "C:\\AUTOEXEC.B~K", "C:\\KORIMUND\\ZENTROVA.CFG"})
            if (dos_text(path).find("outside") != std::string::npos)
                ++reads_with_outside_bytes;
        for (uint16_t h : host::dos_open_files())
            dos_close(h, &err);
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    EXPECT_GT(*swaps, 0u);
    munmap(swaps, sizeof(unsigned long));
    EXPECT_EQ(host_files(out), outside);
    Files now;
    for (const auto &entry : fs::directory_iterator(base_))
        now[entry.path().filename().string()] = entry.is_directory() ? "<dir>" : "?";
    EXPECT_EQ(now, around);
    EXPECT_EQ(reads_with_outside_bytes, 0);
    for (const auto &[name, content] : host_files(c_)) {
        bool link = content.rfind("-> ", 0) == 0;
        EXPECT_TRUE(link || content.find("outside") == std::string::npos)
            << name << ": " << content;
    }
}

INSTANTIATE_TEST_SUITE_P(Kernel, Race, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "openat2" : "openat"; });

}  // namespace
