/* Message boxes in the work area and the vertical option menu. */
#include "screen/screen.h"

/* Lines other than titles that fit between row 9 and a shadow on row 24. */
enum { BOX_MAX_ROWS = 12 };

enum { SHADOW_ATTR = 0x07 };
enum { TITLE_ATTR = 0x4F };

static uint16_t text_length(const char *text, uint16_t limit) {
    size_t n = strlen(text);
    return n > limit ? limit : (uint16_t)n;
}

/* Copies `text` into `dest` as at most `limit` characters.  A longer text
 * (a line built around a long path) is cut so that the box stays on the
 * screen and in screen_line; its last three characters become "..." to
 * show the cut.  Returns the number of characters copied, no terminator. */
static uint16_t put_text(char *dest, const char *text, uint16_t limit) {
    size_t n = strlen(text);
    if (n <= limit) {
        memcpy(dest, text, n);
        return (uint16_t)n;
    }
    memcpy(dest, text, limit);
    if (limit >= 3) {
        memcpy(dest + limit - 3, "...", 3);
    }
    return limit;
}

static uint16_t box_position(uint16_t row, uint16_t col) {
    return (uint16_t)((row << 8) | (col & 0xFF));
}

/* Appends the two shadow cells after the `w` frame cells in screen_line. */
static void end_with_shadow(uint16_t w) {
    screen_line[w] = 0x01;
    screen_line[w + 1] = (char)SHADOW_ATTR;
    screen_line[w + 2] = (char)0xB0;
    screen_line[w + 3] = (char)0xB0;
    screen_line[w + 4] = 0;
}

static void content_row(uint16_t row, uint16_t left, uint16_t w, const char *text) {
    uint16_t inner = (uint16_t)(w - 6);
    screen_line[0] = (char)0xB3;
    fill_bytes(screen_line + 1, (uint16_t)(w - 2), ' ');
    put_text(screen_line + 3, text, inner);
    screen_line[w - 1] = (char)0xB3;
    end_with_shadow(w);
    write_screen_text(box_position(row, left), screen_line, box_text_attr);
}

static void border_row(uint16_t row, uint16_t left, uint16_t w, uint8_t first, uint8_t middle,
                       uint8_t last, int shadow) {
    screen_line[0] = (char)first;
    fill_bytes(screen_line + 1, (uint16_t)(w - 2), middle);
    screen_line[w - 1] = (char)last;
    if (shadow) {
        end_with_shadow(w);
    } else {
        screen_line[w] = 0;
    }
    write_screen_text(box_position(row, left), screen_line, box_text_attr);
}

static void title_row(uint16_t row, uint16_t left, uint16_t w, const char *title) {
    content_row(row, left, w, "");
    fill_bytes(screen_line, (uint16_t)(w - 2), ' ');
    screen_line[w - 2] = 0;
    write_screen_text(box_position(row, (uint16_t)(left + 1)), screen_line, TITLE_ATTR);
    /* The title counts with its '~' against the longest line. */
    uint16_t length = put_text(screen_line, title, BOX_MAX_LINE - 1);
    screen_line[length] = 0;
    write_screen_text(box_position(row, (uint16_t)(left + (w - length) / 2)), screen_line,
                      TITLE_ATTR);
}

uint16_t draw_box(BoxLines lines, uint16_t count, uint16_t wait) {
    uint16_t inner = wait ? 28 : 0;
    for (uint16_t i = 0; i < count; ++i) {
        uint16_t length = text_length(lines[i], BOX_MAX_LINE);
        if (length > inner) {
            inner = length;
        }
    }
    uint16_t w = (uint16_t)(inner + 6);
    uint16_t left = (uint16_t)((80 - w) / 2 - 1);
    uint16_t row = 8;

    border_row(row, left, w, 0xDA, 0xC4, 0xBF, 0);
    row = 9;
    content_row(row, left, w, "");
    /* Lines that would push the shadow below row 24 are left out. */
    uint16_t rows = 0;
    for (uint16_t i = 0; i < count; ++i) {
        const char *line = lines[i];
        if (line[0] == '~') {
            title_row(row, left, w, line + 1);
        } else if (rows < BOX_MAX_ROWS) {
            ++rows;
            ++row;
            content_row(row, left, w, line);
        }
    }
    ++row;
    content_row(row, left, w, "");
    ++row;
    if (wait) {
        border_row(row, left, w, 0xD4, 0xCD, 0xBE, 1);
    } else {
        border_row(row, left, w, 0xC0, 0xC4, 0xD9, 1);
    }
    fill_bytes(screen_line, w, 0xB0);
    screen_line[w] = 0;
    write_screen_text(box_position((uint16_t)(row + 1), (uint16_t)(left + 2)), screen_line,
                      SHADOW_ATTR);
    if (!wait) {
        return w;
    }

    /* Only a key pressed after the box appeared may end the wait. */
    while (peek_key() != 0) {
        read_key();
    }
    write_screen_text(box_position(row, 26), " Press [Enter] to continue ", box_text_attr);
    while (read_key() != key_enter) {
    }
    return w;
}

uint16_t show_box(BoxLines lines, uint16_t count, uint16_t wait) {
    clear_work_area();
    return draw_box(lines, count, wait);
}

void show_result_line(const char *format, uint16_t value) {
    char text[102];
    snprintf(text, sizeof text, format, value);
    const char *list[1] = {text};
    box_text_attr = 0x1E;
    show_box(list, BOX_LINES(list), 1);
    box_text_attr = 0x1F;
}

/* The menu line at `index`, between markers, w - 4 cells at (9 + index, col). */
static void menu_line(const char *text, uint16_t index, uint16_t col, uint16_t w, char open,
                      char close, uint16_t attr) {
    uint16_t inner = (uint16_t)(w - 6);
    screen_line[0] = open;
    fill_bytes(screen_line + 1, inner, ' ');
    put_text(screen_line + 1, text, inner);
    screen_line[inner + 1] = close;
    screen_line[inner + 2] = 0;
    write_screen_text(box_position((uint16_t)(9 + index), col), screen_line, attr);
}

uint16_t choose_option(BoxLines lines, uint16_t count, uint16_t allow_escape, uint16_t first) {
    uint16_t w = show_box(lines, count, 0);
    draw_key_help_line();
    uint16_t col = (uint16_t)((80 - w) / 2 + 1);
    if (count < 3) {
        /* No options to choose from. */
        clear_work_area();
        return 0;
    }
    uint16_t index = (uint16_t)(first + 1);
    if (index < 2 || index >= count) {
        index = 2;
    }
    for (;;) {
        menu_line(lines[index], index, col, w, '>', '<', 0x70);
        uint16_t key = read_key();
        menu_line(lines[index], index, col, w, ' ', ' ', 0x1F);
        if (key == key_esc) {
            if (allow_escape) {
                index = 1;
                break;
            }
        } else if (key == key_enter) {
            break;
        } else if (key == key_up || key == key_left) {
            index = (uint16_t)(index - 1);
            if (index < 2) {
                index = (uint16_t)(count - 1);
            }
        } else if (key == key_down || key == key_right) {
            index = (uint16_t)(index + 1);
            if (index >= count) {
                index = 2;
            }
        }
    }
    clear_work_area();
    return (uint16_t)(index - 1);
}
