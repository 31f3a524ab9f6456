/* The setting prompts: base address, interrupt and install path, each
 * tested before it is taken. */
#include "app/app.h"
#include "card/card.h"
#include "screen/screen.h"

static const char *const error_support_1 =
    "If all the settings have been tried, call the Technical Support ";
static const char *const error_support_2 = "Line shown on the Installation Note.";

static const char *base_prompt_box[] = {
    "~Set Base I/O Address",
    "",
    "Enter the base I/O address if you do not intend to use the default.",
    "When ready, press [ENTER] to accept.",
    "",
    ""};

static const char *path_prompt_box[] = {
    "~Set Pathname",
    "",
    "Specify the pathname where you installed the Korimundaplex files.",
    "When ready, press [ENTER] to accept.",
    "",
    ""};

static const char *interrupt_menu[] = {
    "~KX Interrupt", "",         "Interrupt 5", "Interrupt 10 (Default)", "Interrupt 11",
    "Interrupt 12",  "Auto Scan"};

static const char *base_error_box[] = {
    "~* * *  Error found on base I/O address setting * * *",
    "",
    "Check whether the base I/O address is within the valid range.",
    "",
    "You need to specify another base I/O address.",
    "",
    error_support_1,
    error_support_2};

static const char *interrupt_error_box[] = {
    "~* * *  Error found on interrupt setting * * *",
    "",
    "This interrupt may be already in use by another card.",
    "",
    "Reset the system and run this program again for another setting.",
    "",
    error_support_1,
    error_support_2};

static const char *auto_scan_failure_box[] = {"Interrupt cannot be detected.", "", error_support_1,
                                              error_support_2};

static const char *path_error_box[] = {"~* * *  Error found on path setting * * *", "",
                                       "The specified pathname is not found, or there is an error ",
                                       "accessing that path."};

static const char *const reset_advice =
    "Reset the system and run this program again for another setting.";
static const char *const scan_advice =
    "Run this program again and select the other options manually.";

/* Titles of the test boxes; a path title holds the whole install path. */
static char base_test_title[40];
static char interrupt_test_title[32];
static char path_test_title[24 + INSTALL_PATH_SIZE];

static const char *base_test_box[] = {
    base_test_title, "", "If the base I/O address is not valid, this program may halt."};

static const char *interrupt_test_box[] = {
    interrupt_test_title,     "", "If another adaptor card on the system uses the same interrupt,",
    "this program may halt.", "", reset_advice};

static const char *path_test_box[] = {path_test_title, "",
                                      "If the given pathname is invalid, this program may halt."};

uint16_t run_setting_prompts(void) {
    uint16_t ok = 1;
    clear_work_area();
    if (ask_base) {
        ok = prompt_base_address();
    }
    if (ask_irq && ok == 1) {
        if (prompt_interrupt() == 0) {
            set_cursor_position(0x0500, 0);
            fill_row(5, ' ', 0x07);
            dos_write_stdout("Error in Interrupt detection.\n");
            ok = 0;
        }
    }
    if (ask_path && ok == 1) {
        ok = prompt_path();
    }
    if (ok == 1) {
        char summary[64];
        fill_row(5, 0xB0, 0x38);
        snprintf(summary, sizeof summary, " -  Base I/O Address: %4X  *  Interrupt: %d  - ",
                 (unsigned)current_base, (int)current_irq);
        write_screen_text(0x050F, summary, 0x1E);
    }
    return ok;
}

/* Asks for the base address or (`is_path`) the path until the value
 * entered passes its test, showing the error box after each that fails:
 * the test's result, or 0 when the prompt is left with Esc. */
static uint16_t prompt_until_tested(uint16_t is_path) {
    const char **prompt = is_path ? path_prompt_box : base_prompt_box;
    uint16_t prompt_lines = is_path ? BOX_LINES(path_prompt_box) : BOX_LINES(base_prompt_box);
    const char **error = is_path ? path_error_box : base_error_box;
    uint16_t error_lines = is_path ? BOX_LINES(path_error_box) : BOX_LINES(base_error_box);
    while (prompt_value(prompt, prompt_lines, is_path)) {
        uint16_t result = is_path ? test_path(install_path, BOX_LINES(path_test_box))
                                  : test_base_address(base_text, BOX_LINES(base_test_box));
        if (result) {
            return result;
        }
        show_box(error, error_lines, 1);
    }
    return 0;
}

uint16_t prompt_base_address(void) {
    uint16_t result = prompt_until_tested(0);
    if (result) {
        show_result_line("Base I/O address is at %04X Hex.", current_base);
    }
    return result;
}

