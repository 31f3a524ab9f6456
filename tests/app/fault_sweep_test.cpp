// Whole runs from each starting drive (both files, no start-up file, no
// configuration file), with each DOS call failing in turn, each raising a
// critical error answered with Abort, each heap allocation failing in turn,
// the same three faults staying from each call on, every pair of the save's
// changing calls failing, and the process killed at each call: the run
// always reaches its closing screen, tells the user when the start-up file
// was not written, and leaves the drive whole (see drive_state.h); the next
// clean run then finishes with the new files, the backup the text before
// the first run, and nothing left over.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "platform/host/dos/dosfs.h"
#include "platform/platform.h"
#include "platform/host/machine.h"
#include "drive_state.h"
#include "tests/support/run_in_process.h"
#include "tests/support/run_kxsetenv.h"
#include "tests/support/temp_folder.h"

namespace {

using scenario::read_file;
using scenario::write_file;

using drive_state::kAncient;
using drive_state::kEdited;
using drive_state::kStartup;
using drive_state::old_config;
using drive_state::Start;

struct KeysUsedUp : std::runtime_error {
    KeysUsedUp() : std::runtime_error("the run waited for more keys than the script has") {}
};

enum class Fault {
    none,
    dos_error,
    critical_abort,
    heap,
    kill,
    config_read,
    two_errors,
    // Faults that stay: every DOS call, or every allocation, from the nth on.
    dos_errors_from,
    critical_aborts_from,
    heap_from,
};

struct Outcome {
    bool closed = false;        // the closing screen was reached
    bool access_error = false;  // the user was told the file was not written
    std::string file, backup;   // AUTOEXEC.BAT and AUTOEXEC.B~K afterwards
    bool backup_exists = false;
    std::string config;              // ZENTROVA.CFG afterwards
    bool config_error = false;       // the user was told it could not be read
    std::vector<std::string> left;   // files of a save's own left behind
    std::vector<long> config_reads;  // which reads of the run read ZENTROVA.CFG
    size_t dos_calls = 0;
    long allocations = 0;
    bool save_tried = false;  // a call that changes the start-up file was made
};

// The drive of a run: `start`, in `folder`.
const std::filesystem::path &make_drive(const test_support::TempFolder &folder,
                                        const Start &start = drive_state::full()) {
    drive_state::make(folder.path(), start);
    return folder.path();
}

bool stays(Fault fault) {
    return fault == Fault::dos_errors_from || fault == Fault::critical_aborts_from ||
           fault == Fault::heap_from;
}

host::CriticalError write_protected() {
    host::CriticalError e;
    e.code = 0x00;
    return e;
}

// One run of the program on the drive folder `dir`, with one fault (or,
// for two_errors, the calls nth and second failing).
Outcome run_in(const std::filesystem::path &dir, Fault fault, long nth, long second = 0,
               std::vector<host::DosCallRecord> *calls = nullptr,
               host::DosCall kind = host::DosCall::any) {
    std::ostringstream screens;
    // One group of keys fits every wait of the run: a box waiting for Enter
    // takes only the Enter, the menu takes its default, a Retry/Abort prompt
    // takes the "a", and an input field ends with its text unchanged (the
    // "a" goes in in insert mode and Backspace takes it out again).
    std::string script;
    for (int i = 0; i < 24; ++i)
        script += "Ins \"a\" Backspace Ins Enter ";
    // A fault that stays can fail a prompt's test every time: the user then
    // gives up with Esc (an "a" before it answers a critical error, and the
    // Enter after it a box).
    if (stays(fault))
        for (int i = 0; i < 8; ++i)
            script += "\"a\" Esc Enter ";
    host::Config config = test_support::program_config(dir, script);
    config.screens = &screens;
    config.on_keys_exhausted = [] { throw KeysUsedUp(); };
    host::start(config);
    host::dos_clear_call_log();
    long heap_before = host::heap_allocations();
    switch (fault) {
        case Fault::none:
            break;
        case Fault::dos_error:
            host::dos_fail_call(host::DosCall::any, nth, DOS_ERR_ACCESS_DENIED);
            break;
        case Fault::critical_abort:
            host::dos_critical_call(host::DosCall::any, nth, write_protected());
            break;
        case Fault::heap:
            host::heap_fail_at(nth);
            break;
        case Fault::dos_errors_from:
            host::dos_fail_calls_from(kind, nth, DOS_ERR_ACCESS_DENIED);
            break;
        case Fault::critical_aborts_from:
            host::dos_critical_calls_from(kind, nth, write_protected());
            break;
        case Fault::heap_from:
            host::heap_fail_from(nth);
            break;
        case Fault::kill:
            host::dos_signal_call(host::DosCall::any, nth, SIGKILL);
            break;
        case Fault::config_read:
            // The nth read after the configuration file is opened.
            host::dos_fail_call(host::DosCall::read, nth, DOS_ERR_READ_FAULT);
            break;
        case Fault::two_errors:
            host::dos_fail_call(host::DosCall::any, nth, DOS_ERR_WRITE_FAULT);
            host::dos_fail_call(host::DosCall::any, second, DOS_ERR_WRITE_FAULT);
            break;
    }
    Outcome o;
    try {
        test_support::run_program(test_support::kEverySetting);
    } catch (const KeysUsedUp &) {
        ADD_FAILURE() << "the run did not end";
    }
    o.dos_calls = host::dos_call_log().size();
    if (calls)
        *calls = host::dos_call_log();
    long reads = 0;
    int config_handle = -1;
    bool opened = false;  // the first open of the file is the record's read
    for (const auto &r : host::dos_call_log()) {
        if (r.kind == host::DosCall::open) {
            bool first = !opened && r.path.find("ZENTROVA.CFG") != std::string::npos;
            opened = opened || first;
            config_handle = first ? r.handle : -1;
        }
        if (r.kind == host::DosCall::read && ++reads && r.handle == config_handle && r.count != 0)
            o.config_reads.push_back(reads);
        if (r.path.find("AUTOEXEC.") != std::string::npos && host::dos_call_changes_file(r.kind))
            o.save_tried = true;
    }
    o.allocations = host::heap_allocations() - heap_before;
    host::stop();
    auto shots = test_support::parse_snapshots(screens.str());
    for (const auto &s : shots) {
        if (s.shows("Error in accessing C:\\AUTOEXEC.BAT"))
            o.access_error = true;
        if (s.shows("Error in accessing C:\\KORIMUND\\ZENTROVA.CFG"))
            o.config_error = true;
        if (s.exit && s.shows("Korimundaplex Environment Setup Program") && s.attr(1, 2) == 0x07)
            o.closed = true;
    }
    o.file = read_file(dir / "AUTOEXEC.BAT");
    o.backup_exists = std::filesystem::exists(dir / "AUTOEXEC.B~K");
    if (o.backup_exists)
        o.backup = read_file(dir / "AUTOEXEC.B~K");
    o.config = read_file(dir / "KORIMUND/ZENTROVA.CFG");
    for (const char *n : drive_state::own_files())
        if (std::filesystem::exists(dir / n))
            o.left.push_back(n);
    return o;
}

Outcome run_with(Fault fault, long nth, const Start &start = drive_state::full(),
                 std::vector<host::DosCallRecord> *calls = nullptr) {
    test_support::TempFolder folder("kxsweep");
    const std::filesystem::path &dir = make_drive(folder, start);
    Outcome o = run_in(dir, fault, nth, 0, calls);
    return o;
}

// What a clean run from `start` makes of the configuration file.
const std::string &new_config(const Start &start = drive_state::full()) {
    static std::map<std::string, std::string> files;
    auto found = files.find(start.name);
    if (found == files.end())
        found = files.emplace(start.name, run_with(Fault::none, 0, start).config).first;
    return found->second;
}

// The user is told what was not written, and the drive keeps its files
// whole; the next clean run finishes the job.  `staying`: the fault stayed,
// so the save's names may be left in play, and the run may have ended
// before the save, the user giving up a prompt.
void check_run(const std::filesystem::path &dir, const Start &start, const Outcome &o, bool in_play,
               bool staying = false) {
    EXPECT_TRUE(o.closed);
    // Either the new text is in the file, or the user was told it is not:
    // no failed save is reported as a success.
    EXPECT_TRUE(o.file == start.edited || o.access_error || (staying && !o.save_tried)) << o.file;
    // A configuration file that was not written is reported, and the old
    // one is whole: in place, or, after an undo that failed too, as
    // ZENTROVA.O~K for the next run (expect_whole checks it).
    if (o.config_error && !(in_play && !std::filesystem::exists(dir / "KORIMUND/ZENTROVA.CFG"))) {
        EXPECT_EQ(o.config, start.config.value_or(""));
    }
    drive_state::expect_whole(dir, start, new_config(start), in_play);
    Outcome next = run_in(dir, Fault::none, 0);
    EXPECT_FALSE(next.access_error);
    drive_state::expect_finished(dir, start, new_config(start));
}

// One run with one fault (a fault that stays: at the calls of `kind`).
void sweep_one(const Start &start, Fault fault, long nth, host::DosCall kind = host::DosCall::any) {
    test_support::TempFolder folder("kxsweep");
    const std::filesystem::path &dir = make_drive(folder, start);
    Outcome o = run_in(dir, fault, nth, 0, nullptr, kind);
    // Memory that stays short fails no DOS call, so no undo nor prompt.
    const bool calls_stay = stays(fault) && fault != Fault::heap_from;
    check_run(dir, start, o, calls_stay, calls_stay);
}

// The DOS calls of a run that change a file, numbered from 1 as the
// fault hooks count calls.
std::vector<long> changing_calls(const std::vector<host::DosCallRecord> &calls) {
    std::vector<long> r;
    for (size_t i = 0; i < calls.size(); ++i)
        if (host::dos_call_changes_file(calls[i].kind))
            r.push_back(long(i) + 1);
    return r;
}

class FromEachStart : public ::testing::TestWithParam<Start> {};
class StayingFromEachStart : public ::testing::TestWithParam<std::tuple<Start, Fault>> {};

}  // namespace

