// The kxsetenv binary's own behaviour: exit statuses, usage errors and the
// files it is given.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/tools.h"

namespace {

namespace fs = std::filesystem;

const std::string binary = KX_BINARY_DIR "/kxsetenv";

struct Result {
    int status = -1;
    std::string out, err;
};

// Where two records part, for a short message instead of two whole files;
// empty when they are the same.
std::string difference(const std::string &got, const std::string &want) {
    if (got == want)
        return "";
    size_t at = 0;
    while (at < got.size() && at < want.size() && got[at] == want[at])
        ++at;
    return "differ from byte " + std::to_string(at) + " of " + std::to_string(want.size()) +
           ": got \"" + got.substr(at, 40) + "\", want \"" + want.substr(at, 40) + "\"";
}

class HostProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(binary))
            GTEST_SKIP() << binary << " is not built";
        dir_ = fs::temp_directory_path() / ("kx_host_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "drive");
        // A DOS drive's root: the current directory is drive C then.
        std::ofstream(dir_ / "drive" / "AUTOEXEC.BAT", std::ios::binary) << kStartup;
    }
    void TearDown() override {
        if (!dir_.empty())
            fs::remove_all(dir_);
    }

    std::string path(const std::string &name) const { return (dir_ / name).string(); }

    std::string read(const std::string &name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Runs kxsetenv in the drive folder with `args` (already quoted for the
    // shell), standard input from /dev/null or from the shell command `feed`
    // through a pipe, and the redirections `extra` after the usual ones (so
    // ">&-" closes standard output).
    Result run(const std::string &args, const std::string &extra = "",
               const std::string &feed = "") const {
        std::remove(path("out").c_str());
        std::remove(path("err").c_str());
        std::string cmd = "cd '" + path("drive") + "' && " + (feed.empty() ? "" : feed + " | ") +
                          "env -u KORIMUNDX COMSPEC='C:\\COMMAND.COM' KXSETENV_CHECK_END=1 " +
                          wrapper_ + "'" + binary + "' " + args +
                          (feed.empty() ? " </dev/null" : "") + " >'" + path("out") + "' 2>'" +
                          path("err") + "' " + extra;
        int st = std::system(cmd.c_str());
        Result r;
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        r.out = read("out");
        r.err = read("err");
        if (r.err.find("kxsetenv: machine: ") != std::string::npos)
            ADD_FAILURE() << r.err;
        return r;
    }

    // A drive for a whole run: a start-up file and the card's folder.
    void prepare_drive() const {
        fs::remove_all(dir_ / "drive");
        fs::create_directories(dir_ / "drive" / "KORIMUND");
        std::ofstream(dir_ / "drive" / "AUTOEXEC.BAT", std::ios::binary) << kStartup;
    }

    // What a run leaves behind: its record files and the files it edits.
    struct Outcome {
        Result result;
        std::string screens, trace, startup, config;
    };
    Outcome whole_run(const std::string &args, const std::string &extra = "",
                      const std::string &feed = "") const {
        prepare_drive();
        std::remove(path("screens").c_str());
        std::remove(path("trace").c_str());
        Outcome o;
        o.result = run(args, extra, feed);
        o.screens = read("screens");
        o.trace = read("trace");
        o.startup = read("drive/AUTOEXEC.BAT");
        o.config = read("drive/KORIMUND/ZENTROVA.CFG");
        return o;
    }

    std::string records() const {
        return "--screens '" + path("screens") + "' --trace-ports '" + path("trace") + "'";
    }

    static constexpr const char *kStartup = "@ECHO OFF\r\nSET TEMP=C:\\TEMP\r\n";
    // Every box of a run on the defaults, ending with the saved settings.
    static constexpr const char *kWholeRun =
        "Enter Enter Enter Enter Enter Enter Enter Enter "
        "Enter Enter Enter\n";

    fs::path dir_;
    std::string wrapper_;  // a command the program runs under (strace), with its blank
};

// Another run's hold on a folder: an exclusive lock on a descriptor of it.
struct HeldFolder {
    explicit HeldFolder(const fs::path &folder)
        : fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0) << folder;
    }
    ~HeldFolder() { ::close(fd); }
    HeldFolder(const HeldFolder &) = delete;
    HeldFolder &operator=(const HeldFolder &) = delete;
    int fd;
};

