/* The start-up file's name and what an edit of it holds on the heap beside
 * the text.  The DOS link reads these figures too: platform/dos/com.ld, run
 * through the C preprocessor, fails when the heap cannot hold the edit of a
 * start-up file of the size the program promises.  So this file holds
 * #define lines only, and the checks that tie each length to its text are
 * C++'s alone.
 */
#ifndef KX_TEXTEDIT_STARTUP_FILE_H
#define KX_TEXTEDIT_STARTUP_FILE_H

/* The start-up file, in the root of the drive that COMSPEC names. */
#define STARTUP_FILE_NAME "\\AUTOEXEC.BAT"
#define STARTUP_FILE_NAME_LENGTH 13

/* Bytes a loaded text's block holds beyond the text and its terminator: a
 * whole SET line (at most 104 bytes) and a line feed before it. */
#define TEXT_EDIT_ROOM 128

/* The largest file, in bytes on disk, that a block of 16-bit size holds
 * with its terminator: the host's limit for the load and the edit, and the
 * cap of the DOS link's smaller one, the heap's.  The load and the edit
 * take the smaller of the two, largest_startup_file() (textedit.h). */
#define TEXT_FILE_LARGEST 0xFFFE

/* The extensions of a replaced file's siblings: the new contents until they
 * are put in place, the previous file while it makes way, and the backup
 * copy.  A save holds two of these names at once, each of at most the
 * path's length and SIBLING_EXTENSION_LENGTH characters. */
#define NEW_FILE_EXTENSION ".N~K"
#define OLD_FILE_EXTENSION ".O~K"
#define BACKUP_EXTENSION ".B~K"
#define SIBLING_EXTENSION_LENGTH 4

#if defined(__cplusplus)
static_assert(sizeof STARTUP_FILE_NAME == STARTUP_FILE_NAME_LENGTH + 1,
              "STARTUP_FILE_NAME_LENGTH is the name's length");
static_assert(sizeof NEW_FILE_EXTENSION <= SIBLING_EXTENSION_LENGTH + 1 &&
                  sizeof OLD_FILE_EXTENSION <= SIBLING_EXTENSION_LENGTH + 1 &&
                  sizeof BACKUP_EXTENSION <= SIBLING_EXTENSION_LENGTH + 1,
              "SIBLING_EXTENSION_LENGTH bounds every sibling's extension");
#endif

#endif