TEST(FaultSweep, CleanRunReplacesTheLine) {
    Outcome o = run_with(Fault::none, 0);
    EXPECT_TRUE(o.closed);
    EXPECT_FALSE(o.access_error);
    EXPECT_EQ(o.file, kEdited);
    EXPECT_EQ(o.backup, kStartup);
    EXPECT_TRUE(o.left.empty());
    // The new record over the old file, its tail kept.
    ASSERT_EQ(o.config.size(), old_config().size());
    EXPECT_EQ(o.config.substr(0, 32), "Korimundaplex Configuration v1.1");
    EXPECT_EQ(o.config.substr(32, 2), std::string("\xD6\x2A", 2));
    EXPECT_EQ(o.config.substr(1324), old_config().substr(1324));
    EXPECT_GT(o.dos_calls, 10u);
    EXPECT_GT(o.allocations, 0);
}

TEST_P(FromEachStart, CleanRunSavesAndASecondRunChangesNothing) {
    const Start &start = GetParam();
    test_support::TempFolder folder("kxsweep");
    const std::filesystem::path &dir = make_drive(folder, start);
    Outcome first = run_in(dir, Fault::none, 0);
    EXPECT_FALSE(first.access_error);
    drive_state::expect_finished(dir, start, new_config(start));
    // The same save again writes nothing and keeps the first run's backup.
    std::vector<host::DosCallRecord> calls;
    Outcome second = run_in(dir, Fault::none, 0, 0, &calls);
    EXPECT_FALSE(second.access_error);
    drive_state::expect_finished(dir, start, new_config(start));
    for (const auto &r : calls) {
        EXPECT_TRUE(r.kind != host::DosCall::rename && r.kind != host::DosCall::write &&
                    r.kind != host::DosCall::create && r.kind != host::DosCall::create_new)
            << host::to_string(r);
    }
}

