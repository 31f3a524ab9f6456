// Whole runs of the built kxsetenv, headless, on a temporary drive: every
// outcome of a run, with the screens that matter and the files byte for byte.
#include <cstring>

#include "config/config.h"
#include "tests/support/run_kxsetenv.h"

using scenario::Drive;
using scenario::read_file;
using scenario::Result;
using scenario::write_file;

namespace {

const std::string kStartup = "@ECHO OFF\r\nSET TEMP=C:\\TEMP\r\nPATH C:\\DOS\r\n";
const char kClosing[] =
    "\nPlease reboot your system for the new settings in the\n"
    "AUTOEXEC.BAT file to take effect.\n";

// Keys of a whole run on the defaults: intro, base prompt, its test box and
// result, the menu on interrupt 10, its test box and result, the path
// prompt, its test box and result, and the confirmation box.
const char kDefaultRun[] = "Enter  Enter Enter Enter  Enter Enter Enter  Enter Enter Enter  Enter";

struct Fixture : ::testing::Test {
    Drive drive;
    void SetUp() override {
        std::filesystem::create_directories(drive / "KORIMUND");
        write_file(drive / "AUTOEXEC.BAT", kStartup);
    }
    bool untouched() {
        return read_file(drive / "AUTOEXEC.BAT") == kStartup &&
               !std::filesystem::exists(drive / "AUTOEXEC.B~K") &&
               !std::filesystem::exists(drive / "KORIMUND/ZENTROVA.CFG");
    }
};

uint16_t config_base(const std::string &cfg) {
    return uint16_t(uint8_t(cfg.at(32)) | uint8_t(cfg.at(33)) << 8);
}

// A configuration file made from nothing: the current header and the
// default record with the chosen base address.
std::string new_config_file(uint16_t base) {
    CardConfig record = default_card_config;
    record.base_address = base;
    return std::string("Korimundaplex Configuration v1.1") +
           std::string(reinterpret_cast<const char *>(&record), sizeof record);
}

}  // namespace

// ---- the usage box -------------------------------------------------------

struct UsageCase {
    std::vector<std::string> args;
    const char *title;
};

TEST_F(Fixture, UsageAndInvalidSwitchShowTheUsageBoxAndChangeNothing) {
    const UsageCase cases[] = {
        {{"/?"}, "* * *  Usage  * * *"},
        {{"/h"}, "* * *  Usage  * * *"},
        {{"/x"}, "* * *  Invalid Switch /X  * * *"},
        {{"/x", "/?"}, "* * *  Usage  * * *"},
        {{"/?", "/qq"}, "* * *  Usage  * * *"},
        {{"/abc", "/zz"}, "* * *  Invalid Switch /ZZ  * * *"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.front());
        Result r = drive.run({}, "Enter", c.args);
        EXPECT_EQ(r.status, 0);
        const auto *s = r.find("KXSETENV  pathname /Axxxx /In");
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->shows(c.title));
        EXPECT_TRUE(s->shows("/In:      n is the interrupt number. (5, 10, 11 or 12)."));
        EXPECT_EQ(r.out, kClosing);
        EXPECT_TRUE(untouched());
        // The usage box is the only wait: no introduction, no prompt.
        EXPECT_EQ(r.screens.size(), 2u);
    }
}

TEST_F(Fixture, OverlongSwitchIsShortenedForItsBox) {
    Result r = drive.run({}, "Enter", {"/zyxwvutsrqponmlkjihgfedcba0123456789"});
    EXPECT_TRUE(r.find("Invalid Switch /ZYXWVUTSRQPONMLKJIHG  * * *") != nullptr);
    EXPECT_EQ(r.out, kClosing);
}

// ---- escapes and a failed scan end the run with nothing written ------------

struct EscapeCase {
    const char *name;
    std::vector<std::string> card;
    const char *keys;
    bool interrupt_error;
};

