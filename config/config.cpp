/* ZENTROVA.CFG: reading with upgrade of older versions, and writing. */
#include "config/config.h"
#include "textedit/textedit.h"

#define CONFIG_FILE_NAME "ZENTROVA.CFG"

enum {
    /* The longest install path (79 characters), a backslash, the file name
     * and a terminating zero. */
    CONFIG_PATH_SIZE = 79 + 1 + (sizeof(CONFIG_FILE_NAME) - 1) + 1
};

static const char current_header[] = "Korimundaplex Configuration v1.1";
static const char older_header[] = "Korimundaplex Configuration v1.0";
static const char oldest_header[] = "Zentrova Configuration File v1.4";
static_assert(sizeof(current_header) == CARD_CONFIG_HEADER_SIZE + 1, "header is 32 characters");
static_assert(sizeof(older_header) == CARD_CONFIG_HEADER_SIZE + 1, "header is 32 characters");
static_assert(sizeof(oldest_header) == CARD_CONFIG_HEADER_SIZE + 1, "header is 32 characters");

static char config_path[CONFIG_PATH_SIZE];
/* The last read found no file: one that is there by the write (a look-up
 * that said missing, or a file put there since) is not the one read, and is
 * not written over with the defaults. */
static bool config_read_missing;
/* The file the last read found, which the write replaces only while it is
 * still that file. */
static FileMark config_mark;
/* The new file while it is written, and the old one while it makes way. */
static char config_new_path[CONFIG_PATH_SIZE];
static char config_old_path[CONFIG_PATH_SIZE];

enum { CONFIG_FILE_SIZE = CARD_CONFIG_HEADER_SIZE + CARD_CONFIG_SIZE };
/* The bytes past the record are copied in pieces of at most the largest,
 * as the heap allows, and of at least the smallest (kept on the stack). */
enum { COPY_PIECE_LARGEST = 16384, COPY_PIECE_SMALLEST = 128 };
static char config_header[CARD_CONFIG_HEADER_SIZE];

/* A word of an entry as the file stores it (two's complement). */
#define S16(value) ((int16_t)(uint16_t)(value))

const CardConfig default_card_config = {
    .base_address = 0x2AD6,
    .word_2 = 15,
    .reserved_4 = {0, 0, 0, 0},
    .bytes_8 = {0xFF, 0x48, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00},
    .pair_count = 43,
    .pairs = {{0x01, 0x10}, {0x06, 0x19}, {0x07, 0xFF}, {0x08, 0xFF}, {0x09, 0x00}, {0x12, 0x26},
              {0x13, 0x10}, {0x18, 0x33}, {0x20, 0x21}, {0x21, 0x0D}, {0x22, 0x10}, {0x23, 0x00},
              {0x24, 0x20}, {0x25, 0x00}, {0x26, 0xBC}, {0x27, 0x02}, {0x28, 0xEC}, {0x29, 0x01},
              {0x2A, 0x00}, {0x2B, 0x00}, {0x2C, 0x00}, {0x2D, 0x20}, {0x2E, 0x20}, {0x2F, 0x20},
              {0x30, 0x06}, {0x38, 0x94}, {0x40, 0xA3}, {0x41, 0x00}, {0x42, 0x00}, {0x43, 0x20},
              {0x44, 0x00}, {0x45, 0x00}, {0x46, 0x00}, {0x47, 0x00}, {0x48, 0x00}, {0x49, 0xF8},
              {0x4A, 0xE0}, {0x4B, 0x11}, {0x4C, 0x12}, {0x4D, 0x00}, {0x4E, 0x2D}, {0x4F, 0x00},
              {0x50, 0x00}},
    .table_count = 2,
    .tables = {{0x8A,
                12,
                {{0x00, 0x64},
                 {0x01, 0x35},
                 {0x02, 0x0A},
                 {0x03, 0xF8},
                 {0x04, 0xCD},
                 {0x05, 0xFE},
                 {0x06, 0x22},
                 {0x07, 0x00},
                 {0x08, 0x77},
                 {0x09, 0xE0},
                 {0x0A, 0x42},
                 {0x0B, 0x00}}},
               {0x88,
                16,
                {{0x00, 0x3F},
                 {0x01, 0x12},
                 {0x02, 0x16},
                 {0x03, 0x22},
                 {0x04, 0x20},
                 {0x05, 0x20},
                 {0x06, 0x20},
                 {0x07, 0x20},
                 {0x08, 0x20},
                 {0x09, 0x20},
                 {0x0A, 0x3F},
                 {0x0B, 0x00},
                 {0x0C, 0x81},
                 {0x0D, 0x10},
                 {0x0E, 0x00},
                 {0x0F, 0x00}}}},
    /* Words 0 to 18 of each filled entry; 19 to 23 are zero. */
    .entries = {{{46, 32, 0, -2, 0, 0, 32, 15, 0, 0, 19, 0, 0, 0, 2, 640, 480, S16(0xA31B), 0}},
                {{141, 26, 48, 18, 0, 0, 26, 13, 0, 0, 18, 20, 0, 0, 2, 720, 540, S16(0xA330), 0}},
                {{51, 21, 6, 3, 0, 0, 16, 8, 0, 0, 17, 0, 0, 0, 2, 800, 600, 0, 0}},
                {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 960, 720, 0, 0}},
                {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1024, 768, 0, 0}},
                {{40, 32, 4, -4, 0, 0, 32, 15, 0, 0, 5, 0, 0, 0, 2, 640, 400, 0, 0x40}},
                {{40, 32, 4, -4, 0, 0, 32, 15, 0, 0, 5, 0, 0, 0, 2, 640, 480, S16(0xA31B), 0x40}},
                {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 720, 540, S16(0xA330), 0x40}},
                {{51, 21, 6, 0, 0, 0, 16, 8, 0, 0, 18, 0, 0, 0, 2, 800, 600, 0, 0x40}},
                {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 960, 720, 0, 0x40}},
                {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1024, 768, 0, 0x40}},
                {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 640, 240, S16(0xA31B), 0x02}},
                {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 800, 300, 0, 0x02}},
                {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1024, 384, 0, 0x02}}},
    .entry_spare = {0},
    .bytes_1248 = {0xC0, 0x00, 0x70, 0x00, 0x00},
    .bytes_1253 = {0xC0, 0x00, 0x70, 0x00, 0x00},
    .byte_1258 = 0x02,
    .bytes_1259 = {0x0B, 0x0B, 0x0B},
    .blocks = {{{6, 16, 32, 685, 461}}, {{6, 16, 32, 685, 461}}, {{6, 16, 32, 685, 461}}},
};

