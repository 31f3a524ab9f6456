// The renderer: 80x25 PC cells turned into the fewest escape sequences that
// bring the terminal from what it shows to the new frame.
#include "platform/host/term/renderer.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/host/term/cp437.h"

namespace term {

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

}  // namespace term
