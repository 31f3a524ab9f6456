// A whole run that replaces the line, with each DOS call failing in turn,
// each raising a critical error answered with Abort, and each heap
// allocation failing in turn: the run always reaches its closing screen,
// tells the user when the start-up file was not written, and never loses
// the file's previous contents.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "platform/host/dosfs.h"
#include "platform/platform.h"
#include "platform/host/keyscript.h"
#include "platform/host/machine.h"
#include "run_kxsetenv.h"

int kx_program_main(int argc, char **argv);

namespace {

using scenario::read_file;
using scenario::write_file;

const std::string kStartup = "ECHO OFF\r\nSET KORIMUNDX=C:\\OLD A0300 I5\r\nPATH C:\\DOS\r\n";
const std::string kEdited = "ECHO OFF\r\nSET KORIMUNDX=C:\\KORIMUND A2AD6 I10\r\nPATH C:\\DOS\r\n";

struct KeysUsedUp : std::runtime_error {
    KeysUsedUp() : std::runtime_error("the run waited for more keys than the script has") {}
};

enum class Fault { none, dos_error, critical_abort, heap };

struct Outcome {
    bool closed = false;        // the closing screen was reached
    bool access_error = false;  // the user was told the file was not written
    std::string file, backup;   // AUTOEXEC.BAT and AUTOEXEC.B~K afterwards
    bool backup_exists = false;
    size_t dos_calls = 0;
    long allocations = 0;
};

Outcome run_with(Fault fault, long nth) {
    char tmpl[] = "/tmp/kxsweep.XXXXXX";
    std::filesystem::path dir = mkdtemp(tmpl);
    std::filesystem::create_directories(dir / "KORIMUND");
    write_file(dir / "AUTOEXEC.BAT", kStartup);

    std::ostringstream screens;
    host::Config config;
    config.drives = {{'C', dir.string()}};
    config.environment = {{"COMSPEC", "C:\\COMMAND.COM"}};
    // One group of keys fits every wait of the run: a box waiting for Enter
    // takes only the Enter, the menu takes its default, a Retry/Abort prompt
    // takes the "a", and an input field ends with its text unchanged (the
    // "a" goes in in insert mode and Backspace takes it out again).
    std::string script;
    for (int i = 0; i < 24; ++i)
        script += "Ins \"a\" Backspace Ins Enter ";
    std::string problem;
    EXPECT_TRUE(host::parse_key_script(script, config.keys, problem));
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
        case Fault::critical_abort: {
            host::CriticalError e;
            e.code = 0x00;  // write-protected
            host::dos_critical_call(host::DosCall::any, nth, e);
            break;
        }
        case Fault::heap:
            host::heap_fail_at(nth);
            break;
    }
    Outcome o;
    char a0[] = "KXSETENV", a1[] = "C:\\KORIMUND", a2[] = "/A2AD6", a3[] = "/I10";
    char *argv[] = {a0, a1, a2, a3, nullptr};
    try {
        kx_program_main(4, argv);
    } catch (const KeysUsedUp &) {
        ADD_FAILURE() << "the run did not end";
    }
    o.dos_calls = host::dos_call_log().size();
    o.allocations = host::heap_allocations() - heap_before;
    host::stop();
    auto shots = scenario::parse_screens(screens.str());
    for (const auto &s : shots) {
        if (s.shows("Error in accessing C:\\AUTOEXEC.BAT"))
            o.access_error = true;
        if (s.exit && s.shows("Korimundaplex Environment Setup Program") && s.attr(1, 2) == 0x07)
            o.closed = true;
    }
    o.file = read_file(dir / "AUTOEXEC.BAT");
    o.backup_exists = std::filesystem::exists(dir / "AUTOEXEC.B~K");
    if (o.backup_exists)
        o.backup = read_file(dir / "AUTOEXEC.B~K");
    std::filesystem::remove_all(dir);
    return o;
}

void expect_sound(const Outcome &o) {
    EXPECT_TRUE(o.closed);
    bool previous_whole = o.file == kStartup || (o.backup_exists && o.backup == kStartup);
    EXPECT_TRUE(previous_whole) << "file: " << o.file << "\nbackup: " << o.backup;
    // Either the new text is in the file, or the user was told it is not.
    EXPECT_TRUE(o.file == kEdited || o.access_error) << o.file;
}

}  // namespace

TEST(FaultSweep, CleanRunReplacesTheLine) {
    Outcome o = run_with(Fault::none, 0);
    EXPECT_TRUE(o.closed);
    EXPECT_FALSE(o.access_error);
    EXPECT_EQ(o.file, kEdited);
    EXPECT_EQ(o.backup, kStartup);
    EXPECT_GT(o.dos_calls, 10u);
    EXPECT_GT(o.allocations, 0);
}

TEST(FaultSweep, EachDosCallFailingInTurn) {
    size_t calls = run_with(Fault::none, 0).dos_calls;
    for (size_t n = 1; n <= calls; ++n) {
        SCOPED_TRACE("DOS call " + std::to_string(n));
        expect_sound(run_with(Fault::dos_error, long(n)));
    }
}

TEST(FaultSweep, EachDosCallRaisingACriticalErrorAnsweredWithAbort) {
    size_t calls = run_with(Fault::none, 0).dos_calls;
    for (size_t n = 1; n <= calls; ++n) {
        SCOPED_TRACE("DOS call " + std::to_string(n));
        expect_sound(run_with(Fault::critical_abort, long(n)));
    }
}

TEST(FaultSweep, EachHeapAllocationFailingInTurn) {
    long allocations = run_with(Fault::none, 0).allocations;
    for (long n = 1; n <= allocations; ++n) {
        SCOPED_TRACE("allocation " + std::to_string(n));
        expect_sound(run_with(Fault::heap, n));
    }
}
