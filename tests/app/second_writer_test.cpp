// Another program writing the drive while a run is under way: a user's
// editor in a second window, writing AUTOEXEC.BAT in place, putting a new
// file in its place by a rename, or deleting it and making it again, while
// the confirmation box waits or at the save's own steps; the same for
// ZENTROVA.CFG between its read and its write.  Whatever the other program
// wrote stays whole under its name, the run writes nothing over it and
// shows the access error box, and no file of the save's own is left.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "drive_state.h"
#include "platform/host/dos/dosfs.h"
#include "platform/host/pc/pc.h"
#include "platform/host/signals.h"
#include "platform/platform.h"
#include "tests/support/run_in_process.h"
#include "tests/support/run_kxsetenv.h"
#include "tests/support/snapshots.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using drive_state::kAncient;
using drive_state::kStartup;
using drive_state::old_config;

// What the other program does to the file at `p`.
enum class Action {
    in_place,        // rewrites it, same file, other bytes
    same_length,     // rewrites bytes in place, the length kept
    renamed_over,    // a new file with other bytes renamed into its place
    same_bytes_new,  // a new file with the very same bytes renamed into its place
    made_again,      // deletes it and makes a new one
};

const char *action_name(Action a) {
    switch (a) {
        case Action::in_place:
            return "InPlace";
        case Action::same_length:
            return "SameLength";
        case Action::renamed_over:
            return "RenamedOver";
        case Action::same_bytes_new:
            return "SameBytesNewFile";
        case Action::made_again:
            return "DeletedAndMadeAgain";
    }
    return "?";
}

// Does it to `p`; gives the bytes the file holds afterwards.
std::string act(Action a, const fs::path &p) {
    std::string now = fs::exists(p) ? scenario::read_file(p) : std::string();
    std::string theirs = "REM WRITTEN BY ANOTHER PROGRAM\r\n" + now;
    fs::path tmp = p;
    tmp += ".tmp";
    switch (a) {
        case Action::in_place:
            scenario::write_file(p, theirs);
            return theirs;
        case Action::same_length:
            theirs = now;
            theirs[0] = theirs[0] == 'x' ? 'y' : 'x';
            scenario::write_file(p, theirs);
            return theirs;
        case Action::renamed_over:
        case Action::same_bytes_new:
            if (a == Action::same_bytes_new)
                theirs = now;
            scenario::write_file(tmp, theirs);
            fs::rename(tmp, p);
            return theirs;
        case Action::made_again:
            fs::remove(p);
            scenario::write_file(p, theirs);
            return theirs;
    }
    return theirs;
}

// When the other program acts: while the confirmation box waits, or as
// the run begins a DOS call on a name (its new file's create, or the
// rename that moves the file away).
enum class Moment { box, new_file, rename_away };

const char *moment_name(Moment m) {
    switch (m) {
        case Moment::box:
            return "AtTheBox";
        case Moment::new_file:
            return "AtTheNewFile";
        case Moment::rename_away:
            return "AtTheRenameAway";
    }
    return "?";
}

// The action waiting for its DOS call (the watch gives no context).
std::function<void()> g_at_call;

void call_begins(bool) {
    if (g_at_call)
        g_at_call();
}
void call_ends() {}

struct Outcome {
    bool startup_error = false;
    bool config_error = false;
    bool confirmed = false;  // the confirmation box was on the screen at the first wait
};

