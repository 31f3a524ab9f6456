/* Replacing a file whole: the new contents are written to a file of their
 * own beside it, committed, and only then put in its place by renames, so
 * that a failure or a power cut at any moment leaves the previous contents
 * or the new ones whole.  The steps, and what the next run finds after a
 * stop at each, are in the table beside finish_stopped_replace(). */
#include "textedit/textedit.h"

const char new_file_extension[] = NEW_FILE_EXTENSION;
const char old_file_extension[] = OLD_FILE_EXTENSION;

void sibling_name(char *out, const char *path, const char *extension) {
    const char *name = path;
    for (const char *p = path; *p != 0; ++p) {
        if (*p == '\\' || *p == '/' || *p == ':') {
            name = p + 1;
        }
    }
    /* Only a "." in the file name itself counts, so that a dotted directory
     * name never sends the sibling to another directory. */
    const char *dot = strrchr(name, '.');
    size_t stem = dot != 0 ? (size_t)(dot - path) : strlen(path);
    memmove(out, path, stem);
    strcpy(out + stem, extension);
}

size_t sibling_name_size(const char *path, const char *extension) {
    return strlen(path) + strlen(extension) + 1;
}

bool commit_and_close(uint16_t handle) {
    uint16_t err = 0;
    bool committed = dos_commit(handle, &err);
    /* The close brings the directory entry up to date; it is made even
     * after a failed commit, so that no handle is left open. */
    bool closed = dos_close(handle, &err);
    return committed && closed;
}

/* The CRC-32 (the polynomial of zip and Ethernet) a nibble at a time: a
 * table of 16 double words keeps the data segment small. */
static const uint32_t crc_nibbles[16] = {0x00000000u, 0x1DB71064u, 0x3B6E20C8u, 0x26D930ACu,
                                         0x76DC4190u, 0x6B6B51F4u, 0x4DB26158u, 0x5005713Cu,
                                         0xEDB88320u, 0xF00F9344u, 0xD6D6A3E8u, 0xCB61B38Cu,
                                         0x9B64C2B0u, 0x86D3D2D4u, 0xA00AE278u, 0xBDBDF21Cu};

void start_mark(FileMark *mark, uint16_t handle) {
    memset(mark, 0, sizeof *mark);
    mark->crc = 0xFFFFFFFFu;
    mark->known = MARK_BYTES;
    /* A DOS that says it did the call but fills nothing leaves zeros,
     * which tell no file. */
    struct DosFileInformation info;
    memset(&info, 0, sizeof info);
    uint16_t err = 0;
    if (dos_file_information(handle, (uint8_t *)&info, &err)) {
        mark->serial = info.volume_serial;
        mark->index_high = info.index_high;
        mark->index_low = info.index_low;
        if ((mark->serial | mark->index_high | mark->index_low) != 0) {
            mark->known |= MARK_IDENTITY;
        }
    }
}

void mark_bytes(FileMark *mark, const void *data, uint16_t count) {
    const uint8_t *at = (const uint8_t *)data;
    uint32_t crc = mark->crc;
    for (uint16_t i = 0; i < count; ++i) {
        crc ^= at[i];
        crc = (crc >> 4) ^ crc_nibbles[crc & 15];
        crc = (crc >> 4) ^ crc_nibbles[crc & 15];
    }
    mark->crc = crc;
    mark->length += count;
}

bool mark_to_end(FileMark *mark, uint16_t handle) {
    /* A heap piece when the heap has one, else a small one of the stack. */
    char small[128];
    uint16_t capacity = 0;
    char *piece = (char *)take_piece(TEXT_FILE_PIECE, small, (uint16_t)sizeof small, &capacity);
    bool ok = true;
    for (;;) {
        uint16_t done = 0;
        uint16_t err = 0;
        if (!dos_read(handle, piece, capacity, &done, &err) || done > capacity) {
            ok = false;
            break;
        }
        if (done == 0) {
            break;
        }
        mark_bytes(mark, piece, done);
    }
    give_piece(piece, small);
    return ok;
}

