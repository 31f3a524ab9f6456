/* The seam between the program and the machine it runs on.
 *
 * One C-style function per DOS or BIOS service the program uses, taking and
 * returning the register values the service names.  Everything the core
 * reaches of DOS, the BIOS, video memory, ports and the interrupt flag goes
 * through here.  Two implementations keep one contract: platform/host
 * (Linux, a simulated PC) and platform/dos (real mode, the code and the
 * data in two segments).
 *
 *  - Failure.  A DOS service reports it the DOS way: a false result and the
 *    DOS error code stored through `err`.  A failed call writes nothing else
 *    but dos_read's and dos_write's *done, which it sets to 0.
 *  - Null pointers.  No pointer may be null but `err` (the code is then
 *    dropped) and the outputs of bios_read_cursor, bios_get_video_mode and
 *    bios_key_status (that register is then not wanted).  DOS would read or
 *    write through a null pointer at the start of the data segment; the host
 *    stops there with a fatal error.
 *  - Lifetimes.  A pointer passed in is used during the call only, but a
 *    buffer given a far address (far_address_of), which is used as long as
 *    that address is (as the disk transfer area, say).  Results come back
 *    in the caller's own buffers, but dos_getenv's (below).
 *  - Registers.  On DOS every call starts from one register set (initregs,
 *    platform/dos/runtime.h): each register the service does not take 0,
 *    DS = ES = the data segment, and the carry flag set, so that a service
 *    the DOS lacks reads as failed, never as done.  The host has every
 *    service, and a call there leaves nothing behind for the next.
 */
#ifndef KX_PLATFORM_H
#define KX_PLATFORM_H

#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>

#if defined(KX_TARGET_DOS)
#include "platform/dos/libc.h"
#else
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#endif

/* A real-mode far address: segment in the high word, offset in the low. */
typedef uint32_t far_ptr_t;
#define FAR_PTR(seg, off) ((far_ptr_t)(((uint32_t)(uint16_t)(seg) << 16) | (uint16_t)(off)))
#define FAR_SEG(p) ((uint16_t)((p) >> 16))
#define FAR_OFF(p) ((uint16_t)((p)&0xFFFF))

/* DOS error codes (the values DOS itself returns in AX with carry set). */
enum {
    DOS_ERR_INVALID_FUNCTION = 0x01,
    DOS_ERR_FILE_NOT_FOUND = 0x02,
    DOS_ERR_PATH_NOT_FOUND = 0x03,
    DOS_ERR_TOO_MANY_OPEN = 0x04,
    DOS_ERR_ACCESS_DENIED = 0x05,
    DOS_ERR_INVALID_HANDLE = 0x06,
    DOS_ERR_NO_MEMORY = 0x08,
    DOS_ERR_INVALID_ACCESS = 0x0C,
    DOS_ERR_INVALID_DRIVE = 0x0F,
    DOS_ERR_NOT_SAME_DEVICE = 0x11,
    DOS_ERR_NO_MORE_FILES = 0x12,
    DOS_ERR_WRITE_PROTECTED = 0x13, /* critical error 0x00 seen as an extended error */
    DOS_ERR_NOT_READY = 0x15,
    DOS_ERR_WRITE_FAULT = 0x1D,
    DOS_ERR_READ_FAULT = 0x1E,
    DOS_ERR_GENERAL_FAILURE = 0x1F,
    DOS_ERR_FILE_EXISTS = 0x50,
    DOS_ERR_FAIL_ON_INT24 = 0x53
};

/* File attributes. */
enum {
    DOS_ATTR_READ_ONLY = 0x01,
    DOS_ATTR_HIDDEN = 0x02,
    DOS_ATTR_SYSTEM = 0x04,
    DOS_ATTR_VOLUME = 0x08,
    DOS_ATTR_DIRECTORY = 0x10,
    DOS_ATTR_ARCHIVE = 0x20
};

/* Open access modes (3Dh, AL). */
enum { DOS_OPEN_READ = 0, DOS_OPEN_WRITE = 1, DOS_OPEN_READ_WRITE = 2 };

/* Seek origins (42h, AL). */
enum { DOS_SEEK_SET = 0, DOS_SEEK_CUR = 1, DOS_SEEK_END = 2 };

/* ---- DOS ------------------------------------------------------------ */

