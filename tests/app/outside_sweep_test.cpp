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
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "drive_state.h"
#include "tests/support/c_strings.h"
#include "tests/support/run_kxsetenv.h"
#include "tests/support/snapshots.h"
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

    // kxsetenv under strace with `strace_options`; `screens`, when not
    // empty, is where its snapshots go.
    Traced run(const std::vector<std::string> &strace_options, const std::string &screens = {}) {
        std::vector<std::string> args = {"strace", "-f", "-qq"};
        args.insert(args.end(), strace_options.begin(), strace_options.end());
        std::vector<std::string> program = {KX_BINARY_DIR "/kxsetenv", "--drive",
                                            "C=" + c().string(), "--keys",
                                            (root_ / "keys.txt").string()};
        if (!screens.empty()) {
            program.push_back("--screens");
            program.push_back(screens);
        }
        for (const char *word : {"--", "C:\\KORIMUND", "/A2AD6", "/I10"})
            program.push_back(word);
        args.push_back("--");
        args.insert(args.end(), program.begin(), program.end());
        test_support::CStrings argv(std::move(args));
        // The leak checker cannot work under a tracer; the other sanitizer
        // checks still do.
        // Every run, the failed and killed ones too, is held to closing its
        // files and freeing its blocks by its end.
        test_support::CStrings envp(
            {"COMSPEC=C:\\COMMAND.COM",
             std::string("PATH=") + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin"),
             "ASAN_OPTIONS=detect_leaks=0", "KXSETENV_CHECK_END=1"});
        const std::string err_path = (root_ / "stderr.txt").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        Traced r;
        pid_t pid;
        if (posix_spawnp(&pid, "strace", &actions, nullptr, argv.data(), envp.data()) != 0) {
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

namespace {

// The calls on the drive folder `drive` in a traced run's log, from the
// first that names a configuration file's name to the closing lines: each
// as its name and its number among the calls of that name in the whole
// run.
std::vector<std::pair<std::string, int>> config_calls(const std::string &log,
                                                      const std::string &drive) {
    std::vector<std::pair<std::string, int>> r;
    std::map<std::string, int> seen;
    bool in = false;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        size_t name = line.find_first_not_of(' ', line.find(' '));
        size_t open = line.find('(');
        if (name == std::string::npos || open == std::string::npos || open < name ||
            !std::isalpha(static_cast<unsigned char>(line[name])))
            continue;
        std::string call = line.substr(name, open - name);
        int nth = ++seen[call];
        if (line.find("Please reboot") != std::string::npos)
            break;
        in = in || line.find("ZENTROVA") != std::string::npos;
        // Only calls on the drive (strace -y names each descriptor's file):
        // the snapshots' writes are the host's own.
        if (in && line.find(drive) != std::string::npos)
            r.emplace_back(call, nth);
    }
    return r;
}

class ConfigWriteSweep : public OutsideRun, public ::testing::WithParamInterface<Start> {
  protected:
    void SetUp() override {
        start_ = &GetParam();
        OutsideRun::SetUp();
    }
};

// Each system call from the configuration file's read to the end of its
// write failing with EIO in turn, from outside: a write that did not
// happen whole is reported with the access error box naming the file, the
// previous file is whole in place (or still missing), and nothing of the
// write is left; a write that went through shows no box.
TEST_P(ConfigWriteSweep, EachCallFailingShowsTheBoxAndKeepsThePreviousFile) {
    fresh_drive();
    std::string log = (root_ / "config.log").string();
    const std::string screens = (root_ / "screens.txt").string();
    ASSERT_EQ(run({"-y", "-o", log, "-e", std::string("trace=") + kSyscalls}, screens).status, 0);
    const std::string written = get("KORIMUND/ZENTROVA.CFG").value_or("");
    ASSERT_FALSE(written.empty());
    auto calls = config_calls(read_file(log), c().string());
    ASSERT_GT(calls.size(), 20u);
    int reported = 0;
    for (const auto &[name, nth] : calls) {
        SCOPED_TRACE(name + " #" + std::to_string(nth));
        fresh_drive();
        std::string inject = "inject=" + name + ":error=EIO:when=" + std::to_string(nth);
        Traced r = run({"-o", "/dev/null", "-e", "trace=" + name, "-e", inject}, screens);
        EXPECT_EQ(r.status, 0);
        bool box = false;
        for (const auto &shot : test_support::parse_snapshots(read_file(screens)))
            box = box || shot.shows("Error in accessing C:\\KORIMUND\\ZENTROVA.CFG");
        EXPECT_EQ(get("AUTOEXEC.BAT"), start().edited);
        auto config = get("KORIMUND/ZENTROVA.CFG");
        if (config == written) {
            EXPECT_FALSE(box) << "a write that went through reported as failed";
        } else {
            EXPECT_TRUE(box) << "a failed write not reported";
            EXPECT_EQ(config, start().config);
            EXPECT_FALSE(get("KORIMUND/ZENTROVA.N~K").has_value());
            EXPECT_FALSE(get("KORIMUND/ZENTROVA.O~K").has_value());
            ++reported;
        }
    }
    // The faults reached the write: most of them made it fail.
    EXPECT_GT(reported, int(calls.size()) / 3);
}

INSTANTIATE_TEST_SUITE_P(Drives, ConfigWriteSweep,
                         ::testing::Values(drive_state::starts()[0], drive_state::starts()[2]),
                         [](const ::testing::TestParamInfo<Start> &info) {
                             return std::string(info.param.name);
                         });

}  // namespace

namespace {

// ---- crash states under a file system that keeps no order ----------------
//
// A clean run's changes to the drive, from its trace, replayed into every
// state a power cut can leave on a file system that orders nothing but what
// an fsync orders (the model of Pillai et al., "All File Systems Are Not
// Created Equal"): a create, rename or delete is on the disk once an fsync
// of its folder has returned after it, a write once an fsync of its file
// has; of the rest, any subset may be there, and a write that is there may
// hold zeros instead of its data (its length reached the disk, its data did
// not).  Each state is followed by a clean run, which must end with the new
// texts, the user's text as the backup, and nothing else.

// strace -xx gives every string as \xHH.
std::string unhex(const std::string &s) {
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 3 < s.size() + 0 && s[i + 1] == 'x') {
            r += char(std::stoi(s.substr(i + 2, 2), nullptr, 16));
            i += 3;
        } else {
            r += s[i];
        }
    }
    return r;
}

