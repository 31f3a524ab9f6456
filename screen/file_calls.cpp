/* The two DOS file calls of the set-up flow, which creates an empty
 * start-up file with them when there is none.  They stand apart from the
 * critical-error handler, which makes no DOS call of its own. */
#include "screen/screen.h"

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