TEST_F(Fixture, EscapeOrFailedScanEndsTheRunWithNothingWritten) {
    const EscapeCase cases[] = {
        {"esc at base prompt", {}, "Enter Esc", false},
        {"esc in menu", {}, "Enter Enter Enter Enter Esc", true},
        {"esc at path prompt", {}, "Enter Enter Enter Enter Enter Enter Enter Esc", false},
        // Auto Scan: only the first test box waits; then the failure box.
        {"auto scan finds nothing",
         {"--card", "lines=none"},
         "Enter Enter Enter Enter Down Down Down Enter Enter Enter",
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Result r = drive.run(c.card, c.keys, {});
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(untouched());
        std::string expected =
            c.interrupt_error ? std::string("Error in Interrupt detection.\n") : std::string();
        EXPECT_EQ(r.out, expected + kClosing);
        ASSERT_FALSE(r.screens.empty());
        EXPECT_TRUE(r.screens.back().exit);
        EXPECT_EQ(r.screens.back().cursor.substr(r.screens.back().cursor.size() - 5), "shown");
    }
}

TEST_F(Fixture, AutoScanFailureBoxFollowsTheOnlyWaitingTestBox) {
    Result r = drive.run({"--card", "lines=none"},
                         "Enter Enter Enter Enter Down Down Down Enter Enter Enter", {});
    EXPECT_NE(r.find("Testing Interrupt 5"), nullptr);
    EXPECT_EQ(r.find("Testing Interrupt 10"), nullptr);
    EXPECT_EQ(r.find("Testing Interrupt 12"), nullptr);
    const auto *s = r.find("Interrupt cannot be detected.");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->shows("Line shown on the Installation Note."));
}

TEST_F(Fixture, AutoScanStopsAtTheFirstLineThatWorks) {
    Result r = drive.run({"--card", "lines=11"},
                         "Enter Enter Enter Enter Down Down Down Enter Enter"
                         " Enter Enter Enter Enter Enter",
                         {});
    EXPECT_NE(r.find("Testing Interrupt 5"), nullptr);
    EXPECT_EQ(r.find("Testing Interrupt 10"), nullptr);  // shown while tested, never waited on
    EXPECT_NE(r.find("Interrupt is at interrupt 11."), nullptr);
    // The path test box after a scan waits for Enter again.
    EXPECT_NE(r.find("Testing Pathname C:\\KORIMUND"), nullptr);
    EXPECT_EQ(read_file(drive / "AUTOEXEC.BAT"),
              "@ECHO OFF\r\nSET TEMP=C:\\TEMP\r\nSET KORIMUNDX=C:\\KORIMUND A2AD6 I11\r\n"
              "PATH C:\\DOS\r\n");
    EXPECT_EQ(r.out, kClosing);
}

// ---- the start-up file edited ------------------------------------------------

struct EditCase {
    const char *name;
    std::string before;  // empty name: no file at all
    bool exists;
    std::string after;
    bool replaced;
};