TEST_P(FromEachStart, EachDosCallFailingInTurn) {
    const Start &start = GetParam();
    size_t calls = run_with(Fault::none, 0, start).dos_calls;
    for (size_t n = 1; n <= calls; ++n) {
        SCOPED_TRACE("DOS call " + std::to_string(n));
        sweep_one(start, Fault::dos_error, long(n));
    }
}

TEST_P(FromEachStart, EachDosCallRaisingACriticalErrorAnsweredWithAbort) {
    const Start &start = GetParam();
    size_t calls = run_with(Fault::none, 0, start).dos_calls;
    for (size_t n = 1; n <= calls; ++n) {
        SCOPED_TRACE("DOS call " + std::to_string(n));
        sweep_one(start, Fault::critical_abort, long(n));
    }
}

TEST_P(FromEachStart, EachHeapAllocationFailingInTurn) {
    const Start &start = GetParam();
    long allocations = run_with(Fault::none, 0, start).allocations;
    for (long n = 1; n <= allocations; ++n) {
        SCOPED_TRACE("allocation " + std::to_string(n));
        sweep_one(start, Fault::heap, n);
    }
}

// Two of the save's changing calls failing in one run, every pair: the
// first at each changing call of a clean run, the second at each changing
// call that the run with the first fault goes on to make.  When an undo
// fails, the save's names stay in play, and the next run finishes.
TEST_P(FromEachStart, EachPairOfChangingCallsFailing) {
    const Start &start = GetParam();
    std::vector<host::DosCallRecord> clean;
    run_with(Fault::none, 0, start, &clean);
    int pairs = 0;
    for (long first : changing_calls(clean)) {
        std::vector<host::DosCallRecord> after;
        run_with(Fault::dos_error, first, start, &after);
        for (long second : changing_calls(after)) {
            if (second <= first)
                continue;
            SCOPED_TRACE("DOS calls " + std::to_string(first) + " and " + std::to_string(second));
            test_support::TempFolder folder("kxsweep");
            const std::filesystem::path &dir = make_drive(folder, start);
            Outcome o = run_in(dir, Fault::two_errors, first, second);
            check_run(dir, start, o, true);
            ++pairs;
        }
    }
    EXPECT_GT(pairs, 20);
}