/* The value of an environment variable, or null when it is not set: a copy
 * of at most 255 characters (a longer value is cut), in one of two slots
 * that DOS uses in turn, so that it lives until the second look-up after it
 * that finds a value; a caller keeps a copy of what it needs longer.  The
 * host makes the old copy unreadable as its slot is taken again, so that a
 * read of it stops the program there (SIGSEGV), where DOS would give the
 * newer value. */
const char *dos_getenv(const char *name);

/* Standard output (40h on handle 1): the NUL-terminated text, line ends
 * as given ("\n" becomes CR LF as DOS's console does). */
void dos_write_stdout(const char *text);

/* Disk transfer area (2Fh get, 1Ah set) and a far address for a buffer of
 * the program's own, so that a local find record can be made the area. */
far_ptr_t dos_get_dta(void);
void dos_set_dta(far_ptr_t dta);
far_ptr_t far_address_of(void *buffer);

/* 19h current drive (0 = A) and 47h current directory of a drive (0 =
 * the current drive, 1 = A): the path from the root without the drive and
 * the leading backslash, "" at the root, into 64 bytes. */
uint8_t dos_current_drive(void);
bool dos_current_directory(uint8_t drive, char *path, uint16_t *err);

/* The find record that find first writes: 21 bytes DOS keeps for itself
 * (of them the drive, the pattern as 8 + 3 blank-padded characters and the
 * search attribute), then the entry's attribute, its time and date in the
 * packed DOS form, its size and its name (8.3, NUL-terminated).  Words are
 * little-endian, as on every x86. */
struct __attribute__((packed)) DosFindRecord {
    uint8_t drive; /* 1 = A */
    char pattern[11];
    uint8_t search;
    uint8_t dos_private[8];
    uint8_t attribute;
    uint16_t time;
    uint16_t date;
    uint32_t size;
    char name[13];
};
enum {
    DOS_FIND_RECORD_SIZE = sizeof(struct DosFindRecord),
    DOS_FIND_ATTRIBUTE = offsetof(struct DosFindRecord, attribute),
    DOS_FIND_TIME = offsetof(struct DosFindRecord, time),
    DOS_FIND_DATE = offsetof(struct DosFindRecord, date),
    DOS_FIND_SIZE = offsetof(struct DosFindRecord, size),
    DOS_FIND_NAME = offsetof(struct DosFindRecord, name)
};
static_assert(DOS_FIND_RECORD_SIZE == 43, "find record is 43 bytes");
static_assert(offsetof(struct DosFindRecord, pattern) == 1, "layout");
static_assert(offsetof(struct DosFindRecord, search) == 12, "layout");
static_assert(DOS_FIND_ATTRIBUTE == 0x15 && DOS_FIND_TIME == 0x16 && DOS_FIND_DATE == 0x18,
              "layout");
static_assert(DOS_FIND_SIZE == 0x1A && DOS_FIND_NAME == 0x1E, "layout");

/* 4Eh find first: true when an entry matches `pattern` under the search
 * attribute (0x10 admits directories and ordinary files).  The find record
 * is written into the current disk transfer area. */
bool dos_find_first(const char *pattern, uint16_t attr, uint16_t *err);

/* 3Ch create (or truncate) with the given attributes; the handle is opened
 * for reading and writing. */
bool dos_create(const char *path, uint16_t attr, uint16_t *handle, uint16_t *err);
/* 5Bh create new file with the given attributes: fails (DOS_ERR_FILE_EXISTS)
 * when the name is there already, so that nothing a file holds is lost to
 * a look-up that said it was missing.  DOS 3.0 and later. */
bool dos_create_new(const char *path, uint16_t attr, uint16_t *handle, uint16_t *err);
/* 3Dh open with access DOS_OPEN_READ, DOS_OPEN_WRITE or DOS_OPEN_READ_WRITE. */
bool dos_open(const char *path, uint8_t access, uint16_t *handle, uint16_t *err);
/* 3Eh close. */
bool dos_close(uint16_t handle, uint16_t *err);
/* 3Fh read: *done bytes read, 0 at the end of the file. */
bool dos_read(uint16_t handle, void *buffer, uint16_t count, uint16_t *done, uint16_t *err);
/* 40h write: *done bytes written, fewer than asked when the disk is full;
 * a count of 0 cuts the file at the file pointer. */