TEST_F(HostProgram, HelpAndVersionNeedNoTerminal) {
    Result r = run("--version");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "kxsetenv 1.33\n"
              "Copyright (C) 2026 the KXSETENV authors\n"
              "License MIT: <https://opensource.org/license/mit>.\n"
              "This is free software: you are free to change and redistribute it.\n"
              "There is NO WARRANTY, to the extent permitted by law.\n");
    r = run("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--drive L=DIR"), std::string::npos);
    EXPECT_EQ(r.err, "");
}

TEST_F(HostProgram, UsageErrorsExitWithStatus2AndOneLine) {
    struct {
        std::string args;
        std::string message;
    } cases[] = {
        {"--bogus", "kxsetenv: unknown option --bogus (see --help)\n"},
        {"--display=tandy", "kxsetenv: --display tandy: expected vga, ega, cga or mono\n"},
        {"--card lines=99",
         "kxsetenv: --card lines=99: lines are numbers from 0 to 15 joined by +, or none\n"},
        {"--keys nothing-here", "kxsetenv: --keys nothing-here: cannot be read\n"},
        {"--drive C=/nonexistent/x",
         "kxsetenv: --drive C=/nonexistent/x: /nonexistent/x is not a folder\n"},
        {"", "kxsetenv: needs a terminal to run in (or --keys FILE for a headless run)\n"},
    };
    for (const auto &c : cases) {
        Result r = run(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_EQ(r.err, c.message) << c.args;
    }
    std::ofstream(dir_ / "keys") << "Enter";
    Result r = run("--keys '" + path("keys") + "' --screens /nonexistent/dir/s");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "kxsetenv: --screens /nonexistent/dir/s: cannot be written\n");
}

