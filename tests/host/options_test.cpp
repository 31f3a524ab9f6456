// The host program's options: what each sets, and the messages of usage errors.
#include "platform/host/options.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Each test runs in a folder of its own that holds a start-up file, so that
// without a --drive C the current directory is drive C.
class Options : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("kx_options_" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "d");
        fs::create_directories(dir_ / "c");
        write("c/AUTOEXEC.BAT", "@ECHO OFF\r\n");
        before_ = fs::current_path();
        fs::current_path(dir_ / "c");
    }
    void TearDown() override {
        fs::current_path(before_);
        fs::remove_all(dir_);
    }

    std::string path(const std::string &name) const { return (dir_ / name).string(); }

    void write(const std::string &name, const std::string &text) const {
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }

    bool parse(std::initializer_list<std::string> args) {
        std::vector<std::string> all{"kxsetenv"};
        all.insert(all.end(), args);
        std::vector<const char *> argv;
        for (const auto &a : all)
            argv.push_back(a.c_str());
        error.clear();
        return host::parse_options(static_cast<int>(argv.size()), argv.data(), o, error);
    }

    std::string fails(std::initializer_list<std::string> args) {
        EXPECT_FALSE(parse(args));
        EXPECT_EQ(error.find('\n'), std::string::npos);
        return error;
    }

    fs::path dir_;
    fs::path before_;
    host::Options o;
    std::string error;
};

TEST_F(Options, DefaultsAndProgramArguments) {
    ASSERT_TRUE(parse({"C:\\KORIMUND", "--display", "mono", "/A2AD6", "--", "--drive", "/I5"}))
        << error;
    EXPECT_EQ(o.program_args,
              (std::vector<std::string>{"C:\\KORIMUND", "/A2AD6", "--drive", "/I5"}));
    EXPECT_EQ(o.config.display, host::Display::mono);
    EXPECT_FALSE(o.config.headless);
    EXPECT_FALSE(o.help || o.version);
    ASSERT_EQ(o.config.drives.size(), 1u);
    EXPECT_EQ(o.config.drives[0].first, 'C');
    EXPECT_EQ(fs::path(o.config.drives[0].second), fs::current_path());
    EXPECT_EQ(o.config.current_drive, 'C');
    EXPECT_TRUE(o.config.card.present);
    EXPECT_EQ(o.config.card.base, 0x2AD6);
    EXPECT_EQ(o.config.card.lines, (1 << 5) | (1 << 10) | (1 << 11) | (1 << 12));

    ASSERT_TRUE(parse({"-x", "-", "/?"}));  // single dashes are the program's
    EXPECT_EQ(o.program_args, (std::vector<std::string>{"-x", "-", "/?"}));
}

TEST_F(Options, HelpAndVersion) {
    ASSERT_TRUE(parse({"--help"}));
    EXPECT_TRUE(o.help);
    ASSERT_TRUE(parse({"--version"}));
    EXPECT_TRUE(o.version);
    const std::string version = host::version_text();
    EXPECT_EQ(version.substr(0, version.find('\n') + 1), "kxsetenv 1.33\n");
    EXPECT_NE(version.find("\nCopyright (C) 2026 the KXSETENV authors\n"), std::string::npos);
    EXPECT_NE(version.find("License MIT"), std::string::npos);
    EXPECT_NE(version.find("There is NO WARRANTY, to the extent permitted by law.\n"),
              std::string::npos);
    const std::string usage = host::usage_text();
    EXPECT_NE(usage.find("--trace-ports FILE"), std::string::npos);
    EXPECT_NE(usage.find("at most 1 MiB"), std::string::npos);
    EXPECT_NE(usage.find("cut at 126 characters"), std::string::npos);
    EXPECT_NE(usage.find("could not be written whole"), std::string::npos);
    EXPECT_EQ(fails({"--help=yes"}), "--help takes no value");
}