struct Op {
    enum Kind { create, write, rename, unlink, sync_file, sync_folder } kind = create;
    std::string name = {}, name2 = {};  // paths under the drive; rename's new name
    std::string folder = {};            // the folder a create, rename or delete changes
    int file = -1;                      // the file a write or an fsync of a file acts on
    uint64_t offset = 0;
    std::string data = {};
};

// The changes in a trace of `drive`, with the files numbered in the order
// they were made (files there before get numbers from `initial`).
std::vector<Op> changes_of(const std::string &log, const std::string &drive,
                           std::map<std::string, int> names, int next_file) {
    std::vector<Op> ops;
    std::map<int, int> file_of_fd;
    // Each "<path>" and "\"string\"" of a line, in order, decoded.
    auto fields = [](const std::string &line) {
        std::vector<std::string> r;
        for (size_t i = 0; i < line.size(); ++i) {
            char open = line[i];
            if (open != '<' && open != '"')
                continue;
            size_t close = line.find(open == '<' ? '>' : '"', i + 1);
            if (close == std::string::npos)
                break;
            r.push_back(unhex(line.substr(i + 1, close - i - 1)));
            i = close;
        }
        return r;
    };
    auto under = [&](const std::string &path) {
        return path.size() > drive.size() && path.compare(0, drive.size() + 1, drive + "/") == 0
                   ? path.substr(drive.size() + 1)
               : path == drive ? std::string()
                               : std::string("\x01");
    };
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        size_t name = line.find_first_not_of(' ', line.find(' '));
        size_t open = line.find('(');
        size_t eq = line.rfind(") = ");
        if (name == std::string::npos || open == std::string::npos || eq == std::string::npos)
            continue;
        std::string call = line.substr(name, open - name);
        std::string result = line.substr(eq + 4);
        if (result.empty() || result[0] == '-')
            continue;  // a failed call changed nothing
        std::vector<std::string> f = fields(line.substr(open));
        auto join = [](const std::string &folder, const std::string &n) {
            return folder.empty() ? n : folder + "/" + n;
        };
        if ((call == "openat2" || call == "openat") && line.find("O_CREAT") != std::string::npos &&
            f.size() >= 3 && under(f[0]) != "\x01") {
            Op op{Op::create, join(under(f[0]), f[1]), "", under(f[0])};
            op.file = next_file++;
            file_of_fd[std::stoi(result)] = op.file;
            names[op.name] = op.file;
            ops.push_back(op);
        } else if (call == "pwrite64" && f.size() >= 2 && under(f[0]) != "\x01") {
            int fd = std::stoi(line.substr(open + 1));
            Op op{Op::write, under(f[0]), "", ""};
            op.file = file_of_fd.count(fd) ? file_of_fd[fd] : names[op.name];
            op.data = f[1];
            size_t last_comma = line.rfind(',', eq);
            op.offset = std::stoull(line.substr(last_comma + 1, eq - last_comma - 1));
            ops.push_back(op);
        } else if (call == "fsync" && !f.empty() && under(f[0]) != "\x01") {
            std::string path = under(f[0]);
            int fd = std::stoi(line.substr(open + 1));
            if (path.empty() || path == "KORIMUND") {
                ops.push_back({Op::sync_folder, "", "", path});
            } else {
                Op op{Op::sync_file, path, "", ""};
                op.file = file_of_fd.count(fd) ? file_of_fd[fd] : names[path];
                ops.push_back(op);
            }
        } else if ((call == "renameat2" || call == "renameat") && f.size() >= 4 &&
                   under(f[0]) != "\x01") {
            ops.push_back(
                {Op::rename, join(under(f[0]), f[1]), join(under(f[2]), f[3]), under(f[0])});
        } else if (call == "unlinkat" && f.size() >= 2 && under(f[0]) != "\x01") {
            ops.push_back({Op::unlink, join(under(f[0]), f[1]), "", under(f[0])});
        }
    }
    return ops;
}

