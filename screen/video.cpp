/* Direct video output, the fixed screen pieces, BIOS wrappers, keyboard,
 * speaker and string helpers. */
#include "screen/screen.h"

uint16_t video_segment = 0xB800;
uint16_t video_port_base = 0x3D0;
uint16_t box_text_attr = 0x1F;
char screen_line[SCREEN_LINE_SIZE];

void reset_screen_state(void) {
    video_segment = 0xB800;
    video_port_base = 0x3D0;
    box_text_attr = 0x1F;
    screen_line[0] = '\0';
}

/* Bytes of page 0: 80 x 25 cells of character and attribute. */
enum { PAGE_BYTES = 80 * 25 * 2 };

static const char maker_notice[] =
    "Copyright (C) Korimundaplex Video Systems. All rights reserved.";

/* Stores one cell once the CRT status port says a write will not show snow. */
static void put_cell(uint16_t offset, uint8_t ch, uint8_t attr) {
    uint16_t status_port = (uint16_t)(video_port_base + 0x0A);
    while ((port_in8(status_port) & 0x09) == 0) {
    }
    video_poke(video_segment, offset, ch);
    video_poke(video_segment, (uint16_t)(offset + 1), attr);
}

static uint16_t cell_offset(uint16_t position) {
    return (uint16_t)(((position >> 8) * 80u + (position & 0xFF)) * 2u);
}

void write_screen_text(uint16_t position, const char *text, uint16_t attr) {
    const uint8_t *p = (const uint8_t *)text;
    uint16_t offset = cell_offset(position);
    uint8_t current = (uint8_t)attr;
    for (;;) {
        uint8_t c = *p++;
        if (c == 0x00) {
            return;
        }
        if (c == 0x01) {
            current = *p++;
            if (current == 0x00) {
                return;
            }
            continue;
        }
        /* Text runs on from row to row, but never past page 0. */
        if (offset >= PAGE_BYTES) {
            return;
        }
        put_cell(offset, c, current);
        offset = (uint16_t)(offset + 2);
    }
}

uint16_t detect_display(void) {
    uint16_t display_class;
    if (bios_display_combination() == 0x1A) {
        display_class = 3;
    } else if (bios_ega_information() != 0x10) {
        display_class = 2;
    } else {
        display_class = 1;
    }
    /* Both ways are set, so that a colour display found after a
     * monochrome one is written at its own address. */
    if (bios_data_word(0x63) < 0x3D0) {
        video_segment = 0xB000;
        video_port_base = 0x3B0;
        return 0;
    }
    video_segment = 0xB800;
    video_port_base = 0x3D0;
    return display_class;
}

void fill_row(uint16_t row, uint16_t ch, uint16_t attr) {
    uint16_t position = (uint16_t)((row & 0xFF) << 8);
    uint8_t c = (uint8_t)ch;
    if (c == 0x00 || c == 0x01) {
        /* The writer would read these as the end or an escape. */
        uint16_t offset = cell_offset(position);
        for (uint16_t col = 0; col < 80 && offset < PAGE_BYTES; ++col) {
            put_cell(offset, c, (uint8_t)attr);
            offset = (uint16_t)(offset + 2);
        }
        return;
    }
    fill_bytes(screen_line, 80, c);
    screen_line[80] = 0;
    write_screen_text(position, screen_line, attr);
}

void fill_rows(uint16_t first, uint16_t end, uint16_t ch, uint16_t attr) {
    for (uint16_t row = first; row < end; ++row) {
        fill_row(row, ch, attr);
    }
}

void clear_work_area(void) {
    fill_rows(8, 25, 0xB0, 0x38);
}

/* A banner row: the double frame around `text`, padded to 76 characters. */
static void banner_text_row(uint16_t row, const char *text, uint16_t attr) {
    screen_line[0] = (char)0xBA;
    snprintf(screen_line + 1, 79, " %-76.76s ", text);
    screen_line[79] = (char)0xBA;
    screen_line[80] = 0;
    write_screen_text((uint16_t)(row << 8), screen_line, attr);
}

static void banner_border_row(uint16_t row, uint8_t left, uint8_t right, uint16_t attr) {
    screen_line[0] = (char)left;
    fill_bytes(screen_line + 1, 78, 0xCD);
    screen_line[79] = (char)right;
    screen_line[80] = 0;
    write_screen_text((uint16_t)(row << 8), screen_line, attr);
}

void draw_title_banner(uint16_t screen_attr, uint16_t banner_attr) {
    char title[80];
    bios_scroll_up(0, (uint8_t)screen_attr, 0x0000, 0x184F);
    banner_border_row(0, 0xC9, 0xBB, banner_attr);
    /* The version is the build's own (the project version in CMakeLists.txt). */
    snprintf(title, sizeof title, "Korimundaplex Environment Setup Program   Version %s",
             KX_VERSION);
    banner_text_row(1, title, banner_attr);
    banner_text_row(2, maker_notice, banner_attr);
    banner_border_row(3, 0xC8, 0xBC, banner_attr);
    bios_set_cursor_position(0, 0x0400);
}

void draw_key_help_line(void) {
    fill_row(24, 0x20, 0x70);
    write_screen_text(0x1801, "\x18\x19\x1B\x1A - change option [Enter] - select  [Esc] - exit",
                      0x70);
}

void set_video_mode(uint16_t mode) {
    bios_set_video_mode((uint8_t)mode);
}

void set_cursor_position(uint16_t position, uint16_t page) {
    bios_set_cursor_position((uint8_t)page, position);
}

uint16_t set_cursor_shape(uint16_t shape, uint16_t page) {
    uint16_t position;
    uint16_t previous;
    bios_read_cursor((uint8_t)page, &position, &previous);
    bios_set_cursor_shape(shape);
    return previous;
}

void teletype_text(const char *text, uint16_t page) {
    for (const char *p = text; *p != 0; ++p) {
        bios_teletype((uint8_t)*p, (uint8_t)page);
    }
}

uint16_t read_key(void) {
    return bios_read_key();
}

uint16_t peek_key(void) {
    uint16_t code;
    if (!bios_key_status(&code)) {
        return 0;
    }
    return code == 0 ? 0xFFFF : code;
}

void beep(uint16_t sound) {
    uint8_t divisor = (uint8_t)sound;
    port_out8(0x43, 0xB6);
    port_out8(0x42, divisor);
    port_out8(0x42, divisor);
    uint8_t gate = port_in8(0x61);
    port_out8(0x61, (uint8_t)(gate | 0x03));
    /* The tone's length is a busy count: a high byte of 0 wraps to 65536. */
    volatile uint16_t count = (uint16_t)(sound & 0xFF00);
    do {
        count = (uint16_t)(count - 1);
    } while (count != 0);
    port_out8(0x61, gate);
}

char *trim_trailing_spaces(char *text) {
    size_t end = strlen(text);
    while (end > 0 && text[end - 1] == ' ') {
        --end;
    }
    text[end] = 0;
    return text;
}

void fill_bytes(void *destination, uint16_t count, uint16_t value) {
    memset(destination, (uint8_t)value, count);
}
