// The real terminal session: raw mode, the alternate screen, what it does on
// signals and the self-pipe that wakes poll, and restoring on every way out.
#include "platform/host/term/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <optional>

#include "platform/host/term/caps.h"
#include "platform/host/term/keys.h"

namespace term {

// ---- the real terminal --------------------------------------------------

namespace {

// Sent to take the terminal and to give it back, made from its terminfo
// entry at open().  Plain arrays, so that a signal handler can write them.
struct Sequence {
    char text[512];
    size_t size;
};
Sequence g_enter{};
Sequence g_restore{};
// The size found at start, asked for again at the end when the terminal
// grew because it was asked to; empty otherwise.
Sequence g_size_back{};

void set_sequence(Sequence &seq, const std::string &text) {
    seq.size = std::min(text.size(), sizeof seq.text);
    std::memcpy(seq.text, text.data(), seq.size);
}

// How long a terminal that is asked to grow gets to do it.
constexpr int grow_wait_ms = 500;

// State a signal handler reads: plain values only.
volatile sig_atomic_t g_open = 0;
int g_in = 0;
int g_out = -1;
int g_wake[2] = {-1, -1};  // self-pipe: resize and continue wake poll_key
struct termios g_saved;
struct termios g_raw;

struct Session {
    Renderer renderer;
    KeyDecoder decoder;
    int esc_ms;
};
std::optional<Session> g_session;

SignalOwner *g_signal_owner = nullptr;  // set_signal_owner's

std::terminate_handler g_old_terminate = nullptr;
bool g_hooks_registered = false;

// Writes all of `data`, retrying after signals; gives up when the terminal
// is gone.  Async-signal-safe.
void write_all(int fd, const char *data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN) {
                struct pollfd p = {fd, POLLOUT, 0};
                ::poll(&p, 1, 100);
                continue;
            }
            return;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
}

// Async-signal-safe.
void write_restore_sequence() {
    write_all(g_out, g_restore.text, g_restore.size);
}

// Async-signal-safe.
void write_size_back() {
    write_all(g_out, g_size_back.text, g_size_back.size);
}

// Async-signal-safe.
void restore_terminal() {
    int saved_errno = errno;
    write_restore_sequence();
    ::tcsetattr(g_in, TCSANOW, &g_saved);
    errno = saved_errno;
}

void wake(char why) {
    int saved_errno = errno;
    if (g_wake[1] >= 0) {
        ssize_t n = ::write(g_wake[1], &why, 1);
        (void)n;  // a full pipe already holds a wake-up
    }
    errno = saved_errno;
}

// ---- what the terminal does on signals (SignalActions) ----

void give_back_on_signal() {
    if (g_open) {
        g_open = 0;
        restore_terminal();
        write_size_back();
    }
}

void suspend_on_signal() {
    if (g_open)
        restore_terminal();
}

void resume_on_signal() {
    if (!g_open)
        return;
    int saved_errno = errno;
    ::tcsetattr(g_in, TCSANOW, &g_raw);
    write_all(g_out, g_enter.text, g_enter.size);
    errno = saved_errno;
    wake('c');
}

void resize_on_signal() {
    wake('w');
}

constexpr SignalActions signal_actions = {give_back_on_signal, suspend_on_signal, resume_on_signal,
                                          resize_on_signal};

void close_at_exit() {
    close();
}

[[noreturn]] void close_on_terminate() {
    if (g_open) {
        g_open = 0;
        restore_terminal();
        write_size_back();
    }
    if (g_old_terminate)
        g_old_terminate();
    std::abort();
}

bool terminal_size(int fd, int &columns, int &rows) {
    struct winsize ws;
    if (::ioctl(fd, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0)
        return false;
    columns = ws.ws_col;
    rows = ws.ws_row;
    return true;
}

void follow_size() {
    int columns, rows;
    if (g_session && terminal_size(g_out, columns, rows))
        g_session->renderer.resize(columns, rows);
}

// Keys typed while the too-small notice is up never reach the program:
// the user cannot see what they would do there.  Each is dropped with a beep.
void drop_key() {
    write_all(g_out, "\a", 1);
}

[[noreturn]] void terminal_lost();

// One read of what the terminal has sent, into the decoder; an interrupted
// read is simply over, and a terminal that is gone ends the run.
void read_into(KeyDecoder &decoder) {
    char buf[256];
    ssize_t n = ::read(g_in, buf, sizeof buf);
    if (n > 0)
        decoder.feed(buf, static_cast<size_t>(n));
    else if (!(n < 0 && (errno == EINTR || errno == EAGAIN)))
        terminal_lost();
}

// Drops every key the terminal has sent so far, a lone Esc and the start of
// a sequence still waiting in the decoder included.  Called as the notice
// goes away: those keys were typed while it was up.
void drop_typed_keys() {
    KeyDecoder &decoder = g_session->decoder;
    for (;;) {
        struct pollfd p = {g_in, POLLIN, 0};
        int ready = ::poll(&p, 1, 0);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0 || !(p.revents & (POLLIN | POLLHUP | POLLERR)))
            break;
        read_into(decoder);
    }
    if (decoder.waiting())
        decoder.flush();
    uint16_t code;
    while (decoder.next(code))
        drop_key();
}

// Drains the self-pipe and acts on what woke us; `repaint` draws the last
// frame again at once (a caller about to present a new one need not).
void handle_wakeups(bool repaint) {
    char buf[64];
    bool resized = false, continued = false;
    for (;;) {
        ssize_t n = ::read(g_wake[0], buf, sizeof buf);
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n; ++i) {
            if (buf[i] == 'w')
                resized = true;
            if (buf[i] == 'c')
                continued = true;
        }
    }
    if (!g_session)
        return;
    if (continued)
        g_session->renderer.invalidate();
    if (resized || continued) {
        // Whatever was typed before the size change was noticed counts as
        // typed at the size the user last saw.
        if (g_session->renderer.too_small())
            drop_typed_keys();
        follow_size();
        if (repaint)
            g_session->renderer.repaint();
    }
}

