// The current drive and directory.  Every drive's current directory is its
// root on the host: nothing the program does changes directory.
#include "platform/host/machine.h"
#include "platform/platform.h"

#include <cstring>

uint8_t dos_current_drive(void) {
    char letter = host::config().current_drive;
    if (letter >= 'a' && letter <= 'z')
        letter = char(letter - 'a' + 'A');
    return uint8_t(letter - 'A');
}

bool dos_current_directory(uint8_t drive, char *path, uint16_t *err) {
    const host::Config &config = host::config();
    char letter = drive == 0 ? char('A' + dos_current_drive()) : char('A' + drive - 1);
    bool mapped = config.drives.empty() && letter == 'C';
    for (const auto &[l, dir] : config.drives) {
        char u = l >= 'a' && l <= 'z' ? char(l - 'a' + 'A') : l;
        if (u == letter)
            mapped = true;
    }
    if (!mapped) {
        if (err)
            *err = DOS_ERR_INVALID_DRIVE;
        return false;
    }
    path[0] = '\0';
    return true;
}
