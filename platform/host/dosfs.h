// The host's DOS file layer: drives mapped onto host folders, the DOS file
// handles, and the means for tests to watch and break the file calls.
//
// The services themselves are the dos_* functions of platform/platform.h
// (find first, create, open, close, read, write, seek, get and set
// attributes, device information, delete, rename).  host::start() resets
// everything here through dosfs_start(): drives, handles, faults and the log.
//
// How DOS names meet host names:
//  - "X:" picks a drive (Config::drives; by default C is the process's
//    current directory); without it the current drive.  The current
//    directory of every drive is its root.  "\" and "/" both separate names;
//    "." and ".." are resolved by name, ".." at the root stays there.
//  - Names are compared with host names with A-Z and a-z folded.  When two
//    host names differ only in case, the all-upper-case one wins, else the
//    first in byte order.  New names (create, rename) are made upper case.
//  - Components are taken as the host has them: a name longer than 8.3 is
//    looked up as it is, not shortened.  Only find-first is limited to 8.3:
//    it sees host entries whose names fit 8.3, since its record cannot hold
//    more, and a pattern that is not 8.3 finds nothing.
//  - Nothing outside a drive's folder can be reached: a symbolic link that
//    leads out of it (or nowhere) counts as missing; it cannot be replaced by
//    create or rename either (access denied).
//  - Device names (NUL, CON, PRN...) are ordinary names here.
//
// Attributes: read-only is the owner-write bit (S_IWUSR); setting read-only
// clears every write bit, clearing it sets S_IWUSR.  The layer enforces it
// itself, so it holds for root too: open for writing, create over, and
// delete of a read-only file are refused (access denied); rename is allowed,
// as in DOS.  Directory comes from the host.  Hidden, system and archive
// have no place on the host: they are kept in this layer's memory, per file,
// for the life of the machine; a file not seen before is archive, create and
// write set archive.  Hidden and system files are skipped by find-first
// unless the search attribute has their bits.
//
// Find-first: wildcards in the last name only, matched the DOS way on the
// 8+3 form ("*" fills the rest of its part, "?" matches one character or
// the blank end, "*" alone matches names without an extension).  Search
// attribute 0x10 admits directories as well as files.  A pattern naming an
// existing directory finds that directory.  A pattern that ends in "\"
// (among them a drive's root, "C:\") finds nothing, as in DOS.  Entries are
// taken in name order ("." and ".." first in a subdirectory), so results do
// not depend on the host's directory order.
//
// Handles 0-4 are the standard devices (CON, CON, CON, AUX, PRN): device
// information answers for them; reads and writes on them are refused
// (access denied; the program reaches the console through dos_write_stdout
// and the BIOS); seeking them leaves position 0.  Files get the lowest free
// handle, up to 19.
//
// Error codes: an unknown drive letter gives DOS_ERR_INVALID_DRIVE on every
// call; a missing directory DOS_ERR_PATH_NOT_FOUND; a missing file
// DOS_ERR_FILE_NOT_FOUND; find-first without a match DOS_ERR_NO_MORE_FILES;
// a path that ends at a directory ("C:\", "C:\DIR\") where a file is wanted,
// or a new name with wildcards or characters DOS forbids,
// DOS_ERR_PATH_NOT_FOUND; a seek to before 0 or beyond 4 GiB
// DOS_ERR_INVALID_FUNCTION.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host/machine.h"

namespace host {

// The kinds of DOS file call, for the log and for fault injection.
enum class DosCall : uint8_t {
    any,  // faults only: every call counts
    create,
    open,
    read,
    write,
    close,
    seek,
    get_attributes,
    set_attributes,
    device_info,
    remove,  // 41h delete
    rename,
    find_first,
    commit,  // 68h
};
const char *dos_call_name(DosCall kind);  // "create", "open", ..., "delete", ...

// ---- call log ----
// Every call since the machine started (or since the log was cleared), in
// order, with what it was given and what it answered.
struct DosCallRecord {
    DosCall kind = DosCall::any;
    // The path, pattern or rename's old name; empty for handle calls.
    std::string path;
    // Rename's new name; for find_first the name found.
    std::string path2;
    // The handle used; for create and open the one made (-1: none).
    int handle = -1;
    // read, write: bytes asked; seek: origin; open: access; find_first:
    // search attribute; set_attributes: the attributes.
    uint32_t count = 0;
    // read, write: bytes moved; seek: new position; get_attributes,
    // find_first, device_info: the value answered.
    uint32_t done = 0;
    bool ok = false;
    uint16_t error = 0;  // DOS error code when !ok
};
const std::vector<DosCallRecord> &dos_call_log();
void dos_clear_call_log();
// One line for a record, e.g. "open C:\AUTOEXEC.BAT = 5", "write 5 120 = 120",
// "delete C:\X.B~K = error 02", "find_first C:\KORIMUND = KORIMUND".
std::string to_string(const DosCallRecord &record);

// ---- fault injection ----
// `nth` counts calls of `kind` from now on, 1 being the next (DosCall::any
// counts every call); below 1 sets nothing.  Several faults may wait at
// once; each fires once.  host::start() forgets them all.
// A fault takes effect before the call touches anything.

// The nth call fails with `error` and does nothing.
void dos_fail_call(DosCall kind, long nth, uint16_t error);

// The nth call raises a critical error the way DOS does inside a failing
// call: host::invoke_critical_error(AX, DI, BP:SI) with
//   AH: bit 7 character device (device not empty) / disk, bit 5 ignore
//       allowed, bit 4 retry allowed, bit 3 fail allowed, bits 2-1 area,
//       bit 0 write (set for create, write, close, set attributes, delete
//       and rename);
//   AL: the drive of the call (0 = A): the path's drive, the handle's file's
//       drive, else the current drive;
//   DI: code;
//   BP:SI: a device header at kDeviceHeader in memory(): for a character
//       device the name, blank-padded to 8, at bytes 10-17.
// The answer: 1 retry: the error is raised again, unless `raises` raises
// have been made, in which case the fault has cleared and the call goes
// ahead; 0 ignore (only when allowed): the call goes ahead; 3 fail, or a
// retry or ignore that is not allowed, or anything else: the call fails with
// DOS_ERR_FAIL_ON_INT24.  A fault that never clears gives up after 1000
// raises (the call fails), so a test whose handler always retries ends.
struct CriticalError {
    uint8_t code = 0x02;  // 0x00 write-protected, 0x02 not ready, 0x0A write fault,
                          // 0x0B read fault, 0x0C general failure
    bool retry_allowed = true;
    bool fail_allowed = true;
    bool ignore_allowed = false;
    uint8_t area = 3;    // 0 DOS area, 1 FAT, 2 directory, 3 data
    std::string device;  // non-empty: a character-device error on this device
    int raises = 0;      // the fault clears after this many raises; 0: never
};
void dos_critical_call(DosCall kind, long nth, const CriticalError &error);
constexpr uint32_t kDeviceHeader = 0x00700000;  // far address 0070:0000

// The nth call receives `signal_number` (raised in the process) as it
// begins, after the call has held the end signals if it changes a file.
void dos_signal_call(DosCall kind, long nth, int signal_number);

// A full disk: from the nth write on, only `room` more bytes fit in all.  A
// write that does not fit writes what fits and reports fewer bytes done,
// without an error, as DOS does.
void dos_disk_full(long nth, uint32_t room);

// Forget every waiting fault and end a full disk.
void dos_clear_faults();

// ---- handles ----
// File handles now open (the standard devices not counted), ascending.
std::vector<uint16_t> dos_open_files();

}  // namespace host