// The terminal hung up (end of input on it): end as a hang-up would.
[[noreturn]] void terminal_lost() {
    close();
    if (g_signal_owner)
        g_signal_owner->end_by(SIGHUP);
    std::_Exit(128 + SIGHUP);
}

std::string resize_request(int columns, int rows) {
    return "\x1b[8;" + std::to_string(rows) + ";" + std::to_string(columns) + "t";
}

// Asks a terminal smaller than 80x25 to grow, with xterm's window operation
// CSI 8 ; rows ; columns t (urxvt honours it, xterm only with
// allowWindowOps; kitty, tmux and screen ignore it), and waits a little for
// the new size.  True when the terminal is large enough then; columns and
// rows are its size, and the size it had is asked for again at the end.
bool ask_to_grow(int fd, int &columns, int &rows) {
    const std::string back = resize_request(columns, rows);
    const std::string request =
        resize_request(std::max(columns, screen_columns), std::max(rows, screen_rows));
    write_all(fd, request.data(), request.size());
    for (int waited = 0; waited < grow_wait_ms; waited += 10) {
        struct timespec pause = {0, 10 * 1000 * 1000};
        ::nanosleep(&pause, nullptr);
        if (terminal_size(fd, columns, rows) && columns >= screen_columns && rows >= screen_rows) {
            set_sequence(g_size_back, back);
            return true;
        }
    }
    return false;
}

long long now_ms() {
    struct timespec ts;
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

}  // namespace

void set_signal_owner(SignalOwner *owner) {
    g_signal_owner = owner;
}

