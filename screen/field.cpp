/* The line input field: edits a caller's buffer in place at the cursor,
 * echoing through the BIOS; never changes attributes. */
#include "screen/screen.h"

enum { REFUSED_SOUND = 0x1801 };

/* Keys known by their character code whatever their scan code, as Ctrl-M
 * is Enter, Ctrl-[ Esc and Ctrl-H Backspace. */
enum {
    ENTER_CHAR = key_enter & 0xFF,
    ESC_CHAR = key_esc & 0xFF,
    BACKSPACE_CHAR = key_backspace & 0xFF
};

uint16_t edit_field(char *buffer, uint16_t width) {
    uint8_t mode;
    uint8_t columns;
    uint8_t page;
    uint16_t start;
    uint16_t entry_shape;
    bios_get_video_mode(&mode, &columns, &page);
    bios_read_cursor(page, &start, &entry_shape);

    uint16_t size = (uint16_t)(width & 0xFF);
    uint16_t most = size > 0 ? (uint16_t)(size - 1) : 0;
    uint8_t fill = (uint8_t)(width >> 8);
    if (fill < 0x20) {
        fill = 0x20;
    }
    const char fill_text[2] = {(char)fill, 0};
    int insert = 0;

    /* A BIOS may take a count of 0 as 65536: a field without cells writes none. */
    if (most > 0) {
        bios_write_char(fill, page, most);
    }
    /* A starting text longer than the field is cut to the field's size, so
     * that nothing past the buffer is read or written and the echo stays in
     * the field's cells.  A size of 0 leaves no room even for the
     * terminator: the buffer is then not touched at all. */
    uint16_t length = 0;
    if (size > 0) {
        while (length < most && buffer[length] != 0) {
            ++length;
        }
        memset(buffer + length, 0, (size_t)(size - length));
        teletype_text(buffer, page);
    }
    uint16_t index = 0;
    bios_set_cursor_position(page, start);

    for (;;) {
        uint16_t key = read_key();
        uint8_t ch = (uint8_t)key;
        int refused = 0;

        if (ch >= 0x20 && ch <= 0x7E) {
            if (!insert) {
                if (index < most) {
                    if (index == length) {
                        ++length;
                    }
                    buffer[index] = (char)ch;
                } else {
                    refused = 1;
                }
            } else {
                if (length < most) {
                    memmove(buffer + index + 1, buffer + index, (size_t)(length - index + 1));
                    buffer[index] = (char)ch;
                    ++length;
                } else {
                    refused = 1;
                }
            }
            if (!refused) {
                teletype_text(buffer + index, page);
                ++index;
                bios_set_cursor_position(page, (uint16_t)(start + index));
            }
        } else if (ch == ENTER_CHAR) {
            bios_set_cursor_shape(entry_shape);
            return 1;
        } else if (ch == ESC_CHAR) {
            bios_set_cursor_shape(entry_shape);
            return 0;
        } else if (ch == BACKSPACE_CHAR || key == key_del) {
            /* Backspace deletes before the cursor, Del at it. */
            if (ch == BACKSPACE_CHAR) {
                if (index == 0) {
                    refused = 1;
                } else {
                    --index;
                }
            } else if (index == length) {
                refused = 1;
            }
            if (!refused) {
                memmove(buffer + index, buffer + index + 1, (size_t)(length - index));
                --length;
                bios_set_cursor_position(page, (uint16_t)(start + index));
                teletype_text(buffer + index, page);
                teletype_text(fill_text, page);
                bios_set_cursor_position(page, (uint16_t)(start + index));
            }
        } else if (ch == 0x00) {
            /* An extended key, by its scan code: its code is the scan code
             * alone. */
            switch (key) {
                case key_home:
                    index = 0;
                    bios_set_cursor_position(page, start);
                    break;
                case key_end:
                    index = length;
                    bios_set_cursor_position(page, (uint16_t)(start + index));
                    break;
                case key_left:
                    if (index > 0) {
                        --index;
                        bios_set_cursor_position(page, (uint16_t)(start + index));
                    } else {
                        refused = 1;
                    }
                    break;
                case key_right:
                    if (index < length) {
                        ++index;
                        bios_set_cursor_position(page, (uint16_t)(start + index));
                    } else {
                        refused = 1;
                    }
                    break;
                case key_ins: /* insert mode shows the cursor from half its start line */
                    insert = !insert;
                    if (insert) {
                        uint16_t top = (uint16_t)((entry_shape >> 8) / 2);
                        bios_set_cursor_shape((uint16_t)((top << 8) | (entry_shape & 0xFF)));
                    } else {
                        bios_set_cursor_shape(entry_shape);
                    }
                    break;
                case key_ctrl_end: /* clear to the end */
                    if (index < length) {
                        uint16_t cleared = (uint16_t)(length - index);
                        memset(buffer + index, 0, cleared);
                        length = index;
                        bios_write_char(fill, page, cleared);
                    } else {
                        refused = 1;
                    }
                    break;
                default:
                    refused = 1;
                    break;
            }
        } else {
            refused = 1;
        }
        if (refused) {
            beep(REFUSED_SOUND);
        }
    }
}