TEST_F(Options, Drives) {
    ASSERT_TRUE(parse({"--drive", "d=" + path("d"), "--drive=C=" + path(".")})) << error;
    ASSERT_EQ(o.config.drives.size(), 2u);
    EXPECT_EQ(o.config.drives[0].first, 'D');
    EXPECT_EQ(fs::path(o.config.drives[0].second), fs::path(path("d")));
    EXPECT_EQ(o.config.drives[1].first, 'C');
    EXPECT_TRUE(fs::equivalent(o.config.drives[1].second, dir_));
    // Without a C, C is the current directory beside the others.
    ASSERT_TRUE(parse({"--drive", "E=" + path("d")}));
    ASSERT_EQ(o.config.drives.size(), 2u);
    EXPECT_EQ(o.config.drives[0].first, 'C');
    EXPECT_EQ(o.config.drives[1].first, 'E');
}

// Without --drive C the current directory is drive C only when it holds a
// start-up file of a DOS drive's root, in any case; elsewhere the options
// are refused before anything is opened.
TEST_F(Options, CurrentDirectoryIsDriveCOnlyWhenItLooksLikeOne) {
    const struct {
        const char *name;  // made in an empty folder; a trailing / makes a folder
        bool taken;
    } cases[] = {
        {nullptr, false},         {"AUTOEXEC.BAT", true}, {"autoexec.bat", true},
        {"Config.Sys", true},     {"COMMAND.COM", true},  {"AUTOEXEC.BAK", false},
        {"AUTOEXEC.BAT/", false}, {"DOS/", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name ? c.name : "(empty)");
        const fs::path folder = dir_ / "cwd";
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (c.name) {
            const std::string name = c.name;
            if (name.back() == '/')
                fs::create_directories(folder / name.substr(0, name.size() - 1));
            else
                std::ofstream(folder / name) << "x";
        }
        fs::current_path(folder);
        const std::string d = "E=" + path("d");
        if (c.taken) {
            ASSERT_TRUE(parse({"--drive", d})) << error;
            EXPECT_EQ(o.config.drives[0].first, 'C');
            EXPECT_TRUE(fs::equivalent(o.config.drives[0].second, folder));
        } else {
            EXPECT_EQ(fails({"--drive", d}),
                      "no --drive C=DIR is given, and the current directory " +
                          fs::current_path().string() +
                          " holds no AUTOEXEC.BAT, CONFIG.SYS or COMMAND.COM, so it is not "
                          "taken as drive C: name the folder that is drive C with --drive "
                          "C=DIR");
        }
        // A --drive C needs none of them; --help and --version need no drive.
        EXPECT_TRUE(parse({"--drive", "C=" + folder.string()})) << error;
        EXPECT_TRUE(parse({"--version"}));
    }
}

TEST_F(Options, DriveErrors) {
    EXPECT_EQ(fails({"--drive", "C=" + path("missing")}),
              "--drive C=" + path("missing") + ": " + path("missing") + " is not a folder");
    write("file", "x");
    EXPECT_EQ(fails({"--drive=C=" + path("file")}),
              "--drive C=" + path("file") + ": " + path("file") + " is not a folder");
    EXPECT_EQ(fails({"--drive", path("d")}),
              "--drive " + path("d") + ": expected L=DIR, a drive letter and a folder");
    EXPECT_EQ(fails({"--drive", "1=" + path("d")}),
              "--drive 1=" + path("d") + ": expected L=DIR, a drive letter and a folder");
    EXPECT_EQ(fails({"--drive", "C=" + path("d"), "--drive", "c=" + path("d")}),
              "--drive: drive C is given twice");
    EXPECT_EQ(fails({"--drive"}), "--drive needs a value");
}

