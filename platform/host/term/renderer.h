// The PC's 80x25 text screen drawn in a terminal, change by change.
//
// Colours: the PC attribute's low nibble is the foreground (bit 3 bright,
// sent as SGR 90-97), bits 4-6 the background; bit 7 is shown as a bright
// background (SGR 100-107, "ice colours") rather than blinking, as a VGA
// does with blinking switched off.  Characters are code page 437 sent as
// UTF-8, so the terminal must use UTF-8.  The screen sits at the top left
// of a terminal larger than 80x25.
//
// While the terminal is smaller than 80x25 a notice stands in for the
// screen; once it is large enough again the screen comes back as it was.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace term {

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