TEST_F(Fixture, DefaultRunReplacesOrAddsTheLineAndKeepsTheBackup) {
    const std::string line = "SET KORIMUNDX=C:\\KORIMUND A2AD6 I10\r\n";
    const EditCase cases[] = {
        {"first pattern", "ECHO OFF\r\nSET KORIMUNDX=C:\\OLD A0300 I5\r\nPATH C:\\DOS\r\n", true,
         "ECHO OFF\r\n" + line + "PATH C:\\DOS\r\n", true},
        {"second pattern", "@SET KORIMUNDX=X\r\n", true,
         "@SET KORIMUNDX=C:\\KORIMUND A2AD6 I10\r\n", true},
        {"third pattern", "@ SET KORIMUNDX=X\r\nREM\r\n", true,
         "@ SET KORIMUNDX=C:\\KORIMUND A2AD6 I10\r\nREM\r\n", true},
        {"last of two lines", "set korimundx=A\r\nSET KORIMUNDX=B\r\n", true,
         "set korimundx=A\r\n" + line, true},
        {"after the last SET line", "ECHO OFF\r\nSET TMP=C:\\TMP\r\nPATH C:\\DOS\r\n", true,
         "ECHO OFF\r\nSET TMP=C:\\TMP\r\n" + line + "PATH C:\\DOS\r\n", false},
        {"no SET line: at the start", "ECHO OFF\r\nPATH C:\\DOS\r\n", true,
         line + "ECHO OFF\r\nPATH C:\\DOS\r\n", false},
        {"LF only lines", "SET A=1\nECHO\n", true, "SET A=1\r\n" + line + "ECHO\r\n", false},
        {"no start-up file", "", false, line, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Drive d;
        std::filesystem::create_directories(d / "KORIMUND");
        if (c.exists)
            write_file(d / "AUTOEXEC.BAT", c.before);
        Result r = d.run({}, kDefaultRun, {});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(read_file(d / "AUTOEXEC.BAT"), c.after);
        // The empty file made where there was none is no backup.
        ASSERT_EQ(std::filesystem::exists(d / "AUTOEXEC.B~K"), c.exists);
        if (c.exists) {
            EXPECT_EQ(read_file(d / "AUTOEXEC.B~K"), c.before);
        }
        const auto *box = r.find("* * *  Settings OK  * * *");
        ASSERT_NE(box, nullptr);
        if (c.replaced) {
            EXPECT_TRUE(box->shows("changed to following settings."));
            EXPECT_TRUE(box->shows("C:\\KORIMUND A2AD6 I10"));
        } else {
            EXPECT_TRUE(box->shows("The following statement will be added into your"));
            EXPECT_TRUE(box->shows("SET KORIMUNDX=C:\\KORIMUND A2AD6 I10"));
        }
        std::string cfg = read_file(d / "KORIMUND/ZENTROVA.CFG");
        ASSERT_EQ(cfg.size(), 1324u);
        EXPECT_EQ(config_base(cfg), 0x2AD6);
        EXPECT_EQ(cfg, new_config_file(0x2AD6));
        EXPECT_EQ(r.out, kClosing);
    }
}

TEST_F(Fixture, TheFlowShowsEachBoxInTurn) {
    Result r = drive.run({}, kDefaultRun, {});
    const char *in_order[] = {
        "Introduction",
        "Set Base I/O Address",
        "Testing Base I/O Address 2AD6 Hex",
        "Base I/O address is at 2AD6 Hex.",
        "KX Interrupt",
        "Testing Interrupt 10",
        "Interrupt is at interrupt 10.",
        "Set Pathname",
        "Testing Pathname C:\\KORIMUND",
        "Korimundaplex pathname is C:\\KORIMUND",
        "Settings OK",
    };
    ASSERT_EQ(r.screens.size(), std::size(in_order) + 1);
    for (size_t i = 0; i < std::size(in_order); ++i) {
        EXPECT_TRUE(r.screens[i].shows(in_order[i])) << i << ": " << in_order[i];
    }
    // Each test box warns before its test, on its last lines.
    const std::pair<size_t, const char *> warnings[] = {
        {2, "If the base I/O address is not valid, this program may halt."},
        {5, "Reset the system and run this program again for another setting."},
        {8, "If the given pathname is invalid, this program may halt."},
    };
    for (const auto &[screen, line] : warnings) {
        EXPECT_TRUE(r.screens[screen].shows(line)) << screen << ": " << line;
    }
    // The summary line stands on row 5 from column 15 while the file is edited.
    const auto &confirm = r.screens[std::size(in_order) - 1];
    const std::string summary = " -  Base I/O Address: 2AD6  *  Interrupt: 10  - ";
    EXPECT_EQ(confirm.cells(5, 15, int(summary.size())), summary);
    EXPECT_EQ(confirm.cells(5, 14, 1), "\u2591");
    EXPECT_EQ(confirm.attr(5, 15), 0x1Eu);
    // The closing screen: light grey on black, the banner redrawn.
    const auto &last = r.screens.back();
    EXPECT_TRUE(last.exit);
    EXPECT_TRUE(last.shows("Korimundaplex Environment Setup Program   Version 1.33"));
    EXPECT_EQ(last.attr(1, 10), 0x07u);
}

TEST_F(Fixture, EverythingOnTheCommandLineAsksNothing) {
    Result r = drive.run({}, "Enter", {"c:\\korimund", "/a2ad6", "/I10"});
    ASSERT_EQ(r.screens.size(), 2u);
    const auto &confirm = r.screens[0];
    EXPECT_TRUE(confirm.shows("Settings OK"));
    EXPECT_FALSE(confirm.shows("Introduction"));
    EXPECT_EQ(confirm.cells(5, 15, 48), " -  Base I/O Address: 2AD6  *  Interrupt: 10  - ");
    EXPECT_EQ(read_file(drive / "AUTOEXEC.BAT"),
              "@ECHO OFF\r\nSET TEMP=C:\\TEMP\r\nSET KORIMUNDX=C:\\KORIMUND A2AD6 I10\r\n"
              "PATH C:\\DOS\r\n");
    EXPECT_EQ(r.out, kClosing);
}

TEST_F(Fixture, EnvironmentSettingIsOfferedAndRestoredAtTheEnd) {
    // The environment names C:\OTHER, base 300 and line 5, where the card
    // sits: the prompts offer that folder and 300, and the menu still starts
    // on interrupt 10.
    std::filesystem::create_directories(drive / "OTHER");
    Result r = drive.run({"--card", "base=300"}, kDefaultRun, {},
                         {{"COMSPEC", "C:\\COMMAND.COM"}, {"KORIMUNDX", "c:\\other a300 i5"}});
    EXPECT_NE(r.find("Testing Base I/O Address 300 Hex"), nullptr);
    EXPECT_NE(r.find("Base I/O address is at 0300 Hex."), nullptr);
    EXPECT_NE(r.find("Testing Pathname C:\\OTHER"), nullptr);
    EXPECT_EQ(read_file(drive / "AUTOEXEC.BAT"),
              "@ECHO OFF\r\nSET TEMP=C:\\TEMP\r\nSET KORIMUNDX=C:\\OTHER A0300 I10\r\n"
              "PATH C:\\DOS\r\n");
    EXPECT_TRUE(std::filesystem::exists(drive / "OTHER/ZENTROVA.CFG"));
    // After the save the card is switched back to the start setting: the
    // last interrupt select written is line 5 (select value 0x01).
    std::string last_select;
    for (const auto &t : r.trace)
        if (t.rfind("out16 0300 ", 0) == 0 && t.substr(13, 2) == "82")
            last_select = t;
    EXPECT_EQ(last_select, "out16 0300 0182");
}

// Without a setting at the start there is no base to switch back to: after
// the save the card is released from the base it was found on, its last
// byte written there the release (register 84h), as before any test.
TEST_F(Fixture, WithoutAStartSettingTheCardIsReleasedAtTheEnd) {
    Result r = drive.run({}, kDefaultRun, {});
    ASSERT_TRUE(r.closed_properly());
    std::string last;
    for (const auto &t : r.trace)
        if (t.rfind("out8 2AD6 ", 0) == 0)
            last = t;
    EXPECT_EQ(last, "out8 2AD6 84");
}

// ---- failures --------------------------------------------------------------

// A start-up file the program cannot take gives the access error before
// the confirmation box, and stays as it was: one with a NUL byte (its text
// would end there and lose the rest), and one that loads but leaves no room
// for the new line within one 16-bit block.
TEST_F(Fixture, StartupFileThatCannotBeTakenGivesTheAccessErrorAndStaysWhole) {
    std::string no_room = "@ECHO OFF\n";
    while (no_room.size() < 65520)
        no_room += "REM a line of the start-up file, with no room left after it\n";
    no_room.resize(65520);
    no_room.back() = '\n';
    const std::string with_nul = std::string("SET A=1\r\n") + '\0' + "REM the rest\r\n";
    for (const std::string &file : {with_nul, no_room}) {
        SCOPED_TRACE(file.size());
        write_file(drive / "AUTOEXEC.BAT", file);
        Result r = drive.run({}, kDefaultRun, {});
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.find("Error in accessing C:\\AUTOEXEC.BAT"), nullptr);
        EXPECT_EQ(r.find("Settings OK"), nullptr);
        EXPECT_EQ(read_file(drive / "AUTOEXEC.BAT"), file);
        EXPECT_FALSE(std::filesystem::exists(drive / "AUTOEXEC.B~K"));
        EXPECT_EQ(r.out, kClosing);
    }
}