using DriveFiles = std::map<std::string, std::string>;

// Every state a power cut after each step of `ops` can leave, from the
// files `before` (all on the disk).
std::set<DriveFiles> crash_states(const DriveFiles &before, const std::vector<Op> &ops) {
    std::set<DriveFiles> states;
    for (size_t cut = 0; cut <= ops.size(); ++cut) {
        // Which of the steps before the cut an fsync has put on the disk.
        std::vector<bool> durable(cut, false);
        for (size_t i = 0; i < cut; ++i) {
            for (size_t j = i + 1; j < cut && !durable[i]; ++j) {
                const Op &a = ops[i], &s = ops[j];
                if (a.kind == Op::write)
                    durable[i] = s.kind == Op::sync_file && s.file == a.file;
                else if (a.kind == Op::create || a.kind == Op::rename || a.kind == Op::unlink)
                    durable[i] = s.kind == Op::sync_folder && s.folder == a.folder;
                else
                    durable[i] = true;
            }
        }
        std::vector<size_t> open_changes;  // names changed, not yet on the disk
        std::map<int, int> pending_files;  // files with writes not on the disk
        for (size_t i = 0; i < cut; ++i) {
            if (durable[i] || ops[i].kind == Op::sync_file || ops[i].kind == Op::sync_folder)
                continue;
            if (ops[i].kind == Op::write)
                pending_files.emplace(ops[i].file, int(pending_files.size()));
            else
                open_changes.push_back(i);
        }
        if (open_changes.size() > 12) {
            ADD_FAILURE() << "too many changes without an fsync";
            return states;
        }
        long variants = 1;
        for (size_t n = 0; n < pending_files.size(); ++n)
            variants *= 3;  // the writes there, as zeros, or not there
        for (unsigned subset = 0; subset < (1u << open_changes.size()); ++subset) {
            for (long v = 0; v < variants; ++v) {
                std::vector<int> how(pending_files.size());
                for (size_t n = 0, w = size_t(v); n < how.size(); ++n, w /= 3)
                    how[n] = int(w % 3);
                std::map<std::string, int> names;
                std::map<int, std::string> data;
                int file = 0;
                for (const auto &[n, text] : before) {
                    names[n] = file;
                    data[file++] = text;
                }
                for (size_t i = 0; i < cut; ++i) {
                    const Op &op = ops[i];
                    bool kept = durable[i];
                    if (!kept) {
                        auto at = std::find(open_changes.begin(), open_changes.end(), i);
                        kept = at != open_changes.end() &&
                               (subset >> (at - open_changes.begin()) & 1u);
                    }
                    switch (op.kind) {
                        case Op::create:
                            if (kept) {
                                names[op.name] = op.file;
                                data[op.file];
                            }
                            break;
                        case Op::write: {
                            int mode = kept ? 0 : how[size_t(pending_files[op.file])];
                            if (mode == 2)
                                break;
                            std::string &d = data[op.file];
                            if (d.size() < op.offset + op.data.size())
                                d.resize(op.offset + op.data.size(), '\0');
                            d.replace(op.offset, op.data.size(),
                                      mode == 1 ? std::string(op.data.size(), '\0') : op.data);
                            break;
                        }
                        case Op::rename:
                            if (kept && names.count(op.name)) {
                                names[op.name2] = names[op.name];
                                names.erase(op.name);
                            }
                            break;
                        case Op::unlink:
                            if (kept)
                                names.erase(op.name);
                            break;
                        default:
                            break;
                    }
                }
                DriveFiles state;
                for (const auto &[n, f] : names)
                    state[n] = data[f];
                states.insert(state);
            }
        }
    }
    return states;
}

