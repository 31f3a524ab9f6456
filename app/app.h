/* The set-up flow: program-wide settings and flags, the current setting
 * from the environment and the command line, and the setting prompts. */
#ifndef KX_APP_H
#define KX_APP_H

#include "platform/platform.h"

enum {
    INSTALL_PATH_SIZE = 80, /* 79 characters and a terminator */
    BASE_TEXT_SIZE = 5,
    BAD_SWITCH_SIZE = 22,
    LINE_BUFFER_SIZE = 80,
    /* The longest text that goes into the start-up file: "SET KORIMUNDX=",
     * a whole install path, " A" and four digits, " I" and the number, a
     * line feed and the terminator.  Never cut: what a box shows is. */
    SETTING_LINE_SIZE = 128
};

extern char install_path[INSTALL_PATH_SIZE];
extern char base_text[BASE_TEXT_SIZE];
extern uint16_t start_base;
extern int16_t start_irq;
extern uint8_t ask_base;
extern uint8_t ask_irq;
extern uint8_t ask_path;
extern uint8_t help_requested;
extern char bad_switch_text[BAD_SWITCH_SIZE];
extern uint8_t box_wait_flag;
extern uint16_t saved_cursor_shape;
extern char line_buffer[LINE_BUFFER_SIZE];

/* Current setting and command line. */
void parse_env_setting(char *path_out);
uint16_t parse_switches(int argc, char **argv);
uint16_t parse_hex(const char *text);
/* 1 when `path` names an existing directory: no blank, tab or wildcard in
 * it, and DOS find-first (search attribute 0x10, through a local find
 * record) finds a directory under its full form, which then goes into
 * `full` (INSTALL_PATH_SIZE bytes): the drive and every directory from the
 * root, completed from the current drive and directory, "." and ".."
 * resolved.  So the value the program records is one it reads back. */
uint16_t find_install_directory(const char *path, char *full);
/* Letters a to z to A to Z, in place. */
void upcase_text(char *text);

/* Setting prompts and tests. */
uint16_t run_setting_prompts(void);
uint16_t prompt_base_address(void);
uint16_t prompt_interrupt(void);
uint16_t prompt_path(void);
uint16_t prompt_value(const char **lines, uint16_t count, uint16_t is_path);
uint16_t test_base_address(const char *text, uint16_t count);
uint16_t test_interrupt_choice(int16_t irq, uint16_t count);
/* The path test; on success `path` (INSTALL_PATH_SIZE bytes) holds the
 * path's full form. */
uint16_t test_path(char *path, uint16_t count);

/* Main flow. */
uint16_t startup_file_path(char *out);
/* Puts every program-wide value of the program back to its start value,
 * each folder's through its own reset. */
void reset_setup_state(void);

#endif
