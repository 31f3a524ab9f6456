// The host terminal: rendering, raw input and restoring on every way out.
#include "platform/host/term/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <optional>

#include "platform/host/term/cp437.h"
#include "platform/host/term/keys.h"

namespace term {

// ---- rendering ----------------------------------------------------------

namespace {

bool is_blank_glyph(uint8_t ch) {
    return ch == 0x00 || ch == 0x20 || ch == 0xFF;
}

// The attribute bits that show in a cell: only the background for a blank,
// only the foreground for a full block.
uint8_t visible_bits(uint8_t ch) {
    if (is_blank_glyph(ch))
        return 0xF0;
    if (ch == 0xDB)
        return 0x0F;
    return 0xFF;
}

// 0x00 and 0x20 look the same and are sent the same.
uint8_t glyph_class(uint8_t ch) {
    return ch == 0x00 ? 0x20 : ch;
}

// PC colour order is blue, green, red in bits 0-2; ANSI has red, green, blue.
int ansi_colour(int pc) {
    return ((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2);
}

void append_number(std::string &out, int n) {
    char buf[12];
    int len = std::snprintf(buf, sizeof buf, "%d", n);
    out.append(buf, static_cast<size_t>(len));
}

// ESC [ n X, with n left out when it is 1.
std::string csi_count(int n, char final_byte) {
    std::string s = "\x1b[";
    if (n != 1)
        append_number(s, n);
    s += final_byte;
    return s;
}

// DECSCUSR style for a PC cursor shape: a steady block when the cursor
// covers at least half of the cell, else a steady underline.  Colour text
// modes count 8 scan lines a cell, monochrome 14.
int cursor_style(uint16_t shape) {
    int start = (shape >> 8) & 0x1F;
    int end = shape & 0x1F;
    int cell = end >= 8 ? 14 : 8;
    if (end < start)
        return 2;  // a wrapped cursor covers both ends of the cell
    return (end - start + 1) * 2 >= cell ? 2 : 4;
}

}  // namespace

std::string too_small_message(int columns, int rows) {
    return "kxsetenv: the terminal is " + std::to_string(columns) + "x" + std::to_string(rows) +
           "; it must be at least " + std::to_string(screen_columns) + "x" +
           std::to_string(screen_rows);
}

Renderer::Renderer(Sink sink, bool cursor_shapes)
    : sink_(std::move(sink)), cursor_shapes_(cursor_shapes) {}

void Renderer::resize(int columns, int rows) {
    if (columns == columns_ && rows == rows_)
        return;
    columns_ = columns;
    rows_ = rows;
    valid_ = false;
    message_shown_ = false;
}

void Renderer::invalidate() {
    valid_ = false;
    message_shown_ = false;
    pen_ = -1;
    row_ = col_ = -1;
    shown_visible_ = -1;
    shown_shape_ = -1;
}

void Renderer::repaint() {
    if (have_frame_) {
        auto frame = frame_;
        present(frame.data(), cursor_, cursor_visible_, cursor_shape_);
    } else if (too_small() && !message_shown_) {
        std::array<uint8_t, screen_bytes> blank{};
        present(blank.data(), 0, false, 0x2020);
        have_frame_ = false;
    }
}

void Renderer::move_to(std::string &out, int row, int col) {
    if (row == row_ && col == col_)
        return;
    std::string best = "\x1b[";
    if (row != 0 || col != 0)
        append_number(best, row + 1);
    if (col != 0) {
        best += ';';
        append_number(best, col + 1);
    }
    best += 'H';
    auto consider = [&best](std::string s) {
        if (s.size() < best.size())
            best = std::move(s);
    };
    auto forward = [](int n) { return n > 0 ? csi_count(n, 'C') : std::string(); };
    bool col_known = col_ >= 0 && col_ < screen_columns;
    if (row_ == row) {
        consider(std::string("\r") + forward(col));
        consider(col == 0 ? std::string("\x1b[G") : "\x1b[" + std::to_string(col + 1) + "G");
        if (col_known && col > col_)
            consider(forward(col - col_));
        if (col_known && col < col_)
            consider(csi_count(col_ - col, 'D'));
    } else if (row_ >= 0 && row == row_ + 1) {
        // Never the terminal's last line: it has at least 25 and row <= 24.
        consider(std::string("\r\n") + forward(col));
        if (col_known && col >= col_)
            consider(std::string("\n") + forward(col - col_));
        if (col_known && col < col_)
            consider(std::string("\n").append(csi_count(col_ - col, 'D')));
    } else if (row_ >= 0 && col_known && col == col_) {
        consider(row > row_ ? csi_count(row - row_, 'B') : csi_count(row_ - row, 'A'));
    }
    out += best;
    row_ = row;
    col_ = col;
}

void Renderer::set_colours(std::string &out, uint8_t attr, uint8_t mask) {
    int fg = (attr & 0x08 ? 90 : 30) + ansi_colour(attr & 7);
    int bg = (attr & 0x80 ? 100 : 40) + ansi_colour((attr >> 4) & 7);
    bool set_fg = pen_ < 0 || ((pen_ ^ attr) & 0x0F & mask);
    bool set_bg = pen_ < 0 || ((pen_ ^ attr) & 0xF0 & mask);
    if (!set_fg && !set_bg)
        return;
    out += "\x1b[";
    if (set_fg)
        append_number(out, fg);
    if (set_fg && set_bg)
        out += ';';
    if (set_bg)
        append_number(out, bg);
    out += 'm';
    if (pen_ < 0) {
        pen_ = attr;
    } else {
        uint8_t taken = static_cast<uint8_t>((set_fg ? 0x0F : 0) | (set_bg ? 0xF0 : 0));
        pen_ = (pen_ & ~taken) | (attr & taken);
    }
}

void Renderer::present(const uint8_t *cells, uint16_t cursor, bool cursor_visible,
                       uint16_t cursor_shape) {
    std::copy(cells, cells + screen_bytes, frame_.begin());
    cursor_ = cursor;
    cursor_visible_ = cursor_visible;
    cursor_shape_ = cursor_shape;
    have_frame_ = true;

    std::string out;
    if (too_small()) {
        if (message_shown_)
            return;
        out = "\x1b[0m\x1b[?25l\x1b[2J\x1b[H" + too_small_message(columns_, rows_);
        message_shown_ = true;
        valid_ = false;
        pen_ = -1;
        row_ = col_ = -1;
        shown_visible_ = 0;
        sink_(out);
        return;
    }

    bool full = !valid_;
    if (full) {
        // Clear in the terminal's own colours: outside the 80x25 area of a
        // larger terminal nothing of an earlier screen may stay.
        out = "\x1b[0m\x1b[2J";
        pen_ = -1;
        row_ = col_ = -1;  // a resize may have moved it
        valid_ = true;
        message_shown_ = false;
    }
    bool hid_for_drawing = false;
    for (int row = 0; row < screen_rows; ++row) {
        for (int col = 0; col < screen_columns; ++col) {
            size_t i = static_cast<size_t>(row * screen_columns + col) * 2;
            uint8_t ch = cells[i], attr = cells[i + 1];
            uint8_t mask = visible_bits(ch);
            if (!full && glyph_class(shown_[i]) == glyph_class(ch) &&
                ((shown_[i + 1] ^ attr) & mask) == 0)
                continue;
            if (!hid_for_drawing && shown_visible_ != 0) {
                out += "\x1b[?25l";  // no cursor dancing over the cells being drawn
                shown_visible_ = 0;
            }
            hid_for_drawing = true;
            move_to(out, row, col);
            set_colours(out, attr, mask);
            out += host::cp437_utf8(ch);
            shown_[i] = ch;
            shown_[i + 1] = static_cast<uint8_t>(pen_);
            ++col_;  // 80 after the last column: maybe a pending wrap
        }
    }

    int crow = cursor >> 8, ccol = cursor & 0xFF;
    bool want_visible =
        cursor_visible && !(cursor_shape & 0x2000) && crow < screen_rows && ccol < screen_columns;
    if (want_visible) {
        move_to(out, crow, ccol);
        int style = cursor_style(cursor_shape);
        if (cursor_shapes_ && style != shown_shape_) {
            out += "\x1b[";
            append_number(out, style);
            out += " q";
            shown_shape_ = style;
        }
        if (shown_visible_ != 1) {
            out += "\x1b[?25h";
            shown_visible_ = 1;
        }
    } else if (shown_visible_ != 0) {
        out += "\x1b[?25l";
        shown_visible_ = 0;
    }
    if (!out.empty())
        sink_(out);
}

std::string Renderer::frame_text() const {
    std::string text;
    if (!have_frame_)
        return text;
    int last = -1;
    for (int row = 0; row < screen_rows; ++row) {
        for (int col = 0; col < screen_columns; ++col) {
            if (!is_blank_glyph(frame_[static_cast<size_t>(row * screen_columns + col) * 2]))
                last = row;
        }
    }
    for (int row = 0; row <= last; ++row) {
        int end = screen_columns;
        while (end > 0 &&
               is_blank_glyph(frame_[static_cast<size_t>(row * screen_columns + end - 1) * 2]))
            --end;
        for (int col = 0; col < end; ++col)
            text += host::cp437_utf8(frame_[static_cast<size_t>(row * screen_columns + col) * 2]);
        text += "\r\n";
    }
    return text;
}

// ---- the real terminal --------------------------------------------------

namespace {

// Sent to take the terminal and to give it back.  The restore text is a
// constant so that a signal handler can write it.
constexpr char enter_sequence[] = "\x1b[?1049h\x1b[?25l";
constexpr char restore_sequence[] = "\x1b[0m\x1b[0 q\x1b[?25h\x1b[?1049l";
constexpr char restore_sequence_plain[] = "\x1b[0m\x1b[?25h\x1b[?1049l";

// State a signal handler reads: plain values only.
volatile sig_atomic_t g_open = 0;
volatile sig_atomic_t g_suspended = 0;
int g_in = 0;
int g_out = -1;
int g_wake[2] = {-1, -1};  // self-pipe: resize and continue wake poll_key
bool g_shapes = true;
struct termios g_saved;
struct termios g_raw;

constexpr int handled_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV,
                                   SIGBUS, SIGFPE,  SIGILL, SIGTSTP, SIGCONT, SIGWINCH};
struct sigaction g_old_actions[NSIG];
bool g_installed[NSIG];

struct Session {
    Renderer renderer;
    KeyDecoder decoder;
    int esc_ms;
};
std::optional<Session> g_session;

bool (*g_signal_hold)(int) = nullptr;  // set_signal_hold's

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
    if (g_shapes)
        write_all(g_out, restore_sequence, sizeof restore_sequence - 1);
    else
        write_all(g_out, restore_sequence_plain, sizeof restore_sequence_plain - 1);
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

void install(int sig, void (*handler)(int));

void on_signal(int sig) {
    if (sig == SIGWINCH) {
        wake('w');
        return;
    }
    if (sig == SIGCONT) {
        if (g_open) {
            int saved_errno = errno;
            ::tcsetattr(g_in, TCSANOW, &g_raw);
            write_all(g_out, enter_sequence, sizeof enter_sequence - 1);
            if (g_suspended)
                install(SIGTSTP, on_signal);
            g_suspended = 0;
            errno = saved_errno;
            wake('c');
        }
        return;
    }
    if (sig == SIGTSTP) {
        // Stop with the terminal given back; SIGCONT takes it again.
        if (g_open)
            restore_terminal();
        g_suspended = 1;
        struct sigaction dfl;
        std::memset(&dfl, 0, sizeof dfl);
        dfl.sa_handler = SIG_DFL;
        ::sigaction(SIGTSTP, &dfl, nullptr);
        ::raise(SIGTSTP);  // taken when the handler returns
        return;
    }
    // SIGINT, SIGTERM and SIGHUP wait while a file is being changed.
    if (g_signal_hold && g_signal_hold(sig))
        return;
    // Ends the process: restore, then let the action in force before us
    // end it by this same signal.
    if (g_open) {
        g_open = 0;
        restore_terminal();
    }
    ::sigaction(sig, &g_old_actions[sig], nullptr);
    ::raise(sig);
}

void install(int sig, void (*handler)(int)) {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(sig, &sa, nullptr);
}

void install_handlers() {
    for (int sig : handled_signals) {
        struct sigaction old;
        ::sigaction(sig, nullptr, &old);
        // A signal the invoker ignores (nohup) stays ignored.
        if (old.sa_handler == SIG_IGN && !(old.sa_flags & SA_SIGINFO))
            continue;
        g_old_actions[sig] = old;
        g_installed[sig] = true;
        install(sig, on_signal);
    }
}

void remove_handlers() {
    for (int sig : handled_signals) {
        if (!g_installed[sig])
            continue;
        ::sigaction(sig, &g_old_actions[sig], nullptr);
        g_installed[sig] = false;
    }
}

void close_at_exit() {
    close();
}

[[noreturn]] void close_on_terminate() {
    if (g_open) {
        g_open = 0;
        restore_terminal();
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
        char buf[256];
        ssize_t n = ::read(g_in, buf, sizeof buf);
        if (n > 0) {
            decoder.feed(buf, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        terminal_lost();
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
    std::signal(SIGHUP, SIG_DFL);
    ::raise(SIGHUP);
    std::_Exit(128 + SIGHUP);
}

long long now_ms() {
    struct timespec ts;
    ::clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

}  // namespace

void set_signal_hold(bool (*held)(int sig)) {
    g_signal_hold = held;
}

bool open(std::string &error) {
    if (g_open)
        return true;
    if (!::isatty(STDIN_FILENO)) {
        error = "kxsetenv: standard input is not a terminal";
        return false;
    }
    g_in = STDIN_FILENO;
    // Draw on the terminal of standard input even when standard output goes
    // elsewhere.
    const char *name = ::ttyname(g_in);
    int out = name ? ::open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC) : -1;
    if (out < 0)
        out = ::open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (out < 0) {
        error = std::string("kxsetenv: cannot write to the terminal: ") + std::strerror(errno);
        return false;
    }
    int columns = screen_columns, rows = screen_rows;
    terminal_size(out, columns, rows);  // a terminal that does not say is taken as big enough
    if (columns < screen_columns || rows < screen_rows) {
        error = too_small_message(columns, rows);
        ::close(out);
        return false;
    }
    if (::tcgetattr(g_in, &g_saved) != 0) {
        error = std::string("kxsetenv: cannot read the terminal settings: ") + std::strerror(errno);
        ::close(out);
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

    if (::pipe2(g_wake, O_NONBLOCK | O_CLOEXEC) != 0) {
        error = std::string("kxsetenv: ") + std::strerror(errno);
        ::close(out);
        return false;
    }
    g_out = out;
    const char *term_name = std::getenv("TERM");
    // The Linux console has no DECSCUSR and would show it as text.
    g_shapes = !(term_name && std::strncmp(term_name, "linux", 5) == 0);

    if (!g_hooks_registered) {
        std::atexit(close_at_exit);
        g_old_terminate = std::set_terminate(close_on_terminate);
        g_hooks_registered = true;
    }
    install_handlers();
    g_open = 1;
    ::tcsetattr(g_in, TCSANOW, &g_raw);
    write_all(g_out, enter_sequence, sizeof enter_sequence - 1);

    g_session.emplace(Session{
        Renderer([](std::string_view s) { write_all(g_out, s.data(), s.size()); }, g_shapes),
        KeyDecoder(), esc_timeout_ms()});
    g_session->renderer.resize(columns, rows);
    return true;
}

void close() {
    if (!g_open)
        return;
    std::string last = g_session ? g_session->renderer.frame_text() : std::string();
    g_open = 0;
    remove_handlers();
    write_restore_sequence();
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
            char buf[256];
            ssize_t n = ::read(g_in, buf, sizeof buf);
            if (n > 0) {
                decoder.feed(buf, static_cast<size_t>(n));
                continue;
            }
            if (n < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            terminal_lost();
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
