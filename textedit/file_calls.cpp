/* The DOS file helpers the program shares: the text files', the
 * configuration file's and the set-up flow's. */
#include "textedit/textedit.h"

int16_t look_up_file(const char *path, uint16_t *attr) {
    uint16_t err = 0;
    if (dos_get_attributes(path, attr, &err)) {
        return FILE_FOUND;
    }
    return err == DOS_ERR_FILE_NOT_FOUND ? FILE_MISSING : FILE_UNKNOWN;
}

bool remove_file(const char *path) {
    uint16_t attr = 0;
    uint16_t err = 0;
    int16_t found = look_up_file(path, &attr);
    if (found != FILE_FOUND) {
        return found == FILE_MISSING;
    }
    if ((attr & DOS_ATTR_READ_ONLY) &&
        !dos_set_attributes(path, (uint16_t)(attr & ~DOS_ATTR_READ_ONLY), &err)) {
        return false;
    }
    return dos_delete(path, &err);
}

void *take_piece(uint16_t wanted, void *spare, uint16_t spare_size, uint16_t *size) {
    for (uint16_t n = wanted;; n = (uint16_t)(n / 2)) {
        void *piece = malloc(n);
        if (piece != 0) {
            *size = n;
            return piece;
        }
        if (n / 2 < spare_size) {
            break;
        }
    }
    *size = spare_size;
    return spare;
}

void give_piece(void *piece, const void *spare) {
    if (piece != spare) {
        free(piece);
    }
}

uint16_t create_file(const char *path) {
    uint16_t handle;
    if (!dos_create_new(path, DOS_ATTR_ARCHIVE, &handle, 0)) {
        return 0;
    }
    return handle;
}

void close_file(uint16_t handle) {
    dos_close(handle, 0);
}