// The process killed at the start of each DOS call in turn, in a child:
// the drive holds the previous text or the new one in AUTOEXEC.BAT, or,
// between the save's two renames, the previous text as AUTOEXEC.B~K and the
// new one as AUTOEXEC.N~K, which the next run puts in place.
TEST_P(FromEachStart, KilledAtEachDosCall) {
    const Start &start = GetParam();
    size_t calls = run_with(Fault::none, 0, start).dos_calls;
    for (size_t n = 1; n <= calls; ++n) {
        SCOPED_TRACE("killed at DOS call " + std::to_string(n));
        test_support::TempFolder folder("kxsweep");
        const std::filesystem::path &dir = make_drive(folder, start);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            run_in(dir, Fault::kill, long(n));
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the run ended itself";
        drive_state::expect_whole(dir, start, new_config(start), true);
        // The next run starts from what the stopped one left and ends whole.
        Outcome next = run_in(dir, Fault::none, 0);
        EXPECT_FALSE(next.access_error);
        drive_state::expect_finished(dir, start, new_config(start));
    }
}

INSTANTIATE_TEST_SUITE_P(Drives, FromEachStart, ::testing::ValuesIn(drive_state::starts()),
                         [](const ::testing::TestParamInfo<Start> &info) {
                             return std::string(info.param.name);
                         });

// The reads of the configuration file failing in turn: it is never written
// over, and the user is told.
TEST(FaultSweep, EachReadOfTheConfigurationFileFailing) {
    std::vector<long> reads = run_with(Fault::none, 0).config_reads;
    ASSERT_GE(reads.size(), 2u);  // the header, then the record
    for (long nth : reads) {
        SCOPED_TRACE("read " + std::to_string(nth));
        test_support::TempFolder folder("kxsweep");
        const std::filesystem::path &dir = make_drive(folder);
        Outcome o = run_in(dir, Fault::config_read, nth);
        drive_state::expect_whole(dir, drive_state::full(), new_config(), false);
        EXPECT_EQ(o.file, kEdited);
        EXPECT_TRUE(o.config_error);
        EXPECT_EQ(o.config, old_config());
    }
}

// Faults that stay, from each DOS call (or allocation) of a clean run on,
// at every call or at the calls of one kind only: the error paths, which
// themselves need calls and memory, still reach the closing screen.  A
// save's undo may fail too, so its names may stay in play, for the next run
// to finish.
TEST_P(StayingFromEachStart, FromEachCallOn) {
    const auto &[start, fault] = GetParam();
    std::vector<host::DosCallRecord> clean_calls;
    Outcome clean = run_with(Fault::none, 0, start, &clean_calls);
    std::map<host::DosCall, long> calls;
    if (fault == Fault::heap_from) {
        calls[host::DosCall::any] = clean.allocations;
    } else {
        calls[host::DosCall::any] = long(clean_calls.size());
        for (const auto &r : clean_calls)
            ++calls[r.kind];
    }
    for (const auto &[kind, count] : calls) {
        for (long n = 1; n <= count; ++n) {
            SCOPED_TRACE(std::string("from ") + host::dos_call_name(kind) + " call " +
                         std::to_string(n));
            sweep_one(start, fault, n, kind);
        }
    }
}

std::string staying_name(const ::testing::TestParamInfo<std::tuple<Start, Fault>> &info) {
    const auto &[start, fault] = info.param;
    const char *kind = fault == Fault::dos_errors_from        ? "DosErrors"
                       : fault == Fault::critical_aborts_from ? "CriticalAborts"
                                                              : "HeapFailures";
    return std::string(start.name) + "_" + kind;
}

INSTANTIATE_TEST_SUITE_P(Drives, StayingFromEachStart,
                         ::testing::Combine(::testing::ValuesIn(drive_state::starts()),
                                            ::testing::Values(Fault::dos_errors_from,
                                                              Fault::critical_aborts_from,
                                                              Fault::heap_from)),
                         staying_name);
