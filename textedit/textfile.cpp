/* Text file load and save with a backup copy, in text mode over the DOS
 * file services: CR LF on disk, LF in memory, a Ctrl-Z ends the text. */
#include "textedit/textedit.h"

const char backup_extension[] = BACKUP_EXTENSION;

enum { CTRL_Z = 0x1A };

/* Used for writing when the heap cannot spare a whole piece. */
static char spare_piece[128];

uint16_t largest_startup_file(void) {
    uint16_t heap = heap_largest_startup_file();
    return heap < TEXT_FILE_LARGEST ? heap : (uint16_t)TEXT_FILE_LARGEST;
}

/* Turns the `done` bytes just read at block + *kept into memory form in
 * place, after the text kept so far: CR LF becomes LF (*after_cr tells a
 * CR kept from an earlier piece), a Ctrl-Z ends the text (*ended).  False
 * for a NUL, which would end the text there and lose everything after it
 * on the next save: the file is refused. */
static bool keep_piece(char *block, uint16_t *kept, uint16_t done, bool *after_cr, bool *ended) {
    const char *piece = block + *kept;
    uint16_t out = *kept;
    for (uint16_t i = 0; i < done; ++i) {
        char c = piece[i];
        if (c == CTRL_Z) {
            *ended = true;
            break;
        }
        if (c == 0) {
            return false;
        }
        if (c == '\n' && *after_cr) {
            block[out - 1] = '\n';
            *after_cr = false;
            continue;
        }
        block[out++] = c;
        *after_cr = c == '\r';
    }
    *kept = out;
    return true;
}

/* Reads the open file into `block` as text in memory form, *kept bytes of
 * it, and marks every byte of the file; false when a read fails or the
 * file holds a NUL.  Each piece is read where the kept text ends and then
 * turned into memory form in place; that only ever drops bytes, so the
 * kept text never passes the file's length `limit` and the read never
 * passes the block. */
static bool read_text(uint16_t handle, char *block, uint16_t limit, FileMark *mark,
                      uint16_t *kept) {
    bool after_cr = false; /* the last kept byte is a CR from an earlier piece */
    bool ended = false;
    while (!ended && *kept < limit) {
        uint16_t room = (uint16_t)(limit - *kept);
        uint16_t count = room < TEXT_FILE_PIECE ? room : (uint16_t)TEXT_FILE_PIECE;
        uint16_t done = 0;
        uint16_t err = 0;
        if (!dos_read(handle, block + *kept, count, &done, &err) || done > count) {
            return false;
        }
        if (done == 0) {
            break;
        }
        mark_bytes(mark, block + *kept, done);
        if (!keep_piece(block, kept, done, &after_cr, &ended)) {
            return false;
        }
    }
    /* The bytes after a Ctrl-Z are no text, but they are the file's: a
     * change to them is a change of the file. */
    return !ended || mark_to_end(mark, handle);
}

int16_t load_text_file(const char *path, TextBuffer *buffer) {
    if (buffer == 0) {
        return TEXT_FAILED;
    }
    uint16_t handle = 0;
    uint16_t err = 0;
    if (!dos_open(path, DOS_OPEN_READ, &handle, &err)) {
        return TEXT_NOT_FOUND;
    }
    /* A character device has no length and no end of file to find. */
    uint16_t info = 0;
    if (dos_device_info(handle, &info, &err) && (info & 0x80)) {
        dos_close(handle, &err);
        return TEXT_NOT_FOUND;
    }

    uint32_t here = 0;
    uint32_t length = 0;
    uint32_t back = 0;
    if (!dos_seek(handle, DOS_SEEK_CUR, 0, &here, &err) ||
        !dos_seek(handle, DOS_SEEK_END, 0, &length, &err) ||
        !dos_seek(handle, DOS_SEEK_SET, (int32_t)here, &back, &err)) {
        dos_close(handle, &err);
        return TEXT_FAILED;
    }
    /* Over the largest file a run takes and edits (on DOS, what the heap
     * holds): refused as a file there is no memory for. */
    if (length > largest_startup_file()) {
        dos_close(handle, &err);
        return TEXT_NO_MEMORY;
    }
    /* Room after the text lets the edits work inside this one block. */
    uint32_t wanted = length + 1 + TEXT_EDIT_ROOM;
    uint16_t size = wanted > 0xFFFFu ? (uint16_t)0xFFFFu : (uint16_t)wanted;
    char *block = (char *)malloc(size);
    if (block == 0) {
        dos_close(handle, &err);
        return TEXT_NO_MEMORY;
    }

    FileMark mark;
    start_mark(&mark, handle);
    uint16_t kept = 0;
    if (!read_text(handle, block, (uint16_t)length, &mark, &kept)) {
        dos_close(handle, &err);
        free(block);
        return TEXT_FAILED;
    }
    dos_close(handle, &err);
    block[kept] = 0;
    buffer->text = block;
    buffer->size = size;
    buffer->mark = mark;
    return TEXT_DONE;
}

