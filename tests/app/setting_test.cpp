// The current setting from KORIMUNDX and the command line, in-process on a
// fresh simulated PC.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/c_strings.h"
#include "app/app.h"
#include "card/card.h"
#include "platform/host/machine.h"
#include "tests/support/temp_folder.h"

namespace {

struct Machine {
    test_support::TempFolder dir{"kxsetting"};
    explicit Machine(std::map<std::string, std::string> env = {}) {
        std::filesystem::create_directories(dir / "KORIMUND");
        host::Config config;
        config.drives = {{'C', dir.string()}};
        config.environment = std::move(env);
        host::start(config);
        reset_setup_state();
    }
    ~Machine() { host::stop(); }
};

struct EnvCase {
    const char *value;  // null: not set
    const char *path;
    uint16_t base;
    uint16_t irq;
};

}  // namespace

TEST(ParseEnvSetting, ReadsPathBaseAndInterrupt) {
    const std::string long_path = "C:\\" + std::string(77, 'X');  // 80 characters
    const std::string fitting = "C:\\" + std::string(76, 'X');    // 79 characters
    const std::string long_value = long_path + " A300 I5";
    const std::string fitting_value = fitting + " A300 I5";
    const EnvCase cases[] = {
        {nullptr, "", 0, 0},
        {"C:\\KORIMUND A2AD6 I10", "C:\\KORIMUND", 0x2AD6, 10},
        {"C:\\KORIMUND A0x2AD9 I10", "C:\\KORIMUND", 0x2AD9, 10},  // "%X" takes "0x"
        {"C:\\KORIMUND A0X2AD9 I10", "C:\\KORIMUND", 0x2AD9, 10},
        {"c:\\korimund a300 i5", "C:\\KORIMUND", 0x300, 5},
        {"C:\\KORIMUND I11 A2AD6", "C:\\KORIMUND", 0x2AD6, 11},
        {"C:\\KORIMUND", "C:\\KORIMUND", 0, 0},
        {"C:\\KORIMUND A2AD6 I7", "C:\\KORIMUND", 0x2AD6, 0},
        {"KORIMUND A2AD6 I10", "", 0, 0},
        {" \t C:\\KX A2AD6 I12", "C:\\KX", 0x2AD6, 12},
        {"C:\\KORIMUND I10", "C:\\KORIMUND", 0, 0},      // no A: the interrupt is not read
        {"C:\\KORIMUND AX I10", "C:\\KORIMUND", 0, 10},  // A without digits
        {"C:\\KORIMUND A 2AD6 I 10", "C:\\KORIMUND", 0x2AD6, 10},  // white space skipped
        {"C:\\KORIMUND A+300 I+5", "C:\\KORIMUND", 0x300, 5},      // a sign before each
        {"C:\\KORIMUND A-FD00 I-5", "C:\\KORIMUND", 0x300, 0},     // "%X" negates, "%d" too
        {"C:\\KORIMUND A12345 I10", "C:\\KORIMUND", 0x2345, 10},   // kept to 16 bits
        {"C:\\KORIMUND A2AD6 I65541", "C:\\KORIMUND", 0x2AD6, 0},  // no wrap round to 5
        {"C:\\KORI\tMUND A300 I5", "C:\\KORI\tMUND", 0x300, 5},    // a tab does not end the path
        {"C:\\KORIMUND  A300", "C:\\KORIMUND", 0x300, 0},
        {"C:\\PATH\\ABC A300 I5", "C:\\PATH\\ABC", 0x300, 5},
        {"Z: I5 A1", "Z:", 1, 5},
        {"1:\\X A300", "", 0, 0},
        {fitting_value.c_str(), fitting.c_str(), 0x300, 5},
        {long_value.c_str(), "", 0x300, 5},  // a path that does not fit is refused whole
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(not set)");
        std::map<std::string, std::string> env;
        if (c.value)
            env["KORIMUNDX"] = c.value;
        Machine m(env);
        char path[80];
        memset(path, 'Q', sizeof path);
        current_base = 0x1234;
        current_irq = 3;
        parse_env_setting(path);
        EXPECT_STREQ(path, c.path);
        EXPECT_EQ(current_base, c.base);
        EXPECT_EQ(current_irq, c.irq);
    }
}

TEST(ParseHex, ReadsOnlyWholeHexTexts) {
    const std::pair<const char *, uint16_t> cases[] = {
        {"ffff", 0xFFFF}, {"12345", 0x2345}, {"", 0},          {"2AD6 ", 0},
        {"2ad6", 0x2AD6}, {"2G0", 0},        {"0", 0},         {"300", 0x300},
        {"-1", 0},        {"0x300", 0},      {"9F0A", 0x9F0A}, {"aF09", 0xAF09},
    };
    for (const auto &[text, value] : cases) {
        EXPECT_EQ(parse_hex(text), value) << text;
    }
}

