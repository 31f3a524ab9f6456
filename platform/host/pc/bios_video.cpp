// The video BIOS (interrupt 10h) of the simulated PC, over text video memory
// and the BIOS data area.  The display decides the text mode: a colour
// display (vga, ega, cga) runs modes 2 and 3, 80x25 at B800:0000 with 8
// pages of 4 KiB; a monochrome one runs mode 7, 80x25 at B000:0000 with one
// page, and answers every text mode request with mode 7 as an MDA BIOS does.
// Other modes (40 columns, graphics) are not emulated: asking for one
// changes nothing.
#include <algorithm>
#include <cstring>

#include "platform/host/pc/state.h"

namespace host {
namespace detail {

namespace {

constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr uint32_t kPageBytes = 0x1000;

bool mono(const Pc &m) {
    return m.config.display == Display::mono;
}

int page_count(const Pc &m) {
    return mono(m) ? 1 : 8;
}

// The page a service works on; -1 for a page the mode does not have.
int valid_page(const Pc &m, uint8_t page) {
    if (mono(m))
        return 0;  // the MDA BIOS has one page and ignores BH
    return page < page_count(m) ? page : -1;
}

uint8_t active_page(const Pc &m) {
    return m.memory[bda(bda_active_page)];
}

uint32_t cell(const Pc &m, int page, int row, int col) {
    return video_base(m) + uint32_t(page) * kPageBytes + uint32_t(row * kColumns + col) * 2;
}

uint16_t cursor_of(int page) {
    return mem16(bda(bda_cursor_pos) + uint32_t(page) * 2);
}

void set_cursor_of(int page, int row, int col) {
    set_mem16(bda(bda_cursor_pos) + uint32_t(page) * 2, uint16_t((row << 8) | col));
}

// Rows top..bottom, columns left..right of a page up by `lines` (0 or more
// than the window: cleared), the new rows blank in `attr`.
void scroll_window(Pc &m, int page, int lines, uint8_t attr, int top, int left, int bottom,
                   int right) {
    if (bottom >= kRows)
        bottom = kRows - 1;
    if (right >= kColumns)
        right = kColumns - 1;
    if (top > bottom || left > right)
        return;
    const int height = bottom - top + 1;
    if (lines == 0 || lines > height)
        lines = height;
    for (int row = top; row <= bottom; ++row) {
        const int from = row + lines;
        for (int col = left; col <= right; ++col) {
            uint8_t *to = &m.memory[cell(m, page, row, col)];
            if (from <= bottom) {
                const uint8_t *src = &m.memory[cell(m, page, from, col)];
                to[0] = src[0];
                to[1] = src[1];
            } else {
                to[0] = ' ';
                to[1] = attr;
            }
        }
    }
}

}  // namespace

uint32_t video_base(const Pc &m) {
    return mono(m) ? 0xB0000 : 0xB8000;
}

// Whether a shape shows a cursor, as the display's CRT controller treats
// it.  Bit 5 of the start line turns the cursor off on all of them (0x2020
// hides everywhere); on the 6845 of the CGA and MDA bits 6-5 are a blink
// field in which only 01 means no cursor.  A VGA shows nothing when the
// start line lies below the end line; the EGA, CGA and MDA wrap round and
// show a split cursor instead.
bool shape_visible(const Pc &m, uint16_t shape) {
    const uint8_t start = uint8_t(shape >> 8);
    const uint8_t end = uint8_t(shape);
    switch (m.config.display) {
        case Display::vga:
            return !(start & 0x20) && (start & 0x1F) <= (end & 0x1F);
        case Display::ega:
            return !(start & 0x20);
        case Display::cga:
        case Display::mono:
            return (start & 0x60) != 0x20;
    }
    return true;
}

void video_reset(Pc &m) {
    const bool is_mono = mono(m);
    // Equipment word bits 5-4: 10 for 80x25 colour, 11 for monochrome.
    uint16_t equipment = uint16_t(mem16(bda(bda_equipment)) & ~0x30);
    equipment |= is_mono ? 0x30 : 0x20;
    set_mem16(bda(bda_equipment), equipment);
    set_mem16(bda(bda_crt_port), is_mono ? 0x3B4 : 0x3D4);
    bios_set_video_mode(is_mono ? 7 : 3);
}

}  // namespace detail
}  // namespace host

using namespace host::detail;
using host::Display;

