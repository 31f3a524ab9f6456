// The terminal layer on a pseudo-terminal: raw mode, keys, and the terminal
// given back on every way out of the process.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/signals.h"
#include "platform/host/term/caps.h"
#include "platform/host/term/terminal.h"

namespace {

// The terminal the tests run on, whatever TERM and locale they were started
// with: xterm-256color in a UTF-8 locale, the common case.
struct TerminalEnvironment : ::testing::Environment {
    void SetUp() override {
        ::setenv("TERM", "xterm-256color", 1);
        ::setenv("LC_ALL", "C.UTF-8", 1);
        ::unsetenv("NO_COLOR");
    }
};
const auto *const terminal_environment =
    ::testing::AddGlobalTestEnvironment(new TerminalEnvironment);

const term::Caps &xterm() {
    static const term::Caps caps = [] {
        term::Caps c;
        std::string error;
        EXPECT_TRUE(term::load_caps("xterm-256color", c, error)) << error;
        return c;
    }();
    return caps;
}

// What the session sends to take the terminal and to give it back: the
// entry's own strings.
std::string taken() {
    return xterm().smcup;
}
std::string given_back() {
    return xterm().sgr0 + xterm().se + xterm().cnorm + xterm().rmcup;
}

// An environment variable set for one test.
class ScopedEnv {
  public:
    ScopedEnv(const char *name, const char *value) : name_(name) {
        const char *old = std::getenv(name);
        had_ = old != nullptr;
        if (had_)
            old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (had_)
            ::setenv(name_, old_.c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    const char *name_;
    bool had_;
    std::string old_;
};

struct Outcome {
    std::string output;  // what the process wrote to the terminal
    int status = 0;      // from waitpid
    struct termios after {};
};

// Runs `body` in a child whose controlling terminal is a new pty of the
// given size.  Once the child has the terminal, each step of `input` is
// taken after its pause in milliseconds: its bytes are typed, or the
// terminal is given a new size (the kernel then sends SIGWINCH).  A step
// with `when` waits instead until the child has sent that text, taken the
// terminal or not.
struct Step {
    int pause_ms;
    std::string bytes;
    int cols = 0;  // non-zero: resize to cols x rows
    int rows = 0;
    std::string when = {};
};
using Input = std::vector<Step>;
Outcome in_pty(const std::function<int()> &body, const Input &input = {}, int cols = 100,
               int rows = 30) {
    Outcome o;
    int master = -1, slave = -1;
    struct winsize ws = {static_cast<unsigned short>(rows), static_cast<unsigned short>(cols), 0,
                         0};
    if (openpty(&master, &slave, nullptr, nullptr, &ws) != 0) {
        ADD_FAILURE() << "openpty";
        return o;
    }
    int ready[2];
    if (pipe(ready) != 0)
        return o;
    pid_t pid = fork();
    if (pid == 0) {
        // The signals a terminal sends as a shell gives them to a program
        // it starts, whatever this test was started with: a signal ignored
        // at start stays ignored (nohup).
        for (int sig : {SIGINT, SIGQUIT, SIGTERM, SIGHUP})
            std::signal(sig, SIG_DFL);
        ::close(master);
        ::close(ready[0]);
        setsid();
        ioctl(slave, TIOCSCTTY, 0);
        dup2(slave, 0), dup2(slave, 1), dup2(slave, 2);
        host::connect_signals();  // as the host entry does: its signals restore the terminal
        std::string error;
        if (!term::open(error)) {
            ssize_t n = write(1, error.data(), error.size());
            (void)n;
            _exit(99);
        }
        ssize_t n = write(ready[1], "r", 1);
        (void)n;
        _exit(body());
    }
    ::close(ready[1]);
    size_t piece = 0;
    std::chrono::steady_clock::time_point due{};
    bool child_ready = false;
    for (;;) {
        struct pollfd fds[2] = {{master, POLLIN, 0}, {ready[0], POLLIN, 0}};
        poll(fds, 2, 5);
        if (fds[1].revents & (POLLIN | POLLHUP)) {
            char c;
            if (read(ready[0], &c, 1) == 1)
                child_ready = true;
            else
                fds[1].fd = -1;
        }
        if (fds[0].revents & POLLIN) {
            char buf[4096];
            ssize_t n = read(master, buf, sizeof buf);
            if (n > 0)
                o.output.append(buf, static_cast<size_t>(n));
        }
        const bool step_ready =
            piece < input.size() &&
            (input[piece].when.empty() ? child_ready
                                       : o.output.find(input[piece].when) != std::string::npos);
        if (step_ready) {
            auto now = std::chrono::steady_clock::now();
            if (due == std::chrono::steady_clock::time_point{})
                due = now + std::chrono::milliseconds(input[piece].pause_ms);
            if (now >= due) {
                const Step &step = input[piece];
                if (step.cols) {
                    struct winsize size = {static_cast<unsigned short>(step.rows),
                                           static_cast<unsigned short>(step.cols), 0, 0};
                    EXPECT_EQ(ioctl(master, TIOCSWINSZ, &size), 0);
                } else {
                    ssize_t n = write(master, step.bytes.data(), step.bytes.size());
                    EXPECT_EQ(n, static_cast<ssize_t>(step.bytes.size()));
                }
                ++piece;
                due = {};
            }
        }
        int st;
        if (waitpid(pid, &st, WNOHANG) == pid) {
            o.status = st;
            break;
        }
    }
    // What is left in the pty.
    for (;;) {
        struct pollfd p = {master, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0)
            break;
        char buf[4096];
        ssize_t n = read(master, buf, sizeof buf);
        if (n <= 0)
            break;
        o.output.append(buf, static_cast<size_t>(n));
    }
    tcgetattr(slave, &o.after);
    ::close(master);
    ::close(slave);
    ::close(ready[0]);
    return o;
}

void expect_given_back(const Outcome &o) {
    EXPECT_NE(o.output.find(taken()), std::string::npos) << "never took the terminal";
    EXPECT_NE(o.output.find(given_back()), std::string::npos) << "terminal not restored";
    EXPECT_TRUE(o.after.c_lflag & ICANON);
    EXPECT_TRUE(o.after.c_lflag & ECHO);
    EXPECT_TRUE(o.after.c_lflag & ISIG);
}

std::vector<uint8_t> frame_with(const char *text) {
    std::vector<uint8_t> f(term::screen_bytes);
    for (size_t i = 0; i < f.size(); i += 2)
        f[i] = ' ', f[i + 1] = 0x07;
    for (size_t i = 0; text[i]; ++i)
        f[i * 2] = static_cast<uint8_t>(text[i]);
    return f;
}

TEST(Pty, RawWhileOpen) {
    Outcome o = in_pty([] {
        struct termios t;
        tcgetattr(0, &t);
        bool raw = !(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN)) &&
                   !(t.c_iflag & (ICRNL | IXON)) && !(t.c_oflag & OPOST);
        term::close();
        return raw ? 0 : 1;
    });
    ASSERT_TRUE(WIFEXITED(o.status));
    EXPECT_EQ(WEXITSTATUS(o.status), 0);
    expect_given_back(o);
}

TEST(Pty, CloseLeavesTheLastScreenOnTheMainScreen) {
    Outcome o = in_pty([] {
        auto f = frame_with("Please reboot your system");
        term::present(f.data(), 0x0100, true, 0x0607);
        term::close();
        term::close();  // a second close does nothing
        return term::is_open() ? 1 : 0;
    });
    ASSERT_TRUE(WIFEXITED(o.status));
    EXPECT_EQ(WEXITSTATUS(o.status), 0);
    expect_given_back(o);
    size_t restored = o.output.find(given_back());
    ASSERT_NE(restored, std::string::npos);
    EXPECT_EQ(o.output.substr(restored + given_back().size()), "Please reboot your system\r\n");
    EXPECT_EQ(o.output.find(given_back(), restored + 1), std::string::npos);
}

TEST(Pty, KeysFromTheTerminal) {
    // Up, Ctrl-C (a key, not a signal), a split-free Ctrl-End, then a lone Esc.
    Outcome o = in_pty(
        [] {
            std::vector<uint16_t> want = {0x4800, 0x2E03, 0x7500, 0x011B};
            for (uint16_t w : want) {
                uint16_t code = 0;
                if (!term::poll_key(code, 5000) || code != w)
                    return 1;
            }
            uint16_t code;
            if (term::poll_key(code, 50))
                return 2;  // nothing more: times out
            term::close();
            return 0;
        },
        {{0, "\x1b[A\x03\x1b[1;5F\x1b"}});
    ASSERT_TRUE(WIFEXITED(o.status)) << o.status;
    EXPECT_EQ(WEXITSTATUS(o.status), 0);
}

TEST(Pty, EscTimeoutTellsALoneEscFromASequence) {
    // With a 300 ms timeout: a sequence cut by a 30 ms pause is still one
    // key; an Esc followed after a 1 s pause by "[A" is three keys.
    ::setenv("KXSETENV_ESC_MS", "300", 1);
    Outcome o = in_pty(
        [] {
            std::vector<uint16_t> want = {0x4800, 0x011B, 0x1A5B, 0x1E41};
            for (uint16_t w : want) {
                uint16_t code = 0;
                if (!term::poll_key(code, 5000))
                    return 1;
                if (code != w)
                    return 2;
            }
            term::close();
            return 0;
        },
        {{0, "\x1b["}, {30, "A"}, {0, "\x1b"}, {1000, "[A"}});
    ::unsetenv("KXSETENV_ESC_MS");
    ASSERT_TRUE(WIFEXITED(o.status)) << o.status;
    EXPECT_EQ(WEXITSTATUS(o.status), 0);
}

TEST(Pty, RestoredOnEveryWayOut) {
    struct Way {
        const char *name;
        std::function<int()> body;
        int signal;  // 0: an exit with `code`
        int code;
    } ways[] = {
        {"exit",
         [] {
             std::exit(7);
             return 0;
         },
         0, 7},
        {"terminate",
         [] {
             std::terminate();
             return 0;
         },
         SIGABRT, 0},
        {"abort",
         [] {
             std::abort();
             return 0;
         },
         SIGABRT, 0},
        {"SIGTERM",
         [] {
             raise(SIGTERM);
             return 0;
         },
         SIGTERM, 0},
        {"SIGINT",
         [] {
             raise(SIGINT);
             return 0;
         },
         SIGINT, 0},
        {"SIGHUP",
         [] {
             raise(SIGHUP);
             return 0;
         },
         SIGHUP, 0},
    };
    for (const auto &w : ways) {
        Outcome o = in_pty([&w] {
            auto f = frame_with("drawn");
            term::present(f.data(), 0, false, 0x2020);
            return w.body();
        });
        if (w.signal) {
            ASSERT_TRUE(WIFSIGNALED(o.status)) << w.name << " status " << o.status;
            EXPECT_EQ(WTERMSIG(o.status), w.signal) << w.name;
        } else {
            ASSERT_TRUE(WIFEXITED(o.status)) << w.name;
            EXPECT_EQ(WEXITSTATUS(o.status), w.code) << w.name;
        }
        SCOPED_TRACE(w.name);
        expect_given_back(o);
    }
}

TEST(Pty, KeysTypedUnderTheTooSmallNoticeAreDroppedWithABeep) {
    // Shrunk while the program waits for a key: "6", two Enters and a lone
    // Esc typed then reach nothing; the first key the program gets is the
    // one typed once the terminal is large again.
    Outcome o = in_pty(
        [] {
            auto f = frame_with("Base I/O address: 2AD6");
            term::present(f.data(), 0x0012, true, 0x0607);
            uint16_t code = 0;
            if (!term::poll_key(code, 10000))
                return 1;
            if (code != 0x2D78)  // x
                return 2;
            if (term::poll_key(code, 100))
                return 3;
            term::close();
            return 0;
        },
        {{100, "", 60, 20}, {200, "6\r\r"}, {100, "\x1b"}, {200, "", 100, 30}, {200, "x"}});
    ASSERT_TRUE(WIFEXITED(o.status)) << o.status;
    EXPECT_EQ(WEXITSTATUS(o.status), 0) << o.output;
    size_t notice = o.output.find("kxsetenv: the terminal is 60x20; it must be at least 80x25");
    ASSERT_NE(notice, std::string::npos) << o.output;
    size_t redrawn = o.output.find("Base I/O address: 2AD6", notice);
    ASSERT_NE(redrawn, std::string::npos) << "the screen did not come back";
    std::string between = o.output.substr(notice, redrawn - notice);
    EXPECT_EQ(std::count(between.begin(), between.end(), '\a'), 4) << between;
    // The screen comes back as it was, cursor and all, centred in 100x30.
    EXPECT_NE(o.output.find("\x1b[3;29H", redrawn), std::string::npos);
    expect_given_back(o);
    size_t restored = o.output.rfind(given_back());
    ASSERT_NE(restored, std::string::npos);
    EXPECT_EQ(o.output.substr(restored + given_back().size()), "Base I/O address: 2AD6\r\n");
}

// A terminal smaller than 80x25 is asked to grow, and refused when it does
// not; one large enough is never asked.
TEST(Pty, SmallTerminalIsAskedToGrowThenRefused) {
    const struct {
        int cols, rows;
        const char *request;  // null: none
    } cases[] = {
        {80, 24, "\x1b[8;25;80t"}, {60, 30, "\x1b[8;30;80t"}, {79, 20, "\x1b[8;25;80t"},
        {80, 25, nullptr},         {100, 30, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.cols) + "x" + std::to_string(c.rows));
        Outcome o = in_pty([] { return 0; }, {}, c.cols, c.rows);
        ASSERT_TRUE(WIFEXITED(o.status));
        EXPECT_EQ(o.output.find("\x1b[8;"),
                  c.request ? o.output.find(c.request) : std::string::npos);
        if (!c.request) {
            EXPECT_EQ(WEXITSTATUS(o.status), 0) << o.output;
            continue;
        }
        EXPECT_EQ(WEXITSTATUS(o.status), 99);
        EXPECT_NE(o.output.find(c.request), std::string::npos) << o.output;
        std::string said = o.output;  // the pty's line discipline made its LF a CR LF
        for (size_t at; (at = said.find("\r\n")) != std::string::npos;)
            said.erase(at, 1);
        EXPECT_NE(said.find(term::too_small_at_start_message(c.cols, c.rows)), std::string::npos)
            << said;
        EXPECT_EQ(o.output.find(taken()), std::string::npos);
    }
    const std::string message = term::too_small_at_start_message(80, 24);
    EXPECT_EQ(message.substr(0, message.find('\n')),
              "kxsetenv: the terminal is 80x24; it must be at least 80x25, and it did not grow "
              "when asked");
    EXPECT_NE(message.find("80 columns wide and 25 lines high"), std::string::npos);
    // What works: xterm's resource or its geometry; around a tmux or screen
    // pane, an outer window a line taller.
    EXPECT_NE(message.find("XTerm*allowWindowOps: true"), std::string::npos);
    EXPECT_NE(message.find("xterm -geometry 80x25"), std::string::npos);
    const struct {
        const char *tmux, *sty, *names;
    } inside[] = {{nullptr, nullptr, nullptr},
                  {"/tmp/tmux-0/default,1,0", nullptr, "inside tmux"},
                  {nullptr, "123.pts-0.host", "inside screen"},
                  {"", "", nullptr}};
    for (const auto &c : inside) {
        ScopedEnv tmux("TMUX", c.tmux), sty("STY", c.sty);
        const std::string m = term::too_small_at_start_message(80, 24);
        const size_t at = m.find("make that outer window 26 lines high");
        EXPECT_EQ(at != std::string::npos, c.names != nullptr) << m;
        if (c.names) {
            EXPECT_NE(m.find(c.names), std::string::npos) << m;
        }
    }
}

// A terminal that grows when asked is taken at its new size.
TEST(Pty, SmallTerminalThatGrowsWhenAskedIsTaken) {
    Outcome o = in_pty(
        [] {
            auto f = frame_with("grown");
            term::present(f.data(), 0, false, 0x2020);
            term::close();
            return 0;
        },
        {{20, "", 80, 25, "\x1b[8;25;80t"}}, 80, 24);
    ASSERT_TRUE(WIFEXITED(o.status));
    EXPECT_EQ(WEXITSTATUS(o.status), 0) << o.output;
    EXPECT_NE(o.output.find("grown"), std::string::npos);
    expect_given_back(o);
}

// A terminal that grew when asked is asked for its old size back on every
// way out, once, after it is given back; one that was large enough is
// asked neither at the start nor at the end.
TEST(Pty, GrownTerminalIsAskedForItsOldSizeAtTheEnd) {
    struct Way {
        const char *name;
        int (*end)();
        int signal;  // 0: exits with `code`
        int code = 0;
    } ways[] = {
        {"close",
         [] {
             term::close();
             return 0;
         },
         0},
        {"exit",
         [] {
             std::exit(7);
             return 0;
         },
         0, 7},
        {"SIGTERM",
         [] {
             raise(SIGTERM);
             return 0;
         },
         SIGTERM},
        {"terminate",
         [] {
             std::terminate();
             return 0;
         },
         SIGABRT},
    };
    const struct {
        int cols, rows;  // at start
        int grown_cols, grown_rows;
        const char *ask;  // null: never asked
        const char *back;
    } sizes[] = {
        {80, 24, 80, 25, "\x1b[8;25;80t", "\x1b[8;24;80t"},
        {60, 30, 80, 30, "\x1b[8;30;80t", "\x1b[8;30;60t"},
        {80, 25, 0, 0, nullptr, nullptr},
        {100, 30, 0, 0, nullptr, nullptr},
    };
    for (const auto &size : sizes)
        for (const auto &w : ways) {
            SCOPED_TRACE(std::string(w.name) + " " + std::to_string(size.cols) + "x" +
                         std::to_string(size.rows));
            Input input;
            if (size.ask)
                input.push_back({0, "", size.grown_cols, size.grown_rows, size.ask});
            Outcome o = in_pty(
                [&w] {
                    auto f = frame_with("grown");
                    term::present(f.data(), 0, false, 0x2020);
                    return w.end();
                },
                input, size.cols, size.rows);
            if (w.signal) {
                ASSERT_TRUE(WIFSIGNALED(o.status)) << o.status;
                EXPECT_EQ(WTERMSIG(o.status), w.signal);
            } else {
                ASSERT_TRUE(WIFEXITED(o.status)) << o.output;
                EXPECT_EQ(WEXITSTATUS(o.status), w.code);
            }
            expect_given_back(o);
            if (!size.ask) {
                EXPECT_EQ(o.output.find("\x1b[8;"), std::string::npos) << o.output;
                continue;
            }
            const size_t asked = o.output.find(size.ask);
            const size_t given_back_at = o.output.find(given_back());
            const size_t back = o.output.find(size.back);
            ASSERT_NE(asked, std::string::npos);
            ASSERT_NE(back, std::string::npos) << o.output;
            EXPECT_LT(asked, given_back_at);
            EXPECT_GT(back, given_back_at);
            EXPECT_EQ(o.output.find("\x1b[8;", back + 1), std::string::npos) << "asked twice";
        }
}

// A terminal that cannot move its cursor, or that terminfo does not know,
// is refused before anything is sent to it.
TEST(Pty, TerminalWithoutAddressingIsRefused) {
    const struct {
        const char *term;
        const char *message;
    } cases[] = {
        {"dumb", "kxsetenv: the terminal TERM=dumb cannot move its cursor"},
        {"no-such-terminal-kx",
         "kxsetenv: there is no terminfo entry for TERM=no-such-terminal-kx"},
        {"", "kxsetenv: TERM is not set"},
        {nullptr, "kxsetenv: TERM is not set"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.term ? c.term : "(unset)");
        ScopedEnv term("TERM", c.term);
        Outcome o = in_pty([] { return 0; });
        ASSERT_TRUE(WIFEXITED(o.status));
        EXPECT_EQ(WEXITSTATUS(o.status), 99);
        EXPECT_EQ(o.output.rfind(c.message, 0), 0u) << o.output;
        EXPECT_EQ(o.output.find('\x1b'), std::string::npos) << o.output;
    }
}

TEST(Pty, StdoutIsTheTerminal) {
    Outcome o = in_pty([] { return term::is_stdout_terminal() ? 0 : 1; });
    EXPECT_EQ(WEXITSTATUS(o.status), 0);
}

}  // namespace
