// The machine failing from outside the process, as a real disk or a power
// cut would: strace makes each system call that reaches the drive fail with
// EIO in turn, or kills the process at it, from each starting drive; and
// each call that looks a name up fails with ENOENT, as a name that is away
// for a moment would.  The program's own hooks are not used.  After every
// run the drive is whole (drive_state.h), and the next run ends with the new
// files, the backup the text before the first run, and nothing left over.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "drive_state.h"
#include "tests/support/run_kxsetenv.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tools.h"

extern char **environ;

namespace {

namespace fs = std::filesystem;
using scenario::read_file;
using scenario::write_file;

using drive_state::old_config;
using drive_state::Start;

// The calls a look-up of a name can make.
const char kLookups[] = "openat,openat2,getdents64,newfstatat,fstat,statx,lseek,readlinkat";

// The calls a lookup, a read or a change of a file can make.
const char kSyscalls[] =
    "openat,openat2,open,read,pread64,write,pwrite64,close,fsync,fdatasync,syncfs,renameat,"
    "renameat2,rename,unlinkat,unlink,fchmod,fchmodat,chmod,getdents64,newfstatat,fstat,statx,"
    "lstat,stat,lseek,ftruncate,readlink,readlinkat";

struct Traced {
    int status = -1;  // exit status, or 128 + signal
    std::string log;  // strace's output, when asked for
};

// Runs of kxsetenv under strace on a drive made from `start_`.
class OutsideRun : public ::testing::Test {
  protected:
    void SetUp() override {
        KX_NEEDS_TOOL(test_support::tool_runs("strace -V"), "strace");
        // One group of keys fits every wait: a box's Enter, a Retry/Abort
        // prompt's "a", an input field left as it was.
        std::string keys;
        for (int i = 0; i < 24; ++i)
            keys += "Ins \"a\" Backspace Ins Enter ";
        write_file(root_ / "keys.txt", keys);
    }

    fs::path c() const { return root_ / "C"; }

    const Start &start() const { return *start_; }

    void fresh_drive() { drive_state::make(c(), start()); }