uint16_t prompt_interrupt(void) {
    uint16_t result = 0;
    for (;;) {
        uint16_t option = choose_option(interrupt_menu, BOX_LINES(interrupt_menu), 1, 2);
        if (option == 0) {
            break;
        }
        /* The menu's options are the card's lines in order, then Auto Scan. */
        if (option <= CARD_IRQ_COUNT) {
            interrupt_test_box[5] = reset_advice;
            result = test_interrupt_choice((int16_t)card_irq_table[option - 1],
                                           BOX_LINES(interrupt_test_box));
            if (result) {
                break;
            }
            show_box(interrupt_error_box, BOX_LINES(interrupt_error_box), 1);
            continue;
        }
        interrupt_test_box[5] = scan_advice;
        for (uint16_t n = 0; n < CARD_IRQ_COUNT; ++n) {
            result =
                test_interrupt_choice((int16_t)card_irq_table[n], BOX_LINES(interrupt_test_box));
            if (result) {
                break;
            }
            box_wait_flag = 0;
        }
        box_wait_flag = 1;
        clear_work_area();
        if (!result) {
            show_box(auto_scan_failure_box, BOX_LINES(auto_scan_failure_box), 1);
        }
        break;
    }
    if (result) {
        show_result_line("Interrupt is at interrupt %d.", (uint16_t)current_irq);
    }
    return result;
}

uint16_t prompt_path(void) {
    uint16_t result = prompt_until_tested(1);
    if (result) {
        char text[32 + INSTALL_PATH_SIZE];
        snprintf(text, sizeof text, "Korimundaplex pathname is %s", install_path);
        const char *lines[1] = {text};
        box_text_attr = 0x1E;
        show_box(lines, BOX_LINES(lines), 1);
        box_text_attr = 0x1F;
    }
    return result;
}

uint16_t prompt_value(const char **lines, uint16_t count, uint16_t is_path) {
    uint16_t w = show_box(lines, count, 0);
    uint16_t left = (uint16_t)((80 - w) / 2);
    uint16_t row = (uint16_t)(8 + count);
    const char *label = is_path ? "Korimundaplex pathname: " : "Base I/O address: ";
    uint16_t label_length = (uint16_t)strlen(label);

    snprintf(screen_line, sizeof screen_line, "  %-*s  ", (int)(w - 6), label);
    write_screen_text((uint16_t)(row << 8 | left), screen_line, (uint8_t)box_text_attr);

    uint16_t field = (uint16_t)(row << 8 | (left + label_length + 2));
    uint16_t cells = is_path ? (uint16_t)(w - label_length - 4) : 4;
    set_cursor_shape(saved_cursor_shape, 0);
    set_cursor_position(field, 0);
    fill_bytes(screen_line, cells, ' ');
    screen_line[cells] = '\0';
    write_screen_text(field, screen_line, 0x70);

    char edit[INSTALL_PATH_SIZE];
    uint16_t width;
    if (is_path) {
        width = (uint16_t)(w - label_length - 3);
        /* A path longer than the field would show cut, and Enter would take
         * the cut path: the field then starts empty instead. */
        if (strlen(install_path) < width) {
            strcpy(edit, install_path);
        } else {
            edit[0] = '\0';
        }
    } else {
        width = BASE_TEXT_SIZE;
        strcpy(edit, base_text);
    }
    uint16_t accepted = edit_field(edit, width);
    if (accepted) {
        if (is_path) {
            trim_trailing_spaces(edit);
            upcase_text(edit);
            strcpy(install_path, edit);
        } else {
            strcpy(base_text, edit);
        }
    }
    saved_cursor_shape = set_cursor_shape(0x2020, 0);
    clear_work_area();
    return accepted ? 1 : 0;
}

uint16_t test_base_address(const char *text, uint16_t count) {
    uint16_t address = parse_hex(text);
    if (address == 0) {
        return 0;
    }
    snprintf(base_test_title, sizeof base_test_title, "~Testing Base I/O Address %X Hex",
             (unsigned)address);
    draw_box(base_test_box, count, box_wait_flag);
    uint16_t r = select_card_base(address);
    if (r) {
        current_base = address;
    }
    return r;
}

uint16_t test_interrupt_choice(int16_t irq, uint16_t count) {
    snprintf(interrupt_test_title, sizeof interrupt_test_title, "~Testing Interrupt %d", (int)irq);
    draw_box(interrupt_test_box, count, box_wait_flag);
    uint16_t r = select_interrupt((uint16_t)irq);
    if (r) {
        current_irq = (uint16_t)irq;
    }
    return r;
}

uint16_t test_path(char *path, uint16_t count) {
    snprintf(path_test_title, sizeof path_test_title, "~Testing Pathname %s", path);
    draw_box(path_test_box, count, box_wait_flag);
    return find_install_directory(path, path);
}
