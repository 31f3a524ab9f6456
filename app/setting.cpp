/* The current setting: the KORIMUNDX environment value, then the command
 * line. */
#include "app/app.h"
#include "card/card.h"
#include "textedit/textedit.h"

void upcase_text(char *text) {
    for (; *text; ++text) {
        *text = (char)fold_case(*text);
    }
}

static bool is_white(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

static int16_t hex_digit(char c) {
    if (c >= '0' && c <= '9') {
        return (int16_t)(c - '0');
    }
    if (c >= 'A' && c <= 'F') {
        return (int16_t)(c - 'A' + 10);
    }
    if (c >= 'a' && c <= 'f') {
        return (int16_t)(c - 'a' + 10);
    }
    return -1;
}

/* White space and an optional sign, as the input conversions take them;
 * with `blanks_only`, only blanks and tabs count as white space. */
static const char *skip_to_number(const char *text, bool blanks_only, bool *negative) {
    while (blanks_only ? *text == ' ' || *text == '\t' : is_white(*text)) {
        ++text;
    }
    *negative = *text == '-';
    if (*text == '+' || *text == '-') {
        ++text;
    }
    return text;
}

/* Reads a hexadecimal number the way the "%X" input conversion does: white
 * space skipped, an optional sign and "0x", then digits, kept to 16 bits. */
static uint16_t scan_hex(const char *text) {
    bool negative;
    text = skip_to_number(text, false, &negative);
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X') && hex_digit(text[2]) >= 0) {
        text += 2;
    }
    uint16_t value = 0;
    for (int16_t d; (d = hex_digit(*text)) >= 0; ++text) {
        value = (uint16_t)((value << 4) | (uint16_t)d);
    }
    return negative ? (uint16_t)(0u - value) : value;
}

/* Reads a decimal number the way "%d" does: white space (blanks and tabs
 * only with `blanks_only`) skipped, an optional sign, digits.  A number too
 * large for 16 bits reads as 0 rather than wrapping round to a different
 * line. */
static int16_t scan_decimal(const char *text, bool blanks_only) {
    bool negative;
    text = skip_to_number(text, blanks_only, &negative);
    uint16_t value = 0;
    bool overflow = false;
    for (; *text >= '0' && *text <= '9'; ++text) {
        if (value > 3276) {
            overflow = true;
        }
        value = (uint16_t)(value * 10u + (uint16_t)(*text - '0'));
        if (value > 32767) {
            overflow = true;
        }
    }
    if (overflow) {
        return 0;
    }
    return negative ? (int16_t) - (int16_t)value : (int16_t)value;
}

void parse_env_setting(char *path_out) {
    current_base = 0;
    current_irq = 0;
    path_out[0] = '\0';
    const char *value = dos_getenv("KORIMUNDX");
    if (!value) {
        return;
    }
    size_t length = strlen(value);
    char *copy = (char *)malloc(length + 1);
    if (!copy) {
        return; /* no memory for the copy: the setting stays unknown */
    }
    memcpy(copy, value, length + 1);

    char *text = copy;
    while (*text == ' ' || *text == '\t') {
        ++text;
    }
    upcase_text(text);
    if (text[0] >= 'A' && text[0] <= 'Z' && text[1] == ':') {
        char *blank = strchr(text, ' ');
        const char *remainder = "";
        if (blank) {
            *blank = '\0';
            remainder = blank + 1;
        }
        /* A path that does not fit install_path is refused whole, not cut:
         * a cut path names another directory.  The numbers still count. */
        if (strlen(text) < INSTALL_PATH_SIZE) {
            strcpy(path_out, text);
        }
        const char *a = strchr(remainder, 'A');
        if (a) {
            current_base = scan_hex(a + 1);
            const char *i = strchr(remainder, 'I');
            if (i) {
                int16_t irq = scan_decimal(i + 1, false);
                /* A negative number is no line: as a 16-bit word it is
                 * 0x8000 or more. */
                current_irq = (uint16_t)(is_card_irq((uint16_t)irq) ? irq : 0);
            }
        }
    }
    free(copy);
}

uint16_t parse_hex(const char *text) {
    uint16_t value = 0;
    if (!*text) {
        return 0;
    }
    for (; *text; ++text) {
        int16_t d = hex_digit(*text);
        if (d < 0) {
            return 0;
        }
        value = (uint16_t)((value << 4) | (uint16_t)d);
    }
    return value;
}

/* Appends `text` to `out` (INSTALL_PATH_SIZE bytes); false when it does not
 * fit whole. */
static bool append_path(char *out, const char *text, size_t length) {
    size_t used = strlen(out);
    if (used + length >= INSTALL_PATH_SIZE) {
        return false;
    }
    memcpy(out + used, text, length);
    out[used + length] = '\0';
    return true;
}

/* The path in full: drive, and every directory from the root, the current
 * drive and directory completing a shorter one; "." and ".." resolved, ".."
 * at the root staying there.  False when it does not fit. */