// Runs whose changes are replayed into every crash state, each then
// followed by a clean run.
class CrashReplay : public OutsideRun {
  protected:
    // The files on the drive, by their paths under it.
    DriveFiles drive_files() const {
        DriveFiles files;
        for (const auto &e : fs::recursive_directory_iterator(c()))
            if (e.is_regular_file())
                files[fs::relative(e.path(), c()).string()] = read_file(e.path());
        return files;
    }

    void put_drive(const DriveFiles &files) {
        std::error_code ec;
        fs::remove_all(c(), ec);
        fs::create_directories(c() / "KORIMUND");
        for (const auto &[n, text] : files)
            write_file(c() / n, text);
    }

    // The changes a clean run makes to the drive as it is, which is
    // `before`.
    std::vector<Op> traced_changes(DriveFiles *before) {
        *before = drive_files();
        std::string log = (root_ / "changes.log").string();
        EXPECT_EQ(run({"-y", "-xx", "-s", "200000", "-o", log, "-e",
                       "trace=openat,openat2,pwrite64,fsync,renameat,renameat2,unlinkat"})
                      .status,
                  0);
        std::map<std::string, int> names;
        for (const auto &[n, text] : *before)
            names[n] = int(names.size());
        return changes_of(read_file(log), c().string(), names, int(names.size()));
    }

    // Each of `states` followed by a clean run, which must end finished.
    void expect_each_finished(const std::set<DriveFiles> &states, const std::string &new_config) {
        for (const DriveFiles &state : states) {
            std::string shown;
            for (const auto &[n, text] : state)
                shown += n + " (" + std::to_string(text.size()) + " bytes" +
                         (text.find('\0') != std::string::npos ? ", NUL" : "") + ") ";
            SCOPED_TRACE(shown);
            put_drive(state);
            EXPECT_EQ(run({"-e", "trace=none"}).status, 0);
            drive_state::expect_finished(c(), start(), new_config);
        }
    }
};

class CrashStates : public CrashReplay, public ::testing::WithParamInterface<Start> {
  protected:
    void SetUp() override {
        start_ = &GetParam();
        OutsideRun::SetUp();
    }
};

TEST_P(CrashStates, EachStateOfACleanRunIsFinishedByTheNext) {
    fresh_drive();
    DriveFiles before;
    std::vector<Op> ops = traced_changes(&before);
    const std::string new_config = get("KORIMUND/ZENTROVA.CFG").value_or("");
    ASSERT_GE(
        std::count_if(ops.begin(), ops.end(), [](const Op &o) { return o.kind == Op::rename; }), 2);
    std::set<DriveFiles> states = crash_states(before, ops);
    ASSERT_GT(states.size(), 10u);
    expect_each_finished(states, new_config);
}

