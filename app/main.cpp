/* KXSETENV: records the card's install path, base I/O address and
 * interrupt in AUTOEXEC.BAT, after testing each against the card or disk. */
#include "app/app.h"
#include "card/card.h"
#include "config/config.h"
#include "screen/screen.h"
#include "textedit/textedit.h"

char install_path[INSTALL_PATH_SIZE];
char base_text[BASE_TEXT_SIZE];
uint16_t start_base;
int16_t start_irq;
uint8_t ask_base;
uint8_t ask_irq;
uint8_t ask_path;
uint8_t help_requested;
char bad_switch_text[BAD_SWITCH_SIZE];
uint8_t box_wait_flag;
uint16_t saved_cursor_shape;
char line_buffer[LINE_BUFFER_SIZE];

static CardConfig card_config;

/* The patterns of an existing line, tried in this order. */
static const char *const setting_patterns[] = {
    "^set korimundx=", "^@set korimundx=", "^@ set korimundx="};

static const char *intro_box[] = {"~Introduction",
                                  "",
                                  "This program adds the command to set the KORIMUNDX environment",
                                  "string in your AUTOEXEC.BAT file.",
                                  "",
                                  "It will prompt you for the various settings on pathname, base",
                                  "I/O address, and interrupt. If necessary, please refer to the",
                                  "installation note."};

static const char *replace_box[] = {
    "~* * *  Settings OK  * * *",
    "",
    "The KORIMUNDX environment string in your AUTOEXEC.BAT will be ",
    "changed to following settings.",
    "",
    line_buffer,
    "",
    "Your original AUTOEXEC.BAT file will be saved to AUTOEXEC.B~K."};

static const char *add_box[] = {
    "~* * *  Settings OK  * * *",
    "",
    "The following statement will be added into your AUTOEXEC.BAT file.",
    "",
    line_buffer,
    "",
    "Your original AUTOEXEC.BAT file will be saved to AUTOEXEC.B~K."};

static char usage_title[64];
static const char *usage_box[] = {usage_title,
                                  "",
                                  "KXSETENV  pathname /Axxxx /In",
                                  "",
                                  "pathname: the path where you installed the Korimundaplex files.",
                                  "/Axxxx:   xxxx is the base I/O address in hex.",
                                  "/In:      n is the interrupt number. (5, 10, 11 or 12)."};

void reset_setup_state(void) {
    /* The folders' own values first, then the flow's. */
    reset_screen_state();
    reset_card_state();
    strcpy(install_path, "C:\\KORIMUND");
    strcpy(base_text, "2AD6");
    start_base = 0;
    start_irq = 0;
    ask_base = 1;
    ask_irq = 1;
    ask_path = 1;
    help_requested = 0;
    bad_switch_text[0] = '\0';
    box_wait_flag = 1;
    saved_cursor_shape = 0;
    line_buffer[0] = '\0';
    usage_title[0] = '\0';
}

/* Puts `text` into line_buffer for a box; a text too long for it is
 * shortened there and marked, the text itself stays whole. */
static void show_in_line_buffer(const char *text) {
    size_t length = strlen(text);
    if (length < LINE_BUFFER_SIZE) {
        strcpy(line_buffer, text);
    } else {
        memcpy(line_buffer, text, LINE_BUFFER_SIZE - 4);
        strcpy(line_buffer + LINE_BUFFER_SIZE - 4, "...");
    }
}

static void show_access_error(const char *path) {
    char text[LINE_BUFFER_SIZE + 24];
    snprintf(text, sizeof text, "Error in accessing %s", path);
    show_in_line_buffer(text);
    const char *lines[1] = {line_buffer};
    show_box(lines, BOX_LINES(lines), 1);
}

/* Characters of COMSPEC kept for the drive part. */
enum { COMSPEC_COPY_LENGTH = 119 };

uint16_t startup_file_path(char *out) {
    static const char file_name[] = STARTUP_FILE_NAME;
    const char *comspec = dos_getenv("COMSPEC");
    size_t drive_length = 0;
    if (comspec) {
        /* The drive part is looked for only in as much of COMSPEC as the
         * program keeps of it; a colon further on is no drive. */
        for (size_t n = 0; n < COMSPEC_COPY_LENGTH && comspec[n]; ++n) {
            if (comspec[n] == ':') {
                drive_length = n + 1;
                break;
            }
        }
    }
    /* A drive part that leaves no room for the file name is refused rather
     * than cut, which would name another file. */
    if (drive_length + sizeof file_name > INSTALL_PATH_SIZE) {
        out[0] = '\0';
        return 0;
    }
    if (drive_length) {
        memcpy(out, comspec, drive_length);
    }
    strcpy(out + drive_length, file_name);
    return 1;
}

/* Loads the start-up file, creating it empty when there is none; *made_empty
 * tells that the file is that empty one. */
static int16_t load_startup_file(const char *path, TextBuffer *text, bool *made_empty) {
    /* A save of an earlier run that was stopped between its renames is
     * finished first, so that its text is the one edited. */
    finish_stopped_save(path);
    *made_empty = false;
    int16_t r = load_text_file(path, text);
    uint16_t attr = 0;
    if (r != TEXT_DONE && look_up_file(path, &attr) == FILE_MISSING) {
        /* Made with "create new file": a file that is there by now after all
         * is loaded as it is, never emptied. */
        uint16_t handle = create_file(path);
        if (handle) {
            close_file(handle);
            *made_empty = true;
        }
        r = load_text_file(path, text);
        /* A file put in place of the empty one meanwhile is the user's. */
        if (r == TEXT_DONE && text->text[0] != '\0') {
            *made_empty = false;
        }
    }
    return r;
}

