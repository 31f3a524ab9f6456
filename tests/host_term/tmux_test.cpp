// kxsetenv in a real terminal: tmux runs it, sends real key sequences and
// reads the screen back.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/tools.h"

namespace {

namespace fs = std::filesystem;

const std::string binary = KX_BINARY_DIR "/kxsetenv";

std::string quote(const std::string &s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string run(const std::string &command, int *status = nullptr) {
    std::string out;
    FILE *p = popen((command + " 2>&1").c_str(), "r");
    if (!p)
        return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    int st = pclose(p);
    if (status)
        *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return out;
}

class Tmux : public ::testing::Test {
  protected:
    void SetUp() override {
        KX_NEEDS_TOOL(test_support::tool_runs("tmux -V"), "tmux");
        if (!fs::exists(binary))
            GTEST_SKIP() << binary << " is not built";
        dir_ = fs::temp_directory_path() /
               ("kx_tmux_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "drive");
        socket_ = "kxtest" + std::to_string(::getpid());
    }

    void TearDown() override {
        if (!socket_.empty())
            run(tmux("kill-server"));
        if (!dir_.empty())
            fs::remove_all(dir_);
    }

    std::string tmux(const std::string &args) const {
        return "env -u TMUX tmux -L " + socket_ + " -f /dev/null " + args;
    }

    // Starts kxsetenv on the temporary drive, in a UTF-8 locale unless `env`
    // says otherwise; the shell then says how it ended.  With `raw`, what
    // kxsetenv writes to the terminal is kept in the file "raw" (raw_output()).
    void start(int width = 100, int height = 30, const std::string &redirect = "",
               const std::string &env = "", bool raw = false) {
        std::string drive = (dir_ / "drive").string();
        std::string pidfile = (dir_ / "pid").string();
        std::string gate = (dir_ / "gate").string();
        std::string inner = "echo $$ > " + quote(pidfile) + "; exec " + quote(binary) +
                            " --drive C=" + quote(drive) + redirect;
        fs::remove(gate);
        fs::remove(dir_ / "raw");
        std::string wait = raw ? "until [ -e " + quote(gate) + " ]; do sleep 0.02; done; " : "";
        std::string script = wait + "cd " + quote(drive) +
                             " && env -u KORIMUNDX -u NO_COLOR LC_ALL=C.UTF-8 "
                             "COMSPEC='C:\\COMMAND.COM' KXSETENV_CHECK_END=1 " +
                             env + " sh -c " + quote(inner) + "; echo KX-EXIT=$?; sleep 600";
        int status = 0;
        std::string out = run(tmux("new-session -d -x " + std::to_string(width) + " -y " +
                                   std::to_string(height) + " " + quote(script)),
                              &status);
        ASSERT_EQ(status, 0) << out;
        run(tmux("set-option -g window-size manual"));
        if (raw) {
            run(tmux("pipe-pane -o " + quote("cat >> " + quote((dir_ / "raw").string()))));
            std::ofstream{gate};
        }
    }

    // What kxsetenv has sent to the terminal so far (start with `raw`).
    std::string raw_output() const {
        std::ifstream in(dir_ / "raw", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    std::string screen() const { return run(tmux("capture-pane -p")); }
    std::string pane(const std::string &format) const {
        return run(tmux("display-message -p " + quote(format)));
    }

    bool wait_for(const std::string &text, bool present = true) {
        for (int i = 0; i < 200; ++i) {
            if ((screen().find(text) != std::string::npos) == present)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // The usual short run: past the introduction to the base address
    // prompt, then Esc, which ends the run with nothing written.
    bool escape_at_base_prompt() {
        if (!wait_for("Introduction"))
            return false;
        keys("Enter");
        if (!wait_for("Base I/O address: 2AD6"))
            return false;
        keys("Escape");
        return true;
    }

    void keys(const std::string &names) {
        run(tmux("send-keys " + names));
        std::this_thread::sleep_for(std::chrono::milliseconds(150));  // past the Esc timeout
    }

    void expect_restored(const std::string &exit_line) {
        ASSERT_TRUE(wait_for(exit_line)) << screen();
        EXPECT_EQ(pane("#{alternate_on}"), "0\n") << "still on the alternate screen";
        EXPECT_EQ(pane("#{cursor_flag}"), "1\n") << "cursor left hidden";
    }

    fs::path dir_;
    std::string socket_;
};

TEST_F(Tmux, EscAtTheFirstPromptEndsWithTheTerminalRestored) {
    start();
    ASSERT_TRUE(wait_for("Korimundaplex Environment Setup Program   Version 1.33")) << screen();
    ASSERT_TRUE(wait_for("Introduction")) << screen();
    EXPECT_EQ(pane("#{alternate_on}"), "1\n");
    EXPECT_EQ(pane("#{cursor_flag}"), "0\n");
    keys("C-c");  // a key, not an interrupt
    EXPECT_NE(screen().find("Introduction"), std::string::npos);
    keys("Enter");
    ASSERT_TRUE(wait_for("Base I/O address: 2AD6")) << screen();
    // The field starts on its first character: End, Backspace, typing.
    keys("End BSpace");
    ASSERT_TRUE(wait_for("Base I/O address: 2AD ")) << screen();
    keys("Home Right DC 3");  // tmux names Del DC
    ASSERT_TRUE(wait_for("Base I/O address: 23 ")) << screen();
    keys("Escape");
    expect_restored("KX-EXIT=0");
    std::string s = screen();
    EXPECT_NE(s.find("Please reboot your system for the new settings in the"), std::string::npos)
        << s;
    EXPECT_NE(s.find("AUTOEXEC.BAT file to take effect."), std::string::npos) << s;
    EXPECT_EQ(s.find("Introduction"), std::string::npos) << s;
    EXPECT_FALSE(fs::exists(dir_ / "drive" / "AUTOEXEC.BAT"));
}

TEST_F(Tmux, AWholeRunWithRealKeysEditsTheStartupFile) {
    fs::create_directories(dir_ / "drive" / "KORIMUND");
    {
        std::ofstream out(dir_ / "drive" / "AUTOEXEC.BAT", std::ios::binary);
        out << "@ECHO OFF\r\nSET TEMP=C:\\TEMP\r\n";
    }
    start();
    // Each step waits for the screen that asks for the key.
    const std::pair<const char *, const char *> steps[] = {
        {"Introduction", "Enter"},
        {"Base I/O address: 2AD6", "Enter"},
        {"Testing Base I/O Address 2AD6 Hex", "Enter"},
        {"Base I/O address is at 2AD6 Hex.", "Enter"},
        {">Interrupt 10 (Default)<", "Down"},
        {">Interrupt 11 ", "Enter"},
        {"Testing Interrupt 11", "Enter"},
        {"Interrupt is at interrupt 11.", "Enter"},
        {"Korimundaplex pathname: C:\\KORIMUND", "Enter"},
        {"Testing Pathname C:\\KORIMUND", "Enter"},
        {"Korimundaplex pathname is C:\\KORIMUND", "Enter"},
        {"SET KORIMUNDX=C:\\KORIMUND A2AD6 I11", "Enter"},
    };
    for (const auto &[text, key] : steps) {
        ASSERT_TRUE(wait_for(text)) << text << "\n" << screen();
        keys(key);
    }
    expect_restored("KX-EXIT=0");
    std::ifstream in(dir_ / "drive" / "AUTOEXEC.BAT", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "@ECHO OFF\r\nSET TEMP=C:\\TEMP\r\nSET KORIMUNDX=C:\\KORIMUND A2AD6 I11\r\n");
    EXPECT_TRUE(fs::exists(dir_ / "drive" / "AUTOEXEC.B~K"));
    EXPECT_EQ(fs::file_size(dir_ / "drive" / "KORIMUND" / "ZENTROVA.CFG"), 1324u);
}

TEST_F(Tmux, RedirectedStandardOutputLeavesTheScreen) {
    start(100, 30, " > " + quote((dir_ / "stdout").string()));
    ASSERT_TRUE(escape_at_base_prompt()) << screen();
    expect_restored("KX-EXIT=0");
    EXPECT_EQ(screen().find("Please reboot"), std::string::npos);
    std::ifstream in(dir_ / "stdout");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Please reboot your system for the new settings in the"), std::string::npos)
        << text;
}

TEST_F(Tmux, SignalsRestoreTheTerminalAndEndTheProcess) {
    struct {
        const char *name;
        int status;
    } signals[] = {{"TERM", 143}, {"INT", 130}, {"HUP", 129}};
    const std::string base = socket_;
    for (const auto &sig : signals) {
        socket_ = base + sig.name;
        start();
        ASSERT_TRUE(wait_for("Introduction")) << screen();
        std::string pid;
        std::ifstream(dir_ / "pid") >> pid;
        ASSERT_FALSE(pid.empty());
        run("kill -" + std::string(sig.name) + " " + pid);
        expect_restored("KX-EXIT=" + std::to_string(sig.status));
        run(tmux("kill-server"));
    }
}

TEST_F(Tmux, SuspendGivesTheTerminalBackAndContinueRedraws) {
    start();
    ASSERT_TRUE(wait_for("Introduction")) << screen();
    std::string pid;
    std::ifstream(dir_ / "pid") >> pid;
    ASSERT_FALSE(pid.empty());
    run("kill -TSTP " + pid);
    for (int i = 0; i < 100 && pane("#{alternate_on}") != "0\n"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(pane("#{alternate_on}"), "0\n");
    EXPECT_EQ(pane("#{cursor_flag}"), "1\n");
    run("kill -CONT " + pid);
    ASSERT_TRUE(wait_for("Introduction")) << screen();
    EXPECT_EQ(pane("#{alternate_on}"), "1\n");
    keys("Enter");
    ASSERT_TRUE(wait_for("Base I/O address: 2AD6")) << screen();
    keys("Escape");
    expect_restored("KX-EXIT=0");
}

TEST_F(Tmux, SmallTerminalShowsAMessageAndRedrawsWhenBigAgain) {
    start();
    ASSERT_TRUE(wait_for("Introduction")) << screen();
    run(tmux("resize-window -x 70 -y 20"));
    ASSERT_TRUE(wait_for("the terminal is 70x20; it must be at least 80x25")) << screen();
    EXPECT_EQ(screen().find("Introduction"), std::string::npos);
    run(tmux("resize-window -x 90 -y 28"));
    ASSERT_TRUE(wait_for("Introduction")) << screen();
    EXPECT_NE(screen().find("Korimundaplex Environment Setup Program"), std::string::npos);
    EXPECT_EQ(screen().find("must be at least"), std::string::npos);
}

TEST_F(Tmux, KeysTypedWhileTooSmallDoNothing) {
    start();
    ASSERT_TRUE(wait_for("Introduction")) << screen();
    keys("Enter");
    ASSERT_TRUE(wait_for("Base I/O address: 2AD6")) << screen();
    const std::string before = screen();
    run(tmux("resize-window -x 70 -y 20"));
    ASSERT_TRUE(wait_for("the terminal is 70x20; it must be at least 80x25")) << screen();
    // Unseen, these would test 26D6 and go on to the interrupt menu.
    keys("6 Enter Enter");
    run(tmux("resize-window -x 100 -y 30"));
    ASSERT_TRUE(wait_for("Base I/O address: 2AD6")) << screen();
    EXPECT_EQ(screen(), before);
    EXPECT_EQ(pane("#{cursor_x} #{cursor_y} #{cursor_flag}"), "33 16 1\n");  // centred
    keys("Escape");
    expect_restored("KX-EXIT=0");
    EXPECT_TRUE(fs::is_empty(dir_ / "drive"));
}

// The usual 80x24 window is asked to grow to 80x25; tmux does not, so the
// run ends with status 2 and says how to resize.  An 80x25 one is never asked.
TEST_F(Tmux, TooSmallAtStartIsAskedToGrowThenAUsageError) {
    const std::string request = "\x1b[8;25;80t";
    const struct {
        int width, height;
        bool asked;
    } cases[] = {{80, 24, true}, {60, 20, true}, {80, 25, false}};
    const std::string base = socket_;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        socket_ = base + std::to_string(c.width) + "x" + std::to_string(c.height);
        start(c.width, c.height, "", "", true);
        if (c.asked) {
            ASSERT_TRUE(wait_for("KX-EXIT=2")) << screen();
            std::string s = screen();  // the lines as the pane wraps them, joined
            s.erase(std::remove(s.begin(), s.end(), '\n'), s.end());
            EXPECT_NE(s.find("kxsetenv: the terminal is " + std::to_string(c.width) + "x" +
                             std::to_string(c.height) + "; it must be at least 80x25"),
                      std::string::npos)
                << s;
            EXPECT_NE(s.find("make its window at least 80 columns wide and 25 lines high"),
                      std::string::npos)
                << s;
            EXPECT_NE(raw_output().find(request), std::string::npos) << raw_output();
        } else {
            ASSERT_TRUE(escape_at_base_prompt()) << screen();
            expect_restored("KX-EXIT=0");
            EXPECT_EQ(raw_output().find("\x1b[8;"), std::string::npos);
        }
        run(tmux("kill-server"));
    }
}

// A larger pane has the screen in its middle: 100x30 puts its first cell at
// row 2, column 10; a resize centres it again.
TEST_F(Tmux, ScreenCentredInALargerPane) {
    start(100, 30);
    ASSERT_TRUE(wait_for("Introduction")) << screen();
    auto lines = [this] {
        std::vector<std::string> out;
        std::istringstream in(screen());
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    };
    const std::string title = "Korimundaplex Environment Setup Program";
    std::vector<std::string> shown = lines();
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown[0], "");
    EXPECT_EQ(shown[1], "");
    EXPECT_EQ(shown[2].rfind(std::string(10, ' ') + "╔═", 0), 0u) << shown[2];
    EXPECT_EQ(shown[3].rfind(std::string(10, ' ') + "║ " + title, 0), 0u) << shown[3];
    run(tmux("resize-window -x 120 -y 27"));
    ASSERT_TRUE(wait_for(std::string(20, ' ') + "║ " + title)) << screen();
    shown = lines();
    EXPECT_EQ(shown[0], "");
    EXPECT_EQ(shown[2].rfind(std::string(20, ' ') + "║ " + title, 0), 0u) << shown[2];
    keys("Enter");
    ASSERT_TRUE(wait_for("Base I/O address: 2AD6")) << screen();
    keys("Escape");
    expect_restored("KX-EXIT=0");
}

// NO_COLOR and a monochrome display: the attributes in bold, underline and
// reverse, and no colour at all in what is sent.
TEST_F(Tmux, NoColourForNoColorOrAMonochromeDisplay) {
    const struct {
        const char *env, *options;
    } cases[] = {{"NO_COLOR=1", ""}, {"", " --display mono"}};
    const std::string base = socket_;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.env) + c.options);
        socket_ = base + (c.env[0] ? "nc" : "mono");
        start(100, 30, c.options, c.env, true);
        ASSERT_TRUE(escape_at_base_prompt()) << screen();
        expect_restored("KX-EXIT=0");
        const std::string raw = raw_output();
        std::set<std::string> sgr;
        for (size_t at = raw.find("\x1b["); at != std::string::npos;
             at = raw.find("\x1b[", at + 1)) {
            size_t end = raw.find_first_not_of("0123456789;", at + 2);
            if (end != std::string::npos && raw[end] == 'm')
                sgr.insert(raw.substr(at + 2, end - at - 2));
        }
        ASSERT_FALSE(sgr.empty());
        for (const std::string &params : sgr) {
            std::istringstream in(params);
            for (std::string p; std::getline(in, p, ';');)
                EXPECT_TRUE(p.empty() || p == "0" || p == "1" || p == "4" || p == "5" || p == "7")
                    << "SGR " << params;
        }
        EXPECT_TRUE(sgr.count("7") || sgr.count("1;7") || sgr.count("0;7")) << "no reverse video";
        run(tmux("kill-server"));
    }
}

// In a locale that is not UTF-8 nothing above 0x7F is sent, and the boxes
// are drawn with the terminal's line-drawing set.
TEST_F(Tmux, AsciiOutsideAUtf8Locale) {
    start(100, 30, "", "LC_ALL= LC_CTYPE= LANG=C", true);
    ASSERT_TRUE(escape_at_base_prompt()) << screen();
    expect_restored("KX-EXIT=0");
    const std::string raw = raw_output();
    ASSERT_FALSE(raw.empty());
    EXPECT_TRUE(std::all_of(raw.begin(), raw.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    // tmux-256color's line drawing: G1 set to it, shifted in, and the VT100
    // letters of a box's top edge.
    EXPECT_NE(raw.find("\x1b)0"), std::string::npos);
    EXPECT_NE(raw.find("\x0elqqqq"), std::string::npos);
    EXPECT_NE(screen().find("AUTOEXEC.BAT file to take effect."), std::string::npos);
}

// A terminal that cannot be drawn on is a usage error.
TEST_F(Tmux, TerminalWithoutCursorAddressingIsRefused) {
    const struct {
        const char *term, *message;
    } cases[] = {{"dumb", "kxsetenv: the terminal TERM=dumb cannot move its cursor"},
                 {"no-such-kx", "kxsetenv: there is no terminfo entry for TERM=no-such-kx"}};
    const std::string base = socket_;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.term);
        socket_ = base + c.term;
        start(100, 30, "", std::string("TERM=") + c.term);
        ASSERT_TRUE(wait_for("KX-EXIT=2")) << screen();
        EXPECT_NE(screen().find(c.message), std::string::npos) << screen();
        run(tmux("kill-server"));
    }
}

}  // namespace