INSTANTIATE_TEST_SUITE_P(Drives, CrashStates, ::testing::ValuesIn(drive_state::starts()),
                         [](const ::testing::TestParamInfo<Start> &info) {
                             return std::string(info.param.name);
                         });

// A drive a power cut left in the middle of a save, made from the files of
// a start and those a clean run from it leaves.
struct Leftover {
    const char *name;
    size_t start;  // in drive_state::starts()
    DriveFiles (*make)(DriveFiles start, DriveFiles finished);
};

void PrintTo(const Leftover &l, std::ostream *os) {
    *os << l.name;
}

const std::vector<Leftover> &leftovers() {
    static const std::vector<Leftover> all = {
        // The previous start-up file has made way as the backup.
        {"StartupMadeWayAsTheBackup", 0,
         [](DriveFiles s, DriveFiles f) {
             s["AUTOEXEC.N~K"] = f["AUTOEXEC.BAT"];
             s["AUTOEXEC.B~K"] = s["AUTOEXEC.BAT"];
             s.erase("AUTOEXEC.BAT");
             return s;
         }},
        // The empty file made at the load has made way, the older backup
        // kept; and, next, the new file has taken the name too.
        {"StartupMadeWay", 1,
         [](DriveFiles s, DriveFiles f) {
             s["AUTOEXEC.N~K"] = f["AUTOEXEC.BAT"];
             s["AUTOEXEC.O~K"] = "";
             return s;
         }},
        {"StartupInPlaceOldLeft", 1,
         [](DriveFiles s, DriveFiles f) {
             s["AUTOEXEC.BAT"] = f["AUTOEXEC.BAT"];
             s["AUTOEXEC.O~K"] = "";
             return s;
         }},
        // The start-up file saved; the configuration file has made way;
        // and, next, the new one has taken the name too.
        {"ConfigMadeWay", 0,
         [](DriveFiles s, DriveFiles f) {
             f["KORIMUND/ZENTROVA.N~K"] = f["KORIMUND/ZENTROVA.CFG"];
             f["KORIMUND/ZENTROVA.O~K"] = s["KORIMUND/ZENTROVA.CFG"];
             f.erase("KORIMUND/ZENTROVA.CFG");
             return f;
         }},
        {"ConfigInPlaceOldLeft", 0,
         [](DriveFiles s, DriveFiles f) {
             f["KORIMUND/ZENTROVA.O~K"] = s["KORIMUND/ZENTROVA.CFG"];
             return f;
         }},
    };
    return all;
}

class FinishingCrashStates : public CrashReplay, public ::testing::WithParamInterface<Leftover> {
  protected:
    void SetUp() override {
        start_ = &drive_state::starts()[GetParam().start];
        OutsideRun::SetUp();
    }
};

// The run that finishes a stopped save, crashed anywhere in its own
// renames and deletes, loses neither text: the run after it finishes.
TEST_P(FinishingCrashStates, EachStateOfTheFinishingRunIsFinishedByTheNext) {
    fresh_drive();
    const DriveFiles start_files = drive_files();
    ASSERT_EQ(run({"-e", "trace=none"}).status, 0);
    const std::string new_config = get("KORIMUND/ZENTROVA.CFG").value_or("");
    put_drive(GetParam().make(start_files, drive_files()));
    DriveFiles before;
    std::vector<Op> ops = traced_changes(&before);
    // The run did finish the stopped save: it renamed or deleted a file of
    // the save's own.
    ASSERT_TRUE(std::any_of(ops.begin(), ops.end(), [](const Op &o) {
        return (o.kind == Op::rename || o.kind == Op::unlink) &&
               o.name.find("~K") != std::string::npos && o.name.find(".B~K") == std::string::npos;
    }));
    const auto states = crash_states(before, ops);
    ASSERT_GT(states.size(), 1u);
    expect_each_finished(states, new_config);
}

INSTANTIATE_TEST_SUITE_P(Leftovers, FinishingCrashStates, ::testing::ValuesIn(leftovers()),
                         [](const ::testing::TestParamInfo<Leftover> &info) {
                             return std::string(info.param.name);
                         });

}  // namespace