// One run with every setting given; `at_box` runs at the first key wait,
// `at_call` at the beginning of each DOS call.
Outcome run(const fs::path &c, const std::function<void()> &at_box,
            const std::function<void(const host::DosCallRecord &)> &at_call) {
    // The screen at each wait, as --screens would give it for a scripted
    // key.
    std::string screens;
    host::Config config = test_support::program_config(c, "");
    int waits = 0;
    config.on_keys_exhausted = [&] {
        if (++waits > 4)
            throw std::runtime_error("the run did not end");
        screens += host::snapshot_text(waits, false);
        if (waits == 1 && at_box)
            at_box();
        host::push_key(key_enter);
    };
    host::start(config);
    g_at_call = [&] {
        if (at_call)
            at_call(host::dos_call_log().back());
    };
    host::dosfs_watch_calls(call_begins, call_ends);
    try {
        test_support::run_program(test_support::kEverySetting);
    } catch (const std::exception &e) {
        ADD_FAILURE() << e.what();
    }
    g_at_call = nullptr;
    host::connect_signals();
    host::stop();
    Outcome o;
    auto shots = test_support::parse_snapshots(screens);
    o.confirmed = !shots.empty() && shots[0].shows("Settings OK");
    for (const auto &s : shots) {
        o.startup_error = o.startup_error || s.shows("Error in accessing C:\\AUTOEXEC.BAT");
        o.config_error = o.config_error || s.shows("Error in accessing C:\\KORIMUND\\ZENTROVA.CFG");
    }
    return o;
}

void expect_nothing_left(const fs::path &c) {
    for (const char *name : drive_state::own_files())
        EXPECT_FALSE(fs::exists(c / name)) << name << " left over";
    EXPECT_FALSE(fs::exists(c / "AUTOEXEC.N~K"));
}

struct StartupCase {
    const char *start;                  // "None", "Empty", "Full"
    std::optional<std::string> before;  // AUTOEXEC.BAT at start
    Action action;
    Moment moment;
};

std::string startup_case_name(const ::testing::TestParamInfo<StartupCase> &info) {
    return std::string(info.param.start) + action_name(info.param.action) +
           moment_name(info.param.moment);
}

std::vector<StartupCase> startup_cases() {
    std::vector<StartupCase> r;
    const std::pair<const char *, std::optional<std::string>> starts[] = {
        {"None", std::nullopt}, {"Empty", std::string()}, {"Full", kStartup}};
    for (const auto &[name, before] : starts)
        for (Action a : {Action::in_place, Action::same_length, Action::renamed_over,
                         Action::same_bytes_new, Action::made_again})
            for (Moment m : {Moment::box, Moment::new_file, Moment::rename_away}) {
                // An empty file has no byte to change in place.
                bool empty = !before || before->empty();
                if (a == Action::same_length && empty)
                    continue;
                r.push_back({name, before, a, m});
            }
    return r;
}

class StartupWriter : public ::testing::TestWithParam<StartupCase> {};

// The start-up file the run loaded (or the empty one it made) is changed or
// replaced by another program before the save puts its new file in place:
// the other program's file stays, the older backup is never cut, and the
// access error box tells the user the setting was not written.
TEST_P(StartupWriter, OtherProgramsFileStaysWhole) {
    const StartupCase &k = GetParam();
    test_support::TempFolder folder("kxwriter");
    const fs::path c = folder.path();
    fs::create_directories(c / "KORIMUND");
    if (k.before)
        scenario::write_file(c / "AUTOEXEC.BAT", *k.before);
    scenario::write_file(c / "AUTOEXEC.B~K", kAncient);
    scenario::write_file(c / "KORIMUND/ZENTROVA.CFG", old_config());
    std::optional<std::string> theirs;
    const fs::path file = c / "AUTOEXEC.BAT";
    auto at_box = [&] {
        if (k.moment == Moment::box)
            theirs = act(k.action, file);
    };
    auto at_call = [&](const host::DosCallRecord &r) {
        if (theirs)
            return;
        bool due = k.moment == Moment::new_file
                       ? r.kind == host::DosCall::create_new && r.path == "C:\\AUTOEXEC.N~K"
                   : k.moment == Moment::rename_away
                       ? r.kind == host::DosCall::rename && r.path == "C:\\AUTOEXEC.BAT"
                       : false;
        if (due)
            theirs = act(k.action, file);
    };
    Outcome o = run(c, at_box, at_call);
    EXPECT_TRUE(o.confirmed);
    ASSERT_TRUE(theirs.has_value()) << "the moment never came";
    EXPECT_TRUE(o.startup_error) << "no access error box";
    ASSERT_TRUE(fs::exists(file)) << "the other program's file is gone";
    EXPECT_EQ(scenario::read_file(file), *theirs);
    // The older backup may have made way for the file that was moved and
    // put back; it is never cut, and it never holds the other's text.  A
    // change made at the box is seen before anything changes, so there it
    // stays.
    if (k.moment == Moment::box) {
        ASSERT_TRUE(fs::exists(c / "AUTOEXEC.B~K"));
    }
    if (fs::exists(c / "AUTOEXEC.B~K")) {
        EXPECT_EQ(scenario::read_file(c / "AUTOEXEC.B~K"), kAncient);
    }
    // A failed save writes no configuration file.
    EXPECT_EQ(scenario::read_file(c / "KORIMUND/ZENTROVA.CFG"), old_config());
    expect_nothing_left(c);
}