// A start-up file of `size` bytes: "@ECHO OFF", the setting's line when
// asked, and REM lines of `width` bytes, the last one filling it up.
std::string startup_of(size_t size, const std::string &end, bool set_line, size_t width) {
    std::string s = "@ECHO OFF" + end;
    if (set_line)
        s += "SET KORIMUNDX=C:\\OLD A0300 I5" + end;
    for (int i = 0;; ++i) {
        std::string line = "REM " + std::to_string(i) + " ";
        const size_t left = size - s.size();
        if (left <= 2 * width) {
            s += line + std::string(left - line.size() - end.size(), '.') + end;
            return s;
        }
        s += line + std::string(width - line.size() - end.size(), '.') + end;
    }
}

// Near the largest file the load takes, the file as the save would write it
// (CR LF line ends, the new line) decides: one the next run could not load
// is refused before the confirmation box and stays as it was; any other is
// saved, and the next run with the same settings loads it and changes
// nothing.
TEST_F(Fixture, NoSaveWritesAStartupFileTheNextRunCannotLoad) {
    const std::string line = "SET KORIMUNDX=C:\\KORIMUND A2AD6 I10";
    for (size_t size : {65400, 65460, 65497, 65498, 65499, 65528, 65529, 65533, 65534}) {
        for (const char *end : {"\r\n", "\n"}) {
            for (bool set_line : {true, false}) {
                for (size_t width : {60, 4000}) {
                    const std::string file = startup_of(size, end, set_line, width);
                    SCOPED_TRACE(std::to_string(size) + (end[1] ? " CR LF" : " LF") +
                                 (set_line ? " with" : " without") + " the line, width " +
                                 std::to_string(width));
                    ASSERT_EQ(file.size(), size);
                    // What the save would write: every line end CR LF, the
                    // old setting's line changed, or the new one first.
                    std::string want;
                    for (char c : file)
                        want += c == '\n' && (want.empty() || want.back() != '\r')
                                    ? std::string("\r\n")
                                    : std::string(1, c);
                    const std::string old_line = "SET KORIMUNDX=C:\\OLD A0300 I5";
                    if (set_line)
                        want.replace(want.find(old_line), old_line.size(), line);
                    else
                        want = line + "\r\n" + want;
                    write_file(drive / "AUTOEXEC.BAT", file);
                    std::filesystem::remove(drive / "AUTOEXEC.B~K");
                    std::filesystem::remove(drive / "KORIMUND/ZENTROVA.CFG");
                    Result r = drive.run({}, kDefaultRun, {});
                    EXPECT_EQ(r.status, 0);
                    EXPECT_EQ(r.out, kClosing);
                    if (want.size() > 65534) {
                        EXPECT_NE(r.find("Error in accessing C:\\AUTOEXEC.BAT"), nullptr);
                        EXPECT_EQ(r.find("Settings OK"), nullptr);
                        EXPECT_EQ(read_file(drive / "AUTOEXEC.BAT"), file);
                        EXPECT_FALSE(std::filesystem::exists(drive / "AUTOEXEC.B~K"));
                        EXPECT_FALSE(std::filesystem::exists(drive / "KORIMUND/ZENTROVA.CFG"));
                        continue;
                    }
                    EXPECT_NE(r.find("Settings OK"), nullptr);
                    EXPECT_EQ(r.find("Error in accessing"), nullptr);
                    EXPECT_EQ(read_file(drive / "AUTOEXEC.BAT"), want);
                    EXPECT_EQ(read_file(drive / "AUTOEXEC.B~K"), file);
                    Result again = drive.run({}, kDefaultRun, {});
                    EXPECT_NE(again.find("Settings OK"), nullptr);
                    EXPECT_EQ(again.find("Error in accessing"), nullptr);
                    EXPECT_EQ(read_file(drive / "AUTOEXEC.BAT"), want);
                    EXPECT_EQ(read_file(drive / "AUTOEXEC.B~K"), file);
                }
            }
        }
    }
}