static bool complete_path(const char *path, char *out) {
    char drive;
    if (path[0] >= 'A' && path[0] <= 'Z' && path[1] == ':') {
        drive = path[0];
        path += 2;
    } else {
        drive = (char)('A' + dos_current_drive());
    }
    out[0] = drive;
    out[1] = ':';
    out[2] = '\0';
    char directory[64 + 1];
    directory[0] = '\0';
    if (*path != '\\' && *path != '/') {
        if (!dos_current_directory((uint8_t)(drive - 'A' + 1), directory, NULL)) {
            return false;
        }
        directory[64] = '\0';
    }
    /* The current directory's names first, then the path's own. */
    for (int16_t part = 0; part < 2; ++part) {
        const char *p = part == 0 ? directory : path;
        while (*p) {
            while (*p == '\\' || *p == '/') {
                ++p;
            }
            const char *end = p;
            while (*end && *end != '\\' && *end != '/') {
                ++end;
            }
            size_t length = (size_t)(end - p);
            if (length == 2 && p[0] == '.' && p[1] == '.') {
                char *last = strrchr(out, '\\');
                if (last) {
                    *last = '\0';
                }
            } else if (length != 0 && !(length == 1 && p[0] == '.')) {
                if (!append_path(out, "\\", 1) || !append_path(out, p, length)) {
                    return false;
                }
            }
            p = end;
        }
    }
    if (out[2] == '\0') {
        return append_path(out, "\\", 1); /* the root itself */
    }
    return true;
}

uint16_t find_install_directory(const char *path, char *full) {
    /* A value with a blank or a tab would be read back cut at the blank;
     * one with wildcards names no one directory. */
    if (path[0] == '\0' || strchr(path, ' ') || strchr(path, '\t') || strchr(path, '*') ||
        strchr(path, '?')) {
        return 0;
    }
    char completed[INSTALL_PATH_SIZE];
    if (!complete_path(path, completed)) {
        return 0;
    }
    struct DosFindRecord find_record;
    far_ptr_t saved = dos_get_dta();
    dos_set_dta(far_address_of(&find_record));
    bool found = dos_find_first(completed, DOS_ATTR_DIRECTORY, NULL);
    dos_set_dta(saved);
    /* The search attribute admits ordinary files too; only a directory can
     * hold the configuration file. */
    if (!found || !(find_record.attribute & DOS_ATTR_DIRECTORY)) {
        return 0;
    }
    strcpy(full, completed);
    return 1;
}

/* The /A switch's address, taken when the card answers there. */
static void take_base_switch(const char *digits) {
    uint16_t value = parse_hex(digits);
    if (value == 0) {
        return;
    }
    uint16_t passed = ask_base ? 0 : current_base;
    if (select_card_base(value) != 0) {
        current_base = value;
        ask_base = 0;
    } else if (passed != 0) {
        /* An address that failed leaves the one that passed in force, with
         * the card selected there again for the tests that follow. */
        select_card_base(passed);
        current_base = passed;
    }
}

/* The /I switch's line, taken when the card can use it. */
static void take_interrupt_switch(const char *digits) {
    int16_t value = scan_decimal(digits, true);
    if (value == 0) {
        return;
    }
    uint16_t passed = ask_irq ? 0 : current_irq;
    if (select_interrupt((uint16_t)value) != 0) {
        current_irq = (uint16_t)value;
        ask_irq = 0;
    } else if (passed != 0) {
        /* A line that failed leaves the one that passed in force, on the
         * card too. */
        current_irq = passed;
        program_interrupt_select(passed);
    }
}

/* A word that is no switch: the install path, taken when it holds the
 * configuration file's directory. */
static void take_path_argument(const char *arg) {
    /* A path too long for install_path is not tested at all: it could only
     * be taken cut, and the prompt will ask instead. */
    size_t length = strlen(arg);
    if (length >= INSTALL_PATH_SIZE) {
        return;
    }
    char path[INSTALL_PATH_SIZE];
    memcpy(path, arg, length + 1);
    upcase_text(path);
    if (find_install_directory(path, install_path)) {
        ask_path = 0;
    }
}

uint16_t parse_switches(int argc, char **argv) {
    uint16_t result = 1;
    for (int n = 1; n < argc; ++n) {
        const char *arg = argv[n];
        if (arg[0] != '/') {
            take_path_argument(arg);
            continue;
        }
        uint8_t letter = fold_case(arg[1]);
        if (letter == 'A') {
            take_base_switch(arg + 2);
        } else if (letter == 'I') {
            take_interrupt_switch(arg + 2);
        } else if (letter == '?' || letter == 'H') {
            result = 0;
            help_requested = 1;
        } else {
            /* Only the box shows this text, so a long switch is shortened
             * to what bad_switch_text holds. */
            result = 0;
            strncpy(bad_switch_text, arg, BAD_SWITCH_SIZE - 1);
            bad_switch_text[BAD_SWITCH_SIZE - 1] = '\0';
            upcase_text(bad_switch_text);
        }
    }
    return result;
}