struct PieceWriter {
    uint16_t handle;
    char *buffer;
    uint16_t capacity;
    uint16_t filled;
    bool failed;
};

/* Writes what the piece holds; a short write means the disk is full. */
static void flush_piece(PieceWriter *writer) {
    if (writer->failed || writer->filled == 0) {
        return;
    }
    uint16_t done = 0;
    uint16_t err = 0;
    if (!dos_write(writer->handle, writer->buffer, writer->filled, &done, &err) ||
        done != writer->filled) {
        writer->failed = true;
    }
    writer->filled = 0;
}

static void put_byte(PieceWriter *writer, char c) {
    if (writer->filled == writer->capacity) {
        flush_piece(writer);
    }
    writer->buffer[writer->filled++] = c;
}

/* The bytes the save writes for the text come one at a time: every LF as
 * CR LF.  `pending_lf` is set between the CR and the LF of a line end. */
struct FileFormReader {
    const char *at;
    bool pending_lf;
};

/* The next byte of the file form; false at the end of the text. */
static bool next_file_byte(FileFormReader *reader, char *c) {
    if (reader->pending_lf) {
        reader->pending_lf = false;
        *c = '\n';
        ++reader->at;
        return true;
    }
    if (*reader->at == 0) {
        return false;
    }
    if (*reader->at == '\n') {
        reader->pending_lf = true;
        *c = '\r';
        return true;
    }
    *c = *reader->at++;
    return true;
}

/* A piece of at most `wanted` bytes for moving file data, the spare one
 * when the heap has none; give_piece() returns it. */
static char *take_text_piece(uint16_t wanted, uint16_t *capacity) {
    return (char *)take_piece(wanted, spare_piece, (uint16_t)sizeof spare_piece, capacity);
}

/* Writes the text in file form.  True when all of it was written. */
static bool write_text(uint16_t handle, const char *text) {
    uint32_t total = 0;
    FileFormReader reader = {text, false};
    for (char c; next_file_byte(&reader, &c);) {
        ++total;
    }
    if (total == 0) {
        return true;
    }
    PieceWriter writer;
    writer.handle = handle;
    writer.buffer = take_text_piece(
        total < TEXT_FILE_PIECE ? (uint16_t)total : (uint16_t)TEXT_FILE_PIECE, &writer.capacity);
    writer.filled = 0;
    writer.failed = false;
    reader = {text, false};
    for (char c; !writer.failed && next_file_byte(&reader, &c);) {
        put_byte(&writer, c);
    }
    flush_piece(&writer);
    give_piece(writer.buffer, spare_piece);
    return !writer.failed;
}

/* A name beside `path` in a new heap block; null when there is no memory. */
static char *new_sibling_name(const char *path, const char *extension) {
    char *name = (char *)malloc(sibling_name_size(path, extension));
    if (name != 0) {
        sibling_name(name, path, extension);
    }
    return name;
}

/* True when the file at `path` holds exactly the bytes the save would
 * write for `text`; false when it differs or cannot be read whole. */
static bool file_is_text(const char *path, const char *text) {
    uint16_t handle = 0;
    uint16_t err = 0;
    if (!dos_open(path, DOS_OPEN_READ, &handle, &err)) {
        return false;
    }
    uint16_t capacity = 0;
    char *buffer = take_text_piece(TEXT_FILE_PIECE, &capacity);
    FileFormReader reader = {text, false};
    bool same = true;
    for (;;) {
        uint16_t done = 0;
        if (!dos_read(handle, buffer, capacity, &done, &err) || done > capacity) {
            same = false;
            break;
        }
        if (done == 0) {
            char c;
            same = !next_file_byte(&reader, &c);
            break;
        }
        for (uint16_t i = 0; i < done && same; ++i) {
            char c;
            same = next_file_byte(&reader, &c) && c == buffer[i];
        }
        if (!same) {
            break;
        }
    }
    dos_close(handle, &err);
    give_piece(buffer, spare_piece);
    return same;
}

/* Gives the text back to the heap; the record holds no text then. */
static void free_text(TextBuffer *buffer) {
    free(buffer->text);
    buffer->text = 0;
    buffer->size = 0;
}

/* Writes the text into a new file `name`, committed and closed; on any
 * failure the file is removed again.  The file is made with "create new
 * file", so that one put under that name meanwhile (a hard link to a file
 * elsewhere among them) fails the save and is never written into.  The
 * text is freed once the file was created. */
static bool write_new_file(const char *name, TextBuffer *buffer) {
    uint16_t handle = 0;
    uint16_t err = 0;
    if (!dos_create_new(name, 0, &handle, &err)) {
        return false;
    }
    bool written = write_text(handle, buffer->text);
    free_text(buffer);
    if (!commit_and_close(handle) || !written) {
        remove_file(name);
        return false;
    }
    return true;
}

/* Makes an empty file at `path`, which a look-up found missing, and gives
 * its mark; a file that is there by now fails it untouched.  True when it
 * was made. */
