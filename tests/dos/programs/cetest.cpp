// The critical-error path as DOS takes it: the program's own disk error
// handler installed on vector 0x24, then the interrupt raised with DOS's
// register layout (flags and drive in AX, the error code in DI, the device
// header at BP:SI), three times; or, given AX and DI in hex on the command
// line ("kx_cetest 1A01 000C"), once for that disk error, the twin of one
// that DOS raised for real.  Built for DOS (CETEST.COM, where the interrupt
// is issued through the vector) and for the host (kx_cetest, where the
// simulated PC raises it); the harness types the same keys into both and
// compares the screens and the actions printed on standard output.
#include "platform/platform.h"
#include "screen/screen.h"

/* Raises interrupt 0x24 with AX, DI and BP:SI; the action from AL. */
uint8_t raise_critical_error(uint16_t ax, uint16_t di, far_ptr_t device);

/* A device header in text video page 1, off the screen, with the name
 * where DOS keeps it. */
static far_ptr_t make_device_header(const char *name) {
    const uint16_t header = 0x1000;
    for (uint16_t i = 0; i < sizeof(DosDeviceHeader); ++i) {
        video_poke(0xB800, (uint16_t)(header + i), 0);
    }
    for (uint16_t i = 0; i < DOS_DEVICE_NAME_SIZE; ++i) {
        video_poke(0xB800, (uint16_t)(header + DOS_DEVICE_NAME + i), (uint8_t)name[i]);
    }
    return FAR_PTR(0xB800, header);
}

/* A word in hex; a character that is no hex digit ends it. */
static uint16_t hex_word(const char *s) {
    uint16_t value = 0;
    for (; *s; ++s) {
        char c = *s;
        uint8_t digit = 0;
        if (c >= '0' && c <= '9') {
            digit = (uint8_t)(c - '0');
        } else if (c >= 'A' && c <= 'F') {
            digit = (uint8_t)(c - 'A' + 10);
        } else if (c >= 'a' && c <= 'f') {
            digit = (uint8_t)(c - 'a' + 10);
        } else {
            break;
        }
        value = (uint16_t)(value << 4 | digit);
    }
    return value;
}

int main(int argc, char **argv) {
    set_video_mode(3);
    detect_display();
    set_cursor_shape(0x2020, 0);
    draw_title_banner(0x38, 0x1E);
    fill_rows(4, 25, 0xB0, 0x38);
    install_disk_error_handler();
    char line[40];

    if (argc == 3) {
        uint8_t action = raise_critical_error(hex_word(argv[1]), hex_word(argv[2]), 0);
        snprintf(line, sizeof line, "actions %u\n", action);
        dos_write_stdout(line);
        return 0;
    }

    /* Drive A write-protected, retry allowed; an error word with a high byte. */
    uint8_t first = raise_critical_error(0x1A00, 0xFF00, 0);
    /* Drive C not ready, retry not allowed: the box waits for Enter. */
    uint8_t second = raise_critical_error(0x0A02, 0x0002, 0);
    /* A character device, write fault, retry allowed. */
    uint8_t third = raise_critical_error(0x9A00, 0x000A, make_device_header("PRN     "));

    snprintf(line, sizeof line, "actions %u %u %u\n", first, second, third);
    dos_write_stdout(line);
    return 0;
}
