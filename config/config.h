/* The card's configuration file ZENTROVA.CFG: one 1292-byte record behind a
 * 32-byte header, in three header versions.  Older versions are upgraded in
 * memory on reading; writing always gives the current version. */
#ifndef KX_CONFIG_CONFIG_H
#define KX_CONFIG_CONFIG_H

#include "platform/platform.h"

enum {
    CARD_CONFIG_SIZE = 1292,        /* record bytes of the current version */
    CARD_CONFIG_OLDER_SIZE = 1262,  /* record bytes behind the v1.0 header */
    CARD_CONFIG_OLDEST_SIZE = 1248, /* record bytes behind the Zentrova v1.4 header */
    CARD_CONFIG_HEADER_SIZE = 32,   /* header text, no terminating zero */
    CARD_CONFIG_PAIRS = 64,
    CARD_CONFIG_TABLES = 4,
    CARD_CONFIG_TABLE_PAIRS = 32,
    CARD_CONFIG_ENTRIES = 17, /* whole 48-byte entries in the entry area */
    CARD_CONFIG_ENTRY_WORDS = 24,
    CARD_CONFIG_BLOCKS = 3
};

/* Every field is byte-packed so that the record is the file's bytes on both
 * targets; the offsets are checked below. */
struct __attribute__((packed)) CardRegisterPair {
    uint8_t reg;
    uint8_t value;
};

struct __attribute__((packed)) CardRegisterTable {
    uint16_t id;
    uint16_t pair_count;
    CardRegisterPair pairs[CARD_CONFIG_TABLE_PAIRS];
};

struct __attribute__((packed)) CardConfigEntry {
    int16_t words[CARD_CONFIG_ENTRY_WORDS]; /* words 15 and 16: picture size */
};

struct __attribute__((packed)) CardConfigBlock {
    uint16_t words[5];
};

/* Only the base address means anything to this program; the other fields
 * are carried through for the card's other software. */
struct __attribute__((packed)) CardConfig {
    uint16_t base_address; /* base I/O address */
    uint16_t word_2;
    uint8_t reserved_4[4];
    uint8_t bytes_8[8]; /* stored in another scale by the oldest version */
    uint16_t pair_count;
    CardRegisterPair pairs[CARD_CONFIG_PAIRS]; /* direct register, value */
    uint16_t table_count;
    CardRegisterTable tables[CARD_CONFIG_TABLES];
    CardConfigEntry entries[CARD_CONFIG_ENTRIES];
    uint8_t entry_spare[12]; /* rest of the 828-byte entry area */
    /* From here on absent from oldest-version files. */
    uint8_t bytes_1248[5];
    uint8_t bytes_1253[5];
    uint8_t byte_1258;
    uint8_t bytes_1259[3];
    /* Absent from older-version files too. */
    CardConfigBlock blocks[CARD_CONFIG_BLOCKS];
};

static_assert(sizeof(CardRegisterTable) == 68, "register table is 68 bytes");
static_assert(sizeof(CardConfigEntry) == 48, "entry is 48 bytes");
static_assert(sizeof(CardConfig) == CARD_CONFIG_SIZE, "CardConfig is 1292 bytes");
static_assert(offsetof(CardConfig, word_2) == 2, "layout");
static_assert(offsetof(CardConfig, reserved_4) == 4, "layout");
static_assert(offsetof(CardConfig, bytes_8) == 8, "layout");
static_assert(offsetof(CardConfig, pair_count) == 16, "layout");
static_assert(offsetof(CardConfig, pairs) == 18, "layout");
static_assert(offsetof(CardConfig, table_count) == 146, "layout");
static_assert(offsetof(CardConfig, tables) == 148, "layout");
static_assert(offsetof(CardConfig, entries) == 420, "layout");
static_assert(offsetof(CardConfig, entry_spare) == 1236, "layout");
static_assert(offsetof(CardConfig, bytes_1248) == CARD_CONFIG_OLDEST_SIZE, "layout");
static_assert(offsetof(CardConfig, bytes_1253) == 1253, "layout");
static_assert(offsetof(CardConfig, byte_1258) == 1258, "layout");
static_assert(offsetof(CardConfig, bytes_1259) == 1259, "layout");
static_assert(offsetof(CardConfig, blocks) == CARD_CONFIG_OLDER_SIZE, "layout");

/* Results of the read and the write. */
enum { CONFIG_DONE = 1, CONFIG_FAILED = 0 };

/* The record that stands in for a missing or unusable file and completes
 * the fields an older file lacks. */
extern const CardConfig default_card_config;

/* Fills the record from ZENTROVA.CFG in the directory `path`, upgraded to
 * the current layout, or with the whole default record when the file is
 * missing, short or of no known version: CONFIG_DONE.  CONFIG_FAILED when the
 * file is there but reading it failed (a DOS error, or a critical error given up): it must not
 * be written over then, since the card's settings would be lost.  A write
 * of an earlier run that was stopped between its renames is finished first
 * (see write_card_config); its new file is taken only when it holds the
 * current header and the whole record. */
int16_t read_card_config(const char *path, CardConfig *record);

/* Writes ZENTROVA.CFG in the directory `path` in the current version.  The
 * bytes of an existing file past the record are kept.  The new file is
 * written whole as ZENTROVA.N~K beside it, committed, and put in place by
 * renames, the old file making way as ZENTROVA.O~K: the steps, and what the
 * next read does after a stop at each, are those of put_new_file_in_place()
 * and the table beside finish_stopped_replace() (textedit/replace.cpp).  So
 * the file is the old one or the new one, whole, after any failure.  A file
 * that already holds the current header and this record is left as it is.
 * The write replaces only the file the last read found: one that is there
 * although the read found none, or that was changed or put in place since
 * (another program's), is not written over.  CONFIG_DONE when written (or
 * nothing needed writing), CONFIG_FAILED when not (an existing read-only
 * file is not written), with the old file in place or, after a failed undo,
 * the old and the new file whole under their names. */
int16_t write_card_config(const char *path, const CardConfig *record);

/* The path of the configuration file the last read or write named. */
const char *card_config_file(void);

#endif
