// The pieces of the host DOS file layer that its files share: state, paths
// onto folders, attributes, the call log and faults, and the host calls.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/host/dos/dosfs.h"
#include "platform/host/pc/memory.h"
#include "platform/platform.h"

namespace host::dosfs_impl {

// A pointer a DOS file call takes is checked (memory.h) before the call is
// logged or a fault takes it.
using host::need;

constexpr int kHandles = 20;         // DOS's default handle table of a process
constexpr int kStandardHandles = 5;  // CON in, CON out, CON err, AUX, PRN
constexpr int kMaxRaises = 1000;     // a critical error that never clears gives up
constexpr int kMaxLinks = 40;        // links followed in one look-up, as the kernel allows

// A host descriptor, closed when it goes unless it is borrowed.
class Fd {
  public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    static Fd borrow(int fd) {
        Fd f(fd);
        f.owned_ = false;
        return f;
    }
    Fd(Fd &&o) noexcept : fd_(std::exchange(o.fd_, -1)), owned_(o.owned_) {}
    Fd &operator=(Fd &&o) noexcept {
        if (this != &o) {
            reset();
            fd_ = std::exchange(o.fd_, -1);
            owned_ = o.owned_;
        }
        return *this;
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd() { reset(); }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    void reset() {
        if (fd_ >= 0 && owned_)
            ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_ = -1;
    bool owned_ = true;
};

struct Drive {
    std::string folder;  // as configured, made absolute at start
    std::string real;    // its real path at start, for links that name it absolutely
    int fd = -1;         // the folder, opened once at start (O_RDONLY | O_DIRECTORY)
    int open_error = 0;  // errno of that open when fd is -1
};

struct OpenFile {
    bool used = false;
    bool device = false;
    int fd = -1;
    int folder_fd = -1;  // made by create: the folder that holds it, for commit
    uint8_t access = DOS_OPEN_READ;
    int drive = 0;     // 0 = A
    std::string path;  // as the create or open named it
    uint32_t pos = 0;
    bool written = false;
    bool close_failed = false;  // a close of it failed, which left it open
    dev_t dev = 0;
    ino_t ino = 0;
};

struct Fault {
    enum Type { error, critical, disk_full, signal } type = error;
    DosCall kind = DosCall::any;
    long countdown = 1;
    bool persistent = false;  // fires at every call from the nth on
    uint16_t error_code = 0;
    CriticalError critical_error;
    uint32_t room = 0;
    int signal_number = 0;
};

struct SyscallFault {
    std::string name;
    long countdown = 1;
    int error = 0;
};

using FileKey = std::pair<dev_t, ino_t>;

struct State {
    std::map<char, Drive> drives;
    char current = 'C';
    std::array<OpenFile, kHandles> files;
    std::map<FileKey, uint8_t> extra_attrs;  // hidden, system, archive
    std::vector<Fault> faults;
    bool disk_full = false;
    uint32_t room = 0;
    std::vector<DosCallRecord> log;
    std::vector<SyscallFault> syscall_faults;
    std::map<std::string, long, std::less<>> syscall_counts;
    bool no_openat2 = false;  // the kernel (or a seccomp filter) refused openat2
    // Folders that a delete or rename changed since the last disk reset, as
    // DOS keeps a changed directory sector in its buffers: descriptors of
    // their own, written out by the disk reset.
    std::map<FileKey, int> changed_folders;
    uint8_t (*critical_error)(uint16_t, uint16_t, uint32_t) = nullptr;  // DosfsSetup's
};

State &state();

// Notes that the folder behind `fd` has changed: the next disk reset writes
// it out.
void note_changed_folder(int fd);

// ---- names ----

char upper(char c);
std::string upper(std::string_view s);
bool same_name(std::string_view a, std::string_view b);
bool has_wildcard(std::string_view s);
bool valid_new_name(std::string_view s);  // a name DOS could make
bool regular_or_dir(const struct stat &st);

// ---- the host calls (dosfs_log.cpp) ----
// Every host system call the layer makes on a drive goes through these, so
// that a test can make one fail (dosfs_fail_syscall).  Each returns what the
// call returns, errno set on failure.
namespace sys {
// One name beneath `dirfd`: openat2 with RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS,
// or openat with O_NOFOLLOW where the kernel has no openat2.
int open_beneath(int dirfd, const std::string &name, int flags, mode_t mode = 0);
long getdents(int fd, void *buffer, size_t size);
int stat_at(int dirfd, const std::string &name, struct stat &st);  // not following a link
int stat_fd(int fd, struct stat &st);
int read_link(int dirfd, const std::string &name, std::string &target);
int unlink_at(int dirfd, const std::string &name);
// Fails with EEXIST rather than replace an entry, where the file system can.
int rename_at(int from_dir, const std::string &from, int to_dir, const std::string &to);
int chmod_fd(int fd, mode_t mode);  // an O_PATH descriptor too
int truncate_fd(int fd, off_t length);
int sync_fd(int fd);
}  // namespace sys

// ---- errors (dosfs_paths.cpp) ----

// A look-up met an I/O error: the caller raises a critical error for it.
constexpr uint16_t kIoError = 0x100;
// What a failed host call means for the DOS call, from the table in dosfs.h.
enum class Stage {
    folder,  // looking up a folder on the way
    name,    // looking up the last name, or opening it to act on it
    change,  // the step that changes the drive
    read,    // moving a file's data
    write,
};
uint16_t dos_error(int error, Stage stage);

// ---- paths onto folders (dosfs_paths.cpp) ----

struct DosPath {
    int drive = 0;  // 0 = A
    std::vector<std::string> dirs;
    std::string name;  // empty when the path ends at a directory
};

int drive_of(const char *text);
uint16_t parse_path(const char *text, DosPath &out);

// What a DOS path stands for on the host, with the descriptors to act on it.
struct Lookup {
    // The drive's folder (borrowed) down to the folder that holds the name.
    std::vector<Fd> chain;
    std::string name;  // the DOS name, upper case; empty when the path ends at a folder
    // The host name the DOS name stands for in that folder, empty when none:
    // of the names equal to it but for case the first in byte order, so the
    // all-upper-case one when there is one.
    std::string spelling;
    enum class Is {
        missing,  // no host name
        found,    // an entry inside the drive
        blocked,  // a symbolic link that leads out of the drive, or nowhere
    } is = Is::missing;
    bool link = false;   // spelling is a symbolic link (leading inside when found)
    struct stat st {};   // found: the entry, links followed
    Fd target_dir;       // found: the folder holding what the name is, links followed
    std::string target;  // found: its name there; empty when it is that folder itself

    int folder() const { return chain.back().get(); }
    bool found() const { return is == Is::found; }
};

// Parses and looks up a DOS path: 0, a DOS error, or kIoError.  A last name
// with wildcards is not looked up (missing).
uint16_t look_up(const char *text, DosPath &p, Lookup &r);
// Looks up a parsed path.
uint16_t look_up(const DosPath &p, Lookup &r);

// Calls `each(name)` for every entry of the folder ("." and ".." left out):
// 0, or the errno of the failed read.
int scan_folder(int dirfd, void (*each)(void *, std::string_view), void *context);
template <class F>
int scan_folder(int dirfd, F &&each) {
    return scan_folder(
        dirfd, [](void *c, std::string_view n) { (*static_cast<F *>(c))(n); }, &each);
}

// Where the symbolic link `name` in chain.back() leads, beneath the drive:
// on 0, chain ends at the folder that holds the end, `end` is its name there
// ("" for that folder itself) and `st` what it is.  kMissing when it leads
// out of the drive or nowhere, else a DOS error or kIoError.
constexpr uint16_t kMissing = 0x101;
uint16_t follow_link(int drive, std::vector<Fd> &chain, const std::string &name, int &links,
                     std::string &end, struct stat &st);
// chain copied as borrowed descriptors.
std::vector<Fd> borrowed(const std::vector<Fd> &chain);

// ---- attributes (dosfs_attributes.cpp) ----

uint8_t attributes_of(const struct stat &st);
void set_extra(dev_t dev, ino_t ino, uint8_t bits);
void mark_archive(dev_t dev, ino_t ino);
void forget_extra(dev_t dev, ino_t ino);
// The host mode for DOS attributes `attr` on an entry of mode `mode`.
mode_t mode_for(mode_t mode, uint16_t attr);

// ---- the call log and faults (dosfs_log.cpp) ----

// One DOS call: its log record, its faults, and the end signals held while
// it changes a file.
class Call {
  public:
    Call(DosCall kind, const char *path, const char *path2 = nullptr, int handle = -1);
    ~Call();
    Call(const Call &) = delete;
    Call &operator=(const Call &) = delete;
    DosCallRecord &record();
    DosCall kind() const { return kind_; }

    // Runs the faults due at this call; an error code when it must fail.
    std::optional<uint16_t> injected(int drive);

    bool fail(uint16_t code, uint16_t *err);
    bool succeed();

  private:
    DosCall kind_;
    size_t index_;
};

// Runs `step`, a look-up that changes nothing, again for as long as it meets
// an I/O error and the program's critical-error routine answers retry; an
// error it is not retried past becomes DOS_ERR_FAIL_ON_INT24.
uint16_t retry_reads(int drive, uint16_t (*step)(void *), void *context);
template <class F>
uint16_t retry_reads(int drive, F &&step) {
    return retry_reads(
        drive, [](void *c) { return (*static_cast<F *>(c))(); }, &step);
}

// ---- the services' openings (dosfs.cpp) ----

// The opening every path service shares, the twin of the handle services'
// take_file: the call's faults have their turn (on the path's drive), then
// `refused`, an error the call's other arguments give (open's access mode),
// then the path is parsed.  Nothing, or the DOS error the call fails with.
// Create, open, get and set attributes and delete then look the path up
// with it; rename parses its second name and find-first searches.
std::optional<uint16_t> take_path(Call &call, const char *path, DosPath &p, uint16_t refused = 0);

// ---- handles (dosfs.cpp) ----

OpenFile *file_of(uint16_t handle);

}  // namespace host::dosfs_impl