void bios_set_video_mode(uint8_t mode) {
    Pc &m = pc();
    const bool keep_memory =
        (mode & 0x80) && (m.config.display == Display::vga || m.config.display == Display::ega);
    mode &= 0x7F;
    if (mono(m)) {
        if (mode > 3 && mode != 7)
            return;
        mode = 7;
    } else if (mode != 2 && mode != 3) {
        return;
    }
    m.memory[bda(bda_video_mode)] = mode;
    set_mem16(bda(bda_columns), kColumns);
    set_mem16(bda(bda_page_size), uint16_t(kPageBytes));
    set_mem16(bda(bda_page_start), 0);
    for (int page = 0; page < 8; ++page)
        set_cursor_of(page, 0, 0);
    // Start line in the high byte, end line in the low byte, as CX gives it.
    set_mem16(bda(bda_cursor_shape), mono(m) ? 0x0B0C : 0x0607);
    m.memory[bda(bda_active_page)] = 0;
    m.memory[bda(bda_mode_control)] = 0x29;
    m.memory[bda(bda_palette)] = 0x30;
    if (m.config.display == Display::vga || m.config.display == Display::ega) {
        m.memory[bda(bda_rows)] = kRows - 1;
        m.memory[bda(bda_char_height)] = m.config.display == Display::vga ? 16 : 14;
    }
    if (!keep_memory) {
        // Blanks in grey on black: one cell, then copies of what is done.
        const uint32_t bytes = uint32_t(page_count(m)) * kPageBytes;
        uint8_t *cells = &m.memory[video_base(m)];
        cells[0] = ' ';
        cells[1] = 0x07;
        for (uint32_t done = 2; done < bytes; done *= 2)
            std::memcpy(cells + done, cells, std::min(done, bytes - done));
    }
}

void bios_set_cursor_shape(uint16_t shape) {
    set_mem16(bda(bda_cursor_shape), shape);
}

void bios_set_cursor_position(uint8_t page, uint16_t position) {
    Pc &m = pc();
    const int p = valid_page(m, page);
    if (p >= 0)
        set_mem16(bda(bda_cursor_pos) + uint32_t(p) * 2, position);
}

void bios_read_cursor(uint8_t page, uint16_t *position, uint16_t *shape) {
    Pc &m = pc();
    const int p = valid_page(m, page);
    if (position)
        *position = cursor_of(p >= 0 ? p : page & 7);
    if (shape)
        *shape = mem16(bda(bda_cursor_shape));
}

void bios_scroll_up(uint8_t lines, uint8_t attr, uint16_t top_left, uint16_t bottom_right) {
    Pc &m = pc();
    scroll_window(m, active_page(m), lines, attr, top_left >> 8, top_left & 0xFF, bottom_right >> 8,
                  bottom_right & 0xFF);
}

void bios_write_char(uint8_t ch, uint8_t page, uint16_t count) {
    Pc &m = pc();
    const int p = valid_page(m, page);
    if (p < 0)
        return;
    const uint16_t pos = cursor_of(p);
    int index = (pos >> 8) * kColumns + (pos & 0xFF);
    // Characters past the last cell of the page's screen are dropped.
    for (uint16_t i = 0; i < count && index < kRows * kColumns; ++i, ++index)
        m.memory[cell(m, p, index / kColumns, index % kColumns)] = ch;
}

void bios_teletype(uint8_t ch, uint8_t page) {
    Pc &m = pc();
    const int p = valid_page(m, page);
    if (p < 0)
        return;
    const uint16_t pos = cursor_of(p);
    int row = pos >> 8;
    int col = pos & 0xFF;
    switch (ch) {
        case 0x07:
            sound_tone(m);
            return;
        case 0x08:
            if (col > 0)
                --col;
            break;
        case 0x0A:
            ++row;
            break;
        case 0x0D:
            col = 0;
            break;
        default:
            if (row < kRows && col < kColumns)
                m.memory[cell(m, p, row, col)] = ch;
            if (++col >= kColumns) {
                col = 0;
                ++row;
            }
    }
    if (row >= kRows) {
        // The new bottom row takes the attribute found at the cursor.
        row = kRows - 1;
        const uint8_t attr = m.memory[cell(m, p, row, col < kColumns ? col : 0) + 1];
        scroll_window(m, p, 1, attr, 0, 0, kRows - 1, kColumns - 1);
    }
    set_cursor_of(p, row, col);
}

void bios_get_video_mode(uint8_t *mode, uint8_t *columns, uint8_t *page) {
    Pc &m = pc();
    if (mode)
        *mode = m.memory[bda(bda_video_mode)];
    if (columns)
        *columns = m.memory[bda(bda_columns)];
    if (page)
        *page = active_page(m);
}

uint8_t bios_display_combination(void) {
    // Only a VGA BIOS knows 1Ah; elsewhere AL comes back as it went in (00h).
    return pc().config.display == Display::vga ? 0x1A : 0x00;
}

uint8_t bios_ega_information(void) {
    // EGA and VGA answer with the installed memory in BL (3: 256 KiB); the
    // others leave BL at 10h.
    const Display d = pc().config.display;
    return (d == Display::vga || d == Display::ega) ? 0x03 : 0x10;
}