bool dos_write(uint16_t handle, const void *data, uint16_t count, uint16_t *done, uint16_t *err);
/* 42h move the file pointer; *position gets the new position. */
bool dos_seek(uint16_t handle, uint8_t origin, int32_t offset, uint32_t *position, uint16_t *err);
/* 4300h and 4301h get and set attributes. */
bool dos_get_attributes(const char *path, uint16_t *attr, uint16_t *err);
bool dos_set_attributes(const char *path, uint16_t attr, uint16_t *err);
/* 4400h device information: bit 7 set for a character device. */
bool dos_device_info(uint16_t handle, uint16_t *info, uint16_t *err);
/* 68h commit: the file's data and directory entry reach the disk, past
 * any write-behind cache.  A failure counts as a failed write. */
bool dos_commit(uint16_t handle, uint16_t *err);
/* 0Dh disk reset: every buffer DOS holds is written out, so that renames
 * and deletes reach the disk too. */
void dos_disk_reset(void);
/* 71A6h get file information by handle: the 52-byte record DOS fills,
 * whose volume serial number and file index tell one file from another
 * while it is open.  A DOS without long file names lacks the call (DOS 3.3
 * does): it fails then, and the caller knows the file by its bytes alone.
 * Times are in 100 ns units since 1601, the low double word first. */
struct __attribute__((packed)) DosFileInformation {
    uint32_t attributes;
    uint32_t created[2];
    uint32_t accessed[2];
    uint32_t written[2];
    uint32_t volume_serial;
    uint32_t size_high;
    uint32_t size_low;
    uint32_t links;
    uint32_t index_high;
    uint32_t index_low;
};
enum {
    DOS_FILE_INFO_SIZE = sizeof(struct DosFileInformation),
    DOS_FILE_INFO_SERIAL = offsetof(struct DosFileInformation, volume_serial),
    DOS_FILE_INFO_INDEX_HIGH = offsetof(struct DosFileInformation, index_high),
    DOS_FILE_INFO_INDEX_LOW = offsetof(struct DosFileInformation, index_low)
};
static_assert(DOS_FILE_INFO_SIZE == 52, "file information is 52 bytes");
static_assert(DOS_FILE_INFO_SERIAL == 0x1C && DOS_FILE_INFO_INDEX_HIGH == 0x2C &&
                  DOS_FILE_INFO_INDEX_LOW == 0x30,
              "layout");
bool dos_file_information(uint16_t handle, uint8_t *record, uint16_t *err);
/* 41h delete and 56h rename. */
bool dos_delete(const char *path, uint16_t *err);
bool dos_rename(const char *from, const char *to, uint16_t *err);

/* 35h get and 25h set an interrupt vector. */
far_ptr_t dos_get_vector(uint8_t number);
void dos_set_vector(uint8_t number, far_ptr_t handler);

/* Interrupt entries.  A vector must point at an interrupt routine; these
 * give the far address of the platform's routine that saves the registers,
 * reaches the program's data and stack and calls the C handler:
 *  - a hardware interrupt handler, ended with a plain interrupt return;
 *  - the critical-error (24h) handler, called with AX, DI and BP:SI as DOS
 *    passes them, whose result goes back to DOS in AL.
 *
 * One hardware interrupt entry at a time, on both platforms: DOS has one
 * entry routine, which calls the handler last given, so the program installs
 * one handler for one interrupt test and puts the vector back before it asks
 * for an entry for another handler.  Asking again for the same handler gives
 * the same entry.  The host refuses a second handler's entry while a vector
 * still leads to the first (a fatal error naming the vector), where DOS
 * would silently run the second handler for the first one's interrupt. */
typedef void (*hardware_handler_t)(void);
typedef uint8_t (*critical_error_handler_t)(uint16_t ax, uint16_t di, far_ptr_t device);

/* The device header that BP:SI leads to in a critical error: the name of a
 * character device (attribute bit 15) blank-padded, or for a block device
 * its number of units in the name's first byte.  Far memory: the DOS build
 * reads it byte by byte at DOS_DEVICE_NAME. */
