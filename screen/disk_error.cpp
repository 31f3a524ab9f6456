/* The DOS critical-error (0x24) handler.  It runs inside a failing DOS
 * call, so it makes no DOS call of its own: direct video writes, the BIOS
 * keyboard and formatting in memory. */
#include "screen/screen.h"
#include "textedit/textedit.h"

enum { ACTION_RETRY = 1, ACTION_FAIL = 3 };

/* Blanks as the empty line of a retry box: the prompt at row 12, column 29,
 * ends in column 49, which a box of 18 inner characters or more encloses.
 * A shorter message (a device of three letters and a read error) would
 * leave the box too narrow, and the prompt would overwrite its frame. */
static const char retry_blank_line[] = "                  ";

static const char *reason_text(uint8_t code) {
    switch (code) {
        case 0x00:
            return "write-protected.";
        case 0x02:
            return "driver not ready.";
        case 0x0A:
            return "write error.";
        case 0x0B:
            return "read error.";
        case 0x0C:
            return "general error.";
        default:
            return "access error.";
    }
}

uint16_t disk_error_handler(uint16_t info, uint16_t error, far_ptr_t device) {
    char message[44];
    if (info < 0x8000) {
        snprintf(message, sizeof message, "Drive %c - ", 'A' + (info & 0x7F));
    } else {
        /* A character device: the name in its header. */
        char name[DOS_DEVICE_NAME_SIZE + 1];
        for (uint16_t i = 0; i < DOS_DEVICE_NAME_SIZE; ++i) {
            uint16_t offset = (uint16_t)(FAR_OFF(device) + DOS_DEVICE_NAME + i);
            name[i] = (char)far_peek_byte(FAR_PTR(FAR_SEG(device), offset));
        }
        name[DOS_DEVICE_NAME_SIZE] = 0;
        snprintf(message, sizeof message, "%s - ", trim_trailing_spaces(name));
    }
    size_t used = strlen(message);
    snprintf(message + used, sizeof message - used, "%s", reason_text((uint8_t)error));

    int retry = (info & 0x1000) != 0;
    const char *blank = "";
    if (retry && strlen(message) < sizeof retry_blank_line - 1) {
        blank = retry_blank_line;
    }
    const char *lines[3] = {"~Error", blank, message};
    show_box(lines, BOX_LINES(lines), retry ? 0 : 1);

    uint16_t action = ACTION_FAIL;
    if (retry) {
        write_screen_text(0x0C1D, " [R]e-try or [A]bort ", 0x1F);
        for (;;) {
            uint8_t ch = fold_case((char)read_key());
            if (ch == 'R') {
                action = ACTION_RETRY;
                break;
            }
            if (ch == 'A') {
                action = ACTION_FAIL;
                break;
            }
        }
    }
    clear_work_area();
    return action;
}

uint8_t disk_error_entry(uint16_t ax, uint16_t di, far_ptr_t device) {
    return (uint8_t)disk_error_handler(ax, di, device);
}

void install_disk_error_handler(void) {
    dos_set_vector(0x24, critical_error_entry(disk_error_entry));
}
