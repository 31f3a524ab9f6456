// The kxsetenv binary's own behaviour: exit statuses, usage errors and the
// files it is given.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::string binary = KX_BINARY_DIR "/kxsetenv";

struct Result {
    int status = -1;
    std::string out, err;
};

class HostProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(binary))
            GTEST_SKIP() << binary << " is not built";
        dir_ = fs::temp_directory_path() / ("kx_host_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "drive");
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

    // Runs kxsetenv with `args` (already quoted for the shell), standard
    // input from /dev/null.
    Result run(const std::string &args) const {
        std::string cmd = "cd '" + path("drive") +
                          "' && env -u KORIMUNDX COMSPEC='C:\\COMMAND.COM' '" + binary + "' " +
                          args + " </dev/null >'" + path("out") + "' 2>'" + path("err") + "'";
        int st = std::system(cmd.c_str());
        Result r;
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        r.out = read("out");
        r.err = read("err");
        return r;
    }

    fs::path dir_;
};

TEST_F(HostProgram, HelpAndVersionNeedNoTerminal) {
    Result r = run("--version");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "kxsetenv 1.33\n");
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

TEST_F(HostProgram, UsedUpKeyScriptExitsWith3) {
    std::ofstream(dir_ / "keys") << "Enter\n";
    Result r = run("--keys '" + path("keys") + "'");
    EXPECT_EQ(r.status, 3) << r.err;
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
