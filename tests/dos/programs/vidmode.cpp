// VIDMODE.COM, a test-only program: the screen a DOS case starts the
// program from, and the screen the program leaves.
//   VIDMODE MODE [50]   set the video mode (hex) through the BIOS; with 50,
//                       load the 8x8 font after it, which makes the 50-line
//                       text screen of a VGA (what MODE CON LINES=50 does)
//   VIDMODE             change nothing
// Then it prints what the BIOS data area holds: "mode MM columns C rows R".
// It calls the BIOS itself, not the runtime's video services, so that it
// sets the mode even in a build whose services are broken.
#include "platform/platform.h"
#include "platform/dos/runtime.h"

static int hex_value(const char *text) {
    int value = 0;
    for (; *text; text++) {
        char c = *text;
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                           : -1;
        if (digit < 0 || value > 0xF)
            return -1;
        value = value * 16 + digit;
    }
    return value;
}

static void video_call(uint16_t ax, uint16_t bx) {
    BiosRegs r;
    initregs(&r);
    r.ax = ax;
    r.bx = bx;
    intcall(0x10, &r, &r);
}

int main(int argc, char **argv) {
    if (argc > 3 || (argc == 3 && strcmp(argv[2], "50") != 0)) {
        dos_write_stdout("usage: VIDMODE [MODE [50]]\n");
        return 2;
    }
    if (argc >= 2) {
        int mode = hex_value(argv[1]);
        if (mode < 0 || mode > 0x7F) {
            dos_write_stdout("VIDMODE: bad mode\n");
            return 2;
        }
        video_call((uint16_t)mode, 0);
        if (argc == 3)
            video_call(0x1112, 0x0000); /* 8x8 font of block 0, rows from the scan lines */
    }
    char line[48];
    snprintf(line, sizeof line, "mode %02X columns %u rows %u\n", far_read8(0x40, 0x49),
             (unsigned)bios_data_word(0x4A), far_read8(0x40, 0x84) + 1u);
    dos_write_stdout(line);
    return 0;
}