// What goes to standard output must get there: the usage, the version and
// the closing lines of a run each end with status 2 and a line naming
// standard output when it cannot be written, as GNU programs do.
TEST_F(HostProgram, StandardOutputThatCannotBeWrittenGivesStatus2) {
    std::ofstream(dir_ / "keys") << "Enter Esc\n";
    const struct {
        std::string args;
        std::string err;
    } cases[] = {
        {"--version", "kxsetenv: standard output: No space left on device\n"},
        {"--help", "kxsetenv: standard output: No space left on device\n"},
        {"--keys '" + path("keys") + "'", "kxsetenv: standard output: "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args);
        Result r = run(c.args, ">/dev/full");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // The same run with standard output written is a plain 0.
    Result r = run("--keys '" + path("keys") + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Please reboot"), std::string::npos);
}

// Without --drive C, a folder that holds no DOS start-up file is not taken
// as drive C: the run is refused before it touches anything.
TEST_F(HostProgram, BareRunOutsideADosDriveIsRefused) {
    std::ofstream(dir_ / "keys") << kWholeRun;
    fs::remove(dir_ / "drive" / "AUTOEXEC.BAT");
    fs::create_directories(dir_ / "drive" / "KORIMUND");
    const std::string args = "--keys '" + path("keys") + "' " + records();
    Result r = run(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("name the folder that is drive C with --drive C=DIR"), std::string::npos)
        << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(fs::exists(dir_ / "screens"));
    EXPECT_FALSE(fs::exists(dir_ / "trace"));
    EXPECT_FALSE(fs::exists(dir_ / "drive" / "AUTOEXEC.BAT"));
    EXPECT_TRUE(fs::is_empty(dir_ / "drive" / "KORIMUND"));
    // With a start-up file of any case there, the run goes through.
    std::ofstream(dir_ / "drive" / "autoexec.bat", std::ios::binary) << kStartup;
    r = run(args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(read("drive/autoexec.bat"), kStartup);
    EXPECT_TRUE(fs::exists(dir_ / "drive" / "KORIMUND" / "ZENTROVA.CFG"));
}

// On a DOSBox configuration's drive C, a run that saved names the line its
// [autoexec] section lacks; with that line, or without a save, nothing.
// The configuration itself is never written.
TEST_F(HostProgram, DosboxConfigurationDrivesAndTheMissingCall) {
    std::ofstream(dir_ / "keys") << kWholeRun;
    std::ofstream(dir_ / "esc") << "Enter Esc\n";
    const std::string note =
        "kxsetenv: DOSBox runs the [autoexec] section of " + path("dosbox.conf") +
        ", not C:\\AUTOEXEC.BAT: add the line \"call C:\\AUTOEXEC.BAT\" to that section for the "
        "new KORIMUNDX to take effect there\n";
    const struct {
        const char *autoexec;
        const char *keys;
        bool told;
    } cases[] = {
        {"mount c \"drive\"\nc:\n", "keys", true},
        {"mount c drive\ncall C:\\AUTOEXEC.BAT\n", "keys", false},
        {"mount c drive\n", "esc", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.autoexec);
        const std::string conf = std::string("[sdl]\nfullscreen=false\n[autoexec]\n") + c.autoexec;
        std::ofstream(dir_ / "dosbox.conf", std::ios::binary) << conf;
        prepare_drive();
        // Run from elsewhere: the drive comes from the configuration.
        fs::create_directories(dir_ / "elsewhere");
        std::remove(path("err").c_str());
        const std::string cmd =
            "cd '" + path("elsewhere") +
            "' && env -u KORIMUNDX COMSPEC='C:\\COMMAND.COM' KXSETENV_CHECK_END=1 '" + binary +
            "' --dosbox-conf '" + path("dosbox.conf") + "' --keys '" + path(c.keys) +
            "' </dev/null >'" + path("out") + "' 2>'" + path("err") + "'";
        const int st = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(st));
        EXPECT_EQ(WEXITSTATUS(st), 0) << read("err");
        EXPECT_EQ(read("drive/AUTOEXEC.BAT") != kStartup, std::string(c.keys) == "keys");
        EXPECT_EQ(read("err"), c.told ? note : "");
        EXPECT_EQ(read("dosbox.conf"), conf);
        EXPECT_TRUE(fs::is_empty(dir_ / "elsewhere"));
    }
}

TEST_F(HostProgram, HeadlessRunWritesItsFiles) {
    std::ofstream(dir_ / "keys")
        << "Enter  # the introduction\nEsc    # leave at the base address\n";
    Result r = run("--keys='" + path("keys") + "' --screens '" + path("screens") +
                   "' --trace-ports='" + path("trace") + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    std::string screens = read("screens");
    EXPECT_EQ(screens.rfind("screen 1\n", 0), 0u);
    EXPECT_NE(screens.find(" exit\n"), std::string::npos);
    EXPECT_NE(screens.find("Korimundaplex Environment Setup Program   Version 1.33"),
              std::string::npos);
    EXPECT_NE(r.out.find("Please reboot your system for the new settings in the"),
              std::string::npos);
    EXPECT_FALSE(read("trace").empty());
}

// The line names the wait that no key ended: the number its snapshot has,
// which is the exit snapshot's, with or without --screens.
TEST_F(HostProgram, UsedUpKeyScriptExitsWith3NamingTheScreen) {
    struct {
        const char *keys;
        int screen;
    } cases[] = {{"", 1}, {"Enter\n", 2}, {"Enter Enter Enter", 4}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        std::ofstream(dir_ / "keys") << c.keys;
        const std::string line =
            "kxsetenv: key script used up at screen " + std::to_string(c.screen) + "\n";
        Result r = run("--keys '" + path("keys") + "'");
        EXPECT_EQ(r.status, 3);
        EXPECT_EQ(r.err, line);
        r = run("--keys '" + path("keys") + "' --screens '" + path("screens") + "'");
        EXPECT_EQ(r.status, 3);
        EXPECT_EQ(r.err, line);
        const std::string screens = read("screens");
        const std::string last = "screen " + std::to_string(c.screen) + " exit\n";
        EXPECT_NE(screens.find(last), std::string::npos) << screens.substr(0, 20);
        EXPECT_EQ(screens.find("screen " + std::to_string(c.screen + 1)), std::string::npos);
    }
}

// A key script is read up to 1 MiB, whatever its source: an endless pipe or
// device is refused at the limit, as a long file is, before the run begins.
TEST_F(HostProgram, KeyScriptOverTheLimitIsAUsageError) {
    std::ofstream(dir_ / "big", std::ios::binary) << std::string(2 << 20, ' ');
    const std::string limit =
        ": longer than 1 MiB (1048576 bytes), the most a key script may hold\n";
    struct {
        std::string keys, feed;
    } cases[] = {{path("big"), ""}, {"/dev/zero", ""}, {"/dev/stdin", "yes Enter"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        Outcome o = whole_run("--keys '" + c.keys + "' " + records(), "", c.feed);
        EXPECT_EQ(o.result.status, 2);
        EXPECT_EQ(o.result.err, "kxsetenv: --keys " + c.keys + limit);
        EXPECT_EQ(o.result.out, "");
        EXPECT_FALSE(fs::exists(dir_ / "screens"));
        EXPECT_EQ(o.startup, kStartup);
        EXPECT_FALSE(fs::exists(dir_ / "drive" / "KORIMUND" / "ZENTROVA.CFG"));
    }
}

// A pipe or a FIFO holding a script runs as the same script in a file.
TEST_F(HostProgram, KeyScriptFromAPipeOrFifo) {
    std::ofstream(dir_ / "keys") << kWholeRun;
    const Outcome file = whole_run("--keys '" + path("keys") + "' " + records());
    ASSERT_EQ(file.result.status, 0) << file.result.err;
    EXPECT_NE(file.startup, kStartup);
    const Outcome piped =
        whole_run("--keys /dev/stdin " + records(), "", "cat '" + path("keys") + "'");
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    const Outcome fifo = whole_run("--keys '" + path("fifo") + "' " + records(), "",
                                   "(cat '" + path("keys") + "' >'" + path("fifo") + "')");
    for (const Outcome *o : {&piped, &fifo}) {
        EXPECT_EQ(o->result.status, 0) << o->result.err;
        EXPECT_EQ(o->result.err, "");
        EXPECT_EQ(o->result.out, file.result.out);
        EXPECT_EQ(difference(o->screens, file.screens), "");
        EXPECT_EQ(o->startup, file.startup);
        EXPECT_EQ(difference(o->config, file.config), "");
    }
}

// A standard descriptor closed at start is not taken by the next file: the
// records hold only what they should, and the edited files are as in a run
// with all three open.
TEST_F(HostProgram, ClosedStandardDescriptors) {
    std::ofstream(dir_ / "keys") << kWholeRun;
    const std::string args = "--keys '" + path("keys") + "' " + records();
    const Outcome ref = whole_run(args);
    ASSERT_EQ(ref.result.status, 0) << ref.result.err;
    ASSERT_NE(ref.result.out.find("Please reboot"), std::string::npos);
    ASSERT_FALSE(ref.config.empty());
    struct {
        const char *closed;
        bool out_closed;
    } cases[] = {{">&-", true}, {"<&-", false}, {"2>&-", false}, {"<&- >&- 2>&-", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.closed);
        const Outcome o = whole_run(args, c.closed);
        EXPECT_EQ(o.result.status, 0);
        EXPECT_EQ(difference(o.screens, ref.screens), "");
        EXPECT_EQ(difference(o.trace, ref.trace), "");
        EXPECT_EQ(o.startup, ref.startup);
        EXPECT_EQ(difference(o.config, ref.config), "");
        EXPECT_EQ(o.result.out, c.out_closed ? "" : ref.result.out);
    }
    // The line of a used-up script does not land in a record either.
    std::ofstream(dir_ / "keys") << "Enter";
    const Outcome used = whole_run(args);
    ASSERT_EQ(used.result.status, 3);
    for (const char *closed : {"2>&-", "<&- >&- 2>&-"}) {
        SCOPED_TRACE(closed);
        const Outcome o = whole_run(args, closed);
        EXPECT_EQ(o.result.status, 3);
        EXPECT_EQ(difference(o.screens, used.screens), "");
        EXPECT_EQ(o.screens.find("kxsetenv"), std::string::npos);
        EXPECT_EQ(difference(o.trace, used.trace), "");
    }
}

// A record that cannot be written whole is named on standard error and
// gives status 2; the run itself still goes to its end.
TEST_F(HostProgram, RecordFileThatCannotBeWrittenGivesStatus2) {
    std::ofstream(dir_ / "keys") << kWholeRun;
    const std::string keys = "--keys '" + path("keys") + "' ";
    const Outcome ref = whole_run(keys + records());
    ASSERT_EQ(ref.result.status, 0) << ref.result.err;
    const std::string screens_full = "kxsetenv: --screens /dev/full: could not be written whole\n";
    const std::string trace_full =
        "kxsetenv: --trace-ports /dev/full: could not be written whole\n";
    struct {
        std::string options, err;
    } cases[] = {
        {"--screens /dev/full --trace-ports '" + path("trace") + "'", screens_full},
        {"--screens '" + path("screens") + "' --trace-ports /dev/full", trace_full},
        {"--screens /dev/full --trace-ports /dev/full", screens_full + trace_full},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.options);
        const Outcome o = whole_run(keys + c.options);
        EXPECT_EQ(o.result.status, 2);
        EXPECT_EQ(o.result.err, c.err);
        EXPECT_EQ(o.result.out, ref.result.out);
        EXPECT_EQ(o.startup, ref.startup);
        EXPECT_EQ(difference(o.config, ref.config), "");
        if (c.options.find("--screens /dev/full") == std::string::npos) {
            EXPECT_EQ(difference(o.screens, ref.screens), "");
        }
        if (c.options.find("--trace-ports /dev/full") == std::string::npos) {
            EXPECT_EQ(difference(o.trace, ref.trace), "");
        }
    }
    // With a used-up script as well, the failed record outranks status 3.
    std::ofstream(dir_ / "keys") << "Enter";
    const Outcome o = whole_run(keys + "--screens /dev/full");
    EXPECT_EQ(o.result.status, 2);
    EXPECT_EQ(o.result.err, "kxsetenv: key script used up at screen 2\n" + screens_full);
}

// A drive whose folder another run holds: status 2 and one line naming the
// drive and its folder, before anything is looked at or written (the
// records either); once it is free, the same run goes through.
TEST_F(HostProgram, DriveInUseByAnotherRunChangesNothing) {
    std::ofstream(dir_ / "keys") << kWholeRun;
    fs::create_directories(dir_ / "d");
    const std::string drive_d = " --drive 'D=" + path("d") + "'";
    const std::string args = "--keys '" + path("keys") + "' " + records() + drive_d;
    const std::string in_use = ") is in use by another run; nothing was changed\n";
    const struct {
        fs::path held;
        std::string err;
    } cases[] = {
        {dir_ / "drive", "kxsetenv: drive C (" + path("drive") + in_use},
        {dir_ / "d", "kxsetenv: drive D (" + path("d") + in_use},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.held);
        prepare_drive();
        std::remove(path("screens").c_str());
        std::remove(path("trace").c_str());
        {
            HeldFolder other(c.held);
            const Result r = run(args);
            EXPECT_EQ(r.status, 2);
            EXPECT_EQ(r.err, c.err);
            EXPECT_EQ(r.out, "");
            EXPECT_FALSE(fs::exists(dir_ / "screens"));
            EXPECT_FALSE(fs::exists(dir_ / "trace"));
            EXPECT_EQ(read("drive/AUTOEXEC.BAT"), kStartup);
            EXPECT_TRUE(fs::is_empty(dir_ / "drive" / "KORIMUND"));
            EXPECT_FALSE(fs::exists(dir_ / "drive" / "AUTOEXEC.B~K"));
            EXPECT_TRUE(fs::is_empty(dir_ / "d"));
        }
        const Result r = run(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_NE(read("drive/AUTOEXEC.BAT"), kStartup);
        EXPECT_TRUE(fs::exists(dir_ / "drive" / "KORIMUND" / "ZENTROVA.CFG"));
    }
    // One folder under two letters is one run's, not two.
    prepare_drive();
    const Result r = run("--keys '" + path("keys") + "' --drive 'D=" + path("drive") + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(read("drive/AUTOEXEC.BAT"), kStartup);
}

// Where the file system cannot lock the folder, the run says so and goes
// on, as other tools do.
TEST_F(HostProgram, FolderThatCannotBeLockedIsNamedAndTheRunGoesOn) {
    KX_NEEDS_TOOL(test_support::tool_runs("strace -V"), "strace");
    std::ofstream(dir_ / "keys") << kWholeRun;
    const struct {
        const char *error, *text;
    } cases[] = {{"ENOLCK", "No locks available"},
                 {"EOPNOTSUPP", "Operation not supported"},
                 {"EBADF", "Bad file descriptor"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.error);
        // The leak checker cannot work under a tracer.
        wrapper_ = std::string("ASAN_OPTIONS=detect_leaks=0 strace -f -qq -o /dev/null ") +
                   "-e inject=flock:error=" + c.error + " ";
        const Outcome o = whole_run("--keys '" + path("keys") + "'");
        EXPECT_EQ(o.result.status, 0);
        EXPECT_EQ(o.result.err, "kxsetenv: drive C (" + path("drive") + ") cannot be locked (" +
                                    c.text + "); the run goes on without the lock\n");
        EXPECT_NE(o.result.out.find("Please reboot"), std::string::npos);
        EXPECT_NE(o.startup, kStartup);
        EXPECT_FALSE(o.config.empty());
    }
}

TEST_F(HostProgram, ProgramArgumentsPassThrough) {
    // A help switch among host options shows the program's usage box.
    std::ofstream(dir_ / "keys") << "Enter Enter Enter\n";
    Result r = run("--keys '" + path("keys") + "' /? --screens '" + path("screens") + "'");
    EXPECT_EQ(r.status, 0) << r.err;
    std::string screens = read("screens");
    EXPECT_NE(screens.find("KXSETENV  pathname /Axxxx /In"), std::string::npos) << screens;
    EXPECT_EQ(screens.find("Introduction"), std::string::npos);
}

}  // namespace