TEST_F(Fixture, FailedSaveIsReportedAndNothingElseIsWritten) {
    // A folder in the way of the backup: the file cannot be moved aside, so
    // the save refuses to empty it.
    std::filesystem::create_directories(drive / "AUTOEXEC.B~K");
    Result r = drive.run({}, std::string(kDefaultRun) + " Enter", {});
    const auto *confirm = r.find("Settings OK");
    const auto *error = r.find("Error in accessing C:\\AUTOEXEC.BAT");
    ASSERT_NE(confirm, nullptr);
    ASSERT_NE(error, nullptr);
    EXPECT_LT(confirm->number, error->number);
    EXPECT_EQ(read_file(drive / "AUTOEXEC.BAT"), kStartup);
    EXPECT_FALSE(std::filesystem::exists(drive / "KORIMUND/ZENTROVA.CFG"));
    EXPECT_EQ(r.out, kClosing);
}

TEST_F(Fixture, ComspecWithoutColonEditsTheCurrentDrive) {
    Result r = drive.run({}, kDefaultRun, {}, {{"COMSPEC", "COMMAND.COM"}});
    EXPECT_NE(read_file(drive / "AUTOEXEC.BAT"), kStartup);
    EXPECT_EQ(read_file(drive / "AUTOEXEC.B~K"), kStartup);
}

