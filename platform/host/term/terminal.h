// The real terminal the host program draws the PC's text screen on and reads
// its keys from.
//
// What it shows is drawn by the renderer (renderer.h), which says how
// colours and characters are sent, with the strings of the terminal's
// terminfo entry (TERM): a terminal without cursor addressing (TERM=dumb)
// or without an entry is refused.  The cells are drawn as a monochrome
// adapter shows them for a monochrome display and when NO_COLOR is set and
// not empty.
//
// Keys: the terminal runs raw with ISIG off, so Ctrl-C, Ctrl-Z and Ctrl-Backslash
// are keys, not signals.  A lone Esc is told from an escape sequence by a
// timeout: KXSETENV_ESC_MS milliseconds (default 25) without further bytes.
//
// Whatever way the process ends (close(), exit, SIGINT, SIGTERM, SIGHUP,
// SIGQUIT, a fatal signal, std::terminate), the terminal is put back:
// termios, the main screen, the cursor shown, colours reset, and the size
// it had if it grew when asked.  After a
// normal close() the last screen's text stays visible on the main screen,
// as a DOS screen stays when a program ends.  A stop (SIGTSTP) gives the
// terminal back too; SIGCONT takes it again and redraws.  A resize redraws
// at once, even while the program waits for a key.  The signals' handlers
// are not the terminal's own: it registers what it does on them with the
// process's owner of signals, which is handed down to it (SignalOwner).
//
// While the terminal is smaller than 80x25 a notice stands in for the
// screen, and keys typed meanwhile are dropped, each with a beep, so that
// nothing happens unseen: once the terminal is large enough again the
// screen comes back as it was.
#pragma once

#include <cstdint>
#include <string>

#include "platform/host/term/renderer.h"

namespace term {

// Takes the terminal on standard input: raw mode, alternate screen, cursor
// hidden.  A terminal smaller than 80x25 is first asked to grow (CSI 8 ;
// rows ; columns t), and given half a second to; one that grew is asked for
// the size it had when it is given back for good (close, exit, a signal
// that ends the process), and one that is large enough is never asked.  False with a message when
// standard input is not a terminal, the terminal cannot be drawn on, or it stays smaller than
// 80x25.  `monochrome`: the PC's display is a monochrome one.  Opening an
// open terminal does nothing and succeeds.
bool open(std::string &error, bool monochrome = false);
// What open() says of a terminal that stayed too small: its size, the size
// needed, and how to change it, in xterm and, inside tmux or screen
// (TMUX, STY), around the pane (lines, without the last line feed).
std::string too_small_at_start_message(int columns, int rows);
// What the open terminal does on signals, each async-signal-safe.
struct SignalActions {
    void (*give_back)();  // the process ends by a signal: the terminal restored for good
    void (*suspend)();    // SIGTSTP: restored while the process is stopped
    void (*resume)();     // SIGCONT: taken again, and redrawn
    void (*resize)();     // SIGWINCH: redrawn at the new size
};
// The process's one owner of signal handlers (the host entry's,
// platform/host/signals.h): open() registers the terminal's actions with
// it, close() withdraws them.
class SignalOwner {
  public:
    virtual void take(const SignalActions &actions) = 0;
    virtual void release() = 0;
    // Ends the process by `sig` with its default action, even where the
    // invoker ignores it: the terminal hung up.
    [[noreturn]] virtual void end_by(int sig) = 0;

  protected:
    ~SignalOwner() = default;
};
// Handed down by the host entry before open(); null, as at start: the
// terminal handles no signal.
void set_signal_owner(SignalOwner *owner);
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

}  // namespace term