/* Puts the new setting into the text; true when an existing line was
 * replaced, false when a line was added.  *failed is set when the text
 * could not be changed at all. */
static bool edit_startup_text(TextBuffer *text, bool *failed) {
    char setting[SETTING_LINE_SIZE];
    snprintf(setting, sizeof setting, "%s A%04X I%d", install_path, (unsigned)current_base,
             (int)current_irq);
    for (size_t n = 0; n < sizeof setting_patterns / sizeof setting_patterns[0]; ++n) {
        int16_t r = replace_in_lines(text, setting_patterns[n], NULL, setting,
                                     REPLACE_REST_OF_LINE | REPLACE_LAST);
        if (r != TEXT_NOT_FOUND) {
            *failed = r != TEXT_DONE;
            show_in_line_buffer(setting);
            return true;
        }
    }
    snprintf(setting, sizeof setting, "SET KORIMUNDX=%s A%04X I%d\n", install_path,
             (unsigned)current_base, (int)current_irq);
    *failed = insert_line_after(text, setting, "SET ", INSERT_AT_START) != TEXT_DONE;
    *strchr(setting, '\n') = '\0';
    show_in_line_buffer(setting);
    return false;
}

/* Gives the text back to the heap. */
static void discard_text(TextBuffer *text) {
    if (text->text) {
        free(text->text);
        text->text = NULL;
        text->size = 0;
    }
}

/* A start-up file that cannot be loaded, edited or saved beside its text:
 * nothing is written, and an empty file the program made goes again. */
static void refuse_startup_file(const char *path, TextBuffer *text, bool made_empty) {
    discard_text(text);
    if (made_empty) {
        remove_empty_file(path, &text->mark);
    }
    show_access_error(path);
}

static void update_startup_file(void) {
    char path[INSTALL_PATH_SIZE];
    TextBuffer text = {NULL, 0};
    if (!startup_file_path(path)) {
        const char *comspec = dos_getenv("COMSPEC");
        show_access_error(comspec ? comspec : "");
        return;
    }
    bool made_empty = false;
    if (load_startup_file(path, &text, &made_empty) != TEXT_DONE) {
        refuse_startup_file(path, &text, made_empty);
        return;
    }
    /* An empty file found there (one a stopped run made, say) holds nothing
     * to keep: it is no backup, since the older backup is worth more. */
    bool found_empty = !made_empty && text.text[0] == '\0' && file_is_empty(path);
    bool failed = false;
    bool replaced = edit_startup_text(&text, &failed);
    /* No memory for the edit, none left for the save beside the text, or
     * a file the next run could not load: refused before the box says the
     * setting will go in. */
    if (failed || !save_has_room(path, text.text)) {
        refuse_startup_file(path, &text, made_empty);
        return;
    }
    if (replaced) {
        show_box(replace_box, BOX_LINES(replace_box), 1);
    } else {
        show_box(add_box, BOX_LINES(add_box), 1);
    }
    /* The empty file the program made is no backup: an AUTOEXEC.B~K that
     * is there stays, and a failed save takes the empty file away again. */
    uint16_t flag = made_empty ? SAVE_MADE_EMPTY : found_empty ? SAVE_NO_BACKUP : 0;
    int16_t saved = save_text_file(path, &text, flag);
    /* A save that could not go ahead hands the text back. */
    discard_text(&text);
    if (saved != TEXT_DONE) {
        /* The user must not be told to reboot for settings never written. */
        show_access_error(path);
        return;
    }
    /* A configuration file that is there but cannot be read is not
     * written over: the card's settings in it would be lost. */
    if (read_card_config(install_path, &card_config) == CONFIG_DONE) {
        card_config.base_address = current_base;
        /* A write that failed is shown as a read that failed is: the card
         * file keeps its old base address, and a run that tells the user to
         * reboot must not hide that.  The old file is whole either way. */
        if (write_card_config(install_path, &card_config) != CONFIG_DONE) {
            show_access_error(card_config_file());
        }
    } else {
        show_access_error(card_config_file());
    }
    select_card_base(start_base);
    select_interrupt((uint16_t)start_irq);
}

int main(int argc, char **argv) {
    reset_setup_state();

    set_video_mode(3);
    detect_display();
    saved_cursor_shape = set_cursor_shape(0x2020, 0);
    draw_title_banner(0x38, 0x1E);
    fill_rows(4, 25, 0xB0, 0x38);
    install_disk_error_handler();

    char env_path[INSTALL_PATH_SIZE];
    parse_env_setting(env_path);
    if (env_path[0]) {
        strcpy(install_path, env_path);
    }
    start_base = current_base;
    if (current_base != 0) {
        snprintf(base_text, sizeof base_text, "%X", (unsigned)current_base);
    }
    start_irq = (int16_t)current_irq;

    if (!parse_switches(argc, argv)) {
        if (help_requested) {
            strcpy(usage_title, "~* * *  Usage  * * * ");
        } else {
            snprintf(usage_title, sizeof usage_title, "~* * *  Invalid Switch %s  * * *",
                     bad_switch_text);
        }
        show_box(usage_box, BOX_LINES(usage_box), 1);
    } else {
        if (ask_base || ask_irq || ask_path) {
            show_box(intro_box, BOX_LINES(intro_box), 1);
        }
        if (run_setting_prompts()) {
            update_startup_file();
        }
    }

    draw_title_banner(0x07, 0x07);
    dos_write_stdout("\n");
    dos_write_stdout("Please reboot your system for the new settings in the\n");
    dos_write_stdout("AUTOEXEC.BAT file to take effect.\n");
    set_cursor_shape(saved_cursor_shape, 0);
    return 0;
}
