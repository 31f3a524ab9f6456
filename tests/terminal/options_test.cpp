// The host program's options: what each sets, and the messages of usage errors.
#include "platform/host/options.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class Options : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("kx_options_" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "d");
    }
    void TearDown() override { fs::remove_all(dir_); }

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
    EXPECT_EQ(host::version_text(), "kxsetenv 1.33\n");
    EXPECT_NE(host::usage_text().find("--trace-ports FILE"), std::string::npos);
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

TEST_F(Options, Card) {
    ASSERT_TRUE(parse({"--card", "none"}));
    EXPECT_FALSE(o.config.card.present);
    ASSERT_TRUE(parse({"--card=base=300,lines=5+7,busy=10+0,fail=2"})) << error;
    EXPECT_TRUE(o.config.card.present);
    EXPECT_EQ(o.config.card.base, 0x300);
    EXPECT_EQ(o.config.card.lines, (1 << 5) | (1 << 7));
    EXPECT_EQ(o.config.card.busy, (1 << 10) | 1);
    EXPECT_EQ(o.config.card.fail, 2u);
    ASSERT_TRUE(parse({"--card", "lines=none,base=2ad6"}));
    EXPECT_EQ(o.config.card.lines, 0);
    EXPECT_EQ(o.config.card.base, 0x2AD6);
    EXPECT_EQ(o.config.card.busy, 0);
    ASSERT_TRUE(parse({"--card", "lines=15"}));
    EXPECT_EQ(o.config.card.lines, 1 << 15);
}

TEST_F(Options, CardErrors) {
    const std::string lines_msg = ": lines are numbers from 0 to 15 joined by +, or none";
    EXPECT_EQ(fails({"--card", "lines=16"}), "--card lines=16" + lines_msg);
    EXPECT_EQ(fails({"--card", "lines=5++7"}), "--card lines=5++7" + lines_msg);
    EXPECT_EQ(fails({"--card", "busy=x"}), "--card busy=x" + lines_msg);
    EXPECT_EQ(fails({"--card", "base=12345"}),
              "--card base=12345: expected 1 to 4 hexadecimal digits");
    EXPECT_EQ(fails({"--card", "base=0x300"}),
              "--card base=0x300: expected 1 to 4 hexadecimal digits");
    EXPECT_EQ(fails({"--card", "fail=-1"}), "--card fail=-1: expected a number from 0 to 1000000");
    EXPECT_EQ(fails({"--card", "irq=5"}),
              "--card: unknown key \"irq\" (base, lines, busy or fail)");
    EXPECT_EQ(fails({"--card", "base"}),
              "--card: \"base\" is not KEY=VALUE (base, lines, busy or fail)");
    EXPECT_EQ(fails({"--card", "base=300,"}),
              "--card: \"\" is not KEY=VALUE (base, lines, busy or fail)");
    EXPECT_EQ(fails({"--card="}), "--card: expected none or a list such as base=2AD6,lines=5+10");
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

TEST_F(Options, UnknownOption) {
    EXPECT_EQ(fails({"--colour"}), "unknown option --colour (see --help)");
    EXPECT_EQ(fails({"--keys-file=x"}), "unknown option --keys-file (see --help)");
}

}  // namespace
