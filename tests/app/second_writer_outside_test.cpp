// Another program writing the drive while the built kxsetenv runs in a
// terminal of its own, as a user's editor in a second window would: the
// start-up file written in place, replaced by a new file renamed over it,
// or deleted and made again while the confirmation box waits; the
// configuration file likewise while the run is held between its read and
// its write.  The other program's file stays whole under its name, the run
// shows the access error box, and no file of the save's own is left.
//
// The configuration file is read and written after the Enter on the
// confirmation box, with no wait for a key in between, so no box can hold
// the run there: strace stops it instead, once it has committed its new
// configuration file and before that file takes the name.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "drive_state.h"
#include "tests/support/pty_program.h"
#include "tests/support/run_kxsetenv.h"
#include "tests/support/snapshots.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tools.h"

namespace {

namespace fs = std::filesystem;
using drive_state::kAncient;
using drive_state::kEdited;
using drive_state::kStartup;
using drive_state::old_config;
using scenario::read_file;
using scenario::write_file;

enum class File { startup, config };

// What the other program does to the file.
enum class Action {
    written,       // opened for writing and written: in place, or made where none is
    renamed_over,  // a new file written beside it and renamed to its name
    made_again,    // deleted, then made anew
};

const char *action_name(Action a) {
    switch (a) {
        case Action::written:
            return "Written";
        case Action::renamed_over:
            return "RenamedOver";
        case Action::made_again:
            return "DeletedAndMadeAgain";
    }
    return "?";
}

struct Case {
    File file;
    const char *start;                  // "None", "Empty", "Full"
    std::optional<std::string> before;  // the file at start
    Action action;
};

std::string name_of(const Case &k) {
    return std::string(k.file == File::startup ? "Autoexec" : "Zentrova") + k.start +
           action_name(k.action);
}

std::string case_name(const ::testing::TestParamInfo<Case> &info) {
    return name_of(info.param);
}

void PrintTo(const Case &k, std::ostream *os) {
    *os << name_of(k);
}

std::vector<Case> cases() {
    std::vector<Case> r;
    for (File f : {File::startup, File::config}) {
        const std::string full = f == File::startup ? kStartup : old_config();
        const std::pair<const char *, std::optional<std::string>> starts[] = {
            {"None", std::nullopt}, {"Empty", std::string()}, {"Full", full}};
        for (const auto &[name, before] : starts)
            for (Action a : {Action::written, Action::renamed_over, Action::made_again}) {
                // With no configuration file there is nothing to delete
                // first.  A start-up file is always there at the box: the
                // empty one the run made, when there was none.
                if (f == File::config && !before && a == Action::made_again)
                    continue;
                r.push_back({f, name, before, a});
            }
    }
    return r;
}

// The other program's bytes: a line of its own before what the file held,
// or, for the configuration file, a file of an older version.
std::string their_text(File f, const std::string &now) {
    return f == File::startup ? "REM WRITTEN BY ANOTHER PROGRAM\r\n" + now
                              : old_config() + "WRITTEN BY ANOTHER PROGRAM";
}

// Does it to `p`; gives the bytes the file then holds.
std::string act(const Case &k, const fs::path &p) {
    const std::string theirs = their_text(k.file, fs::exists(p) ? read_file(p) : std::string());
    fs::path tmp = p;
    tmp += ".tmp";
    switch (k.action) {
        case Action::written:
            write_file(p, theirs);
            break;
        case Action::renamed_over:
            write_file(tmp, theirs);
            fs::rename(tmp, p);
            break;
        case Action::made_again:
            fs::remove(p);
            write_file(p, theirs);
            break;
    }
    return theirs;
}

ino_t inode_of(const fs::path &p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

// The snapshots written whole so far; one being written is left out.
std::vector<test_support::Snapshot> whole_snapshots(const fs::path &file) {
    std::vector<test_support::Snapshot> whole;
    auto ends_with = [](const std::string &text, const std::string &end) {
        return text.size() >= end.size() &&
               text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    for (auto &s : test_support::parse_snapshots(read_file(file)))
        if (s.attrs.size() == 25 &&
            (ends_with(s.cursor, " shown") || ends_with(s.cursor, " hidden")))
            whole.push_back(std::move(s));
    return whole;
}

// The waits for a key so far (the snapshot at exit is none).
size_t waits(const std::vector<test_support::Snapshot> &shots) {
    size_t n = 0;
    for (const auto &s : shots)
        n += s.exit ? 0 : 1;
    return n;
}

class SecondWriterOutside : public ::testing::TestWithParam<Case> {};

TEST_P(SecondWriterOutside, OtherProgramsFileStaysWhole) {
    const Case &k = GetParam();
    const bool config = k.file == File::config;
    if (config) {
        KX_NEEDS_TOOL(test_support::tool_runs("strace -V"), "strace");
    }
    test_support::TempFolder folder("kxwriterpty");
    // The real path: strace names a descriptor's file by it.
    const fs::path root = fs::canonical(folder.path());
    const fs::path c = root / "C";
    fs::create_directories(c / "KORIMUND");
    const fs::path startup = c / "AUTOEXEC.BAT", cfg = c / "KORIMUND/ZENTROVA.CFG";
    const fs::path file = config ? cfg : startup;
    write_file(c / "AUTOEXEC.B~K", kAncient);
    write_file(startup, kStartup);
    write_file(cfg, old_config());
    if (k.before)
        write_file(file, *k.before);
    else
        fs::remove(file);

    const fs::path screens = root / "screens.txt", held = root / "held.log";
    std::vector<std::string> args;
    if (config) {
        // Stops itself right after the commit of its new configuration file,
        // the only fsync of a descriptor on that name.
        args = {"strace",
                "-f",
                "-qq",
                "-o",
                held.string(),
                "-P",
                (c / "KORIMUND/ZENTROVA.N~K").string(),
                "-e",
                "trace=fsync",
                "-e",
                "inject=fsync:signal=SIGSTOP:when=1",
                "--"};
    }
    for (std::string a :
         {std::string(KX_BINARY_DIR "/kxsetenv"), std::string("--drive"), "C=" + c.string(),
          std::string("--screens"), screens.string(), std::string("--"),
          std::string("C:\\KORIMUND"), std::string("/A2AD6"), std::string("/I10")})
        args.push_back(std::move(a));
    const char *path = std::getenv("PATH");
    // The run that is turned away closes its files and frees its blocks too.
    std::vector<std::string> env = {"TERM=xterm-256color", "LC_ALL=C.UTF-8",
                                    "COMSPEC=C:\\COMMAND.COM", "KXSETENV_CHECK_END=1",
                                    std::string("PATH=") + (path ? path : "/usr/bin:/bin")};
    if (config)
        env.push_back(
            "ASAN_OPTIONS=detect_leaks=0");  // the leak checker cannot work under a tracer
    test_support::PtyProgram run(args, env, root);

    auto stopped = [&] {
        return read_file(held).find("--- stopped by SIGSTOP ---") != std::string::npos;
    };
    std::optional<std::string> theirs;
    ino_t their_file = 0;
    size_t answered = 0;
    bool continued = false;
    for (;;) {
        const bool woken = run.wait_until([&] {
            return waits(whole_snapshots(screens)) > answered ||
                   (config && !continued && stopped());
        });
        if (!woken) {
            ASSERT_TRUE(run.ended()) << "the run neither waited nor ended\n" << run.output();
            break;
        }
        if (config && !continued && stopped()) {
            ASSERT_EQ(answered, 1u) << "held before the confirmation box was answered";
            theirs = act(k, file);
            their_file = inode_of(file);
            const std::string log = read_file(held);
            ASSERT_EQ(::kill(std::stoi(log.substr(0, log.find(' '))), SIGCONT), 0);
            continued = true;
            continue;
        }
        ++answered;
        ASSERT_LE(answered, 4u) << "the run did not end";
        if (answered == 1) {
            ASSERT_TRUE(whole_snapshots(screens)[0].shows("Settings OK"))
                << whole_snapshots(screens)[0].text();
            if (!config) {
                theirs = act(k, file);
                their_file = inode_of(file);
            }
        }
        run.type("\r");
    }
    EXPECT_EQ(run.status(), 0);
    ASSERT_TRUE(theirs.has_value()) << "the moment never came";

    bool startup_error = false, config_error = false;
    for (const auto &s : whole_snapshots(screens)) {
        startup_error = startup_error || s.shows("Error in accessing C:\\AUTOEXEC.BAT");
        config_error = config_error || s.shows("Error in accessing C:\\KORIMUND\\ZENTROVA.CFG");
    }
    EXPECT_EQ(startup_error, !config) << "the start-up file's access error box";
    EXPECT_EQ(config_error, config) << "the configuration file's access error box";
    ASSERT_TRUE(fs::exists(file)) << "the other program's file is gone";
    EXPECT_TRUE(read_file(file) == *theirs) << "the other program's text is not whole";
    EXPECT_EQ(inode_of(file), their_file) << "not the other program's own file";
    const std::optional<std::string> backup = drive_state::file(c, "AUTOEXEC.B~K");
    if (config) {
        // The start-up file's save, done before, stands.
        EXPECT_EQ(read_file(startup), kEdited);
        EXPECT_EQ(backup, kStartup);
    } else {
        // A change made while the box waits is seen before anything is
        // written: the older backup stays as it was, and no configuration
        // file is written.
        EXPECT_EQ(backup, kAncient);
        EXPECT_TRUE(read_file(cfg) == old_config()) << "the configuration file was written";
    }
    for (const char *name : drive_state::own_files())
        EXPECT_FALSE(fs::exists(c / name)) << name << " left over";
}

INSTANTIATE_TEST_SUITE_P(Table, SecondWriterOutside, ::testing::ValuesIn(cases()), case_name);

}  // namespace