// The one --card parser, the one the program runs.  On an error the spec is
// left as it was and the message is one line.
TEST(CardSpec, Table) {
    constexpr uint16_t kDefaultLines = (1u << 5) | (1u << 10) | (1u << 11) | (1u << 12);
    const std::string lines_msg = ": lines are numbers from 0 to 15 joined by +, or none";
    const std::string kv_msg = "\" is not KEY=VALUE (base, lines, busy or fail)";
    const std::string busy0_msg = ": line 0 is the timer's and cannot be a busy line";
    const std::string busy2_msg =
        ": line 2 is the cascade from the second controller and cannot be a busy line";
    struct Case {
        std::string text;
        std::string error;  // empty: accepted, with the values below
        bool present = true;
        uint16_t base = 0x2AD6, lines = kDefaultLines, busy = 0;
        unsigned fail = 0;
    } cases[] = {
        {"none", "", false},
        {"NONE", "", false},
        {"base=300", "", true, 0x0300},
        {"base=2ad7,fail=2", "", true, 0x2AD7, kDefaultLines, 0, 2},
        {"BASE=FFFF", "", true, 0xFFFF},
        {"base=0001", "", true, 0x0001},
        {"base=300,lines=5+7,busy=10+15,fail=1000000", "", true, 0x300, (1 << 5) | (1 << 7),
         (1 << 10) | (1 << 15), 1000000},
        {"lines=5+12,busy=10", "", true, 0x2AD6, 0x1020, 0x0400},
        {"lines=none,busy=none", "", true, 0x2AD6, 0, 0},
        {"lines=15", "", true, 0x2AD6, 1 << 15},
        {"busy=1+3+8+9", "", true, 0x2AD6, kDefaultLines,
         (1 << 1) | (1 << 3) | (1 << 8) | (1 << 9)},
        // The card's own lines may be any; only a busy line is kept off 0 and 2.
        {"lines=0+2", "", true, 0x2AD6, (1 << 0) | (1 << 2)},

        {"base=0", "--card base=0: the base cannot be 0"},
        {"base=0000", "--card base=0000: the base cannot be 0"},
        {"busy=0", "--card busy=0" + busy0_msg},
        {"busy=10+0", "--card busy=10+0" + busy0_msg},
        {"busy=2", "--card busy=2" + busy2_msg},
        {"lines=5,busy=11+2+12", "--card busy=11+2+12" + busy2_msg},
        {"base=12345", "--card base=12345: expected 1 to 4 hexadecimal digits"},
        {"base=XY", "--card base=XY: expected 1 to 4 hexadecimal digits"},
        {"base=0x300", "--card base=0x300: expected 1 to 4 hexadecimal digits"},
        {"lines=16", "--card lines=16" + lines_msg},
        {"lines=5+", "--card lines=5+" + lines_msg},
        {"lines=5++7", "--card lines=5++7" + lines_msg},
        {"busy=x", "--card busy=x" + lines_msg},
        {"fail=-1", "--card fail=-1: expected a number from 0 to 1000000"},
        {"fail=1000001", "--card fail=1000001: expected a number from 0 to 1000000"},
        {"irq=5", "--card: unknown key \"irq\" (base, lines, busy or fail)"},
        {"base", "--card: \"base" + kv_msg},
        {"base=300,", "--card: \"" + kv_msg},
        {"base=", "--card: \"base=" + kv_msg},
        {"", "--card: expected none or a list such as base=2AD6,lines=5+10"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        host::CardSpec spec;
        spec.base = 0x1111;
        spec.busy = 0x0008;
        std::string error;
        const bool ok = host::parse_card_spec(c.text, spec, error);
        if (!c.error.empty()) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(error, c.error);
            EXPECT_EQ(spec.base, 0x1111);
            EXPECT_EQ(spec.busy, 0x0008);
            continue;
        }
        ASSERT_TRUE(ok) << error;
        EXPECT_EQ(spec.present, c.present);
        EXPECT_EQ(spec.base, c.base);
        EXPECT_EQ(spec.lines, c.lines);
        EXPECT_EQ(spec.busy, c.busy);
        EXPECT_EQ(spec.fail, c.fail);
    }
}