// Eight directories and one more: typed without the drive, 76 and 78
// characters; in full, 79 and 81.
#define KX_DEEP_PATH \
    "DIR00001\\DIR00002\\DIR00003\\DIR00004\\DIR00005\\DIR00006\\DIR00007\\DIR00008\\EEEE"
const char kDeepPath[] = KX_DEEP_PATH;
const char kDeepFull[] = "C:\\" KX_DEEP_PATH;
const char kDeeperPath[] = KX_DEEP_PATH "\\Z";
const char kDeeperHostPath[] =
    "DIR00001/DIR00002/DIR00003/DIR00004/DIR00005/DIR00006/DIR00007/DIR00008/EEEE/Z";

struct SwitchCase {
    std::vector<const char *> args;
    uint16_t result;
    uint8_t ask_base, ask_irq, ask_path, help;
    const char *bad;
    const char *install;
    uint16_t base;
    uint16_t irq;
};

TEST(ParseSwitches, TakesWhatPassesItsTest) {
    const SwitchCase cases[] = {
        {{}, 1, 1, 1, 1, 0, "", "C:\\KORIMUND", 0, 0},
        {{"/A2ad6"}, 1, 0, 1, 1, 0, "", "C:\\KORIMUND", 0x2AD6, 0},
        {{"/a2AD6"}, 1, 0, 1, 1, 0, "", "C:\\KORIMUND", 0x2AD6, 0},
        {{"/A300"}, 1, 1, 1, 1, 0, "", "C:\\KORIMUND", 0x300, 0},  // no card there
        {{"/A2G0"}, 1, 1, 1, 1, 0, "", "C:\\KORIMUND", 0, 0},
        {{"/A"}, 1, 1, 1, 1, 0, "", "C:\\KORIMUND", 0, 0},
        {{"/A2AD6", "/I10"}, 1, 0, 0, 1, 0, "", "C:\\KORIMUND", 0x2AD6, 10},
        {{"/I10"}, 1, 1, 1, 1, 0, "", "C:\\KORIMUND", 0, 10},  // no base: tested, fails
        {{"/A2AD6", "/I7"}, 1, 0, 1, 1, 0, "", "C:\\KORIMUND", 0x2AD6, 0},
        {{"/A2AD6", "/I0"}, 1, 0, 1, 1, 0, "", "C:\\KORIMUND", 0x2AD6, 0},
        {{"/A2AD6", "/I \t10"}, 1, 0, 0, 1, 0, "", "C:\\KORIMUND", 0x2AD6, 10},
        {{"/A2AD6", "/I\v10"}, 1, 0, 1, 1, 0, "", "C:\\KORIMUND", 0x2AD6, 0},  // only blanks, tabs
        {{"/A2AD6", "/I+10"}, 1, 0, 0, 1, 0, "", "C:\\KORIMUND", 0x2AD6, 10},
        {{"/x"}, 0, 1, 1, 1, 0, "/X", "C:\\KORIMUND", 0, 0},
        {{"/x", "/?"}, 0, 1, 1, 1, 1, "/X", "C:\\KORIMUND", 0, 0},
        {{"/"}, 0, 1, 1, 1, 0, "/", "C:\\KORIMUND", 0, 0},
        {{"/H"}, 0, 1, 1, 1, 1, "", "C:\\KORIMUND", 0, 0},
        {{"/x", "/y"}, 0, 1, 1, 1, 0, "/Y", "C:\\KORIMUND", 0, 0},
        {{"/zyxwvutsrqponmlkjihgfedcba"},
         0,
         1,
         1,
         1,
         0,
         "/ZYXWVUTSRQPONMLKJIHG",
         "C:\\KORIMUND",
         0,
         0},
        {{"c:\\korimund"}, 1, 1, 1, 0, 0, "", "C:\\KORIMUND", 0, 0},
        // Only an existing directory is an install path, recorded in full
        // so that the program reads its own value back.
        {{"c:\\kori*"}, 1, 1, 1, 1, 0, "", "C:\\KORIMUND", 0, 0},
        {{"c:\\autoexec.bat"}, 1, 1, 1, 1, 0, "", "C:\\KORIMUND", 0, 0},
        {{"\\korimund"}, 1, 1, 1, 0, 0, "", "C:\\KORIMUND", 0, 0},
        {{"korimund"}, 1, 1, 1, 0, 0, "", "C:\\KORIMUND", 0, 0},
        {{"c:korimund\\"}, 1, 1, 1, 0, 0, "", "C:\\KORIMUND", 0, 0},
        {{"c:\\dos\\..\\.\\korimund"}, 1, 1, 1, 0, 0, "", "C:\\KORIMUND", 0, 0},
        {{"d:\\korimund"}, 1, 1, 1, 1, 0, "", "C:\\KORIMUND", 0, 0},  // no drive D
        // The full form of a path typed short must fit too: 79 characters
        // are taken, 81 are refused rather than cut to a directory above.
        {{kDeepPath}, 1, 1, 1, 0, 0, "", kDeepFull, 0, 0},
        {{kDeeperPath}, 1, 1, 1, 1, 0, "", "C:\\KORIMUND", 0, 0},
        // A later address that fails leaves the one that passed in force.
        {{"/A2AD6", "/A300"}, 1, 0, 1, 1, 0, "", "C:\\KORIMUND", 0x2AD6, 0},
        {{"/A2AD6", "/A300", "/I10"}, 1, 0, 0, 1, 0, "", "C:\\KORIMUND", 0x2AD6, 10},
        {{"c:\\missing"}, 1, 1, 1, 1, 0, "", "C:\\KORIMUND", 0, 0},
        // The switch tests run even when a help switch ends the run.
        {{"/?", "/A2AD6"}, 0, 0, 1, 1, 1, "", "C:\\KORIMUND", 0x2AD6, 0},
    };
    for (const auto &c : cases) {
        std::string name;
        for (auto *a : c.args)
            name += std::string(a) + " ";
        SCOPED_TRACE(name);
        Machine m;
        FILE *f = fopen((m.dir / "AUTOEXEC.BAT").c_str(), "w");
        fclose(f);
        std::filesystem::create_directories(m.dir / kDeeperHostPath);
        std::vector<std::string> words{"KXSETENV"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        test_support::CStrings argv(std::move(words));
        EXPECT_EQ(parse_switches(argv.count(), argv.data()), c.result);
        EXPECT_EQ(ask_base, c.ask_base);
        EXPECT_EQ(ask_irq, c.ask_irq);
        EXPECT_EQ(ask_path, c.ask_path);
        EXPECT_EQ(help_requested, c.help);
        EXPECT_STREQ(bad_switch_text, c.bad);
        EXPECT_STREQ(install_path, c.install);
        EXPECT_EQ(current_base, c.base);
        EXPECT_EQ(current_irq, c.irq);
    }
}

// Names of one letter are names like any other; only "." alone is the
// folder itself.
TEST(ParseSwitches, OneLetterNamesAreKept) {
    for (const char *arg : {"c:\\k\\s", "c:\\k\\.\\s", "\\k\\x\\..\\s", "k\\s"}) {
        SCOPED_TRACE(arg);
        Machine m;
        std::filesystem::create_directories(m.dir / "K" / "S");
        std::filesystem::create_directories(m.dir / "S");
        test_support::CStrings argv({"KXSETENV", arg});
        parse_switches(argv.count(), argv.data());
        EXPECT_STREQ(install_path, "C:\\K\\S");
        EXPECT_EQ(ask_path, 0);
    }
}

TEST(ParseSwitches, OverlongPathIsNotTaken) {
    Machine m;
    std::string dir = std::string(90, 'D');
    std::filesystem::create_directories(m.dir / dir);
    test_support::CStrings argv({"KXSETENV", "C:\\" + dir});
    EXPECT_EQ(parse_switches(argv.count(), argv.data()), 1);
    EXPECT_EQ(ask_path, 1);
    EXPECT_STREQ(install_path, "C:\\KORIMUND");
}

TEST(StartupFilePath, DriveOfComspec) {
    const std::pair<const char *, const char *> cases[] = {
        {"C:\\COMMAND.COM", "C:\\AUTOEXEC.BAT"},
        {"A:\\DOS\\COMMAND.COM", "A:\\AUTOEXEC.BAT"},
        {"COMMAND.COM", "\\AUTOEXEC.BAT"},
        {":\\COMMAND.COM", ":\\AUTOEXEC.BAT"},  // the colon, however odd, is the drive part
        {nullptr, "\\AUTOEXEC.BAT"},
    };
    for (const auto &[comspec, path] : cases) {
        std::map<std::string, std::string> env;
        if (comspec)
            env["COMSPEC"] = comspec;
        Machine m(env);
        char out[80];
        EXPECT_EQ(startup_file_path(out), 1);
        EXPECT_STREQ(out, path);
    }
    // A drive part that leaves no room is refused; a colon past the 119
    // characters kept of COMSPEC names no drive.
    const std::string fits = std::string(65, 'X') + ":\\AUTOEXEC.BAT";  // 79 characters
    const std::pair<std::string, const char *> long_cases[] = {
        {std::string(70, 'X') + ":\\COMMAND.COM", nullptr},
        {std::string(65, 'X') + ":\\COMMAND.COM", fits.c_str()},
        {std::string(66, 'X') + ":\\COMMAND.COM", nullptr},
        {std::string(119, 'X') + ":\\COMMAND.COM", "\\AUTOEXEC.BAT"},
    };
    for (const auto &[comspec, path] : long_cases) {
        Machine m({{"COMSPEC", comspec}});
        char out[80];
        EXPECT_EQ(startup_file_path(out), path ? 1 : 0);
        if (path) {
            EXPECT_STREQ(out, path);
        }
    }
}