/* Builds the file's path in config_path.  A path that would not fit whole is
 * refused rather than cut, so that no other file is ever named; an empty
 * path names no directory and is refused too. */
static bool build_config_path(const char *path) {
    size_t length = strlen(path);
    if (length == 0) {
        return false;
    }
    bool has_separator = path[length - 1] == '\\';
    size_t needed = length + (has_separator ? 0 : 1) + sizeof(CONFIG_FILE_NAME);
    if (needed > sizeof(config_path)) {
        return false;
    }
    int written = snprintf(config_path, sizeof(config_path), has_separator ? "%s%s" : "%s\\%s",
                           path, CONFIG_FILE_NAME);
    /* The extensions are as long as the file name's own. */
    sibling_name(config_new_path, config_path, new_file_extension);
    sibling_name(config_old_path, config_path, old_file_extension);
    return written == (int)(needed - 1);
}

/* Compares the 32 header characters, letters A to Z regardless of case. */
static bool header_matches(const char *header, const char *expected) {
    for (uint16_t i = 0; i < CARD_CONFIG_HEADER_SIZE; i++) {
        if (fold_case(header[i]) != fold_case(expected[i])) {
            return false;
        }
    }
    return true;
}

/* The number of record bytes the header's version carries, 0 for none. */
static uint16_t record_length_for(const char *header) {
    if (header_matches(header, current_header)) {
        return CARD_CONFIG_SIZE;
    }
    if (header_matches(header, older_header)) {
        return CARD_CONFIG_OLDER_SIZE;
    }
    if (header_matches(header, oldest_header)) {
        return CARD_CONFIG_OLDEST_SIZE;
    }
    return 0;
}

enum ReadOutcome { READ_WHOLE, READ_SHORT, READ_FAILED };

/* Reads exactly `count` bytes: whole, cut short by the end of the file, or
 * failed with an error.  The bytes read go into `mark` when it is not
 * null. */
