/* Start-up file editing: the line pattern matcher, the edits of the text
 * buffer and the text-mode load and save with a backup copy; and the DOS
 * file helpers and the replacing of a file whole, which the configuration
 * file and the set-up flow use too.
 *
 * The text buffer is one heap block holding the whole file as a
 * NUL-terminated string, a single line feed ending each line.  The load
 * leaves TEXT_EDIT_ROOM bytes after the text, so that the program's edits
 * are made inside the block and the text is never held twice.  Every routine
 * takes the caller's TextBuffer record, which holds the block and its size,
 * since an edit that outgrows its block moves the text; the caller must use
 * the record's current text after each call.
 *
 * Results are signed 16-bit codes, the TEXT_ values below, as each routine
 * says.
 */
#ifndef KX_TEXTEDIT_H
#define KX_TEXTEDIT_H

#include "platform/platform.h"
#include "textedit/startup_file.h"

/* Results of the text routines. */
enum {
    TEXT_DONE = 0,
    TEXT_NOT_FOUND = -1, /* no line matched, or the file cannot be opened */
    TEXT_NO_MEMORY = -2,
    TEXT_FAILED = 1 /* a read or write failed, or no text buffer record */
};

/* What a run knows of a file it read, so that its save can tell whether
 * the file under the name is still that one: the length and CRC-32 of all
 * its bytes, and, where DOS gives them (dos_file_information), the volume
 * serial number and file index that tell one file from another renamed
 * into its place.  `known` holds MARK_ bits; a record with none knows no
 * file (a text that was never loaded). */
struct FileMark {
    uint32_t length;
    uint32_t crc;
    uint32_t serial;
    uint32_t index_high;
    uint32_t index_low;
    uint8_t known;
};
enum { MARK_BYTES = 1, MARK_IDENTITY = 2 };

/* The text buffer as its routines pass it: the heap block (null: no text)
 * and the bytes it was allocated with, which may exceed the text and its
 * terminator; the bytes after the terminator are room for the edits.  A size
 * that cannot be right for the text (0, say) takes the block as exactly its
 * string.  The routines keep both in step; a caller that frees the text sets
 * the record back to {0, 0}.  `mark` is the file the load read, which the
 * save checks before it writes over the file; the edits leave it alone. */
struct TextBuffer {
    char *text;
    uint16_t size;
    FileMark mark = {};
};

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

/* The room a block keeps for edits, TEXT_EDIT_ROOM, stands in
 * startup_file.h, where the DOS link reads it too. */

/* Replaces `removed` characters at `offset` by `insert`, in the block itself
 * while it has room; a block without room is grown (realloc, which may move
 * it).  TEXT_DONE, TEXT_NO_MEMORY (text unchanged), or TEXT_FAILED for a
 * null `buffer` or one with no text. */
int16_t splice_text(TextBuffer *buffer, uint16_t offset, uint16_t removed, const char *insert);

/* The mode of replace_in_lines: where the replacement goes (bit 0) or'd
 * with which matching lines are changed (bits 1 and 2). */
enum {
    /* In place of the rest of the line after the match (after the second
     * pattern's start), or at the end of the line. */
    REPLACE_REST_OF_LINE = 0,
    REPLACE_AT_LINE_END = 1,
    /* Only the last matching line, only the first, or every one (6 too). */
    REPLACE_LAST = 0,
    REPLACE_FIRST = 2,
    REPLACE_EVERY = 4,
    REPLACE_WHICH_LINES = 6 /* the mask of bits 1 and 2 */
};

/* Puts `replacement` into the lines that match `pattern` (after their
 * leading blanks) and, when `second_pattern` is not null, also match it
 * further along, as `mode` says.  TEXT_NOT_FOUND no text (a null `buffer`
 * too) or no line matched; otherwise the result of the last edit. */
int16_t replace_in_lines(TextBuffer *buffer, const char *pattern, const char *second_pattern,
                         const char *replacement, uint16_t mode);

/* Where insert_line_after puts a line when no line begins with the prefix:
 * INSERT_AT_END, or with any other mode the start of the text. */
enum { INSERT_AT_START = 1, INSERT_AT_END = 2 };

/* Inserts `line` (which brings its own line end) after the last line that
 * begins, after leading spaces, with `prefix` (letter case ignored).  When
 * no line does, or `prefix` is null or empty, the line goes where `mode`
 * says.  A line feed is put first when the line before the insertion point
 * has no line end.  With no text, the line becomes the text.  TEXT_DONE,
 * TEXT_NO_MEMORY, or TEXT_FAILED for a null `buffer`. */