bool file_matches_mark(const char *path, const FileMark *mark) {
    if (mark == 0 || mark->known == 0) {
        return true;
    }
    uint16_t handle = 0;
    uint16_t err = 0;
    if (!dos_open(path, DOS_OPEN_READ, &handle, &err)) {
        return false;
    }
    FileMark now;
    start_mark(&now, handle);
    bool read = mark_to_end(&now, handle);
    dos_close(handle, &err);
    /* A file known by its identity at the load is the same only while DOS
     * still tells it; one that DOS could not tell then is known by its
     * bytes alone. */
    bool same_file = (mark->known & MARK_IDENTITY) == 0 ||
                     ((now.known & MARK_IDENTITY) != 0 && now.serial == mark->serial &&
                      now.index_high == mark->index_high && now.index_low == mark->index_low);
    return read && same_file && now.length == mark->length && now.crc == mark->crc;
}

/* True when DOS finds `path`. */
static bool is_there(const char *path) {
    uint16_t attr = 0;
    return look_up_file(path, &attr) == FILE_FOUND;
}

int16_t put_new_file_in_place(const char *path, const char *new_name, const char *old_name,
                              bool keep_old, const FileMark *mark) {
    uint16_t err = 0;
    /* An older file under the old name goes first; one that cannot go
     * stops the replacement with nothing changed but the new file. */
    if (!remove_file(old_name) || !dos_rename(path, old_name, &err)) {
        remove_file(new_name);
        return TEXT_FAILED;
    }
    /* The file that made way is the one to check, not the name: a change
     * made to it up to its rename is seen, and a file put under the name
     * from now on stops the rename below (DOS renames to no name that is
     * there).  Another program's file goes back under its name. */
    if (!file_matches_mark(old_name, mark)) {
        if (dos_rename(old_name, path, &err)) {
            remove_file(new_name);
        }
        return TEXT_FAILED;
    }
    /* The rename away reaches the disk before the new file takes the name,
     * so that no file system can keep the second rename and lose the
     * first, which would lose the previous file. */
    dos_disk_reset();
    if (!dos_rename(new_name, path, &err)) {
        /* Back as it was.  When even that fails because another file has
         * taken the name, that file is left whole and the new one goes;
         * when it fails with the name free, neither file is the only whole
         * copy to lose: both stay under their own names, and the next run's
         * finish_stopped_replace() puts the new one in place. */
        if (dos_rename(old_name, path, &err) || is_there(path)) {
            remove_file(new_name);
        }
        return TEXT_FAILED;
    }
    /* In place on the disk before the old file is deleted: a file system
     * that kept the delete and lost the rename would leave neither. */
    dos_disk_reset();
    if (!keep_old) {
        /* An old file left by a failure here is cleared by the next run's
         * finish_stopped_replace(). */
        remove_file(old_name);
    }
    return TEXT_DONE;
}

/* The file's length in *length; false when it cannot be opened or
 * measured. */
static bool length_of(const char *path, uint32_t *length) {
    uint16_t handle = 0;
    uint16_t err = 0;
    if (!dos_open(path, DOS_OPEN_READ, &handle, &err)) {
        return false;
    }
    bool ok = dos_seek(handle, DOS_SEEK_END, 0, length, &err);
    dos_close(handle, &err);
    return ok;
}

bool file_holds(const char *path, uint32_t smallest) {
    uint32_t length = 0;
    return length_of(path, &length) && length >= smallest;
}

bool file_is_empty(const char *path) {
    uint32_t length = 0;
    return length_of(path, &length) && length == 0;
}

bool remove_empty_file(const char *path, const FileMark *mark) {
    uint16_t attr = 0;
    int16_t found = look_up_file(path, &attr);
    if (found != FILE_FOUND) {
        return found == FILE_MISSING;
    }
    return file_is_empty(path) && file_matches_mark(path, mark) && remove_file(path);
}

