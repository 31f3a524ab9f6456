// kxsetenv in a real terminal: tmux runs it, sends real key sequences and
// reads the screen back.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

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
        int status = 0;
        run("tmux -V", &status);
        if (status != 0)
            GTEST_SKIP() << "tmux is not installed";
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

    // Starts kxsetenv on the temporary drive; the shell then says how it ended.
    void start(int width = 100, int height = 30, const std::string &redirect = "") {
        std::string drive = (dir_ / "drive").string();
        std::string pidfile = (dir_ / "pid").string();
        std::string inner = "echo $$ > " + quote(pidfile) + "; exec " + quote(binary) +
                            " --drive C=" + quote(drive) + redirect;
        std::string script = "cd " + quote(drive) +
                             " && env -u KORIMUNDX COMSPEC='C:\\COMMAND.COM' sh -c " +
                             quote(inner) + "; echo KX-EXIT=$?; sleep 600";
        int status = 0;
        std::string out = run(tmux("new-session -d -x " + std::to_string(width) + " -y " +
                                   std::to_string(height) + " " + quote(script)),
                              &status);
        ASSERT_EQ(status, 0) << out;
        run(tmux("set-option -g window-size manual"));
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
    ASSERT_TRUE(wait_for("Introduction")) << screen();
    keys("Enter");
    ASSERT_TRUE(wait_for("Base I/O address: 2AD6")) << screen();
    keys("Escape");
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
    EXPECT_EQ(pane("#{cursor_x} #{cursor_y} #{cursor_flag}"), "23 14 1\n");
    keys("Escape");
    expect_restored("KX-EXIT=0");
    EXPECT_TRUE(fs::is_empty(dir_ / "drive"));
}

TEST_F(Tmux, TooSmallAtStartIsAUsageError) {
    start(60, 20);
    ASSERT_TRUE(wait_for("KX-EXIT=2")) << screen();
    EXPECT_NE(screen().find("kxsetenv: the terminal is 60x20; it must be at least 80x25"),
              std::string::npos);
}

}  // namespace
