// The host's DOS file layer: drives mapped onto host folders, the DOS file
// handles, and the means for tests to watch and break the file calls.
//
// The services themselves are the dos_* functions of platform/platform.h:
// the file calls of dos_calls.def, disk reset, and the current drive and
// directory.  host::start() resets everything here through dosfs_start():
// drives, handles, faults and the log.
//
// Below the machine: the layer reaches the PC only through its memory
// (pc/memory.h); what else it needs of the machine comes with dosfs_start(),
// and whoever wants to know when a call changes a file asks with
// dosfs_watch_calls().
//
// How DOS names meet host names:
//  - "X:" picks a drive (Config::drives; by default C is the process's
//    current directory); without it the current drive.  The current
//    directory of every drive is its root.  "\" and "/" both separate names;
//    "." and ".." are resolved by name, ".." at the root stays there.
//  - Each drive's folder is opened once, by dosfs_start() or, locked, by
//    the entry before it (DriveLocks, DosfsSetup::folders); every DOS path is
//    then looked up beneath that descriptor one name at a time (openat2 with
//    RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS, or openat with O_NOFOLLOW where
//    the kernel has no openat2), and every action works on descriptors of
//    what was found: fstat, fchmod, renameat, unlinkat, openat of the last
//    name in its folder.  A folder missing at start stays missing for the
//    machine's life (path not found).
//  - Names are compared with host names with A-Z and a-z folded.  A DOS name
//    stands for the host name equal to it but for case that is first in
//    byte order: the all-upper-case one when there is one.  Every call takes
//    the same one, find-first included, which shows one entry for the name.
//  - Twins (host names that differ only in case): the others are out of
//    sight while the winner is there, and nothing the layer does writes to
//    them.  Create makes or empties the all-upper-case spelling only: when
//    the name stands for another spelling (the upper-case one has been
//    renamed or deleted), create makes a new upper-case entry (O_EXCL) beside
//    it, which from then on is what the name stands for, and the twin keeps
//    its bytes under its own name.  Such a twin is still refused as DOS
//    would refuse the name (read-only, a directory).  The layer keeps no
//    memory of twins: once the winner is renamed or deleted, the next
//    spelling is what the name stands for, so that every call agrees at
//    every moment.  New names (create, create new, rename) are made upper
//    case.  Rename works the same way: a rename to a name that stands for
//    another spelling makes the upper-case entry beside it (never replacing
//    an entry), so that a save that renames its file away and its new file
//    into the name never ends on a twin, and the twin keeps its bytes.
//    Only an entry of the upper-case spelling itself refuses a rename as an
//    existing name does in DOS.  Create new file (5Bh) fails with
//    DOS_ERR_FILE_EXISTS while the name stands for anything (a twin or a
//    link out included), and otherwise makes the upper-case entry with
//    O_CREAT | O_EXCL, so that a file put there meanwhile (by a rename, or a
//    hard link to a file outside the drive) fails the call untouched.
//  - Hard links: a file with another name (st_nlink > 1) is never written
//    through the DOS name: create (3Ch) puts a new, empty file in its place
//    (the other names keep their bytes), open for writing is refused
//    (access denied), and so is a change of its read-only bit, since the
//    mode is every name's.  Reading it, and deleting or renaming the name,
//    is allowed.
//  - Components are taken as the host has them: a name longer than 8.3 is
//    looked up as it is, not shortened.  Only find-first is limited to 8.3:
//    it sees host entries whose names fit 8.3, since its record cannot hold
//    more, and a pattern that is not 8.3 finds nothing.
//  - Symbolic links: the kernel never follows one below a drive's folder
//    (the folder's own path is the user's, taken at start as the host
//    resolves it).  The layer reads a link and follows it itself, beneath
//    the drive's descriptor, so a link inside the drive works as the entry
//    it leads to (a relative target, or an absolute one through the
//    folder's real path at start).  One that
//    leads out of the folder (or nowhere, or round in a loop) counts as
//    missing; it cannot be replaced by create or rename either (access
//    denied).  Delete and rename act on the link itself.  Another process
//    swapping names for links meanwhile can make a call fail, never reach
//    outside.  (A folder that such a process moves out of the drive while a
//    call holds it open can still receive that call's change: only a process
//    that can write outside can do that.)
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
// File information by handle (71A6h): the file's attributes, times, size
// and links, its folder's device as the volume serial number (st_dev folded
// to 32 bits) and its inode as the file index, so that two handles name the
// same file exactly when these agree; a standard device fails the call.
//
// Writing out: commit (68h) fsyncs the file, and its folder as well when a
// create made the handle; a failed fsync is DOS_ERR_WRITE_FAULT.  Delete and
// rename change the folder at once but, as DOS keeps a changed directory
// sector in its buffers, leave writing it out to the next disk reset (0Dh),
// which fsyncs every folder they changed since the last one (each once).  A
// file system journals such changes in order, so a power cut before the
// reset leaves some first part of them done.  Disk reset has no error
// return, so a failure there goes unreported.
//
// Error codes: an unknown drive letter gives DOS_ERR_INVALID_DRIVE on every
// call; a missing directory DOS_ERR_PATH_NOT_FOUND; a missing file
// DOS_ERR_FILE_NOT_FOUND; find-first without a match DOS_ERR_NO_MORE_FILES;
// a path that ends at a directory ("C:\", "C:\DIR\") where a file is wanted,
// or a new name with wildcards or characters DOS forbids,
// DOS_ERR_PATH_NOT_FOUND; a seek to before 0 or beyond 4 GiB
// DOS_ERR_INVALID_FUNCTION.
//
// A host call that fails gives, by errno and by what the call was doing:
//
//   errno              looking up a     looking up or       changing the drive
//                      folder           opening the name    (create, truncate,
//                                                           delete, rename, chmod)
//   ENOENT             3 path n. f.     2 file not found    2 (3 for a create:
//                                                           the folder is gone)
//   ENOTDIR,
//   ENAMETOOLONG       3 path not found 3                   3
//   EIO                critical error   critical error      1D write fault
//   EMFILE, ENFILE     4 too many open  4                   4
//   EXDEV              11 not same dev. 11                  11
//   anything else      5 access denied  5                   5
//   (EACCES, EPERM, ENOMEM, EROFS, EEXIST, ELOOP, ENOSPC, ...)
//
// So only a name that is not there is "not found": a look-up that fails any
// other way stops the call before anything changes.  The critical error of
// an I/O error in a look-up is raised as a disk raises one for a directory
// sector it cannot read: AH with area 2 (directory), reading, retry and
// fail allowed (not ignore); DI 0Bh read fault.  Retry runs the look-up
// again; fail (or no program routine) fails the call with
// DOS_ERR_FAIL_ON_INT24.  Reading and writing a file's data: any failure is
// DOS_ERR_READ_FAULT or DOS_ERR_WRITE_FAULT (a full disk is a short write).
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace host {

// ---- start ----
struct DosfsSetup {
    // Drive letter to host folder; empty means C = the current directory.
    std::vector<std::pair<char, std::string>> drives;
    char current_drive = 'C';
    // Descriptors of drives' folders that the caller opened (and locked,
    // DriveLocks) and keeps open: the drive of that letter uses its own
    // duplicate of one rather than open its folder again, so that the
    // folder locked is the folder used.
    std::vector<std::pair<char, int>> folders;
    // Runs the program's critical-error routine as INT 24h does and gives
    // its action (1 retry, 3 fail, ...); null: there is none, the call fails.
    uint8_t (*critical_error)(uint16_t ax, uint16_t di, uint32_t device) = nullptr;
};
// The DOS files of one machine, which owns them: drives, handles, the
// attributes kept in memory, faults and the log.
namespace dosfs_impl {
struct State;
}
struct DosFilesDeleter {
    void operator()(dosfs_impl::State *files) const;
};
using DosFilesPtr = std::unique_ptr<dosfs_impl::State, DosFilesDeleter>;
// DOS files afresh: the drives' folders opened, the standard handles,
// nothing remembered.
DosFilesPtr dosfs_start(const DosfsSetup &setup);

// ---- one run a drive ----
// A run's exclusive advisory lock (flock) on the folder of each drive it may
// write, held on a descriptor of the folder itself, so that no lock file is
// left behind, and released when the object goes.  Two runs on one folder
// would each replace the other's files between its load and its save.
class DriveLocks {
  public:
    DriveLocks() = default;
    DriveLocks(const DriveLocks &) = delete;
    DriveLocks &operator=(const DriveLocks &) = delete;
    ~DriveLocks();
    // Opens and locks the folder of each drive (letter and absolute folder,
    // as DosfsSetup::drives; one folder under two letters is one lock).
    // False when another process holds one: `messages` gets a line naming
    // that drive and its folder, and no lock is kept.  A folder on a file
    // system that cannot lock gets a line too, and is held unlocked; one
    // that cannot be opened is left out, for the drive's own open to meet
    // the same error.
    bool take(const std::vector<std::pair<char, std::string>> &drives,
              std::vector<std::string> &messages);
    // Each drive's folder descriptor, for DosfsSetup::folders.
    std::vector<std::pair<char, int>> folders() const;
    void release();

  private:
    struct Held {
        char letter;
        int fd;
        dev_t dev;
        ino_t ino;
        bool owner;  // false: a second letter of a folder held already
    };
    std::vector<Held> held_;
};

// The files and folders of a machine that is left closed, though its state
// stays readable (a call of it may still be running).
void dosfs_leave(dosfs_impl::State &files);
// The DOS files every service and test hook works on: those of the machine
// in use, a fatal error before the first start (defined by the machine,
// platform/host/machine.cpp, with the one pointer to the machine in use).
dosfs_impl::State &current_dos_files();

// Told when each DOS file call begins (`changes_file` for the calls that
// dos_calls.def marks as changing a file) and ends, for the life of the
// process; null for none.  The host entry holds its end signals over a
// change this way.
void dosfs_watch_calls(void (*begins)(bool changes_file), void (*ends)());

// The kinds of DOS file call, for the log and for fault injection: one a
// row of dos_calls.def.
enum class DosCall : uint8_t {
    any,  // faults only: every call counts
#define DOS_CALL(constant, name, changes, shows, answer) constant,
#include "platform/host/dos/dos_calls.def"
#undef DOS_CALL
};
const char *dos_call_name(DosCall kind);  // "create", "open", ..., "delete", ...
// Whether a call of `kind` may change a file or a folder (dos_calls.def).
bool dos_call_changes_file(DosCall kind);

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
// once; each fires once, but for the _from forms, which fire at every call
// of `kind` from the nth on (a fault that stays, as a dead disk's).
// host::start() and dos_clear_faults() forget them all.  A fault takes
// effect before the call touches anything.

// The nth call fails with `error` and does nothing.
void dos_fail_call(DosCall kind, long nth, uint16_t error);
void dos_fail_calls_from(DosCall kind, long nth, uint16_t error);

// The nth call raises a critical error the way DOS does inside a failing
// call: DosfsSetup::critical_error(AX, DI, BP:SI) with
//   AH: bit 7 character device (device not empty) / disk, bit 5 ignore
//       allowed, bit 4 retry allowed, bit 3 fail allowed, bits 2-1 area,
//       bit 0 write (set for the calls that change a file:
//       dos_call_changes_file);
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
void dos_critical_calls_from(DosCall kind, long nth, const CriticalError &error);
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

// ---- host system calls (a test hook) ----
// The layer reaches the drives through these host calls, by name: "openat2"
// and "openat" (one name opened in a folder; openat only where the kernel
// refuses openat2 with ENOSYS, EINVAL or EPERM, as a seccomp filter does, and
// from then on for the machine's life), "getdents" (one read of a folder's
// entries), "fstatat", "fstat", "readlinkat", "unlinkat", "renameat",
// "fchmod", "ftruncate", "fsync".  The nth call of `name` from now
// (1 = the next) fails with `error` without being made; each fault fires
// once, and host::start() and dos_clear_faults() forget them.
void dosfs_fail_syscall(const char *name, long nth, int error);
// Calls of `name` since the machine started, the failed ones included.
long dosfs_syscall_count(const char *name);

// ---- handles ----
// File handles now open (the standard devices not counted), ascending.
std::vector<uint16_t> dos_open_files();
// Of those, the handles that no close was asked for: a close that failed
// (a fault made it fail, which leaves the handle open here) is left out,
// as DOS gives no failure of a close but for a handle that is not open.
std::vector<uint16_t> dos_files_never_closed();
// The path the create or open of an open file handle named, as the program
// gave it; empty for a standard device or a handle not open.
std::string dos_file_path(uint16_t handle);

}  // namespace host