struct __attribute__((packed)) DosDeviceHeader {
    uint32_t next; /* FFFF:FFFF: the last driver */
    uint16_t attributes;
    uint16_t strategy;
    uint16_t interrupt;
    char name[8];
};
enum {
    DOS_DEVICE_CHARACTER = 0x8000,
    DOS_DEVICE_NAME = offsetof(struct DosDeviceHeader, name),
    DOS_DEVICE_NAME_SIZE = sizeof(((struct DosDeviceHeader *)0)->name)
};
static_assert(sizeof(struct DosDeviceHeader) == 18, "device header is 18 bytes");
static_assert(offsetof(struct DosDeviceHeader, attributes) == 4, "layout");
static_assert(DOS_DEVICE_NAME == 10, "layout");

far_ptr_t hardware_interrupt_entry(hardware_handler_t handler);
far_ptr_t critical_error_entry(critical_error_handler_t handler);

/* ---- BIOS video (10h) and keyboard (16h) ---------------------------- */

/* BIOS key codes as keyboard service 00h gives them, scan code in the high
 * byte and character code in the low byte (0 for an extended key):
 * key_enter, key_esc, key_home and the others of the one table of them. */
enum : uint16_t {
#define KEY(constant, name, code) key_##constant = code,
#define ROW(scan, keys, shifted)
#include "platform/keys.def"
#undef KEY
#undef ROW
};

void bios_set_video_mode(uint8_t mode);                                   /* 00h */
void bios_set_cursor_shape(uint16_t shape);                               /* 01h, CX */
void bios_set_cursor_position(uint8_t page, uint16_t position);           /* 02h, DX */
void bios_read_cursor(uint8_t page, uint16_t *position, uint16_t *shape); /* 03h */
/* 06h scroll up `lines` (0 clears the window) in attribute `attr`;
 * corners as row << 8 | column. */
void bios_scroll_up(uint8_t lines, uint8_t attr, uint16_t top_left, uint16_t bottom_right);
void bios_write_char(uint8_t ch, uint8_t page, uint16_t count); /* 0Ah */
void bios_teletype(uint8_t ch, uint8_t page);                   /* 0Eh */
/* 0Fh: mode in AL, columns in AH, active page in BH. */
void bios_get_video_mode(uint8_t *mode, uint8_t *columns, uint8_t *page);
uint8_t bios_display_combination(void); /* 1A00h: AL on return (0x1A when supported) */
uint8_t bios_ega_information(void);     /* 12h with BL = 10h: BL on return */

uint16_t bios_read_key(void); /* 16h 00h: waits; the key is removed */
/* 16h 01h: false when no key waits; otherwise true and *code is the next
 * key, which stays in the buffer. */
bool bios_key_status(uint16_t *code);

/* ---- Memory ---------------------------------------------------------- */

uint16_t bios_data_word(uint16_t offset); /* word at 0040:offset */
uint8_t far_peek_byte(far_ptr_t address);
void video_poke(uint16_t segment, uint16_t offset, uint8_t value); /* text video memory */

/* ---- Ports and processor --------------------------------------------- */

void port_out8(uint16_t port, uint8_t value);
void port_out16(uint16_t port, uint16_t value);
uint8_t port_in8(uint16_t port);
void cpu_disable_interrupts(void);
void cpu_enable_interrupts(void);
/* A pause of a few bus cycles between slow port accesses. */
void io_pause(void);

/* ---- Heap ------------------------------------------------------------ */

/* The core allocates with the C library's malloc, realloc and free: on DOS
 * the runtime's heap (platform/dos/libc.cpp).  On the host its calls reach
 * the program's heap, which counts blocks and which tests can make fail
 * (host_heap_malloc, host_heap_realloc and host_heap_free,
 * platform/host/program.h): the host build renames the three in the core's
 * libraries alone (CMakeLists.txt), so that the host's own code and the C++
 * runtime keep the C library's. */

/* The largest start-up file, in bytes on disk, that the heap holds and
 * edits with what the save takes beside it: on DOS the link's figure,
 * __largest_startup_file (platform/dos/com.ld), which the build reports;
 * on the host, whose heap holds any file of 16-bit size, UINT16_MAX.  The
 * core's limit is the smaller of this and its own 16-bit one
 * (largest_startup_file(), textedit/textedit.h).  A function rather than
 * the link's symbol, so that the core reads it the same way on both targets
 * and the symbol stays the DOS side's. */
uint16_t heap_largest_startup_file(void);

#endif