// --card hands its value to that parser, and each --card starts from the
// defaults.
TEST_F(Options, CardOption) {
    ASSERT_TRUE(parse({"--card=base=300,busy=10", "--card", "lines=none"})) << error;
    EXPECT_TRUE(o.config.card.present);
    EXPECT_EQ(o.config.card.base, 0x2AD6);
    EXPECT_EQ(o.config.card.lines, 0);
    EXPECT_EQ(o.config.card.busy, 0);
    ASSERT_TRUE(parse({"--card", "none"}));
    EXPECT_FALSE(o.config.card.present);
    EXPECT_EQ(fails({"--card", "busy=2"}),
              "--card busy=2" + std::string(": line 2 is the cascade from the second "
                                            "controller and cannot be a busy line"));
    EXPECT_EQ(fails({"--card"}), "--card needs a value");
}

TEST_F(Options, Display) {
    struct {
        const char *name;
        host::Display kind;
    } kinds[] = {{"vga", host::Display::vga},
                 {"ega", host::Display::ega},
                 {"CGA", host::Display::cga},
                 {"mono", host::Display::mono}};
    for (const auto &k : kinds) {
        ASSERT_TRUE(parse({std::string("--display=") + k.name}));
        EXPECT_EQ(o.config.display, k.kind) << k.name;
    }
    EXPECT_EQ(fails({"--display", "hercules"}),
              "--display hercules: expected vga, ega, cga or mono");
    EXPECT_EQ(fails({"--display"}), "--display needs a value");
    EXPECT_EQ(fails({"--display", "--keys"}), "--display needs a value");
}

TEST_F(Options, KeysAndOutputFiles) {
    write("keys", "Enter \"2A\" # base\nEsc\n");
    ASSERT_TRUE(
        parse({"--keys", path("keys"), "--screens=" + path("s"), "--trace-ports", path("t")}))
        << error;
    EXPECT_TRUE(o.config.headless);
    EXPECT_EQ(o.config.keys, (std::vector<uint16_t>{0x1C0D, 0x0332, 0x1E41, 0x011B}));
    EXPECT_EQ(o.keys_file, path("keys"));
    EXPECT_EQ(o.screens_file, path("s"));
    EXPECT_EQ(o.trace_file, path("t"));

    write("bad", "Enter\nPageUp\n");
    EXPECT_EQ(fails({"--keys", path("bad")}),
              "--keys " + path("bad") + ": line 2: unknown key \"PageUp\"");
    EXPECT_EQ(fails({"--keys", path("none")}), "--keys " + path("none") + ": cannot be read");
    EXPECT_EQ(fails({"--keys="}), "--keys needs a file");
    EXPECT_EQ(fails({"--screens"}), "--screens needs a value");
}

// A key script is read up to 1 MiB, from a file or a FIFO alike; one byte
// more is refused, naming the limit.
TEST_F(Options, KeyScriptBound) {
    const std::string limit_msg =
        ": longer than 1 MiB (1048576 bytes), the most a key script may hold";
    // Blanks up to the limit, with one key at the end: all read, none lost.
    std::string script(host::kKeyScriptLimit - 5, ' ');
    script += "Enter";
    write("exact", script);
    ASSERT_TRUE(parse({"--keys", path("exact")})) << error;
    EXPECT_EQ(o.config.keys, (std::vector<uint16_t>{0x1C0D}));

    write("over", script + " ");
    EXPECT_EQ(fails({"--keys", path("over")}), "--keys " + path("over") + limit_msg);
    write("twice", std::string(2 * host::kKeyScriptLimit, '\n'));
    EXPECT_EQ(fails({"--keys", path("twice")}), "--keys " + path("twice") + limit_msg);

    fs::create_directories(dir_ / "folder");
    EXPECT_EQ(fails({"--keys", path("folder")}), "--keys " + path("folder") + ": cannot be read");

    // A FIFO is read to its end as a file is.
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    std::thread writer(
        [&] { std::ofstream(path("fifo"), std::ios::binary) << "Esc \"1\"\n# done\nTab"; });
    const bool ok = parse({"--keys", path("fifo")});
    writer.join();
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(o.config.keys, (std::vector<uint16_t>{0x011B, 0x0231, 0x0F09}));
}