TEST_F(Fixture, UsedUpKeyScriptEndsWithStatus3) {
    Result r = drive.run({}, "Enter", {});
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(untouched());
}

// ---- only values that passed are recorded -----------------------------------

struct RecordCase {
    const char *name;
    std::vector<std::string> host_options;
    std::vector<std::string> args;
    const char *keys;
    bool path_asked;   // the path prompt came up
    const char *line;  // the line recorded
};

TEST_F(Fixture, RecordsOnlyValuesThatPassed) {
    // Keys when only the path is asked: intro, the prompt (its field starts
    // from the default path), the test box, its result, the confirmation.
    const char *path_keys = "Enter  Enter Enter Enter  Enter";
    const RecordCase cases[] = {
        {"a later line that fails",
         {"--card", "lines=10"},
         {"C:\\KORIMUND", "/A2AD6", "/I10", "/I5"},
         "Enter",
         false,
         "C:\\KORIMUND A2AD6 I10"},
        {"a later address that fails",
         {},
         {"C:\\KORIMUND", "/A2AD6", "/A300", "/I10"},
         "Enter",
         false,
         "C:\\KORIMUND A2AD6 I10"},
        {"a path with wildcards",
         {},
         {"C:\\KORI*", "/A2AD6", "/I10"},
         path_keys,
         true,
         "C:\\KORIMUND A2AD6 I10"},
        {"a path naming a file",
         {},
         {"C:\\AUTOEXEC.BAT", "/A2AD6", "/I10"},
         path_keys,
         true,
         "C:\\KORIMUND A2AD6 I10"},
        {"a path without its drive",
         {},
         {"\\KORIMUND", "/A2AD6", "/I10"},
         "Enter",
         false,
         "C:\\KORIMUND A2AD6 I10"},
        {"a path from the current directory",
         {},
         {"korimund", "/A2AD6", "/I10"},
         "Enter",
         false,
         "C:\\KORIMUND A2AD6 I10"},
        {"a path with a dot and a parent",
         {},
         {"C:\\KORIMUND\\SUB\\..\\.", "/A2AD6", "/I10"},
         "Enter",
         false,
         "C:\\KORIMUND A2AD6 I10"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        write_file(drive / "AUTOEXEC.BAT", kStartup);
        std::filesystem::remove(drive / "AUTOEXEC.B~K");
        Result r = drive.run(c.host_options, c.keys, c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.find("~Set Pathname") != nullptr || r.find("Set Pathname") != nullptr,
                  c.path_asked);
        EXPECT_EQ(read_file(drive / "AUTOEXEC.BAT"),
                  "@ECHO OFF\r\nSET TEMP=C:\\TEMP\r\nSET KORIMUNDX=" + std::string(c.line) +
                      "\r\nPATH C:\\DOS\r\n");
        EXPECT_EQ(r.out, kClosing);
    }
}

// What is typed into the prompts is what is tested and recorded: a base
// address typed over the offered one, a path typed with blanks after it
// (which the field's fill leaves and the program trims), and a base that
// is no number, which is refused before any test.
TEST_F(Fixture, TypedValuesAreTheOnesTestedAndRecorded) {
    std::filesystem::create_directories(drive / "KX");
    // Intro; base field cleared and typed, test and result; the menu's
    // default, test and result; path field cleared and typed, test and
    // result; the confirmation box.
    Result r = drive.run({"--card", "base=300"},
                         "Enter  CtrlEnd \"300\" Enter Enter Enter  Enter Enter Enter"
                         "  CtrlEnd \"c:\\\\kx   \" Enter Enter Enter  Enter",
                         {});
    EXPECT_NE(r.find("Testing Base I/O Address 300 Hex"), nullptr);
    EXPECT_NE(r.find("Testing Pathname C:\\KX"), nullptr);
    EXPECT_EQ(r.find("Error found on path setting"), nullptr);
    EXPECT_EQ(read_file(drive / "AUTOEXEC.BAT"),
              "@ECHO OFF\r\nSET TEMP=C:\\TEMP\r\nSET KORIMUNDX=C:\\KX A0300 I10\r\n"
              "PATH C:\\DOS\r\n");
    EXPECT_EQ(r.out, kClosing);

    // A base that reads as no address: the error box, no test, the prompt
    // again.
    write_file(drive / "AUTOEXEC.BAT", kStartup);
    Result bad = drive.run({}, "Enter  CtrlEnd \"G\" Enter Enter  Esc", {"/I10", "C:\\KX"});
    EXPECT_NE(bad.find("Error found on base I/O address setting"), nullptr);
    EXPECT_EQ(bad.find("Testing Base I/O Address"), nullptr);
    EXPECT_EQ(read_file(drive / "AUTOEXEC.BAT"), kStartup);
}

// The path field offers the setting's path when it fits the field (43
// characters) and starts empty when it would show cut.
TEST_F(Fixture, PathFieldOffersOnlyAPathThatFits) {
    for (size_t length : {43u, 44u}) {
        SCOPED_TRACE(length);
        const std::string path = "C:\\" + std::string(length - 3, 'P');
        Result r = drive.run({}, "Enter  Enter Enter Enter  Enter Enter Enter  Esc", {},
                             {{"COMSPEC", "C:\\COMMAND.COM"}, {"KORIMUNDX", path + " A2AD6 I10"}});
        const auto *prompt = r.find("Set Pathname");
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->shows("Korimundaplex pathname: " + path), length == 43);
        EXPECT_EQ(prompt->shows("Korimundaplex pathname: C:"), length == 43);
    }
}

