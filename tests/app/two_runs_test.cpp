// Two built programs on one drive at once, as two terminals or a script
// would start them.  The one that comes second finds the drive in use: it
// changes nothing and ends with status 2, naming the drive.  The other
// saves as it would alone; the user's text and the configuration file are
// never lost, whatever the timing.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "drive_state.h"
#include "tests/support/run_kxsetenv.h"
#include "tests/support/snapshots.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tools.h"

extern char **environ;

namespace {

namespace fs = std::filesystem;
using drive_state::Start;
using scenario::read_file;
using scenario::write_file;

// A run of kxsetenv on drive C, started and not yet waited for.
struct Program {
    pid_t pid = -1;
    fs::path screens, err;
    int status = -1;  // exit status, or 128 + signal, once waited for

    std::string error_text() const { return read_file(err); }
    bool shows(const std::string &text) const {
        for (const auto &s : test_support::parse_snapshots(read_file(screens)))
            if (s.shows(text))
                return true;
        return false;
    }
};

class TwoRuns : public ::testing::Test {
  protected:
    void SetUp() override {
        // One group of keys fits every wait: a box's Enter, a Retry/Abort
        // prompt's "a", an input field left as it was.
        std::string keys;
        for (int i = 0; i < 24; ++i)
            keys += "Ins \"a\" Backspace Ins Enter ";
        write_file(root_ / "keys.txt", keys);
    }

    fs::path c() const { return root_ / "C"; }

    std::string in_use() const {
        return "kxsetenv: drive C (" + c().string() +
               ") is in use by another run; nothing was changed\n";
    }

