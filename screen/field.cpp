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

/* One call's field.  The text is NUL-terminated, and every byte of the
 * buffer from its end up to byte `size` - 1 is zero. */
typedef struct Field {
    char *buffer;
    uint16_t size; /* bytes of the buffer */
    uint16_t most; /* characters it holds, and cells it shows: size - 1 */
    uint8_t fill;  /* the character shown in the empty cells */
    char fill_text[2];
    uint8_t page;   /* the active page, where all output of the call goes */
    uint16_t start; /* the cursor position of the first cell */
    uint16_t entry_shape;
    uint16_t length; /* characters in the text */
    uint16_t index;  /* the cursor's place in the text, 0 to length */
    bool insert;
} Field;

/* The packed `width`: the buffer's size in the low byte, and in the high
 * byte the fill character when it is 0x20 or above (a blank below that). */
static void decode_width(Field *f, uint16_t width) {
    f->size = (uint16_t)(width & 0xFF);
    f->most = f->size > 0 ? (uint16_t)(f->size - 1) : 0;
    uint8_t fill = (uint8_t)(width >> 8);
    f->fill = fill < 0x20 ? (uint8_t)0x20 : fill;
    f->fill_text[0] = (char)f->fill;
    f->fill_text[1] = 0;
}

/* The screen cursor at the text's index. */
static void place_cursor(const Field *f) {
    bios_set_cursor_position(f->page, (uint16_t)(f->start + f->index));
}

/* Fills the field, shows the starting text and puts the cursor on its
 * first character, in overwrite mode. */
static void start_field(Field *f, char *buffer, uint16_t width) {
    decode_width(f, width);
    f->buffer = buffer;
    f->insert = false;
    uint8_t mode;
    uint8_t columns;
    bios_get_video_mode(&mode, &columns, &f->page);
    bios_read_cursor(f->page, &f->start, &f->entry_shape);

    /* A BIOS may take a count of 0 as 65536: a field without cells writes none. */
    if (f->most > 0) {
        bios_write_char(f->fill, f->page, f->most);
    }
    /* A starting text longer than the field is cut to the field's size, so
     * that nothing past the buffer is read or written and the echo stays in
     * the field's cells.  A size of 0 leaves no room even for the
     * terminator: the buffer is then not touched at all. */
    f->length = 0;
    if (f->size > 0) {
        while (f->length < f->most && buffer[f->length] != 0) {
            ++f->length;
        }
        memset(buffer + f->length, 0, (size_t)(f->size - f->length));
        teletype_text(buffer, f->page);
    }
    f->index = 0;
    place_cursor(f);
}

/* A printable character at the index: over the one there, or pushing the
 * rest right in insert mode.  False when the field is full. */
static bool type_character(Field *f, char c) {
    char *buffer = f->buffer;
    if (f->insert) {
        if (f->length >= f->most) {
            return false;
        }
        memmove(buffer + f->index + 1, buffer + f->index, (size_t)(f->length - f->index + 1));
        ++f->length;
    } else {
        if (f->index >= f->most) {
            return false;
        }
        if (f->index == f->length) {
            ++f->length;
        }
    }
    buffer[f->index] = c;
    teletype_text(buffer + f->index, f->page);
    ++f->index;
    place_cursor(f);
    return true;
}

/* Deletes the character at the index and shows the fill character in the
 * cell the last one leaves.  False at the end of the text. */
static bool delete_at_index(Field *f) {
    if (f->index >= f->length) {
        return false;
    }
    char *at = f->buffer + f->index;
    memmove(at, at + 1, (size_t)(f->length - f->index));
    --f->length;
    place_cursor(f);
    teletype_text(at, f->page);
    teletype_text(f->fill_text, f->page);
    place_cursor(f);
    return true;
}

/* Ctrl-End: the text ends at the index.  False at the end of the text. */
static bool clear_to_end(Field *f) {
    if (f->index >= f->length) {
        return false;
    }
    uint16_t cleared = (uint16_t)(f->length - f->index);
    memset(f->buffer + f->index, 0, cleared);
    f->length = f->index;
    bios_write_char(f->fill, f->page, cleared);
    return true;
}

/* Ins: insert mode shows the cursor from half its start line. */
static void toggle_insert(Field *f) {
    f->insert = !f->insert;
    if (f->insert) {
        uint16_t top = (uint16_t)((f->entry_shape >> 8) / 2);
        bios_set_cursor_shape((uint16_t)((top << 8) | (f->entry_shape & 0xFF)));
    } else {
        bios_set_cursor_shape(f->entry_shape);
    }
}

/* An extended key (character code 0): its code is its scan code alone. */
static bool extended_key(Field *f, uint16_t key) {
    switch (key) {
        case key_home:
            f->index = 0;
            break;
        case key_end:
            f->index = f->length;
            break;
        case key_left:
            if (f->index == 0) {
                return false;
            }
            --f->index;
            break;
        case key_right:
            if (f->index >= f->length) {
                return false;
            }
            ++f->index;
            break;
        case key_ins:
            toggle_insert(f);
            return true;
        case key_del:
            return delete_at_index(f);
        case key_ctrl_end:
            return clear_to_end(f);
        default:
            return false;
    }
    place_cursor(f);
    return true;
}

/* Acts on a key other than Enter and Esc; false when it is refused. */
static bool edit_key(Field *f, uint16_t key) {
    uint8_t ch = (uint8_t)key;
    if (ch >= 0x20 && ch <= 0x7E) {
        return type_character(f, (char)ch);
    }
    if (ch == BACKSPACE_CHAR) {
        /* Deletes before the cursor. */
        if (f->index == 0) {
            return false;
        }
        --f->index;
        return delete_at_index(f);
    }
    if (ch == 0x00) {
        return extended_key(f, key);
    }
    return false;
}

uint16_t edit_field(char *buffer, uint16_t width) {
    Field f;
    start_field(&f, buffer, width);
    for (;;) {
        uint16_t key = read_key();
        uint8_t ch = (uint8_t)key;
        if (ch == ENTER_CHAR || ch == ESC_CHAR) {
            bios_set_cursor_shape(f.entry_shape);
            return ch == ENTER_CHAR ? 1 : 0;
        }
        if (!edit_key(&f, key)) {
            beep(REFUSED_SOUND);
        }
    }
}