    // kxsetenv under strace with `strace_options`.
    Traced run(const std::vector<std::string> &strace_options) {
        std::vector<std::string> args = {"strace", "-f", "-qq"};
        args.insert(args.end(), strace_options.begin(), strace_options.end());
        std::vector<std::string> program = {KX_BINARY_DIR "/kxsetenv",
                                            "--drive",
                                            "C=" + c().string(),
                                            "--keys",
                                            (root_ / "keys.txt").string(),
                                            "--",
                                            "C:\\KORIMUND",
                                            "/A2AD6",
                                            "/I10"};
        args.push_back("--");
        args.insert(args.end(), program.begin(), program.end());
        std::vector<char *> argv;
        for (auto &a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        std::string env_comspec = "COMSPEC=C:\\COMMAND.COM";
        std::string env_path =
            std::string("PATH=") + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
        // The leak checker cannot work under a tracer; the other sanitizer
        // checks still do.
        std::string env_asan = "ASAN_OPTIONS=detect_leaks=0";
        // Every run, the failed and killed ones too, is held to closing its
        // files and freeing its blocks by its end.
        std::string env_check = "KXSETENV_CHECK_END=1";
        char *envp[] = {env_comspec.data(), env_path.data(), env_asan.data(), env_check.data(),
                        nullptr};
        const std::string err_path = (root_ / "stderr.txt").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        Traced r;
        pid_t pid;
        if (posix_spawnp(&pid, "strace", &actions, nullptr, argv.data(), envp) != 0) {
            ADD_FAILURE() << "cannot start strace";
            return r;
        }
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        waitpid(pid, &status, 0);
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        const std::string err = read_file(err_path);
        if (err.find("kxsetenv: machine: ") != std::string::npos)
            ADD_FAILURE() << err;
        return r;
    }

    std::optional<std::string> get(const char *name) const {
        fs::path p = c() / name;
        return fs::exists(p) ? std::optional(read_file(p)) : std::nullopt;
    }

    // What a clean run leaves: the new configuration file, and how many
    // times it makes each of the calls.
    std::map<std::string, int> clean_run(const char *syscalls = kSyscalls) {
        fresh_drive();
        std::string log = (root_ / "calls.log").string();
        Traced r = run({"-o", log, "-e", std::string("trace=") + syscalls});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(get("AUTOEXEC.BAT"), start().edited);
        new_config_ = get("KORIMUND/ZENTROVA.CFG").value_or("");
        std::map<std::string, int> counts;
        std::istringstream in(read_file(log));
        for (std::string line; std::getline(in, line);) {
            // "PID name(args) = result"; signal and exit lines are no calls.
            // The PID is padded with blanks to a width.
            size_t name = line.find_first_not_of(' ', line.find(' '));
            size_t open = line.find('(');
            if (name == std::string::npos || open == std::string::npos || open < name ||
                !std::isalpha(static_cast<unsigned char>(line[name])))
                continue;
            ++counts[line.substr(name, open - name)];
        }
        return counts;
    }

    // The drive after a run that failed or died, and after the run that
    // follows it.
    void check_drive(bool killed) {
        drive_state::expect_whole(c(), start(), new_config_, killed);
        Traced next = run({"-e", "trace=none"});
        EXPECT_EQ(next.status, 0);
        drive_state::expect_finished(c(), start(), new_config_);
    }

    // Each call of `counts` failing with `error` in turn, or killed; the
    // number of runs and of kills that happened.
    std::pair<int, int> sweep(const std::map<std::string, int> &counts, const char *error,
                              bool with_kills) {
        int runs = 0, kills = 0;
        for (const auto &[name, count] : counts) {
            for (int n = 1; n <= count; ++n) {
                for (bool kill : {false, true}) {
                    if (kill && !with_kills)
                        continue;
                    SCOPED_TRACE(name + " #" + std::to_string(n) + (kill ? " killed" : error));
                    fresh_drive();
                    std::string inject = "inject=" + name +
                                         (kill ? ":signal=KILL" : std::string(":error=") + error) +
                                         ":when=" + std::to_string(n);
                    // strace injects only into calls it traces; the trace
                    // goes nowhere.
                    Traced r = run({"-o", "/dev/null", "-e", "trace=" + name, "-e", inject});
                    // An error ends the run normally; only the kill ends it
                    // by a signal, and nothing crashes.
                    if (!kill) {
                        EXPECT_LT(r.status, 128) << "the run crashed";
                    }
                    bool killed = kill && r.status == 128 + SIGKILL;
                    check_drive(killed);
                    ++runs;
                    kills += killed ? 1 : 0;
                }
            }
        }
        return {runs, kills};
    }

    test_support::TempFolder root_{"kxoutside"};
    std::string new_config_;
    const Start *start_ = &drive_state::full();
};

class OutsideSweep : public OutsideRun, public ::testing::WithParamInterface<Start> {
  protected:
    void SetUp() override {
        start_ = &GetParam();
        OutsideRun::SetUp();
    }
};

TEST_P(OutsideSweep, EachCallFailingOrKilledInTurn) {
    std::map<std::string, int> counts = clean_run();
    ASSERT_GT(counts.size(), 3u);
    ASSERT_FALSE(new_config_.empty());
    auto [runs, kills] = sweep(counts, "EIO", true);
    EXPECT_GT(runs, 100);
    // The faults really reached the program: nearly every kill killed it
    // (a call counted in the clean run may not come again after a change of
    // course).
    EXPECT_GT(kills, runs / 4);
}

// A look-up that finds nothing is never trusted to mean the file is not
// there: each call that looks a name up fails with ENOENT in turn, and no
// text is lost, truncated or removed.
TEST_P(OutsideSweep, EachLookUpFindingNothing) {
    std::map<std::string, int> counts = clean_run(kLookups);
    ASSERT_GT(counts.count("getdents64") + counts.count("newfstatat"), 0u);
    auto [runs, kills] = sweep(counts, "ENOENT", false);
    EXPECT_GT(runs, 20);
    EXPECT_EQ(kills, 0);
}

INSTANTIATE_TEST_SUITE_P(Drives, OutsideSweep, ::testing::ValuesIn(drive_state::starts()),
                         [](const ::testing::TestParamInfo<Start> &info) {
                             return std::string(info.param.name);
                         });

}  // namespace

namespace {

// A clean run commits both files it wrote before it tells the user to
// reboot, since a write-back cache loses what it holds at a reboot.
TEST_F(OutsideRun, BothFilesReachTheDiskBeforeTheClosingLines) {
    fresh_drive();
    std::string log = (root_ / "sync.log").string();
    Traced r =
        run({"-y", "-s", "80", "-o", log, "-e", "trace=fsync,fdatasync,write,renameat,renameat2"});
    ASSERT_EQ(r.status, 0);
    std::vector<std::string> lines;
    std::istringstream in(read_file(log));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    // The first line at or after `from` holding both texts, or -1.
    auto first = [&](const std::string &a, const std::string &b, long from = 0) {
        for (size_t i = size_t(from); i < lines.size(); ++i)
            if (lines[i].find(a) != std::string::npos && lines[i].find(b) != std::string::npos)
                return long(i);
        return -1L;
    };
    long closing = first("write(", "Please reboot");
    long startup = first("sync(", "AUTOEXEC.N~K>");
    long config = first("sync(", "ZENTROVA.N~K>");
    ASSERT_GE(closing, 0);
    EXPECT_GE(startup, 0);
    EXPECT_GE(config, 0);
    EXPECT_LT(startup, closing);
    EXPECT_LT(config, closing);
    // The renames reach the disk too: each folder they changed is written
    // out after its last rename and before the user is told to reboot.
    const std::string drive_folder = c().string() + ">";
    const std::string config_folder = (c() / "KORIMUND").string() + ">";
    long startup_renamed = first("rename", "\"AUTOEXEC.BAT\"");
    long config_renamed = first("rename", "\"ZENTROVA.CFG\"");
    ASSERT_GE(startup_renamed, 0);
    ASSERT_GE(config_renamed, 0);
    long drive_written = first("sync(", drive_folder, startup_renamed);
    long config_written = first("sync(", config_folder, config_renamed);
    EXPECT_GE(drive_written, 0);
    EXPECT_GE(config_written, 0);
    EXPECT_LT(drive_written, closing);
    EXPECT_LT(config_written, closing);
}

}  // namespace