std::string too_small_at_start_message(int columns, int rows) {
    std::string message = too_small_message(columns, rows) +
                          ", and it did not grow when asked\n"
                          "kxsetenv: make its window at least 80 columns wide and 25 lines high "
                          "(drag its edge), then run it again; xterm grows when asked only with "
                          "the resource XTerm*allowWindowOps: true, or starts at that size as "
                          "xterm -geometry 80x25";
    const char *tmux = std::getenv("TMUX");
    const char *screen = std::getenv("STY");
    if ((tmux && *tmux) || (screen && *screen))
        message += std::string("\nkxsetenv: inside ") + (tmux && *tmux ? "tmux" : "screen") +
                   ", the pane is a line shorter than the window around it (the status "
                   "line): make that outer window 26 lines high, one more than the pane needs";
    return message;
}

namespace {

// The terminal on standard input can be drawn on: its terminfo entry.
bool usable_terminal(Caps &caps, std::string &error) {
    if (!::isatty(STDIN_FILENO)) {
        error = "kxsetenv: standard input is not a terminal";
        return false;
    }
    if (!load_caps(std::getenv("TERM"), caps, error))
        return false;
    if (caps.addressable())
        return true;
    error = "kxsetenv: the terminal TERM=" + caps.name +
            " cannot move its cursor, so the screen cannot be drawn on it; run kxsetenv in "
            "a terminal that can (xterm, the Linux console, tmux, ...), or headless with "
            "--keys FILE";
    return false;
}

// Draws on the terminal of standard input even when standard output goes
// elsewhere.  -1 with the error.
int open_output(std::string &error) {
    const char *name = ::ttyname(g_in);
    int out = name ? ::open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC) : -1;
    if (out < 0)
        out = ::open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (out < 0)
        error = std::string("kxsetenv: cannot write to the terminal: ") + std::strerror(errno);
    return out;
}

// Closes the terminal opened when the run cannot go on after all: a window
// grown for it is asked for its old size back first.
void give_up_output(int out) {
    write_all(out, g_size_back.text, g_size_back.size);
    g_size_back.size = 0;
    ::close(out);
}

// The terminal's size, at least 80x25 once asked to grow if it was smaller.
bool large_enough(int out, int &columns, int &rows, std::string &error) {
    g_size_back.size = 0;
    columns = screen_columns, rows = screen_rows;
    terminal_size(out, columns, rows);  // a terminal that does not say is taken as big enough
    if ((columns >= screen_columns && rows >= screen_rows) || ask_to_grow(out, columns, rows))
        return true;
    error = too_small_at_start_message(columns, rows);
    return false;
}

// The settings to give back, and the raw mode made from them.
bool read_settings(std::string &error) {
    if (::tcgetattr(g_in, &g_saved) != 0) {
        error = std::string("kxsetenv: cannot read the terminal settings: ") + std::strerror(errno);
        return false;
    }
    g_raw = g_saved;
    g_raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                            ICRNL | IXON | IXOFF);
    g_raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    g_raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    g_raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    g_raw.c_cflag |= CS8;
    g_raw.c_cc[VMIN] = 1;
    g_raw.c_cc[VTIME] = 0;
    return true;
}

// What is sent to take the terminal and to give it back.
void set_sequences(const Caps &caps, const Look &look) {
    set_sequence(g_enter, caps.smcup + (look.utf8 ? "" : caps.enacs) + caps.civis);
    const bool sgr0_ends_acs =
        caps.rmacs.empty() || caps.sgr0.find(caps.rmacs) != std::string::npos;
    set_sequence(g_restore, caps.sgr0 + (look.utf8 || sgr0_ends_acs ? "" : caps.rmacs) +
                                (caps.ss.empty() ? "" : caps.se) + caps.cnorm + caps.rmcup);
}

// From here on the terminal is ours, and given back on every way out.
void take_terminal(Caps caps, const Look &look, int columns, int rows) {
    if (!g_hooks_registered) {
        std::atexit(close_at_exit);
        g_old_terminate = std::set_terminate(close_on_terminate);
        g_hooks_registered = true;
    }
    if (g_signal_owner)
        g_signal_owner->take(signal_actions);
    g_open = 1;
    ::tcsetattr(g_in, TCSANOW, &g_raw);
    write_all(g_out, g_enter.text, g_enter.size);

    g_session.emplace(
        Session{Renderer([](std::string_view s) { write_all(g_out, s.data(), s.size()); },
                         std::move(caps), look),
                KeyDecoder(), esc_timeout_ms()});
    g_session->renderer.resize(columns, rows);
}

}  // namespace