static ReadOutcome read_exactly(uint16_t handle, void *buffer, uint16_t count, FileMark *mark) {
    uint8_t *at = (uint8_t *)buffer;
    uint16_t total = 0;
    while (total < count) {
        uint16_t done = 0;
        uint16_t err;
        if (!dos_read(handle, at + total, (uint16_t)(count - total), &done, &err)) {
            return READ_FAILED;
        }
        if (done == 0) {
            return READ_SHORT;
        }
        if (mark != 0) {
            mark_bytes(mark, at + total, done);
        }
        total = (uint16_t)(total + done);
    }
    return READ_WHOLE;
}

/* Writes `count` bytes; a short write means the disk is full. */
static bool write_exactly(uint16_t handle, const void *data, uint16_t count) {
    uint16_t done = 0;
    uint16_t err;
    return dos_write(handle, data, count, &done, &err) && done == count;
}

/* Brings the eight bytes at offset 8 of an oldest-version file to the
 * current scale: byte 11 has its top bit inverted, the others are times 4. */
static void convert_oldest_scale(CardConfig *record) {
    for (uint16_t i = 0; i < sizeof(record->bytes_8); i++) {
        uint8_t value = record->bytes_8[i];
        record->bytes_8[i] = i == 3 ? (uint8_t)(value + 0x80) : (uint8_t)(value << 2);
    }
}

/* Reads header and record from the open file and upgrades an older
 * version; READ_SHORT too for a header of no known version. */
static ReadOutcome read_config_file(uint16_t handle, CardConfig *record) {
    ReadOutcome got = read_exactly(handle, config_header, CARD_CONFIG_HEADER_SIZE, &config_mark);
    if (got != READ_WHOLE) {
        return got;
    }
    uint16_t length = record_length_for(config_header);
    if (length == 0) {
        return READ_SHORT;
    }
    got = read_exactly(handle, record, length, &config_mark);
    if (got != READ_WHOLE) {
        return got;
    }
    if (length == CARD_CONFIG_OLDEST_SIZE) {
        memcpy(record->bytes_1248, default_card_config.bytes_1248, sizeof(record->bytes_1248));
        memcpy(record->bytes_1253, default_card_config.bytes_1253, sizeof(record->bytes_1253));
        record->byte_1258 = default_card_config.byte_1258;
        memcpy(record->bytes_1259, default_card_config.bytes_1259, sizeof(record->bytes_1259));
        convert_oldest_scale(record);
    }
    if (length != CARD_CONFIG_SIZE) {
        memcpy(record->blocks, default_card_config.blocks, sizeof(record->blocks));
    }
    return READ_WHOLE;
}

/* A stopped write's new file is whole when it begins with the header the
 * write gives and holds the record: a file cut short, or zeros where its
 * data never reached the disk, is not. */
static bool config_file_whole(const char *name) {
    uint16_t handle = 0;
    uint16_t err = 0;
    if (!dos_open(name, DOS_OPEN_READ, &handle, &err)) {
        return false;
    }
    uint32_t length = 0;
    bool whole = read_exactly(handle, config_header, CARD_CONFIG_HEADER_SIZE, 0) == READ_WHOLE &&
                 memcmp(config_header, current_header, CARD_CONFIG_HEADER_SIZE) == 0 &&
                 dos_seek(handle, DOS_SEEK_END, 0, &length, &err) && length >= CONFIG_FILE_SIZE;
    dos_close(handle, &err);
    return whole;
}

int16_t read_card_config(const char *path, CardConfig *record) {
    uint16_t handle;
    uint16_t err = 0;
    ReadOutcome got = READ_SHORT;
    config_read_missing = false;
    memset(&config_mark, 0, sizeof config_mark);
    if (build_config_path(path)) {
        finish_stopped_replace(config_path, config_new_path, config_old_path, 0, config_file_whole);
        if (dos_open(config_path, DOS_OPEN_READ, &handle, &err)) {
            start_mark(&config_mark, handle);
            got = read_config_file(handle, record);
            /* The rest of the file belongs to its mark too. */
            if (got != READ_FAILED && !mark_to_end(&config_mark, handle)) {
                got = READ_FAILED;
            }
            dos_close(handle, &err);
        } else if (err != DOS_ERR_FILE_NOT_FOUND && err != DOS_ERR_PATH_NOT_FOUND) {
            got = READ_FAILED;
        } else {
            config_read_missing = true;
        }
    }
    /* Also overwrites whatever part of a short record was read. */
    if (got != READ_WHOLE) {
        memcpy(record, &default_card_config, sizeof(*record));
    }
    return got == READ_FAILED ? CONFIG_FAILED : CONFIG_DONE;
}

