/* Text buffer edits. */
#include "textedit/textedit.h"

/* The bytes the record says its block holds: the load sizes the block for
 * the file before CR LF pairs and a Ctrl-Z tail were dropped, and
 * TEXT_EDIT_ROOM more, so that the edits fit inside it.  A size that cannot
 * be right for the text is taken as exactly its string. */
static uint16_t block_size(const TextBuffer *buffer, uint16_t length) {
    if (buffer->size > length) {
        return buffer->size;
    }
    return (uint16_t)(length + 1);
}

static bool is_line_end(char c) {
    return c == '\n' || c == '\r';
}

/* Offset of the end of the line that starts at `start`: its line feed,
 * carriage return or the terminator. */
static uint16_t line_end(const char *text, uint16_t start) {
    uint16_t end = start;
    while (text[end] != 0 && !is_line_end(text[end])) {
        ++end;
    }
    return end;
}

int16_t splice_text(TextBuffer *buffer, uint16_t offset, uint16_t removed, const char *insert) {
    if (buffer == 0 || buffer->text == 0) {
        return TEXT_FAILED;
    }
    char *text = buffer->text;
    uint16_t length = (uint16_t)strlen(text);
    uint16_t size = block_size(buffer, length);
    /* The stretch must lie within the text; keep it there. */
    if (offset > length) {
        offset = length;
    }
    if (removed > length - offset) {
        removed = (uint16_t)(length - offset);
    }
    size_t insert_length = strlen(insert);

    /* Sizes stay 16-bit on both targets: a text that would outgrow one
     * 16-bit block is refused like any other lack of memory. */
    uint32_t needed = (uint32_t)length - removed + (uint32_t)insert_length + 1;
    if (needed > 0xFFFFu) {
        return TEXT_NO_MEMORY;
    }
    /* The edit is made in the block itself, so the text is never held
     * twice: the load leaves room for a setting line after the text.  Only
     * a block without that room grows, in place where the heap can. */
    if (needed > size) {
        char *block = (char *)realloc(text, needed);
        if (block == 0) {
            return TEXT_NO_MEMORY;
        }
        text = block;
        buffer->text = block;
        buffer->size = (uint16_t)needed;
    }
    uint16_t tail = (uint16_t)(length - offset - removed + 1); /* with the terminator */
    memmove(text + offset + insert_length, text + offset + removed, tail);
    memcpy(text + offset, insert, insert_length);
    return TEXT_DONE;
}

/* True when the line from `start` to `end` matches `pattern` after its
 * leading blanks and, when `second_pattern` is not null, that further on;
 * *edit_point is then where the replacement goes: after the match, or at
 * the second pattern's start. */
static bool line_matches(char *text, uint16_t start, uint16_t end, const char *pattern,
                         const char *second_pattern, uint16_t *edit_point) {
    char kept = text[end];
    text[end] = 0;
    uint16_t pos = start;
    while (text[pos] == ' ' || text[pos] == '\t') {
        ++pos;
    }
    uint16_t match_length = 0;
    const char *found = match_pattern(text + pos, pattern, &match_length);
    if (found != 0) {
        *edit_point = (uint16_t)(found - text + match_length);
        if (second_pattern != 0) {
            found = match_pattern(text + *edit_point, second_pattern, &match_length);
            if (found != 0) {
                *edit_point = (uint16_t)(found - text);
            }
        }
    }
    /* The line's end character goes back before any edit, so that the edit
     * sees the whole text. */
    text[end] = kept;
    return found != 0;
}

int16_t replace_in_lines(TextBuffer *buffer, const char *pattern, const char *second_pattern,
                         const char *replacement, uint16_t mode) {
    if (buffer == 0 || buffer->text == 0) {
        return TEXT_NOT_FOUND;
    }
    uint16_t scope = (uint16_t)(mode & REPLACE_WHICH_LINES);
    uint16_t replacement_length = (uint16_t)strlen(replacement);
    bool any_matched = false;
    uint16_t edit_offset = 0;
    uint16_t edit_removed = 0;
    uint16_t start = 0;

    for (;;) {
        char *text = buffer->text;
        uint16_t end = line_end(text, start);
        char kept = text[end];
        uint16_t edit_point = 0;
        bool matched = line_matches(text, start, end, pattern, second_pattern, &edit_point);

        if (matched) {
            any_matched = true;
            if (mode & REPLACE_AT_LINE_END) {
                edit_offset = end;
                edit_removed = 0;
            } else {
                edit_offset = edit_point;
                edit_removed = (uint16_t)(end - edit_point);
            }
            if (scope != REPLACE_LAST) {
                int16_t result = splice_text(buffer, edit_offset, edit_removed, replacement);
                if (result != TEXT_DONE) {
                    return result;
                }
                /* The line now ends right after the replacement, which is
                 * not looked at again. */
                end = (uint16_t)(end - edit_removed + replacement_length);
            }
        }
        if (kept == 0 || (matched && scope == REPLACE_FIRST)) {
            break;
        }
        start = (uint16_t)(end + 1);
    }

    if (!any_matched) {
        return TEXT_NOT_FOUND;
    }
    if (scope == REPLACE_LAST) {
        return splice_text(buffer, edit_offset, edit_removed, replacement);
    }
    return TEXT_DONE;
}

int16_t insert_line_after(TextBuffer *buffer, const char *line, const char *prefix, uint16_t mode) {
    if (buffer == 0) {
        return TEXT_FAILED;
    }
    if (buffer->text == 0) {
        size_t size = strlen(line) + 1;
        if (size > 0xFFFFu) {
            return TEXT_NO_MEMORY;
        }
        char *block = (char *)malloc(size);
        if (block == 0) {
            return TEXT_NO_MEMORY;
        }
        memcpy(block, line, size);
        buffer->text = block;
        buffer->size = (uint16_t)size;
        return TEXT_DONE;
    }

    const char *text = buffer->text;
    bool found = false;
    uint16_t point = 0;
    if (prefix != 0 && prefix[0] != 0) {
        uint16_t start = 0;
        for (;;) {
            uint16_t pos = start;
            while (text[pos] == ' ') {
                ++pos;
            }
            uint16_t i = 0;
            while (prefix[i] != 0 && text[pos + i] != 0 &&
                   fold_case(text[pos + i]) == fold_case(prefix[i])) {
                ++i;
            }
            uint16_t end = line_end(text, start);
            if (prefix[i] == 0) {
                found = true;
                point = text[end] == 0 ? end : (uint16_t)(end + 1);
            }
            if (text[end] == 0) {
                break;
            }
            start = (uint16_t)(end + 1);
        }
    }
    if (!found) {
        point = mode == INSERT_AT_END ? (uint16_t)strlen(text) : 0;
    }
    /* Only a real line end counts: the bytes 0x8A and 0x8D are letters in
     * code page 437, and a line ending in one of them still needs one. */
    if (point != 0 && !is_line_end(text[point - 1])) {
        int16_t result = splice_text(buffer, point, 0, "\n");
        if (result != TEXT_DONE) {
            return result;
        }
        ++point;
    }
    return splice_text(buffer, point, 0, line);
}
