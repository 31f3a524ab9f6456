// The real terminal the host program draws the PC's text screen on and reads
// its keys from.
//
// Colours: the PC attribute's low nibble is the foreground (bit 3 bright,
// sent as SGR 90-97), bits 4-6 the background; bit 7 is shown as a bright
// background (SGR 100-107, "ice colours") rather than blinking, as a VGA
// does with blinking switched off.  Characters are code page 437 sent as
// UTF-8, so the terminal must use UTF-8.  The screen sits at the top left
// of a terminal larger than 80x25.
//
// Keys: the terminal runs raw with ISIG off, so Ctrl-C, Ctrl-Z and Ctrl-Backslash
// are keys, not signals.  A lone Esc is told from an escape sequence by a
// timeout: KXSETENV_ESC_MS milliseconds (default 25) without further bytes.
//
// Whatever way the process ends (close(), exit, SIGINT, SIGTERM, SIGHUP,
// SIGQUIT, a fatal signal, std::terminate), the terminal is put back:
// termios, the main screen, the cursor shown, colours reset.  After a
// normal close() the last screen's text stays visible on the main screen,
// as a DOS screen stays when a program ends.  A stop (SIGTSTP) gives the
// terminal back too; SIGCONT takes it again and redraws.  A resize redraws
// at once, even while the program waits for a key.
//
// While the terminal is smaller than 80x25 a notice stands in for the
// screen, and keys typed meanwhile are dropped, each with a beep, so that
// nothing happens unseen: once the terminal is large enough again the
// screen comes back as it was.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace term {

// Takes the terminal on standard input: raw mode, alternate screen, cursor
// hidden.  False with a one-line message when standard input is not a
// terminal or the terminal is smaller than 80x25.  Opening an open terminal
// does nothing and succeeds.
bool open(std::string &error);
// Asked first by the terminal's handler of SIGINT, SIGTERM and SIGHUP:
// true when the signal is to wait, to be raised again by whoever holds it
// (the host entry, while a file is being changed).  Async-signal-safe; null,
// as at start: no signal waits.
void set_signal_hold(bool (*held)(int sig));
// Puts everything back; idempotent.
void close();
bool is_open();

// Draws 80x25 cells (character, attribute), sending only what changed since
// the last call, in one write.  cursor is row << 8 | column; a shape whose
// start line has bit 5 set hides the cursor as on the PC.
void present(const uint8_t *cells, uint16_t cursor, bool cursor_visible, uint16_t cursor_shape);
// Waits up to timeout_ms (-1: for ever) for a key; true with its BIOS code.
// Keys typed while the too-small notice is up are dropped with a beep.
bool poll_key(uint16_t &code, int timeout_ms);
void bell();
// Standard output is the terminal the screen is drawn on.
bool is_stdout_terminal();

constexpr int screen_columns = 80;
constexpr int screen_rows = 25;
constexpr int screen_bytes = screen_columns * screen_rows * 2;

// "kxsetenv: the terminal is 60x20; it must be at least 80x25"
std::string too_small_message(int columns, int rows);

// Turns successive frames into terminal output.  It keeps what the terminal
// shows and sends only cells whose look changed, choosing the shortest
// cursor move and setting colours only when they change; every present()
// hands its output to the sink in one piece (nothing when nothing changed).
class Renderer {
  public:
    using Sink = std::function<void(std::string_view)>;

    explicit Renderer(Sink sink, bool cursor_shapes = true);

    void present(const uint8_t *cells, uint16_t cursor, bool cursor_visible, uint16_t cursor_shape);
    // The terminal's size: a change redraws everything at the next present;
    // while it is under 80x25 a message is shown instead of the screen.
    void resize(int columns, int rows);
    // What the terminal shows is unknown (after a suspend): redraw all.
    void invalidate();
    // Presents the last frame again (after resize or invalidate).
    void repaint();
    bool too_small() const { return columns_ < screen_columns || rows_ < screen_rows; }
    bool has_frame() const { return have_frame_; }
    // The text of the last frame's rows down to the last row that is not
    // blank, each without trailing blanks, lines ended by CR LF.
    std::string frame_text() const;

  private:
    void move_to(std::string &out, int row, int col);
    void set_colours(std::string &out, uint8_t attr, uint8_t mask);

    Sink sink_;
    bool cursor_shapes_;
    int columns_ = screen_columns;
    int rows_ = screen_rows;

    // Last frame given.
    std::array<uint8_t, screen_bytes> frame_{};
    uint16_t cursor_ = 0;
    bool cursor_visible_ = false;
    uint16_t cursor_shape_ = 0;
    bool have_frame_ = false;

    // What the terminal shows.
    bool valid_ = false;  // shown_ is what the terminal has
    bool message_shown_ = false;
    std::array<uint8_t, screen_bytes> shown_{};
    int pen_ = -1;  // attribute the terminal writes with; -1 unknown
    int row_ = -1;  // cursor; -1 unknown; column 80 means after the last
    int col_ = -1;  // column, where the terminal may hold a pending wrap
    int shown_visible_ = -1;
    int shown_shape_ = -1;
};

}  // namespace term