/* The replace-by-rename protocol, once for every file replaced whole
 * (AUTOEXEC.BAT, ZENTROVA.CFG).  FILE is the file, NEW its ".N~K", OLD
 * where the previous file makes way: ".O~K", or BAK, the backup ".B~K",
 * when it is kept (the steps then say OLD for BAK); "reset" is the disk
 * reset (0Dh), which writes out the folders that renames and deletes
 * changed, so that no file system can keep a later step and lose an
 * earlier one across it.
 *
 *   1. NEW made with "create new file", written and committed (68h: its
 *      data and its folder entry reach the disk);
 *   2. FILE checked against the mark of the run's read (its bytes, and
 *      where DOS tells it, the very file): another program's file is not
 *      written over (save_text_file, write_card_config);
 *   3. OLD deleted, FILE renamed to OLD, the file that made way checked
 *      once more; reset;
 *   4. NEW renamed to FILE (DOS renames to no name that is there); reset;
 *   5. OLD deleted, unless it is the backup.
 *
 * The window that remains for another program is between the last check
 * in 3 and the rename in 4, and only for a program that writes through a
 * handle it opened before the check (its writes land in OLD): a file put
 * under FILE's name meanwhile stops step 4.  DOS has no rename over a file
 * and no compare-and-swap, so no step can check and replace at once; the
 * check of the file after it has made way is the latest one there is.
 *
 * What the next run finds after a stop or a power cut, under any order of
 * the changes that no reset or commit separates, and what it does (OLD is
 * ".O~K" alone here; BAK is never renamed or deleted here, and a file with
 * no backup has none):
 *
 *   FILE   NEW    OLD    BAK    the run stopped          the next run
 *   there  -      -      any    before 1, or after 5     nothing
 *   there  there  any    any    before 4 (or undone)     deletes NEW (and OLD)
 *   there  -      there  any    after 4                  deletes OLD
 *   -      there  there  any    between 3 and 4, or an   NEW whole: renames it to
 *                               undo that failed         FILE, reset, deletes OLD;
 *                                                        else deletes NEW, renames
 *                                                        OLD back to FILE
 *   -      there  -      there  the same, the previous   NEW whole: renames it to
 *                               file made way as BAK     FILE, reset; else deletes
 *                                                        NEW (BAK keeps the file)
 *   -      there  -      -      with no FILE to make     deletes NEW
 *                               way (none, or its
 *                               create not yet written)
 *   -      -      there  any    in the fourth row's      renames OLD back
 *                               "else", between its
 *                               delete and its rename
 *
 * NEW is known whole only once the previous file has made way (OLD or BAK
 * is there), which step 3 does after step 1's commit, and when its
 * contents are ones the program writes (`whole`): a new file cut short by
 * a power cut in step 1, or written as zeros by a file system that had not
 * yet stored its data, is never installed. */
void finish_stopped_replace(const char *path, const char *new_name, const char *old_name,
                            const char *backup_name, bool (*whole)(const char *new_name)) {
    bool has_new = is_there(new_name);
    bool has_old = is_there(old_name);
    if (!has_new && !has_old) {
        return;
    }
    uint16_t attr = 0;
    uint16_t err = 0;
    int16_t found = look_up_file(path, &attr);
    if (found == FILE_FOUND) {
        if (has_new) {
            remove_file(new_name);
        }
        if (has_old) {
            remove_file(old_name);
        }
        return;
    }
    if (found == FILE_UNKNOWN) {
        return; /* nothing is decided on a file that cannot be looked at */
    }
    bool made_way = has_old || (backup_name != 0 && is_there(backup_name));
    if (has_new && made_way && whole(new_name)) {
        if (dos_rename(new_name, path, &err)) {
            dos_disk_reset();
            if (has_old) {
                remove_file(old_name);
            }
        }
        return;
    }
    if (has_new) {
        remove_file(new_name);
    }
    if (has_old && dos_rename(old_name, path, &err)) {
        dos_disk_reset();
    }
}