// A line switch that fails after one that passed leaves the one that passed
// in force, on the card too: the card's last interrupt select before the
// first prompt is the same as with the passing switch alone.
TEST_F(Fixture, FailedLineSwitchPutsTheCardBackOnThePassedLine) {
    auto last_select = [](const Result &r) {
        std::string last;
        for (const auto &t : r.trace)
            if (t.rfind("out16 2AD6 ", 0) == 0 && t.substr(13, 2) == "82")
                last = t;
        return last;
    };
    // Everything on the command line: the confirmation box alone waits.
    Result alone = drive.run({"--card", "lines=10"}, "Enter", {"/A2AD6", "/I10", "C:\\KORIMUND"});
    write_file(drive / "AUTOEXEC.BAT", kStartup);
    Result then_failed =
        drive.run({"--card", "lines=10"}, "Enter", {"/A2AD6", "/I10", "/I5", "C:\\KORIMUND"});
    ASSERT_FALSE(last_select(alone).empty());
    EXPECT_EQ(last_select(then_failed), last_select(alone));
    EXPECT_EQ(read_file(drive / "AUTOEXEC.BAT"),
              "@ECHO OFF\r\nSET TEMP=C:\\TEMP\r\nSET KORIMUNDX=C:\\KORIMUND A2AD6 I10\r\n"
              "PATH C:\\DOS\r\n");
}

// A typed path with a blank fails its test, since the value would be read
// back cut at the blank; the prompt asks again.
TEST_F(Fixture, TypedPathWithABlankFailsItsTest) {
    std::filesystem::create_directories(drive / "MY DIR");
    // Intro, then the field: CtrlEnd clears from the cursor (at the start)
    // to the end, the new text, Enter; test box; error box; then the
    // default path again.
    Result r =
        drive.run({}, "Enter  CtrlEnd \"C:\\\\MY DIR\" Enter Enter Enter  Esc", {"/A2AD6", "/I10"});
    ASSERT_NE(r.find("Testing Pathname C:\\MY DIR"), nullptr);
    EXPECT_EQ(read_file(drive / "AUTOEXEC.BAT"), kStartup);
    EXPECT_EQ(r.out, kClosing);
    // The error box came, then the prompt again.
    bool asked_again = false;
    for (size_t i = 0; i + 1 < r.screens.size(); ++i)
        if (r.screens[i].shows("Testing Pathname C:\\MY DIR") &&
            r.screens[i + 2].shows("Set Pathname"))
            asked_again = true;
    EXPECT_TRUE(asked_again);
}
