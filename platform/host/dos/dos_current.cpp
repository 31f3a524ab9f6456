// The current drive and directory.  Every drive's current directory is its
// root on the host: nothing the program does changes directory.
#include "platform/host/dos/dosfs_internal.h"
#include "platform/platform.h"

uint8_t dos_current_drive(void) {
    return uint8_t(host::dosfs_impl::state().current - 'A');
}

bool dos_current_directory(uint8_t drive, char *path, uint16_t *err) {
    host::need(path, "dos_current_directory", "path");
    const auto &drives = host::dosfs_impl::state().drives;
    const char letter = drive == 0 ? char('A' + dos_current_drive()) : char('A' + drive - 1);
    if (!drives.count(letter)) {
        if (err)
            *err = DOS_ERR_INVALID_DRIVE;
        return false;
    }
    path[0] = '\0';
    return true;
}
