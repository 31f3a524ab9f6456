/* Replacing a file whole: the new contents are written to a file of their
 * own beside it, committed, and only then put in its place by renames, so
 * that a failure or a power cut at any moment leaves the previous contents
 * or the new ones whole.  DOS cannot rename over an existing file, so one
 * short window stays between two renames: there the file's name is free,
 * and a later run finds the new file and finishes the job. */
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

bool remove_file(const char *path) {
    uint16_t attr = 0;
    uint16_t err = 0;
    if (!dos_get_attributes(path, &attr, &err)) {
        return err == DOS_ERR_FILE_NOT_FOUND;
    }
    if ((attr & DOS_ATTR_READ_ONLY) &&
        !dos_set_attributes(path, (uint16_t)(attr & ~DOS_ATTR_READ_ONLY), &err)) {
        return false;
    }
    return dos_delete(path, &err);
}

bool commit_and_close(uint16_t handle) {
    uint16_t err = 0;
    bool committed = dos_commit(handle, &err);
    /* The close brings the directory entry up to date; it is made even
     * after a failed commit, so that no handle is left open. */
    bool closed = dos_close(handle, &err);
    return committed && closed;
}

int16_t put_new_file_in_place(const char *path, const char *new_name, const char *old_name,
                              bool keep_old) {
    uint16_t err = 0;
    /* An older file under the old name goes first; one that cannot go
     * stops the replacement with nothing changed but the new file. */
    if (!remove_file(old_name) || !dos_rename(path, old_name, &err)) {
        remove_file(new_name);
        return TEXT_FAILED;
    }
    if (!dos_rename(new_name, path, &err)) {
        /* Back as it was.  When even that fails, neither file is the only
         * whole copy to lose: both stay under their own names, and the next
         * run's finish_stopped_replace() puts the new one in place. */
        if (dos_rename(old_name, path, &err)) {
            remove_file(new_name);
        }
        return TEXT_FAILED;
    }
    if (!keep_old) {
        /* The replacement is done; an old file left by a failure here is
         * cleared by the next run's finish_stopped_replace(). */
        remove_file(old_name);
    }
    dos_disk_reset();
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

bool remove_empty_file(const char *path) {
    uint16_t attr = 0;
    uint16_t err = 0;
    if (!dos_get_attributes(path, &attr, &err)) {
        return err == DOS_ERR_FILE_NOT_FOUND;
    }
    return file_is_empty(path) && remove_file(path);
}

/* True when DOS finds `path`. */
static bool is_there(const char *path) {
    uint16_t attr = 0;
    uint16_t err = 0;
    return dos_get_attributes(path, &attr, &err);
}

void finish_stopped_replace(const char *path, const char *new_name, const char *old_name,
                            uint32_t smallest) {
    bool has_new = is_there(new_name);
    bool has_old = is_there(old_name);
    if (!has_new && !has_old) {
        return;
    }
    uint16_t attr = 0;
    uint16_t err = 0;
    if (dos_get_attributes(path, &attr, &err)) {
        /* The file in place is the one in force: a new file is left by a run
         * stopped before its renames, an old one by a run stopped after
         * them. */
        if (has_new) {
            remove_file(new_name);
        }
        if (has_old) {
            remove_file(old_name);
        }
        return;
    }
    if (err != DOS_ERR_FILE_NOT_FOUND) {
        return; /* nothing is decided on a file that cannot be looked at */
    }
    /* Stopped between the renames, or an undo that failed: the new file was
     * whole before the first rename was made. */
    if (has_new && file_holds(new_name, smallest)) {
        if (dos_rename(new_name, path, &err)) {
            if (has_old) {
                remove_file(old_name);
            }
            dos_disk_reset();
        }
        return;
    }
    /* A new file that never became whole (cut short while no file stood in
     * place), and the old file back under its name. */
    if (has_new) {
        remove_file(new_name);
    }
    if (has_old && dos_rename(old_name, path, &err)) {
        dos_disk_reset();
    }
}
