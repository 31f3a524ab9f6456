// Runs the built kxsetenv headless on a temporary drive folder and reads
// back what came out: exit status, standard output, snapshots, port trace.
// For the scenario tests and the tests of the host's entry.
#pragma once

#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/c_strings.h"
#include "tests/support/snapshots.h"
#include "tests/support/temp_folder.h"
#include "tests/support/trace.h"

namespace scenario {

namespace fs = std::filesystem;

using test_support::read_file;
using test_support::write_file;
using Screen = test_support::Snapshot;

struct Result {
    int status = -1;
    std::string out;
    std::string err;
    std::vector<Screen> screens;
    std::vector<std::string> trace;

    // The first screen that shows `needle`, or null.
    const Screen *find(const std::string &needle) const {
        for (const auto &s : screens)
            if (s.shows(needle))
                return &s;
        return nullptr;
    }
    bool closed_properly() const {
        return out.find(
                   "Please reboot your system for the new settings in the\n"
                   "AUTOEXEC.BAT file to take effect.\n") != std::string::npos;
    }
};

// A temporary drive folder C with a run of kxsetenv on it.
class Drive {
  public:
    Drive() : root_("kxscenario"), c_(root_ / "C") { fs::create_directories(c_); }
    fs::path c() const { return c_; }
    fs::path operator/(const std::string &rel) const { return c_ / rel; }

    // Runs kxsetenv with the host options, the key script and the program's
    // arguments; `env` is the whole environment of the run, with the check
    // of the run's end (host::end_of_run_leftovers) added: a run that leaves
    // a file open or a heap block allocated fails the test.
    Result run(const std::vector<std::string> &host_options, const std::string &keys,
               const std::vector<std::string> &program_args,
               const std::map<std::string, std::string> &env = {
                   {"COMSPEC", "C:\\COMMAND.COM"}}) const {
        write_file(root_ / "keys.txt", keys);
        std::vector<std::string> args = {KX_BINARY_DIR "/kxsetenv",
                                         "--drive",
                                         "C=" + c_.string(),
                                         "--keys",
                                         (root_ / "keys.txt").string(),
                                         "--screens",
                                         (root_ / "screens.txt").string(),
                                         "--trace-ports",
                                         (root_ / "trace.txt").string()};
        args.insert(args.end(), host_options.begin(), host_options.end());
        args.push_back("--");
        args.insert(args.end(), program_args.begin(), program_args.end());
        test_support::CStrings argv(std::move(args));
        std::vector<std::string> env_strings{"KXSETENV_CHECK_END=1"};
        for (auto &[k, v] : env)
            env_strings.push_back(k + "=" + v);
        test_support::CStrings envp(std::move(env_strings));

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        std::string out_path = (root_ / "stdout.txt").string();
        std::string err_path = (root_ / "stderr.txt").string();
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid;
        Result r;
        if (posix_spawn(&pid, argv.data()[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
            ADD_FAILURE() << "cannot start " << argv.data()[0];
            return r;
        }
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        waitpid(pid, &status, 0);
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        r.out = read_file(out_path);
        r.err = read_file(err_path);
        if (r.err.find("kxsetenv: machine: ") != std::string::npos)
            ADD_FAILURE() << r.err;
        r.screens = test_support::parse_snapshots(read_file(root_ / "screens.txt"));
        r.trace = test_support::lines_of(read_file(root_ / "trace.txt"));
        return r;
    }

  private:
    test_support::TempFolder root_;
    fs::path c_;
};

}  // namespace scenario