int16_t insert_line_after(TextBuffer *buffer, const char *line, const char *prefix, uint16_t mode);

/* ---- text file load and save ---------------------------------------- */

/* The extension of the backup copy. */
extern const char backup_extension[];

/* Pieces in which the file is read and written. */
enum { TEXT_FILE_PIECE = 16384 };

/* The largest file, in bytes on disk, that load_text_file takes and an edit
 * may write, so that every file a save writes loads again: TEXT_FILE_LARGEST,
 * or less where the heap holds less (DOS, heap_largest_startup_file()). */
uint16_t largest_startup_file(void);

/* Reads the file at `path` in text mode (CR LF becomes LF, a Ctrl-Z ends
 * the text) into a new text buffer and stores it in *buffer, with the mark
 * of every byte the file holds (past a Ctrl-Z too).
 * TEXT_DONE loaded; TEXT_NOT_FOUND the file cannot be opened; TEXT_NO_MEMORY
 * no memory, or the file is over largest_startup_file() bytes; TEXT_FAILED a read
 * failed, the file holds a NUL byte (which would end its text early and
 * lose the rest on the next save), or `buffer` is null.  On failure *buffer
 * is left as it was. */
int16_t load_text_file(const char *path, TextBuffer *buffer);

/* The bits of save_text_file's `flag`. */
enum {
    SAVE_NO_BACKUP = 1, /* the previous file is no backup */
    SAVE_MADE_EMPTY = 2 /* the file is one the caller has just made empty */
};

/* Writes the text back to `path` in text mode (LF becomes CR LF).  Unless
 * `flag` has SAVE_NO_BACKUP, the previous file becomes the backup: the same
 * path with the extension of its file name (from the last "." after the
 * last backslash) replaced by, or without one followed by, ".B~K".
 *
 * A text that is already the file's, byte for byte, changes nothing: no
 * file is written or renamed and the backup stays (so that a second run
 * with the same settings keeps the first run's backup).
 *
 * Otherwise the save replaces only the file it loaded: a file under the
 * name that is no longer the one of the buffer's mark (changed, or another
 * file put in its place since the load) is another program's, and nothing
 * is written over it.  The new text goes into a file of its own beside the
 * file, ".N~K", made with "create new file" and committed, and
 * put_new_file_in_place() puts it in the file's place, the previous file
 * making way under the backup's name, or, when it is no backup, under
 * ".O~K", deleted at the end; replace.cpp, beside finish_stopped_replace(),
 * has the steps and what the next run finds after a stop at any of them.
 * With SAVE_NO_BACKUP the previous file is no backup.  With
 * SAVE_MADE_EMPTY the file is one the caller has just made empty (the
 * mark's file): it is no backup (an existing backup stays), and a failed
 * save removes it again while it is still empty and still that file.  A
 * missing file is treated the same way, and is made empty first (create new
 * file, so that a file that appears meanwhile is never emptied), so that
 * its name is never free while the new text is incomplete.  The file is
 * made writable either way, and the new file has the normal attribute.
 * A buffer whose mark knows no file (a text that was never loaded) is
 * written over whatever file is there.  Results:
 *   TEXT_DONE       written (and the previous file is the backup, when one
 *                   was wanted and there was a previous file), or nothing to
 *                   write;
 *   TEXT_FAILED     the file could not be looked at or is not the one
 *                   loaded, or the new file could not be written, committed
 *                   or put in place: the file and the backup are as they
 *                   were, or both texts are whole for the next run to
 *                   finish; or there is no text (a null `buffer` too);
 *   TEXT_NO_MEMORY  no memory was left for a name: nothing changed.
 * The text is freed and *buffer set to no text once the new file was
 * created (or found to be the file already), whatever the writing gave;
 * before that the text stays the caller's. */
int16_t save_text_file(const char *path, TextBuffer *buffer, uint16_t flag);

/* True when the file save_text_file(path, ...) writes for `text` (every
 * line end as CR LF) is one load_text_file takes again, of at most
 * largest_startup_file() bytes, and the heap has room for what the save takes
 * beside the text (its two file names): so that a text the next run could
 * not load, or one too large for the heap, is refused before the user is
 * told it will be saved. */
bool save_has_room(const char *path, const char *text);

/* The next run's half of save_text_file: finish_stopped_replace() with the
 * ".N~K" file taken as whole when it loads (no NUL byte), and the backup
 * as the old file's second name.  The backup is never touched. */
