/* Text file load and save with a backup copy, in text mode over the DOS
 * file services: CR LF on disk, LF in memory, a Ctrl-Z ends the text. */
#include "textedit/textedit.h"

const char backup_extension[] = ".B~K";

enum { CTRL_Z = 0x1A };

/* Used for writing when the heap cannot spare a whole piece. */
static char spare_piece[128];

int16_t load_text_file(const char *path, char **text_ref) {
    uint16_t handle = 0;
    uint16_t err = 0;
    if (!dos_open(path, DOS_OPEN_READ, &handle, &err)) {
        return -1;
    }
    /* A character device has no length and no end of file to find. */
    uint16_t info = 0;
    if (dos_device_info(handle, &info, &err) && (info & 0x80)) {
        dos_close(handle, &err);
        return -1;
    }

    uint32_t here = 0;
    uint32_t length = 0;
    uint32_t back = 0;
    if (!dos_seek(handle, DOS_SEEK_CUR, 0, &here, &err) ||
        !dos_seek(handle, DOS_SEEK_END, 0, &length, &err) ||
        !dos_seek(handle, DOS_SEEK_SET, (int32_t)here, &back, &err)) {
        dos_close(handle, &err);
        return 1;
    }
    /* The text and its terminator must fit one block of 16-bit size. */
    if (length >= 0xFFFFu) {
        dos_close(handle, &err);
        return -2;
    }
    uint16_t size = (uint16_t)(length + 1);
    char *block = (char *)malloc(size);
    if (block == 0) {
        dos_close(handle, &err);
        return -2;
    }

    /* Each piece is read where the kept text ends and then turned into
     * memory form in place; that only ever drops bytes, so the kept text
     * never passes the file's length and the read never passes the block. */
    uint16_t kept = 0;
    bool after_cr = false; /* the last kept byte is a CR from an earlier piece */
    bool ended = false;
    while (!ended && kept < size - 1) {
        uint16_t room = (uint16_t)(size - 1 - kept);
        uint16_t count = room < TEXT_FILE_PIECE ? room : (uint16_t)TEXT_FILE_PIECE;
        uint16_t done = 0;
        if (!dos_read(handle, block + kept, count, &done, &err) || done > count) {
            dos_close(handle, &err);
            free(block);
            return 1;
        }
        if (done == 0) {
            break;
        }
        const char *piece = block + kept;
        uint16_t out = kept;
        for (uint16_t i = 0; i < done; ++i) {
            char c = piece[i];
            if (c == CTRL_Z) {
                ended = true;
                break;
            }
            if (c == 0) {
                /* A NUL would end the text here and everything after it
                 * would be lost on the next save: refuse the file. */
                dos_close(handle, &err);
                free(block);
                return 1;
            }
            if (c == '\n' && after_cr) {
                block[out - 1] = '\n';
                after_cr = false;
                continue;
            }
            block[out++] = c;
            after_cr = c == '\r';
        }
        kept = out;
    }
    dos_close(handle, &err);
    block[kept] = 0;
    note_text_block(block, size);
    *text_ref = block;
    return 0;
}

/* The backup name for `path`: its extension replaced by (or, without one,
 * followed by) ".B~K".  Only a "." in the file name itself counts, so that
 * a dotted directory name never sends the backup (and the delete of an old
 * one) to another directory.  Null when there is no memory. */
static char *make_backup_name(const char *path) {
    const char *name = path;
    for (const char *p = path; *p != 0; ++p) {
        if (*p == '\\' || *p == '/' || *p == ':') {
            name = p + 1;
        }
    }
    const char *dot = strrchr(name, '.');
    size_t stem = dot != 0 ? (size_t)(dot - path) : strlen(path);
    char *backup = (char *)malloc(stem + sizeof backup_extension);
    if (backup == 0) {
        return 0;
    }
    memcpy(backup, path, stem);
    memcpy(backup + stem, backup_extension, sizeof backup_extension);
    return backup;
}

/* Clears the read-only bit of the file at `path`, other bits kept. */
static void make_writable(const char *path) {
    uint16_t attr = 0;
    uint16_t err = 0;
    if (dos_get_attributes(path, &attr, &err)) {
        dos_set_attributes(path, (uint16_t)(attr & ~DOS_ATTR_READ_ONLY), &err);
    }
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

/* Writes the text in file form, every LF as CR LF.  True when all of it
 * was written. */
static bool write_text(uint16_t handle, const char *text) {
    uint32_t total = 0;
    for (const char *p = text; *p != 0; ++p) {
        total += *p == '\n' ? 2u : 1u;
    }
    if (total == 0) {
        return true;
    }
    PieceWriter writer;
    writer.handle = handle;
    writer.capacity = total < TEXT_FILE_PIECE ? (uint16_t)total : (uint16_t)TEXT_FILE_PIECE;
    writer.buffer = (char *)malloc(writer.capacity);
    writer.filled = 0;
    writer.failed = false;
    bool own_buffer = writer.buffer != 0;
    if (!own_buffer) {
        writer.buffer = spare_piece;
        writer.capacity = (uint16_t)sizeof spare_piece;
    }
    for (const char *p = text; *p != 0 && !writer.failed; ++p) {
        if (*p == '\n') {
            put_byte(&writer, '\r');
        }
        put_byte(&writer, *p);
    }
    flush_piece(&writer);
    if (own_buffer) {
        free(writer.buffer);
    }
    return !writer.failed;
}

int16_t save_text_file(const char *path, char **text_ref, uint16_t flag) {
    if (text_ref == 0 || *text_ref == 0) {
        return 1;
    }
    bool backup_wanted = (flag & 1) == 0;
    uint16_t err = 0;

    /* The file is made writable whether or not a backup is wanted.  When
     * its attributes cannot be read for any reason but a missing file, it
     * may still be there, and its contents must not be lost. */
    bool may_exist = true;
    bool seen = false;
    uint16_t attr = 0;
    if (dos_get_attributes(path, &attr, &err)) {
        seen = true;
        dos_set_attributes(path, (uint16_t)(attr & ~DOS_ATTR_READ_ONLY), &err);
    } else if (err == DOS_ERR_FILE_NOT_FOUND || err == DOS_ERR_PATH_NOT_FOUND) {
        may_exist = false;
    }

    if (backup_wanted && may_exist) {
        char *backup = make_backup_name(path);
        if (backup == 0) {
            /* Without a backup the file would be emptied with its previous
             * contents kept nowhere: stop before anything changes. */
            return -2;
        }
        make_writable(backup);
        dos_delete(backup, &err);
        bool renamed = dos_rename(path, backup, &err);
        free(backup);
        /* The file must not be emptied unless its previous contents are in
         * the backup; a file that was not seen and turns out to be missing
         * has none. */
        if (!renamed && (seen || err != DOS_ERR_FILE_NOT_FOUND)) {
            return 1;
        }
    }

    /* Create anew with the normal attribute: this both empties an existing
     * file and makes a missing one, opened for writing. */
    uint16_t handle = 0;
    if (!dos_create(path, 0, &handle, &err)) {
        return 1;
    }
    char *text = *text_ref;
    bool failed = !write_text(handle, text);
    /* Close brings the directory entry up to date; a failure there leaves
     * the file's length in doubt. */
    if (!dos_close(handle, &err)) {
        failed = true;
    }
    note_text_block(0, 0);
    free(text);
    *text_ref = 0;
    return failed ? 1 : 0;
}