INSTANTIATE_TEST_SUITE_P(Table, StartupWriter, ::testing::ValuesIn(startup_cases()),
                         startup_case_name);

struct ConfigCase {
    bool file_there;  // ZENTROVA.CFG at start
    Action action;
    Moment moment;
};

std::vector<ConfigCase> config_cases() {
    std::vector<ConfigCase> r;
    for (Action a : {Action::in_place, Action::same_length, Action::renamed_over,
                     Action::same_bytes_new, Action::made_again})
        for (Moment m : {Moment::new_file, Moment::rename_away})
            r.push_back({true, a, m});
    // Made while no file was there at the read.
    for (Action a : {Action::in_place, Action::renamed_over})
        r.push_back({false, a, Moment::new_file});
    return r;
}

std::string config_case_name(const ::testing::TestParamInfo<ConfigCase> &info) {
    return std::string(info.param.file_there ? "Old" : "None") + action_name(info.param.action) +
           moment_name(info.param.moment);
}

class ConfigWriter : public ::testing::TestWithParam<ConfigCase> {};

// ZENTROVA.CFG changed, replaced or made by another program between the
// run's read and its write: the other program's file stays whole, and the
// access error box names the configuration file; the start-up file's save,
// done before, stands.
TEST_P(ConfigWriter, OtherProgramsFileStaysWhole) {
    const ConfigCase &k = GetParam();
    test_support::TempFolder folder("kxwriter");
    const fs::path c = folder.path();
    fs::create_directories(c / "KORIMUND");
    scenario::write_file(c / "AUTOEXEC.BAT", kStartup);
    const fs::path file = c / "KORIMUND/ZENTROVA.CFG";
    if (k.file_there)
        scenario::write_file(file, old_config());
    std::optional<std::string> theirs;
    auto at_call = [&](const host::DosCallRecord &r) {
        if (theirs)
            return;
        bool due =
            k.moment == Moment::new_file
                ? r.kind == host::DosCall::create_new && r.path == "C:\\KORIMUND\\ZENTROVA.N~K"
                : r.kind == host::DosCall::rename && r.path == "C:\\KORIMUND\\ZENTROVA.CFG";
        if (due)
            theirs = act(k.action, file);
    };
    Outcome o = run(c, nullptr, at_call);
    ASSERT_TRUE(theirs.has_value()) << "the moment never came";
    EXPECT_FALSE(o.startup_error);
    EXPECT_EQ(scenario::read_file(c / "AUTOEXEC.BAT"), drive_state::kEdited);
    EXPECT_TRUE(o.config_error) << "no access error box";
    ASSERT_TRUE(fs::exists(file)) << "the other program's file is gone";
    EXPECT_EQ(scenario::read_file(file), *theirs);
    expect_nothing_left(c);
}

INSTANTIATE_TEST_SUITE_P(Table, ConfigWriter, ::testing::ValuesIn(config_cases()),
                         config_case_name);

}  // namespace
