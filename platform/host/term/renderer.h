// The PC's 80x25 text screen drawn in a terminal, change by change, with
// the strings of the terminal's own description (caps.h).
//
// Colours, on a terminal of 16 colours or more: the PC attribute's low
// nibble is the foreground (bit 3 bright: colours 8-15), bits 4-6 the
// background; bit 7 is shown as a bright background ("ice colours") rather
// than blinking, as a VGA does with blinking switched off.  With 8 colours a
// bright foreground is the terminal's bold, and a background is never
// bright.  With fewer than 8, or when the look asks for it, the cells are
// drawn as a monochrome display adapter shows their attributes
// (mda_attribute), with the terminal's bold, underline, reverse and blink
// and no colour at all.
//
// Characters are code page 437: as Unicode in a UTF-8 locale; otherwise box
// lines through the terminal's line-drawing set and every other glyph as
// its closest ASCII character, so that no byte above 0x7F is sent.
//
// In a terminal larger than 80x25 the screen is centred; the cells around
// it are blank (black where colours are drawn).  While the terminal is
// smaller than 80x25 a notice stands in for the screen; once it is large
// enough again the screen comes back as it was.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/host/term/caps.h"

namespace term {

constexpr int screen_columns = 80;
constexpr int screen_rows = 25;
constexpr int screen_bytes = screen_columns * screen_rows * 2;

// "kxsetenv: the terminal is 60x20; it must be at least 80x25"
std::string too_small_message(int columns, int rows);

// How an attribute looks on the monochrome display adapter.  Bits 0-2 are
// the foreground, 4-6 the background, bit 3 intensity, bit 7 blink:
// foreground 0 on background 0 shows nothing (00, 08, 80, 88); foreground
// 0 on background 7 is reverse video (70, F0; 78 and F8 with the bright
// foreground the intensity bit gives); foreground 1 is underlined, on any
// background; everything else is normal video.
struct MonoAttribute {
    bool invisible = false;
    bool underline = false;
    bool bright = false;
    bool reverse = false;
    bool blink = false;
};
MonoAttribute mda_attribute(uint8_t attr);

struct Look {
    // Draw every display as the monochrome adapter does (a monochrome
    // display, or NO_COLOR); a terminal of fewer than 8 colours is drawn so
    // anyway.
    bool monochrome = false;
    // The locale's character set is UTF-8.
    bool utf8 = true;
};

// Turns successive frames into terminal output.  It keeps what the terminal
// shows and sends only cells whose look changed, choosing the shortest
// cursor move and setting renditions only when they change; every present()
// hands its output to the sink in one piece (nothing when nothing changed).
class Renderer {
  public:
    using Sink = std::function<void(std::string_view)>;
    enum class Palette { colours16, colours8, mono };

    Renderer(Sink sink, Caps caps, Look look = {});

    void present(const uint8_t *cells, uint16_t cursor, bool cursor_visible, uint16_t cursor_shape);
    // The terminal's size: a change redraws everything at the next present,
    // centred; while it is under 80x25 a message is shown instead.
    void resize(int columns, int rows);
    // What the terminal shows is unknown (after a suspend): redraw all.
    void invalidate();
    // Presents the last frame again (after resize or invalidate).
    void repaint();
    bool too_small() const { return columns_ < screen_columns || rows_ < screen_rows; }
    bool has_frame() const { return have_frame_; }
    Palette palette() const { return palette_; }
    // The text of the last frame's rows down to the last row that is not
    // blank, each without trailing blanks, lines ended by CR LF, in the
    // characters the terminal is sent.
    std::string frame_text() const;

  private:
    // A rendition: ANSI colours (-1 the terminal's own) and modes.
    struct Pen {
        int fg = -1;
        int bg = -1;
        uint8_t modes = 0;
    };
    // What a cell must look like: the glyph, the pen, and which parts of the
    // pen show (a blank shows no foreground, a full block no background).
    struct Want {
        uint8_t glyph;
        Pen pen;
        bool fg, bg;
        uint8_t modes;
    };
    Want want(uint8_t ch, uint8_t attr) const;
    static bool shows_as(const Pen &shown, const Want &w);

    void emit(std::string &out, const std::string &s);
    void move_to(std::string &out, int row, int col);
    void set_pen(std::string &out, const Want &w);
    void reset_pen(std::string &out);
    void put_glyph(std::string &out, uint8_t ch);
    void paint_surround(std::string &out);
    // The phases of present(): the notice of a terminal too small, the
    // clear before a full redraw, the cells that differ, the cursor.
    void show_too_small(std::string &out);
    void clear_all(std::string &out);
    void draw_cells(std::string &out, const uint8_t *cells, bool full);
    void place_cursor(std::string &out, uint16_t cursor, bool cursor_visible,
                      uint16_t cursor_shape);
    std::string forward(int n) const;
    std::string back(int n) const;
    std::string address(int row, int col) const;

    Sink sink_;
    Caps caps_;
    Look look_;
    Palette palette_;
    bool sgr0_ends_acs_;
    int columns_ = screen_columns;
    int rows_ = screen_rows;
    int top_ = 0;  // terminal row and column of the screen's first cell
    int left_ = 0;

    // Last frame given.
    std::array<uint8_t, screen_bytes> frame_{};
    uint16_t cursor_ = 0;
    bool cursor_visible_ = false;
    uint16_t cursor_shape_ = 0;
    bool have_frame_ = false;

    // What the terminal shows.
    bool valid_ = false;  // shown_ is what the terminal has
    bool message_shown_ = false;
    std::array<uint8_t, screen_columns * screen_rows> shown_glyph_{};
    std::array<Pen, screen_columns * screen_rows> shown_pen_{};
    Pen pen_;
    bool pen_known_ = false;
    int acs_ = 0;   // the line-drawing set is on; -1 unknown
    int row_ = -1;  // the terminal's cursor; -1 unknown
    int col_ = -1;  // column; columns_ after the last, where a wrap may wait
    int shown_visible_ = -1;
    int shown_shape_ = -1;
    // Where the SGR that `out` ends with starts, to join the next one to it.
    size_t sgr_start_ = 0;
    size_t sgr_end_ = std::string::npos;
};

}  // namespace term