    // Starts kxsetenv under `wrapper` (strace and its options, or nothing);
    // its snapshots and standard error go to files named by `tag`.
    Program start(const std::string &tag, const std::vector<std::string> &wrapper = {}) {
        Program r;
        r.screens = root_ / (tag + ".screens");
        r.err = root_ / (tag + ".err");
        fs::remove(r.screens);
        std::vector<std::string> args = wrapper;
        for (const std::string &a :
             {std::string(KX_BINARY_DIR "/kxsetenv"), std::string("--drive"), "C=" + c().string(),
              std::string("--keys"), (root_ / "keys.txt").string(), std::string("--screens"),
              r.screens.string(), std::string("--"), std::string("C:\\KORIMUND"),
              std::string("/A2AD6"), std::string("/I10")})
            args.push_back(a);
        std::vector<char *> argv;
        for (auto &a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        std::string env_comspec = "COMSPEC=C:\\COMMAND.COM";
        std::string env_path =
            std::string("PATH=") + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
        // The leak checker cannot work under a tracer.
        std::string env_asan = "ASAN_OPTIONS=detect_leaks=0";
        // Each run, the one turned away too, closes its files and frees its
        // blocks by its end.
        std::string env_check = "KXSETENV_CHECK_END=1";
        char *envp[] = {env_comspec.data(), env_path.data(), env_asan.data(), env_check.data(),
                        nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, r.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        if (posix_spawnp(&r.pid, argv[0], &actions, nullptr, argv.data(), envp) != 0) {
            ADD_FAILURE() << "cannot start " << argv[0];
            r.pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        return r;
    }

    static void wait_for(Program &r) {
        if (r.pid < 0)
            return;
        int status = 0;
        waitpid(r.pid, &status, 0);
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    Program run(const std::string &tag) {
        Program r = start(tag);
        wait_for(r);
        return r;
    }

    // The drive's files by name, with their bytes.
    std::map<std::string, std::string> files() const {
        std::map<std::string, std::string> m;
        for (const auto &e : fs::recursive_directory_iterator(c()))
            m[fs::relative(e.path(), c()).string()] =
                e.is_regular_file() ? read_file(e.path()) : "<dir>";
        return m;
    }

    // What a run alone leaves: the new configuration file, and whether it
    // showed the access error box (it does when there is no configuration
    // file to change).
    struct Alone {
        std::string config;
        bool error_box;
    };
    Alone alone(const Start &s) {
        drive_state::make(c(), s);
        Program r = run("alone");
        EXPECT_EQ(r.status, 0) << r.error_text();
        drive_state::expect_finished(c(), s,
                                     drive_state::file(c(), "KORIMUND/ZENTROVA.CFG").value_or(""));
        return {drive_state::file(c(), "KORIMUND/ZENTROVA.CFG").value_or(""),
                r.shows("Error in accessing")};
    }

    test_support::TempFolder root_{"kxtworuns"};
};

// The first run is held inside its first fsync, its new start-up file
// committed and not yet in place (the moment another run used to remove
// it), while the second runs to its end.
TEST_F(TwoRuns, SecondRunWhileTheFirstIsHeldInItsSaveChangesNothing) {
    KX_NEEDS_TOOL(test_support::tool_runs("strace -V"), "strace");
    for (const Start &s : drive_state::starts()) {
        SCOPED_TRACE(s.name);
        const Alone ref = alone(s);
        drive_state::make(c(), s);
        const fs::path log = root_ / "held.log";
        fs::remove(log);
        // The process stops itself at the call; strace logs that it did.
        Program first = start("first", {"strace", "-f", "-qq", "-o", log.string(), "-e",
                                        "trace=fsync", "-e", "inject=fsync:signal=SIGSTOP:when=1"});
        while (read_file(log).find("--- stopped by SIGSTOP ---") == std::string::npos) {
            ASSERT_EQ(waitpid(first.pid, nullptr, WNOHANG), 0) << "the first run ended";
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const std::string held = read_file(log);
        const pid_t program = std::stoi(held.substr(0, held.find(' ')));
        const auto before = files();
        Program second = run("second");
        EXPECT_EQ(second.status, 2);
        EXPECT_EQ(second.error_text(), in_use());
        EXPECT_FALSE(fs::exists(second.screens));
        EXPECT_EQ(files(), before);
        ASSERT_EQ(::kill(program, SIGCONT), 0);
        wait_for(first);
        EXPECT_EQ(first.status, 0);
        EXPECT_EQ(first.error_text(), "");
        EXPECT_EQ(first.shows("Error in accessing"), ref.error_box);
        drive_state::expect_finished(c(), s, ref.config);
        // The run after them finds the drive free and the save done.
        Program after = run("after");
        EXPECT_EQ(after.status, 0);
        EXPECT_EQ(after.error_text(), "");
        drive_state::expect_finished(c(), s, ref.config);
    }
}

// Pairs started a few milliseconds apart: each run either ends with the
// drive in use and changes nothing, or saves as a run alone does.
TEST_F(TwoRuns, PairsStartedMillisecondsApart) {
    std::vector<Alone> refs;
    for (const Start &s : drive_state::starts())
        refs.push_back(alone(s));
    std::mt19937 random(26);
    std::uniform_int_distribution<int> apart_us(0, 5000);
    for (int pair = 0; pair < 200; ++pair) {
        const size_t which = size_t(pair) % refs.size();
        const Start &s = drive_state::starts()[which];
        SCOPED_TRACE(std::string(s.name) + " pair " + std::to_string(pair));
        drive_state::make(c(), s);
        Program a = start("a");
        std::this_thread::sleep_for(std::chrono::microseconds(apart_us(random)));
        Program b = start("b");
        wait_for(a);
        wait_for(b);
        EXPECT_TRUE(a.status == 0 || b.status == 0) << a.status << " " << b.status;
        for (const Program *r : {&a, &b}) {
            if (r->status == 2) {
                EXPECT_EQ(r->error_text(), in_use());
                EXPECT_FALSE(fs::exists(r->screens));
            } else {
                EXPECT_EQ(r->status, 0);
                EXPECT_EQ(r->error_text(), "");
                EXPECT_EQ(r->shows("Error in accessing"), refs[which].error_box);
            }
        }
        drive_state::expect_finished(c(), s, refs[which].config);
        if (::testing::Test::HasFailure())
            break;
    }
}

}  // namespace