/* Copies what an existing file holds past the record into the new file,
 * in the largest pieces the heap allows. */
static bool copy_tail(uint16_t to) {
    uint16_t from = 0;
    uint16_t err = 0;
    if (!dos_open(config_path, DOS_OPEN_READ, &from, &err)) {
        return false;
    }
    uint8_t small_piece[COPY_PIECE_SMALLEST];
    uint16_t size = 0;
    uint8_t *buffer =
        (uint8_t *)take_piece(COPY_PIECE_LARGEST, small_piece, (uint16_t)sizeof small_piece, &size);
    uint32_t position = 0;
    bool ok = dos_seek(from, DOS_SEEK_SET, CONFIG_FILE_SIZE, &position, &err);
    while (ok) {
        uint16_t done = 0;
        if (!dos_read(from, buffer, size, &done, &err) || done > size) {
            ok = false;
        } else if (done == 0) {
            break;
        } else {
            ok = write_exactly(to, buffer, done);
        }
    }
    give_piece(buffer, small_piece);
    dos_close(from, &err);
    return ok;
}

/* True when the file already begins with the current header and `record`,
 * so that writing it would change nothing. */
static bool file_has_record(const CardConfig *record) {
    uint16_t handle = 0;
    uint16_t err = 0;
    if (!dos_open(config_path, DOS_OPEN_READ, &handle, &err)) {
        return false;
    }
    bool same = read_exactly(handle, config_header, CARD_CONFIG_HEADER_SIZE, 0) == READ_WHOLE &&
                memcmp(config_header, current_header, CARD_CONFIG_HEADER_SIZE) == 0;
    const uint8_t *want = (const uint8_t *)record;
    uint8_t piece[64];
    for (uint16_t at = 0; same && at < CARD_CONFIG_SIZE; at = (uint16_t)(at + sizeof piece)) {
        uint16_t count = (uint16_t)(CARD_CONFIG_SIZE - at);
        if (count > sizeof piece) {
            count = (uint16_t)sizeof piece;
        }
        same = read_exactly(handle, piece, count, 0) == READ_WHOLE &&
               memcmp(piece, want + at, count) == 0;
    }
    dos_close(handle, &err);
    return same;
}

const char *card_config_file(void) {
    return config_path;
}

int16_t write_card_config(const char *path, const CardConfig *record) {
    uint16_t handle;
    uint16_t err = 0;
    uint16_t attr = 0;
    if (!build_config_path(path)) {
        return CONFIG_FAILED;
    }
    int16_t found = look_up_file(config_path, &attr);
    bool exists = found == FILE_FOUND;
    /* Only a file that is certainly missing is made anew; a read-only one
     * is not the program's to change. */
    if (found == FILE_UNKNOWN || (exists && (attr & (DOS_ATTR_READ_ONLY | DOS_ATTR_DIRECTORY))) ||
        (exists && config_read_missing)) {
        return CONFIG_FAILED;
    }
    /* A record the file holds already is not written again. */
    if (exists && file_has_record(record)) {
        return CONFIG_DONE;
    }
    /* A file changed or put in place since the read is another program's,
     * and is not written over (checked again once it has made way). */
    if (exists && !file_matches_mark(config_path, &config_mark)) {
        return CONFIG_FAILED;
    }
    /* Create new file: a file put under the new file's name meanwhile (a
     * hard link to one elsewhere among them) fails the write untouched. */
    if (!remove_file(config_new_path) || !dos_create_new(config_new_path, 0, &handle, &err)) {
        return CONFIG_FAILED;
    }
    bool written = write_exactly(handle, current_header, CARD_CONFIG_HEADER_SIZE) &&
                   write_exactly(handle, record, CARD_CONFIG_SIZE) &&
                   (!exists || copy_tail(handle));
    if (!commit_and_close(handle) || !written) {
        remove_file(config_new_path);
        return CONFIG_FAILED;
    }
    if (exists) {
        return put_new_file_in_place(config_path, config_new_path, config_old_path, false,
                                     &config_mark) == TEXT_DONE
                   ? CONFIG_DONE
                   : CONFIG_FAILED;
    }
    if (!dos_rename(config_new_path, config_path, &err)) {
        remove_file(config_new_path);
        return CONFIG_FAILED;
    }
    dos_disk_reset();
    return CONFIG_DONE;
}
