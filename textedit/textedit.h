/* Start-up file editing: the line pattern matcher, the edits of the text
 * buffer and the text-mode load and save with a backup copy.
 *
 * The text buffer is one heap block holding the whole file as a
 * NUL-terminated string, a single line feed ending each line.  Every routine
 * takes the text reference (the caller's variable holding the block's
 * address), since an edit that changes the length moves the text to a new
 * block; the caller must use the reference's current value after each call.
 *
 * Results are signed 16-bit codes: 0 done, -1 no line matched or the file
 * cannot be opened, -2 out of memory, 1 a read or write failed (or no text
 * reference), as each routine says.
 */
#ifndef KX_TEXTEDIT_H
#define KX_TEXTEDIT_H

#include "platform/platform.h"

/* ---- line pattern matcher ------------------------------------------- */

/* Letters a-z folded to A-Z; every other byte, 0x80-0xFF too, stays itself. */
uint8_t fold_case(char c);

/* Matches `pattern` against the NUL-terminated `line`.  Returns where the
 * match begins, or null; *length gets the matched length (0 for none).
 *
 *   ^ first     anchor: the match must begin at the line's first character
 *   blanks      one or more blanks (space or tab) in the line, all taken
 *   $ last      the end of the line
 *   *R          everything up to and including the first match of the rest R
 *   ?           any one character (nothing at the end of the line)
 *   ~c          c taken literally
 *   others      themselves, letters a-z and A-Z taken as equal
 *
 * An unanchored pattern that fails is tried again one character after the
 * start of the failed attempt. */
const char *match_pattern(const char *line, const char *pattern, uint16_t *length);

/* The first character of `text` equal to `c` (letter case ignored), or
 * null; a `c` of 0 finds the terminator. */
const char *find_char_nocase(const char *text, char c);

/* ---- text buffer edits ---------------------------------------------- */

/* Replaces `removed` characters at `offset` by `insert`.  A change of length
 * moves the text to a new block (the old one is freed); an edit of the same
 * length is made in place.  A null `text_ref` means the reference of the
 * previous call.  0 done, -2 no memory (text unchanged), 1 no text
 * reference. */
int16_t splice_text(char **text_ref, uint16_t offset, uint16_t removed, const char *insert);

/* Puts `replacement` into the lines that match `pattern` (after their
 * leading blanks) and, when `second_pattern` is not null, also match it
 * further along.
 *   mode bit 0 clear: the replacement takes the place of the rest of the line
 *                     after the match (after the second pattern's start)
 *   mode bit 0 set:   the replacement goes at the end of the line
 *   mode bits 1-2 = 0: only the last matching line is changed
 *                 = 2: only the first
 *                 = 4 or 6: every one
 * -1 no text or no line matched; otherwise the result of the last edit. */
int16_t replace_in_lines(char **text_ref, const char *pattern, const char *second_pattern,
                         const char *replacement, uint16_t mode);

/* Inserts `line` (which brings its own line end) after the last line that
 * begins, after leading spaces, with `prefix` (letter case ignored).  When
 * no line does, or `prefix` is null or empty, the line goes at the start of
 * the text, or at its end with `mode` 2.  A line feed is put first when the
 * line before the insertion point has no line end.  With no text, the line
 * becomes the text.  0 done, -2 no memory, 1 no text reference. */
int16_t insert_line_after(char **text_ref, const char *line, const char *prefix, uint16_t mode);

/* Shared by the routines of this folder: the heap cannot report a block's
 * size, so the size of the one current text buffer is recorded here. */
void note_text_block(char *block, uint16_t size);
/* The recorded size of `block`, or its string length plus one when it is
 * not the recorded block. */
uint16_t text_block_size(const char *block);

/* ---- text file load and save ---------------------------------------- */

/* The extension of the backup copy. */
extern const char backup_extension[];

/* Pieces in which the file is read and written. */
enum { TEXT_FILE_PIECE = 16384 };

/* Reads the file at `path` in text mode (CR LF becomes LF, a Ctrl-Z ends
 * the text) into a new text buffer and stores it in *text_ref.
 * 0 loaded; -1 the file cannot be opened; -2 no memory, or the file is of
 * 65535 bytes or more; 1 a read failed, or the file holds a NUL byte (which
 * would end its text early and lose the rest on the next save).  On failure
 * *text_ref is left as it was. */
int16_t load_text_file(const char *path, char **text_ref);

/* Writes the text back to `path` in text mode (LF becomes CR LF).  Unless
 * bit 0 of `flag` is set, the previous file becomes the backup: the same
 * path with the extension of its file name (from the last "." after the
 * last backslash) replaced by, or without one followed by, ".B~K".
 * The file is made writable either way, and the new file has the normal
 * attribute.  Results:
 *   0  written (and the previous file is the backup, when one was wanted
 *      and there was a previous file);
 *   1  the previous file could not be put in the backup (its contents are
 *      untouched), or the file could not be created anew (the previous
 *      contents are in the backup), or a write or the close failed (the
 *      backup holds the previous contents);
 *   -2 a backup is wanted but no memory was left for its name (the
 *      file's contents and the old backup are untouched).
 * The text is freed and *text_ref set to null once the file was created
 * anew, whatever the writing gave; before that the text stays the
 * caller's. */
int16_t save_text_file(const char *path, char **text_ref, uint16_t flag);

#endif
