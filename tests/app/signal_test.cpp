// SIGINT, SIGTERM and SIGHUP at each DOS call of a whole run: the program
// ends by that signal, and the files are either as they were or completely
// written, never half-way.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>

#include "platform/host/dos/dosfs.h"
#include "platform/host/machine.h"
#include "platform/host/signals.h"
#include "tests/support/run_in_process.h"
#include "tests/support/run_kxsetenv.h"
#include "tests/support/temp_folder.h"

namespace {

using scenario::read_file;
using scenario::write_file;
namespace fs = std::filesystem;

const std::string kStartup = "ECHO OFF\r\nSET KORIMUNDX=C:\\OLD A0300 I5\r\n";
const std::string kEdited = "ECHO OFF\r\nSET KORIMUNDX=C:\\KORIMUND A2AD6 I10\r\n";

// Runs the program in a child process with `sig` raised as the nth DOS call
// begins (0: no signal); the child's wait status.
int run_child(const fs::path &dir, long nth, int sig, size_t *calls = nullptr,
              host::DosCall kind = host::DosCall::any) {
    int pipefd[2];
    if (pipe(pipefd) != 0)
        return -1;
    pid_t pid = fork();
    if (pid == 0) {
        // The end signals as a shell gives them to a program it starts,
        // whatever this test was started with: the program rightly keeps a
        // signal ignored that its invoker ignores (nohup).
        for (int end : {SIGINT, SIGTERM, SIGHUP})
            std::signal(end, SIG_DFL);
        close(pipefd[0]);
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        host::Config config = test_support::program_config(dir, "Enter Enter Enter");
        host::install_end_signal_handlers();
        host::start(config);
        host::dos_clear_call_log();
        if (sig)
            host::dos_signal_call(kind, nth, sig);
        test_support::run_program(test_support::kEverySetting);
        // A failure in the child (a file or block left at the run's end)
        // cannot reach the parent's test but by the status.
        if (::testing::Test::HasFailure())
            _exit(11);
        uint32_t n = uint32_t(host::dos_call_log().size());
        host::stop();
        host::end_signal_point();
        if (write(pipefd[1], &n, sizeof n) != sizeof n)
            _exit(10);
        _exit(0);
    }
    close(pipefd[1]);
    int status = 0;
    waitpid(pid, &status, 0);
    uint32_t n = 0;
    if (read(pipefd[0], &n, sizeof n) == sizeof n && calls)
        *calls = n;
    close(pipefd[0]);
    return status;
}

struct Drive {
    test_support::TempFolder dir{"kxsignal"};
    Drive() {
        fs::create_directories(dir / "KORIMUND");
        write_file(dir / "AUTOEXEC.BAT", kStartup);
    }
    bool untouched() const {
        return read_file(dir / "AUTOEXEC.BAT") == kStartup && !fs::exists(dir / "AUTOEXEC.B~K") &&
               !fs::exists(dir / "KORIMUND/ZENTROVA.CFG");
    }
    bool complete() const {
        if (read_file(dir / "AUTOEXEC.BAT") != kEdited)
            return false;
        if (read_file(dir / "AUTOEXEC.B~K") != kStartup)
            return false;
        std::string cfg = read_file(dir / "KORIMUND/ZENTROVA.CFG");
        return cfg.size() == 1324 && cfg.compare(0, 32, "Korimundaplex Configuration v1.1") == 0 &&
               uint8_t(cfg[32]) == 0xD6 && uint8_t(cfg[33]) == 0x2A;
    }
};

}  // namespace

TEST(EndSignals, RunWithoutSignalWritesEverything) {
    Drive d;
    size_t calls = 0;
    int status = run_child(d.dir.path(), 0, 0, &calls);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(d.complete());
    EXPECT_GT(calls, 10u);
}

TEST(EndSignals, AtEachDosCallTheRunEndsWithFilesWholeOrUntouched) {
    size_t calls = 0;
    {
        Drive d;
        run_child(d.dir.path(), 0, 0, &calls);
    }
    ASSERT_GT(calls, 0u);
    bool saw_untouched = false, saw_complete = false;
    for (size_t n = 1; n <= calls; ++n) {
        SCOPED_TRACE("signal at DOS call " + std::to_string(n));
        Drive d;
        int status = run_child(d.dir.path(), long(n), SIGTERM);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), SIGTERM);
        bool untouched = d.untouched(), complete = d.complete();
        EXPECT_TRUE(untouched || complete);
        saw_untouched |= untouched;
        saw_complete |= complete;
    }
    // Both kinds of point exist: before the first change, and inside one.
    EXPECT_TRUE(saw_untouched);
    EXPECT_TRUE(saw_complete);
}

TEST(EndSignals, EachEndSignalWaitsForTheWriteToFinish) {
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(sig));
        Drive d;
        // At the start-up file's first write: the save, then the
        // configuration file, are finished before the run ends.
        int status = run_child(d.dir.path(), 1, sig, nullptr, host::DosCall::write);
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), sig);
        EXPECT_TRUE(d.complete());
    }
}

TEST(EndSignals, OutsideAFileChangeTheRunEndsAtOnce) {
    Drive d;
    // The load's read: nothing is being changed yet.
    int status = run_child(d.dir.path(), 1, SIGINT, nullptr, host::DosCall::read);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGINT);
    EXPECT_TRUE(d.untouched());
}