// What the program sees of its arguments: one DOS command tail, cut at 126
// characters and split again at blanks and tabs.
TEST(CommandTail, JoinedCutAndSplitAsDosDoes) {
    const std::string x117(117, 'X');
    struct Case {
        std::vector<std::string> args;
        std::string tail;
        std::vector<std::string> words;
    } cases[] = {
        {{}, "", {}},
        {{"/A300", "C:\\KORIMUND"}, " /A300 C:\\KORIMUND", {"/A300", "C:\\KORIMUND"}},
        // Blanks and tabs inside an argument separate words, as they would
        // have on the DOS command line.
        {{"/x /?"}, " /x /?", {"/x", "/?"}},
        {{"a\t\tb", "  c  "}, " a\t\tb   c  ", {"a", "b", "c"}},
        {{"", "", "d"}, "   d", {"d"}},
        {{""}, " ", {}},
        // 126 characters are kept whole; from 127 on, the end is cut, here in
        // the middle of the last argument.
        {{x117, "/QRSTUV"}, " " + x117 + " /QRSTUV", {x117, "/QRSTUV"}},
        {{x117, "/QRSTUVW"}, " " + x117 + " /QRSTUV", {x117, "/QRSTUV"}},
        {{x117, "/QRSTUVWXYZ", "/I5"}, " " + x117 + " /QRSTUV", {x117, "/QRSTUV"}},
        // A cut just after a blank leaves no word; just after a slash, the
        // slash alone.
        {{std::string(124, 'Y'), "/Q"}, " " + std::string(124, 'Y') + " ", {std::string(124, 'Y')}},
        {{std::string(123, 'Y'), "/Q"},
         " " + std::string(123, 'Y') + " /",
         {std::string(123, 'Y'), "/"}},
        {{std::string(200, 'Z')}, " " + std::string(125, 'Z'), {std::string(125, 'Z')}},
        // A CR where a word may start ends the tail; one inside a word ends
        // the scan but stays in the word, as in the DOS start-up code.
        {{"/A300", "\r/I5"}, " /A300 \r/I5", {"/A300"}},
        {{"ab\rcd", "ef"}, " ab\rcd ef", {"ab\rcd ef"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tail);
        const std::string tail = host::command_tail(c.args);
        EXPECT_EQ(tail, c.tail);
        EXPECT_LE(tail.size(), host::kCommandTailLimit);
        EXPECT_EQ(host::split_command_tail(tail), c.words);
    }
    // A tail longer than DOS holds is cut by the split too, as the DOS
    // start-up code cuts a length byte over 126.
    EXPECT_EQ(host::split_command_tail(" " + std::string(130, 'W')),
              (std::vector<std::string>{std::string(125, 'W')}));
}

TEST_F(Options, UnknownOption) {
    EXPECT_EQ(fails({"--colour"}), "unknown option --colour (see --help)");
    EXPECT_EQ(fails({"--keys-file=x"}), "unknown option --keys-file (see --help)");
}

// As getopt_long: -h and -V, any prefix that names one option alone, and
// the candidates of one that names several.  After --, everything is the
// program's, a path that begins with - too.
TEST_F(Options, ShortNamesAndPrefixes) {
    const struct {
        std::vector<std::string> args;
        bool help, version;
    } taken[] = {
        {{"-h"}, true, false},      {{"-V"}, false, true},          {{"--hel"}, true, false},
        {{"--h"}, true, false},     {{"--vers"}, false, true},      {{"--help"}, true, false},
        {{"-h", "-V"}, true, true}, {{"/A300", "-V"}, false, true},
    };
    for (const auto &c : taken) {
        SCOPED_TRACE(c.args[0]);
        std::vector<std::string> all{"kxsetenv"};
        all.insert(all.end(), c.args.begin(), c.args.end());
        std::vector<const char *> argv;
        for (const auto &a : all)
            argv.push_back(a.c_str());
        ASSERT_TRUE(host::parse_options(static_cast<int>(argv.size()), argv.data(), o, error))
            << error;
        EXPECT_EQ(o.help, c.help);
        EXPECT_EQ(o.version, c.version);
    }
    ASSERT_TRUE(
        parse({"--disp", "mono", "--dr=D=" + path("d"), "--tr", path("t"), "--sc=" + path("s")}))
        << error;
    EXPECT_EQ(o.config.display, host::Display::mono);
    EXPECT_EQ(o.config.drives.back().first, 'D');
    EXPECT_EQ(o.trace_file, path("t"));
    EXPECT_EQ(o.screens_file, path("s"));
    EXPECT_EQ(fails({"--d", "x"}), "option --d is ambiguous: --drive, --display or --dosbox-conf");
    EXPECT_EQ(fails({"--di=cga", "--d=x"}),
              "option --d is ambiguous: --drive, --display or --dosbox-conf");
    EXPECT_EQ(fails({"--hel=1"}), "--help takes no value");
    EXPECT_EQ(fails({"--helpx"}), "unknown option --helpx (see --help)");

    ASSERT_TRUE(parse({"/I5", "--", "-h", "-V", "--hel", "-x"})) << error;
    EXPECT_FALSE(o.help || o.version);
    EXPECT_EQ(o.program_args, (std::vector<std::string>{"/I5", "-h", "-V", "--hel", "-x"}));
    // Only -h and -V of the single dashes: -H, -v and -hV are the program's.
    ASSERT_TRUE(parse({"-H", "-v", "-hV"})) << error;
    EXPECT_FALSE(o.help || o.version);
    EXPECT_EQ(o.program_args, (std::vector<std::string>{"-H", "-v", "-hV"}));
}

// The drives of a DOSBox configuration: the mount lines of its [autoexec]
// section as DOSBox reads them, each letter a --drive does not name.
TEST_F(Options, DosboxConfiguration) {
    fs::create_directories(dir_ / "conf" / "rel");
    fs::create_directories(dir_ / "with blank");
    fs::create_directories(dir_ / "home" / "dos");
    const std::string home_before = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("HOME", path("home").c_str(), 1);
    struct Case {
        const char *name;
        std::string text;
        std::vector<std::pair<char, std::string>> drives;  // relative to the test's folder
        size_t notes;
    } cases[] = {
        {"quoted",
         "[autoexec]\nmount c \"" + path("with blank") + "\"\n",
         {{'C', "with blank"}},
         0},
        {"home", "[AutoExec]\r\n@MOUNT C: ~/dos -t dir\r\n", {{'C', "home/dos"}}, 0},
        {"relative", "[autoexec]\nmount c rel\nmount d ../d\n", {{'C', "conf/rel"}, {'D', "d"}}, 0},
        {"cdrom and image",
         "[autoexec]\nmount c rel\nmount d ../d -t cdrom\nimgmount e disk.img\n"
         "mount f ../d -t overlay\nmount g ../d -ro\n",
         {{'C', "conf/rel"}},
         4},
        {"floppy, switches first",
         "[autoexec]\nmount -t floppy a ../d\nmount c rel -label X\n",
         {{'A', "d"}, {'C', "conf/rel"}},
         0},
        {"two sections, comments",
         "[sdl]\nmount c rel\n[autoexec]\n# mount d ../d\n% x\nmount c rel\n[dos]\nx=1\n"
         "[autoexec]\nmount d ../d\n",
         {{'C', "conf/rel"}, {'D', "d"}},
         0},
        {"remounted, unmounted",
         "[autoexec]\nmount c ../d\nmount d ../d\nmount -u d\nmount c rel\n",
         {{'C', "conf/rel"}},
         0},
        {"missing folder", "[autoexec]\nmount c rel\nmount d nowhere\n", {{'C', "conf/rel"}}, 1},
        {"no [autoexec]", "[sdl]\nfullscreen=false\n", {}, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        host::DosboxConf conf;
        write("conf/dosbox.conf", c.text);
        ASSERT_TRUE(host::read_dosbox_conf(path("conf/dosbox.conf"), conf, error)) << error;
        ASSERT_EQ(conf.drives.size(), c.drives.size());
        for (size_t i = 0; i < c.drives.size(); ++i) {
            EXPECT_EQ(conf.drives[i].first, c.drives[i].first);
            EXPECT_EQ(fs::path(conf.drives[i].second), fs::path(path(c.drives[i].second)));
        }
        EXPECT_EQ(conf.notes.size(), c.notes);
        for (const auto &note : conf.notes)
            EXPECT_EQ(note.rfind(path("conf/dosbox.conf"), 0), 0u) << note;
    }
    ::setenv("HOME", home_before.c_str(), 1);

    // Through the options: an explicit --drive wins, and C needs no
    // start-up file in the current directory.
    write("conf/dosbox.conf", "[autoexec]\nmount c rel\nmount d ../d\n");
    fs::current_path(dir_ / "d");
    ASSERT_TRUE(parse({"--dosbox-conf", path("conf/dosbox.conf"), "--drive", "D=" + path("c")}))
        << error;
    ASSERT_EQ(o.config.drives.size(), 2u);
    EXPECT_EQ(o.config.drives[0], (std::pair<char, std::string>{'D', path("c")}));
    EXPECT_EQ(o.config.drives[1].first, 'C');
    EXPECT_EQ(fs::path(o.config.drives[1].second), fs::path(path("conf/rel")));
    EXPECT_EQ(fails({"--dosbox-conf", path("missing.conf")}),
              "--dosbox-conf " + path("missing.conf") + ": cannot be read");
    EXPECT_EQ(fails({"--dosbox-conf", path("conf")}),
              "--dosbox-conf " + path("conf") + ": cannot be read");
    EXPECT_EQ(fails({"--dosbox-conf="}), "--dosbox-conf needs a file");
}

// Whether a saved line takes effect in DOSBox: its [autoexec] section
// calls the start-up file, or sets the variable itself.
TEST(DosboxConf, AutoexecTakesTheSetting) {
    const struct {
        const char *lines;
        bool takes;
    } cases[] = {
        {"mount c /tmp\nc:\n", false},      {"call C:\\AUTOEXEC.BAT\n", true},
        {"@call c:\\autoexec.bat\n", true}, {"CALL C:\\AUTOEXEC\n", true},
        {"C:\\AUTOEXEC.BAT\n", true},       {"call D:\\AUTOEXEC.BAT\n", false},
        {"call C:\\AUTOEXEC.BAK\n", false}, {"set KORIMUNDX=C:\\KORIMUND A2AD6 I10\n", true},
        {"set KORIMUNDXY=1\n", false},      {"# call C:\\AUTOEXEC.BAT\n", false},
    };
    const std::string file =
        (fs::temp_directory_path() / ("kx_dosbox_" + std::to_string(::getpid()) + ".conf"))
            .string();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lines);
        std::ofstream(file, std::ios::binary) << "[autoexec]\n"
                                              << c.lines << "[sdl]\ncall C:\\AUTOEXEC.BAT\n";
        host::DosboxConf conf;
        std::string error;
        ASSERT_TRUE(host::read_dosbox_conf(file, conf, error)) << error;
        EXPECT_EQ(host::autoexec_takes_setting(conf, 'C'), c.takes);
    }
    fs::remove(file);
}

}  // namespace