void finish_stopped_save(const char *path);

/* ---- DOS file helpers ------------------------------------------------ */

/* What look_up_file finds: the file, certainly none (DOS says file not
 * found), or no answer (any other error: the file may be there, and must
 * not be taken for none). */
enum { FILE_UNKNOWN = -1, FILE_MISSING = 0, FILE_FOUND = 1 };

/* Looks the file up by its attributes (43h), which *attr receives when it
 * is found: FILE_FOUND, FILE_MISSING or FILE_UNKNOWN. */
int16_t look_up_file(const char *path, uint16_t *attr);

/* Deletes the file, read-only or not; true when it is gone, or was never
 * there. */
bool remove_file(const char *path);

/* A piece for moving file data: the largest the heap gives of `wanted`
 * bytes, halved while it gives none down to `spare_size`, else `spare`,
 * the caller's own piece of `spare_size` bytes; its size in *size.
 * give_piece() returns it. */
void *take_piece(uint16_t wanted, void *spare, uint16_t spare_size, uint16_t *size);
void give_piece(void *piece, const void *spare);

/* DOS create new file (5Bh) with the archive attribute: the handle, or 0
 * on failure, among them a file of that name that is there already. */
uint16_t create_file(const char *path);
void close_file(uint16_t handle);

/* ---- replacing a file whole ----------------------------------------- */

/* The extension of the file that holds new contents until they are put in
 * place, ".N~K", and of the previous file while it makes way when it is
 * kept as no backup, ".O~K". */
extern const char new_file_extension[];
extern const char old_file_extension[];

/* Writes into `out` the path with its file name's extension replaced by
 * (or, without one, followed by) `extension`; `out` needs
 * sibling_name_size() bytes and may be `path` itself. */
void sibling_name(char *out, const char *path, const char *extension);
size_t sibling_name_size(const char *path, const char *extension);

/* Commits (68h) and closes the handle; true when both worked. */
bool commit_and_close(uint16_t handle);

/* True when the file can be opened and holds at least `smallest` bytes. */
bool file_holds(const char *path, uint32_t smallest);

/* True when the file can be opened and holds no bytes; a file that cannot
 * be looked at is not known to be empty. */
bool file_is_empty(const char *path);

/* Deletes the file only while it holds no bytes and, when `mark` knows a
 * file, is still that file (one the program made empty, which another may
 * have put a file of its own in place of); `mark` may be null.  True when
 * it is gone, or was never there. */
bool remove_empty_file(const char *path, const FileMark *mark);

/* The mark of a file being read: start_mark() before its first byte (and
 * the file's identity from `handle`, when DOS gives one), mark_bytes() for
 * each piece read in order, mark_to_end() for the rest of the file from
 * the handle's position.  mark_to_end() is false when a read failed. */
void start_mark(FileMark *mark, uint16_t handle);
void mark_bytes(FileMark *mark, const void *data, uint16_t count);
bool mark_to_end(FileMark *mark, uint16_t handle);

/* True when the file at `path` is the mark's file: the same bytes and, when
 * the mark knows it, the same file.  A mark that knows no file matches
 * anything; a file that cannot be read whole matches nothing. */
bool file_matches_mark(const char *path, const FileMark *mark);

/* Puts the complete, committed file `new_name` in the place of `path`,
 * which exists and is the file of `mark` (checked once more after it has
 * made way): see finish_stopped_replace() for the steps.  The old file
 * stays when `keep_old` is set (a backup), else it is deleted at the end.
 * A failure, or a file that is not the mark's, renames everything back and
 * removes `new_name`; when the renaming back fails too, nothing more is
 * removed, so that the previous contents stay whole as `old_name` and the
 * new ones as `new_name`, for finish_stopped_replace().  TEXT_DONE, or
 * TEXT_FAILED. */
int16_t put_new_file_in_place(const char *path, const char *new_name, const char *old_name,
                              bool keep_old, const FileMark *mark);

/* The next run's half of put_new_file_in_place, which installs a new file
 * left by a stopped run only when it is known whole: the old file has made
 * way (it is there as `old_name`, or as `backup_name` when that is not
 * null) and `whole(new_name)` says its contents are ones the program
 * writes.  Otherwise the leftovers go and the old file stays.  Nothing is
 * decided on a file that cannot be looked at.  The table of cases is beside
 * its code, replace.cpp. */
void finish_stopped_replace(const char *path, const char *new_name, const char *old_name,
                            const char *backup_name, bool (*whole)(const char *new_name));

#endif