bool open(std::string &error, bool monochrome) {
    if (g_open)
        return true;
    Caps caps;
    if (!usable_terminal(caps, error))
        return false;
    g_in = STDIN_FILENO;
    const int out = open_output(error);
    if (out < 0)
        return false;
    int columns, rows;
    if (!large_enough(out, columns, rows, error) || !read_settings(error)) {
        give_up_output(out);
        return false;
    }
    if (::pipe2(g_wake, O_NONBLOCK | O_CLOEXEC) != 0) {
        error = std::string("kxsetenv: ") + std::strerror(errno);
        give_up_output(out);
        return false;
    }
    g_out = out;
    Look look;
    const char *no_color = std::getenv("NO_COLOR");  // no-color.org: set and not empty
    look.monochrome = monochrome || (no_color && *no_color);
    look.utf8 = locale_is_utf8();
    set_sequences(caps, look);
    take_terminal(std::move(caps), look, columns, rows);
    return true;
}

void close() {
    if (!g_open)
        return;
    std::string last = g_session ? g_session->renderer.frame_text() : std::string();
    g_open = 0;
    if (g_signal_owner)
        g_signal_owner->release();
    write_restore_sequence();
    write_size_back();
    // The main screen gets the last screen's text, so that what the program
    // said at its end stays readable.  Still raw: the text has its own CR LF.
    write_all(g_out, last.data(), last.size());
    ::tcsetattr(g_in, TCSADRAIN, &g_saved);
    g_session.reset();
    ::close(g_out);
    g_out = -1;
    ::close(g_wake[0]);
    ::close(g_wake[1]);
    g_wake[0] = g_wake[1] = -1;
}

bool is_open() {
    return g_open != 0;
}

void present(const uint8_t *cells, uint16_t cursor, bool cursor_visible, uint16_t cursor_shape) {
    if (!g_open || !g_session)
        return;
    handle_wakeups(false);
    g_session->renderer.present(cells, cursor, cursor_visible, cursor_shape);
}

bool poll_key(uint16_t &code, int timeout_ms) {
    if (!g_open || !g_session)
        return false;
    long long deadline = timeout_ms >= 0 ? now_ms() + timeout_ms : 0;
    KeyDecoder &decoder = g_session->decoder;
    for (;;) {
        if (decoder.next(code)) {
            if (!g_session->renderer.too_small())
                return true;
            drop_key();
            continue;
        }
        int wait;
        if (decoder.waiting()) {
            wait = g_session->esc_ms;
        } else if (timeout_ms < 0) {
            wait = -1;
        } else {
            long long left = deadline - now_ms();
            if (left < 0)
                left = 0;
            wait = static_cast<int>(left);
        }
        struct pollfd fds[2] = {{g_in, POLLIN, 0}, {g_wake[0], POLLIN, 0}};
        int ready = ::poll(fds, 2, wait);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (fds[1].revents & POLLIN) {
            handle_wakeups(true);
            continue;
        }
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            read_into(decoder);
            continue;
        }
        if (ready == 0) {
            if (decoder.waiting()) {
                decoder.flush();
                continue;
            }
            if (timeout_ms >= 0)
                return false;
        }
    }
}

void bell() {
    if (g_open)
        write_all(g_out, "\a", 1);
}

bool is_stdout_terminal() {
    if (!::isatty(STDOUT_FILENO) || !::isatty(STDIN_FILENO))
        return false;
    struct stat out_stat, in_stat;
    if (::fstat(STDOUT_FILENO, &out_stat) != 0 || ::fstat(STDIN_FILENO, &in_stat) != 0)
        return false;
    return out_stat.st_rdev == in_stat.st_rdev;
}

}  // namespace term
