// The renderer: 80x25 PC cells turned into the fewest terminal strings that
// bring the terminal from what it shows to the new frame.
#include "platform/host/term/renderer.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/host/term/cp437.h"

namespace term {

namespace {

constexpr uint8_t bold_mode = 1, underline_mode = 2, reverse_mode = 4, blink_mode = 8;

bool is_blank_glyph(uint8_t ch) {
    return ch == 0x00 || ch == 0x20 || ch == 0xFF;
}

// 0x00 and 0x20 look the same and are sent the same.
uint8_t glyph_class(uint8_t ch) {
    return ch == 0x00 ? 0x20 : ch;
}

// PC colour order is blue, green, red in bits 0-2; ANSI has red, green, blue.
int ansi_colour(int pc) {
    return ((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2);
}

// ESC [ params m, nothing else.
bool is_sgr(std::string_view s) {
    if (s.size() < 3 || s[0] != '\x1b' || s[1] != '[' || s.back() != 'm')
        return false;
    return std::all_of(s.begin() + 2, s.end() - 1,
                       [](char c) { return (c >= '0' && c <= '9') || c == ';'; });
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

std::string repeated(const std::string &s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

}  // namespace

std::string too_small_message(int columns, int rows) {
    return "kxsetenv: the terminal is " + std::to_string(columns) + "x" + std::to_string(rows) +
           "; it must be at least " + std::to_string(screen_columns) + "x" +
           std::to_string(screen_rows);
}

MonoAttribute mda_attribute(uint8_t attr) {
    const int fg = attr & 7, bg = (attr >> 4) & 7;
    MonoAttribute m;
    if (fg == 0 && bg == 0) {
        m.invisible = true;
        return m;
    }
    m.bright = attr & 0x08;
    m.blink = attr & 0x80;
    if (fg == 0 && bg == 7)
        m.reverse = true;
    else if (fg == 1)
        m.underline = true;
    return m;
}

Renderer::Renderer(Sink sink, Caps caps, Look look)
    : sink_(std::move(sink)), caps_(std::move(caps)), look_(look) {
    const bool colours =
        !look_.monochrome && caps_.colors >= 8 && !caps_.setaf.empty() && !caps_.setab.empty();
    palette_ = !colours             ? Palette::mono
               : caps_.colors >= 16 ? Palette::colours16
                                    : Palette::colours8;
    sgr0_ends_acs_ = !caps_.rmacs.empty() && caps_.sgr0.find(caps_.rmacs) != std::string::npos;
}

void Renderer::resize(int columns, int rows) {
    if (columns == columns_ && rows == rows_)
        return;
    columns_ = columns;
    rows_ = rows;
    top_ = std::max(0, (rows - screen_rows) / 2);
    left_ = std::max(0, (columns - screen_columns) / 2);
    valid_ = false;
    message_shown_ = false;
}

void Renderer::invalidate() {
    valid_ = false;
    message_shown_ = false;
    pen_known_ = false;
    acs_ = -1;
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

Renderer::Want Renderer::want(uint8_t ch, uint8_t attr) const {
    Want w{ch, {}, true, true, 0xFF};
    const bool blank = is_blank_glyph(ch);
    switch (palette_) {
        case Palette::colours16:
            w.pen.fg = ansi_colour(attr & 7) + (attr & 0x08 ? 8 : 0);
            w.pen.bg = ansi_colour((attr >> 4) & 7) + (attr & 0x80 ? 8 : 0);
            w.fg = !blank;
            w.bg = ch != 0xDB;
            break;
        case Palette::colours8:
            w.pen.fg = ansi_colour(attr & 7);
            w.pen.modes = attr & 0x08 ? bold_mode : 0;
            w.pen.bg = ansi_colour((attr >> 4) & 7);
            w.fg = !blank;
            w.modes = blank ? 0 : 0xFF;
            w.bg = ch != 0xDB;
            break;
        case Palette::mono: {
            const MonoAttribute m = mda_attribute(attr);
            if (m.invisible)
                w.glyph = 0x20;
            w.pen.modes = static_cast<uint8_t>(
                (m.bright ? bold_mode : 0) | (m.underline ? underline_mode : 0) |
                (m.reverse ? reverse_mode : 0) | (m.blink ? blink_mode : 0));
            w.fg = w.bg = false;
            // A blank shows its underline and its reverse video only.
            w.modes = is_blank_glyph(w.glyph) ? underline_mode | reverse_mode : 0xFF;
            break;
        }
    }
    return w;
}

bool Renderer::shows_as(const Pen &shown, const Want &w) {
    return (!w.fg || shown.fg == w.pen.fg) && (!w.bg || shown.bg == w.pen.bg) &&
           ((shown.modes ^ w.pen.modes) & w.modes) == 0;
}

// Appends `s`, joining an SGR to the one `out` ends with: "ESC[97m" after
// "ESC[44m" becomes "ESC[44;97m".
void Renderer::emit(std::string &out, const std::string &s) {
    if (s.empty())
        return;
    if (is_sgr(s) && sgr_end_ == out.size()) {
        std::string before = out.substr(sgr_start_ + 2, sgr_end_ - sgr_start_ - 3);
        std::string now = s.substr(2, s.size() - 3);
        out.resize(sgr_start_);
        out += "\x1b[" + (before.empty() ? "0" : before) + ";" + (now.empty() ? "0" : now) + "m";
    } else {
        size_t tail = s.rfind("\x1b[");
        out += s;
        if (tail == std::string::npos || !is_sgr(std::string_view(s).substr(tail))) {
            sgr_end_ = std::string::npos;
            return;
        }
        sgr_start_ = out.size() - (s.size() - tail);
    }
    sgr_end_ = out.size();
}

std::string Renderer::forward(int n) const {
    if (n <= 0)
        return {};
    if (n == 1 && !caps_.cuf1.empty())
        return caps_.cuf1;
    if (!caps_.cuf.empty())
        return param(caps_.cuf, n);
    return repeated(caps_.cuf1, n);
}

std::string Renderer::back(int n) const {
    if (n <= 0)
        return {};
    if (n == 1 && !caps_.cub1.empty())
        return caps_.cub1;
    if (!caps_.cub.empty())
        return param(caps_.cub, n);
    return repeated(caps_.cub1, n);
}

// cup, in ECMA-48's short forms where the terminal takes them: a row or a
// column of 1 is left out.
// GCC 12 warns falsely under -Wrestrict about the std::string concatenation
// it inlines here at -O3 (GCC bug 105329), which -Werror makes an error in a
// Release build.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
std::string Renderer::address(int row, int col) const {
    if (!caps_.ecma_cup)
        return param(caps_.cup, row, col);
    std::string s = "\x1b[";
    if (row != 0 || col != 0)
        s += std::to_string(row + 1);
    if (col != 0)
        s += ";" + std::to_string(col + 1);
    return s + "H";
}
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif

// Moves the terminal's cursor to (row, col) of the terminal.  Line feeds
// never reach the terminal's last line: they go down only to a row of the
// screen, which the terminal has below it.
void Renderer::move_to(std::string &out, int row, int col) {
    if (row == row_ && col == col_)
        return;
    std::string best = address(row, col);
    auto consider = [&best](std::string s) {
        if (!s.empty() && s.size() < best.size())
            best = std::move(s);
    };
    const bool col_known = col_ >= 0 && col_ < columns_;
    auto sideways = [&](int from, int to) -> std::string {
        if (to > from)
            return forward(to - from);
        return back(from - to);
    };
    if (row == 0 && col == 0)
        consider(caps_.home);
    if (row_ == row) {
        if (!caps_.cr.empty() && (col == 0 || !forward(col).empty()))
            consider(caps_.cr + forward(col));
        consider(param(caps_.hpa, col));
        if (col_known)
            consider(sideways(col_, col));
    } else if (row_ >= 0 && row == row_ + 1 && !caps_.cud1.empty()) {
        if (!caps_.cr.empty() && (col == 0 || !forward(col).empty()))
            consider(caps_.cr + caps_.cud1 + forward(col));
        if (col_known && (col == col_ || !sideways(col_, col).empty()))
            consider(caps_.cud1 + sideways(col_, col));
    }
    if (row_ >= 0 && col_known && col == col_ && row != row_) {
        if (row > row_)
            consider(row == row_ + 1 ? caps_.cud1 : param(caps_.cud, row - row_));
        else
            consider(row == row_ - 1 && !caps_.cuu1.empty() ? caps_.cuu1
                                                            : param(caps_.cuu, row_ - row));
    }
    out += best;
    sgr_end_ = std::string::npos;
    row_ = row;
    col_ = col;
}

void Renderer::reset_pen(std::string &out) {
    emit(out, caps_.sgr0);
    pen_ = Pen{};
    pen_known_ = true;
    if (sgr0_ends_acs_)
        acs_ = 0;
}

void Renderer::set_pen(std::string &out, const Want &w) {
    // A mode goes off only with all of them: terminfo has no "bold off".
    if (!pen_known_ || (pen_.modes & ~w.pen.modes & w.modes))
        reset_pen(out);
    const uint8_t on = w.pen.modes & w.modes & ~pen_.modes;
    if (on & bold_mode)
        emit(out, caps_.bold);
    if (on & underline_mode)
        emit(out, caps_.smul);
    if (on & reverse_mode)
        emit(out, caps_.rev);
    if (on & blink_mode)
        emit(out, caps_.blink);
    pen_.modes |= on;
    if (w.fg && pen_.fg != w.pen.fg) {
        emit(out, param(caps_.setaf, w.pen.fg));
        pen_.fg = w.pen.fg;
    }
    if (w.bg && pen_.bg != w.pen.bg) {
        emit(out, param(caps_.setab, w.pen.bg));
        pen_.bg = w.pen.bg;
    }
}

void Renderer::put_glyph(std::string &out, uint8_t ch) {
    if (look_.utf8) {
        out += host::cp437_utf8(ch);
        return;
    }
    const char letter = host::cp437_line(ch);
    const char line = letter && !caps_.smacs.empty() ? caps_.acs[static_cast<uint8_t>(letter)] : 0;
    if (line) {
        if (acs_ != 1) {
            out += caps_.smacs;
            acs_ = 1;
        }
        out += line;
    } else {
        if (acs_ != 0) {
            out += caps_.rmacs;
            acs_ = 0;
        }
        out += host::cp437_ascii(ch);
    }
    sgr_end_ = std::string::npos;
}

// The cells around the screen, blank on black, for a terminal that does not
// erase in the colour set (the clear did it on one that does).
void Renderer::paint_surround(std::string &out) {
    const bool last_cell_safe = !caps_.am || caps_.xenl;
    for (int row = 0; row < rows_; ++row) {
        const bool inside = row >= top_ && row < top_ + screen_rows;
        const std::pair<int, int> spans[2] = {
            inside ? std::pair{0, left_} : std::pair{0, columns_},
            inside ? std::pair{left_ + screen_columns, columns_} : std::pair{0, 0}};
        for (auto [from, to] : spans) {
            if (row == rows_ - 1 && to == columns_ && !last_cell_safe)
                --to;
            if (to <= from)
                continue;
            move_to(out, row, from);
            out.append(static_cast<size_t>(to - from), ' ');
            col_ = to < columns_ ? to : columns_;
            if (to == columns_ && caps_.am && !caps_.xenl)
                row_ = col_ = -1;
        }
    }
}

void Renderer::show_too_small(std::string &out) {
    reset_pen(out);
    emit(out, caps_.civis);
    emit(out, caps_.clear);
    if (!look_.utf8 && acs_ != 0) {
        out += caps_.rmacs;
        acs_ = 0;
    }
    out += too_small_message(columns_, rows_);
    message_shown_ = true;
    valid_ = false;
    row_ = col_ = -1;
    shown_visible_ = 0;
}

void Renderer::clear_all(std::string &out) {
    // Nothing of an earlier screen may stay around the 80x25 area of a
    // larger terminal, which is black where colours are drawn.
    reset_pen(out);
    if (palette_ != Palette::mono) {
        emit(out, param(caps_.setab, 0));
        pen_.bg = 0;
    }
    emit(out, caps_.clear);
    row_ = col_ = caps_.clear.empty() ? -1 : 0;  // clear homes the cursor
    if (palette_ != Palette::mono && !caps_.bce &&
        (columns_ > screen_columns || rows_ > screen_rows)) {
        if (shown_visible_ != 0) {
            emit(out, caps_.civis);
            shown_visible_ = 0;
        }
        paint_surround(out);
    }
    valid_ = true;
    message_shown_ = false;
}

void Renderer::draw_cells(std::string &out, const uint8_t *cells, bool full) {
    const bool bottom_right_safe = !caps_.am || caps_.xenl;
    bool hid_for_drawing = false;
    for (int row = 0; row < screen_rows; ++row) {
        for (int col = 0; col < screen_columns; ++col) {
            const size_t cell = static_cast<size_t>(row * screen_columns + col);
            const Want w = want(cells[cell * 2], cells[cell * 2 + 1]);
            if (!full && glyph_class(shown_glyph_[cell]) == glyph_class(w.glyph) &&
                shows_as(shown_pen_[cell], w))
                continue;
            const int trow = top_ + row, tcol = left_ + col;
            if (!bottom_right_safe && trow == rows_ - 1 && tcol == columns_ - 1)
                continue;  // it would scroll the terminal
            if (!hid_for_drawing && shown_visible_ != 0) {
                emit(out, caps_.civis);  // no cursor dancing over the cells being drawn
                shown_visible_ = 0;
            }
            hid_for_drawing = true;
            move_to(out, trow, tcol);
            set_pen(out, w);
            put_glyph(out, w.glyph);
            sgr_end_ = std::string::npos;
            shown_glyph_[cell] = w.glyph;
            shown_pen_[cell] = pen_;
            if (++col_ >= columns_) {
                // Past the last column: the cursor waits there (xenl) or has
                // wrapped already.
                col_ = columns_;
                if (caps_.am && !caps_.xenl)
                    row_ = col_ = -1;
            }
        }
    }
}

void Renderer::place_cursor(std::string &out, uint16_t cursor, bool cursor_visible,
                            uint16_t cursor_shape) {
    int crow = cursor >> 8, ccol = cursor & 0xFF;
    bool want_visible =
        cursor_visible && !(cursor_shape & 0x2000) && crow < screen_rows && ccol < screen_columns;
    if (want_visible) {
        move_to(out, top_ + crow, left_ + ccol);
        int style = cursor_style(cursor_shape);
        if (!caps_.ss.empty() && style != shown_shape_) {
            emit(out, param(caps_.ss, style));
            shown_shape_ = style;
        }
        if (shown_visible_ != 1) {
            emit(out, caps_.cnorm);
            shown_visible_ = 1;
        }
    } else if (shown_visible_ != 0) {
        emit(out, caps_.civis);
        shown_visible_ = 0;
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
    sgr_end_ = std::string::npos;
    if (too_small()) {
        if (!message_shown_) {
            show_too_small(out);
            sink_(out);
        }
        return;
    }
    bool full = !valid_;
    if (full)
        clear_all(out);
    draw_cells(out, cells, full);
    place_cursor(out, cursor, cursor_visible, cursor_shape);
    if (!out.empty())
        sink_(out);
}

std::string Renderer::frame_text() const {
    std::string text;
    if (!have_frame_)
        return text;
    auto glyph = [this](int row, int col) {
        return frame_[static_cast<size_t>(row * screen_columns + col) * 2];
    };
    int last = -1;
    for (int row = 0; row < screen_rows; ++row) {
        for (int col = 0; col < screen_columns; ++col) {
            if (!is_blank_glyph(glyph(row, col)))
                last = row;
        }
    }
    for (int row = 0; row <= last; ++row) {
        int end = screen_columns;
        while (end > 0 && is_blank_glyph(glyph(row, end - 1)))
            --end;
        for (int col = 0; col < end; ++col) {
            if (look_.utf8)
                text += host::cp437_utf8(glyph(row, col));
            else
                text += host::cp437_ascii(glyph(row, col));
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace term
