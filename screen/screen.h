/* Text screen and keyboard: direct video output, the banner and background,
 * message boxes and the option menu, the line input field, the speaker, and
 * the DOS critical-error handler with the create and close calls.
 *
 * Screen positions are one word, row << 8 | column.  Attributes are PC text
 * attributes (background high nibble, foreground low nibble); characters are
 * code page 437.  The screen is 80x25, page 0.
 */
#ifndef KX_SCREEN_SCREEN_H
#define KX_SCREEN_SCREEN_H

#include "platform/platform.h"

/* ---- program-wide values ---------------------------------------------- */

/* Puts the program-wide values of the screen back to their start values. */
void reset_screen_state(void);

/* Segment of text video memory: 0xB800, 0xB000 for a monochrome display. */
extern uint16_t video_segment;
/* CRT controller base port: 0x3D0, 0x3B0 for monochrome; status at +0x0A. */
extern uint16_t video_port_base;
/* Attribute (low byte) of box frames, text and the Enter prompt: 0x1F, and
 * 0x1E while a one-line result box is drawn. */
extern uint16_t box_text_attr;

/* The longest box line drawn in full; longer lines are cut to this many
 * characters, the last three of them shown as "...". */
enum {
    BOX_MAX_LINE = 72,
    /* The widest box: the longest line plus frame and margins. */
    BOX_MAX_WIDTH = BOX_MAX_LINE + 6,
    /* A full row plus terminator, and the widest box row with its shadow
     * escape (width + 0x01 0x07 0xB0 0xB0) plus terminator. */
    SCREEN_LINE_SIZE = BOX_MAX_WIDTH + 4 + 1
};

/* The one buffer in which a screen row or box line is built before it is
 * written.  Scratch: its content matters only until the line is written. */
extern char screen_line[SCREEN_LINE_SIZE];

/* A list of box lines: `count` pointers to NUL-terminated strings passed
 * beside it.  A line that begins with '~' is a title, drawn in a red bar. */
typedef const char *const BoxLines[];
/* The count of a list of box lines, from its array, so that a line added
 * to the list is never left out of its box.  Given a pointer instead of an
 * array, -Wsizeof-pointer-div (in -Wall) stops the build. */
#define BOX_LINES(array) ((uint16_t)(sizeof(array) / sizeof((array)[0])))

/* ---- direct video output ---------------------------------------------- */

/* Writes `text` into video memory from `position` in attribute `attr`.  The
 * byte 0x01 is an escape: the next byte becomes the attribute (0x00 there
 * ends the text).  Text past column 79 goes on at column 0 of the next row;
 * nothing is written past the end of the screen. */
void write_screen_text(uint16_t position, const char *text, uint16_t attr);
/* Sets video_segment and video_port_base for the display in use; returns 0
 * monochrome, 1 colour without EGA or VGA BIOS, 2 EGA, 3 VGA. */
uint16_t detect_display(void);

/* ---- screen pieces ---------------------------------------------------- */

/* All 80 cells of `row` become `ch` in `attr` (low bytes of both): the
 * character before its attribute, as a cell holds them and as
 * write_screen_text takes its text. */
void fill_row(uint16_t row, uint16_t ch, uint16_t attr);
/* fill_row for rows first up to, not including, end. */
void fill_rows(uint16_t first, uint16_t end, uint16_t ch, uint16_t attr);
/* Rows 8 to 24 back to the background pattern. */
void clear_work_area(void);
/* Clears the screen in screen_attr, draws the banner on rows 0 to 3 in
 * banner_attr and leaves the cursor at row 4, column 0. */
void draw_title_banner(uint16_t screen_attr, uint16_t banner_attr);
/* Row 24 becomes the menu's key help line. */
void draw_key_help_line(void);

/* ---- BIOS video wrappers ---------------------------------------------- */

void set_video_mode(uint16_t mode);
void set_cursor_position(uint16_t position, uint16_t page);
/* Sets `shape` (0x2020 hides the cursor) and returns the shape before. */
uint16_t set_cursor_shape(uint16_t shape, uint16_t page);
/* BIOS teletype output of each character at the cursor of `page`. */
void teletype_text(const char *text, uint16_t page);

/* ---- keyboard, speaker, strings --------------------------------------- */

/* Waits for a key and removes it; the BIOS key code. */
uint16_t read_key(void);
/* The next key without removing it: 0 when none waits, 0xFFFF for a waiting
 * key whose code is 0x0000. */
uint16_t peek_key(void);
/* One speaker tone: pitch divisor (low byte) * 257, length (high byte) * 256
 * passes of a busy loop (0 means 65536). */
void beep(uint16_t sound);
/* Removes the blanks at the end of `text` in place; returns `text`. */
char *trim_trailing_spaces(char *text);
void fill_bytes(void *destination, uint16_t count, uint16_t value);

/* ---- message boxes and option menu ------------------------------------ */

/* Draws a box of `count` lines over the work area from row 8 on; when `wait`
 * is non-zero, drops waiting keys and waits for Enter.  Returns the box
 * width. */
uint16_t draw_box(BoxLines lines, uint16_t count, uint16_t wait);
/* clear_work_area, then draw_box. */
uint16_t show_box(BoxLines lines, uint16_t count, uint16_t wait);
/* A one-line box of `format` with `value`, in yellow, waiting for Enter. */
void show_result_line(const char *format, uint16_t value);
/* Menu over lines 2 to count - 1 (a title and a blank line first), starting
 * on option `first`.  Returns the chosen option (1 for line 2), or 0 for Esc
 * when `allow_escape` is non-zero. */
uint16_t choose_option(BoxLines lines, uint16_t count, uint16_t allow_escape, uint16_t first);

/* ---- line input field ------------------------------------------------- */

/* Edits `buffer` in place at the cursor.  Low byte of `width`: the buffer's
 * size (at most width - 1 characters shown and held); high byte, when 0x20
 * or above: the character shown in empty cells.  1 for Enter, 0 for Esc. */
uint16_t edit_field(char *buffer, uint16_t width);

/* ---- disk error handler ---------------------------------------------- */

/* Puts disk_error_entry on the critical-error interrupt 0x24. */
void install_disk_error_handler(void);
/* The 0x24 handler called from the platform's interrupt routine with AX,
 * DI and BP:SI as DOS passes them; returns the action for AL. */
uint8_t disk_error_entry(uint16_t ax, uint16_t di, far_ptr_t device);
/* Shows what failed and asks; 1 retry, 3 fail. */
uint16_t disk_error_handler(uint16_t info, uint16_t error, far_ptr_t device);

#endif