static bool create_empty(const char *path, FileMark *mark) {
    uint16_t handle = 0;
    uint16_t err = 0;
    if (!dos_create_new(path, 0, &handle, &err)) {
        return false;
    }
    start_mark(mark, handle);
    return commit_and_close(handle);
}

bool save_has_room(const char *path, const char *text) {
    /* The file as the save writes it, every line end CR LF, must load again. */
    uint32_t largest = largest_startup_file();
    uint32_t length = 0;
    FileFormReader reader = {text, false};
    for (char c; length <= largest && next_file_byte(&reader, &c);) {
        ++length;
    }
    if (length > largest) {
        return false;
    }
    /* The same blocks in the same order as the save takes them, so that
     * what fits now fits then. */
    char *new_name = new_sibling_name(path, new_file_extension);
    char *old_name = new_name != 0 ? new_sibling_name(path, backup_extension) : 0;
    bool room = old_name != 0;
    free(old_name);
    free(new_name);
    return room;
}

/* The save but for the empty file the caller made: *made is set when the
 * save made one itself, for a missing file, and *new_left when a failure
 * left its new file behind; *own is the mark of the file to replace. */
static int16_t save_over(const char *path, TextBuffer *buffer, uint16_t flag, bool *made,
                         bool *new_left, FileMark *own) {
    uint16_t err = 0;
    /* Only a file that is certainly missing counts as none: one that may be
     * there holds contents that must not be lost. */
    uint16_t attr = 0;
    int16_t found = look_up_file(path, &attr);
    if (found == FILE_UNKNOWN) {
        return TEXT_FAILED;
    }
    bool exists = found == FILE_FOUND;
    /* Nothing to change: the backup stays the text before. */
    if (exists && file_is_text(path, buffer->text)) {
        free_text(buffer);
        return TEXT_DONE;
    }
    /* A file changed or put there since the load is another program's:
     * refused before anything is written (and checked again once it has
     * made way, put_new_file_in_place). */
    if (exists && !file_matches_mark(path, own)) {
        return TEXT_FAILED;
    }
    /* A file the caller made empty, or none, holds nothing of the user's:
     * it is no backup (an older backup stays). */
    bool keep_old = (flag & SAVE_NO_BACKUP) == 0 && exists && (flag & SAVE_MADE_EMPTY) == 0;
    /* The previous file makes way under the backup's name, or under a name
     * of its own when it is no backup; the two are of one length. */
    char *new_name = new_sibling_name(path, new_file_extension);
    char *old_name = new_name != 0
                         ? new_sibling_name(path, keep_old ? backup_extension : old_file_extension)
                         : 0;
    if (old_name == 0) {
        free(new_name);
        return TEXT_NO_MEMORY;
    }
    int16_t result = TEXT_FAILED;
    /* The file is made writable whether or not a backup is wanted, so that
     * a read-only start-up file is saved; a missing one is made empty, so
     * that its name is taken while the new text is incomplete. */
    bool ready = exists ? (attr & DOS_ATTR_READ_ONLY) == 0 ||
                              dos_set_attributes(path, (uint16_t)(attr & ~DOS_ATTR_READ_ONLY), &err)
                        : (*made = create_empty(path, own));
    /* A new file left by a save that was stopped goes first. */
    if (ready && remove_file(new_name) && write_new_file(new_name, buffer)) {
        result = put_new_file_in_place(path, new_name, old_name, keep_old, own);
    }
    if (result != TEXT_DONE) {
        *new_left = look_up_file(new_name, &attr) != FILE_MISSING;
    }
    free(old_name);
    free(new_name);
    return result;
}

int16_t save_text_file(const char *path, TextBuffer *buffer, uint16_t flag) {
    if (buffer == 0 || buffer->text == 0) {
        return TEXT_FAILED;
    }
    bool made = false;
    bool new_left = false;
    FileMark own = buffer->mark;
    int16_t result = save_over(path, buffer, flag, &made, &new_left, &own);
    /* An empty file the caller or the save made goes again when the save
     * fails, while it is still empty and still the file made; but not while
     * a new file is left beside it, which the next run sorts out. */
    if (result != TEXT_DONE && (made || (flag & SAVE_MADE_EMPTY) != 0) && !new_left) {
        remove_empty_file(path, &own);
    }
    return result;
}

/* A stopped save's new file is whole when it loads as a start-up file. */
static bool startup_file_loads(const char *name) {
    TextBuffer text = {0, 0};
    if (load_text_file(name, &text) != TEXT_DONE) {
        return false;
    }
    free_text(&text);
    return true;
}

void finish_stopped_save(const char *path) {
    char *new_name = new_sibling_name(path, new_file_extension);
    char *old_name = new_name != 0 ? new_sibling_name(path, old_file_extension) : 0;
    char *backup_name = old_name != 0 ? new_sibling_name(path, backup_extension) : 0;
    if (backup_name != 0) {
        finish_stopped_replace(path, new_name, old_name, backup_name, startup_file_loads);
    }
    free(backup_name);
    free(old_name);
    free(new_name);
}
