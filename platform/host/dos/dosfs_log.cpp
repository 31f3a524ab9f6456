// The DOS file layer's call log and fault injection: failing calls, critical
// errors, signals, a full disk, and the host system calls a test can fail.
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "platform/host/dos/dosfs_internal.h"
#include "platform/host/pc/memory.h"

namespace host {
namespace dosfs_impl {

namespace {

// What a call's log line shows (dos_calls.def).
enum class Shows : uint8_t { path, paths, handle, handle_count };
enum class Answer : uint8_t { handle, name, value, ok };

struct CallRow {
    const char *name;
    bool changes;
    Shows shows;
    Answer answer;
};

// Indexed by DosCall, as the enum is made from the same table.
constexpr CallRow kCalls[] = {
    {"any", false, Shows::handle, Answer::ok},
#define DOS_CALL(constant, name, changes, shows, answer) \
    {name, changes != 0, Shows::shows, Answer::answer},
#include "platform/host/dos/dos_calls.def"
#undef DOS_CALL
};

const CallRow &row(DosCall kind) {
    static const CallRow unknown = {"?", false, Shows::handle, Answer::ok};
    return size_t(kind) < std::size(kCalls) ? kCalls[size_t(kind)] : unknown;
}

// Who watches the calls (dosfs_watch_calls): for the process's life.
void (*g_call_begins)(bool changes_file) = nullptr;
void (*g_call_ends)() = nullptr;

void put_device_header(const CriticalError &ce) {
    uint8_t *mem = memory();
    if (!mem)
        return;
    DosDeviceHeader h{};
    h.next = 0xFFFFFFFF;  // no next driver
    if (!ce.device.empty()) {
        h.attributes = DOS_DEVICE_CHARACTER;
        for (size_t i = 0; i < sizeof h.name; ++i)
            h.name[i] = i < ce.device.size() ? ce.device[i] : ' ';
    } else {
        h.name[0] = 1;  // one unit
    }
    std::memcpy(mem + linear(FAR_SEG(kDeviceHeader), FAR_OFF(kDeviceHeader)), &h, sizeof h);
}

// One raise of the program's critical-error routine: its answer, with the
// answers that are not allowed turned into fail as DOS does.
uint8_t ask(const CriticalError &ce, bool writing, int drive) {
    uint8_t ah = uint8_t((ce.area & 3) << 1);
    if (!ce.device.empty())
        ah |= 0x80;
    if (ce.ignore_allowed)
        ah |= 0x20;
    if (ce.retry_allowed)
        ah |= 0x10;
    if (ce.fail_allowed)
        ah |= 0x08;
    if (writing)
        ah |= 0x01;
    uint16_t ax = uint16_t(ah << 8 | (drive & 0xFF));
    put_device_header(ce);
    const auto routine = state().critical_error;
    uint8_t action = routine ? routine(ax, ce.code, kDeviceHeader) : 3;
    if (action == 1 && !ce.retry_allowed)
        action = 3;
    if (action == 0 && !ce.ignore_allowed)
        action = 3;
    if (action != 0 && action != 1)
        action = 3;
    return action;
}

// An injected critical error: nothing when the call goes ahead, else the
// error it fails with.
std::optional<uint16_t> raise_critical(DosCall kind, int drive, const CriticalError &ce) {
    for (int raised = 1;; ++raised) {
        uint8_t action = ask(ce, dos_call_changes_file(kind), drive);
        if (action == 0)
            return std::nullopt;
        if (action != 1)
            return uint16_t(DOS_ERR_FAIL_ON_INT24);
        if (ce.raises > 0 && raised >= ce.raises)
            return std::nullopt;
        if (raised >= kMaxRaises)
            return uint16_t(DOS_ERR_FAIL_ON_INT24);
    }
}

}  // namespace

uint16_t retry_reads(int drive, uint16_t (*step)(void *), void *context) {
    // What a disk reports when a directory sector cannot be read: ignore has
    // no meaning for a look-up, so only retry and fail are offered.
    CriticalError read_fault;
    read_fault.code = 0x0B;
    read_fault.area = 2;
    read_fault.ignore_allowed = false;
    for (int raised = 1;; ++raised) {
        uint16_t e = step(context);
        if (e != kIoError)
            return e;
        if (raised > kMaxRaises || ask(read_fault, false, drive) != 1)
            return DOS_ERR_FAIL_ON_INT24;
    }
}

// ---- one call ----

Call::Call(DosCall kind, const char *path, const char *path2, int handle) : kind_(kind) {
    DosCallRecord r;
    r.kind = kind;
    if (path)
        r.path = path;
    if (path2)
        r.path2 = path2;
    r.handle = handle;
    state().log.push_back(std::move(r));
    index_ = state().log.size() - 1;
    if (g_call_begins)
        g_call_begins(dos_call_changes_file(kind));
}

Call::~Call() {
    if (g_call_ends)
        g_call_ends();
}

DosCallRecord &Call::record() {
    return state().log[index_];
}

std::optional<uint16_t> Call::injected(int drive) {
    auto &faults = state().faults;
    std::vector<Fault> due;
    for (auto it = faults.begin(); it != faults.end();) {
        if ((it->kind == DosCall::any || it->kind == kind_) && --it->countdown <= 0) {
            due.push_back(*it);
            if (!it->persistent) {
                it = faults.erase(it);
                continue;
            }
            it->countdown = 0;
        }
        ++it;
    }
    std::optional<uint16_t> result;
    for (const Fault &f : due) {
        if (f.type == Fault::disk_full) {
            state().disk_full = true;
            state().room = f.room;
        } else if (f.type == Fault::signal) {
            ::raise(f.signal_number);
        } else if (result) {
            continue;
        } else if (f.type == Fault::error) {
            result = f.error_code;
        } else {
            result = raise_critical(kind_, drive, f.critical_error);
        }
    }
    return result;
}

bool Call::fail(uint16_t code, uint16_t *err) {
    record().ok = false;
    record().error = code;
    if (err)
        *err = code;
    return false;
}

bool Call::succeed() {
    record().ok = true;
    return true;
}

// ---- the host calls ----

namespace sys {
namespace {

// Counts the call; true (errno set) when a test made this one fail.
bool failed(std::string_view name) {
    State &s = state();
    auto count = s.syscall_counts.find(name);
    if (count == s.syscall_counts.end())
        count = s.syscall_counts.emplace(std::string(name), 0).first;
    ++count->second;
    for (auto it = s.syscall_faults.begin(); it != s.syscall_faults.end(); ++it) {
        if (it->name == name && --it->countdown <= 0) {
            int e = it->error;
            s.syscall_faults.erase(it);
            errno = e;
            return true;
        }
    }
    return false;
}

}  // namespace

int open_beneath(int dirfd, const std::string &name, int flags, mode_t mode) {
    // openat2 refuses O_PATH with any flag but these.
    flags |= O_NOFOLLOW | O_CLOEXEC | ((flags & O_PATH) ? 0 : O_NOCTTY);
    if (!state().no_openat2) {
        open_how how{};
        how.flags = uint64_t(flags);
        how.mode = (flags & O_CREAT) ? mode : 0;
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS;
        long fd =
            failed("openat2") ? -1 : ::syscall(SYS_openat2, dirfd, name.c_str(), &how, sizeof how);
        if (fd >= 0 || (errno != ENOSYS && errno != EINVAL && errno != EPERM))
            return int(fd);
        // An old kernel, or a seccomp filter that refuses the call: one name
        // at a time with O_NOFOLLOW is as safe for a name without "/".
        state().no_openat2 = true;
    }
    if (failed("openat"))
        return -1;
    return ::openat(dirfd, name.c_str(), flags, mode);
}

long getdents(int fd, void *buffer, size_t size) {
    if (failed("getdents"))
        return -1;
    return ::syscall(SYS_getdents64, fd, buffer, size);
}

int stat_at(int dirfd, const std::string &name, struct stat &st) {
    if (failed("fstatat"))
        return -1;
    return ::fstatat(dirfd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW);
}

int stat_fd(int fd, struct stat &st) {
    if (failed("fstat"))
        return -1;
    return ::fstat(fd, &st);
}

int read_link(int dirfd, const std::string &name, std::string &target) {
    if (failed("readlinkat"))
        return -1;
    char buf[4096];
    ssize_t n = ::readlinkat(dirfd, name.c_str(), buf, sizeof buf);
    if (n < 0)
        return -1;
    if (size_t(n) == sizeof buf) {
        errno = ENAMETOOLONG;
        return -1;
    }
    target.assign(buf, size_t(n));
    return 0;
}

int unlink_at(int dirfd, const std::string &name) {
    if (failed("unlinkat"))
        return -1;
    return ::unlinkat(dirfd, name.c_str(), 0);
}

int rename_at(int from_dir, const std::string &from, int to_dir, const std::string &to) {
    if (failed("renameat"))
        return -1;
    long r = ::syscall(SYS_renameat2, from_dir, from.c_str(), to_dir, to.c_str(),
                       1u /* RENAME_NOREPLACE */);
    if (r == 0 || (errno != EINVAL && errno != ENOSYS))
        return int(r);
    // A file system without RENAME_NOREPLACE: the caller has made sure the
    // new name is free, and a name made in between is inside the drive.
    return ::renameat(from_dir, from.c_str(), to_dir, to.c_str());
}

int chmod_fd(int fd, mode_t mode) {
    if (failed("fchmod"))
        return -1;
    if (::fchmod(fd, mode) == 0)
        return 0;
    if (errno != EBADF)
        return -1;
    // An O_PATH descriptor: through its /proc name, which leads to the very
    // inode the descriptor holds and never to a link.
    char path[40];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", fd);
    if (::chmod(path, mode) == 0)
        return 0;
    if (errno == ENOENT)
        errno = EACCES;  // no /proc: the file is there, its mode out of reach
    return -1;
}

int truncate_fd(int fd, off_t length) {
    if (failed("ftruncate"))
        return -1;
    return ::ftruncate(fd, length);
}

int sync_fd(int fd) {
    if (failed("fsync"))
        return -1;
    return ::fsync(fd);
}

}  // namespace sys
}  // namespace dosfs_impl

using namespace dosfs_impl;

const char *dos_call_name(DosCall kind) {
    return row(kind).name;
}

bool dos_call_changes_file(DosCall kind) {
    return row(kind).changes;
}

const std::vector<DosCallRecord> &dos_call_log() {
    return state().log;
}

void dos_clear_call_log() {
    state().log.clear();
}

std::string to_string(const DosCallRecord &r) {
    const CallRow &call = row(r.kind);
    std::string s = call.name;
    switch (call.shows) {
        case Shows::path:
            s += " " + r.path;
            break;
        case Shows::paths:
            s += " " + r.path + " " + r.path2;
            break;
        case Shows::handle:
            s += " " + std::to_string(r.handle);
            break;
        case Shows::handle_count:
            s += " " + std::to_string(r.handle) + " " + std::to_string(r.count);
            break;
    }
    if (!r.ok) {
        char e[16];
        std::snprintf(e, sizeof e, " = error %02X", r.error);
        return s + e;
    }
    switch (call.answer) {
        case Answer::handle:
            return s + " = " + std::to_string(r.handle);
        case Answer::name:
            return s + " = " + r.path2;
        case Answer::value:
            return s + " = " + std::to_string(r.done);
        case Answer::ok:
            break;
    }
    return s + " = ok";
}

namespace {

// A fault of `type` at the nth call of `kind`, filled in by `fill`; a
// count below 1 sets nothing.
template <typename Fill>
void add_fault(Fault::Type type, DosCall kind, long nth, Fill fill) {
    if (nth < 1)
        return;
    Fault f;
    f.type = type;
    f.kind = kind;
    f.countdown = nth;
    fill(f);
    state().faults.push_back(std::move(f));
}

}  // namespace

void dos_fail_call(DosCall kind, long nth, uint16_t error) {
    add_fault(Fault::error, kind, nth, [&](Fault &f) { f.error_code = error; });
}

void dos_critical_call(DosCall kind, long nth, const CriticalError &error) {
    add_fault(Fault::critical, kind, nth, [&](Fault &f) { f.critical_error = error; });
}

void dos_fail_calls_from(DosCall kind, long nth, uint16_t error) {
    add_fault(Fault::error, kind, nth, [&](Fault &f) {
        f.error_code = error;
        f.persistent = true;
    });
}

void dos_critical_calls_from(DosCall kind, long nth, const CriticalError &error) {
    add_fault(Fault::critical, kind, nth, [&](Fault &f) {
        f.critical_error = error;
        f.persistent = true;
    });
}

void dos_signal_call(DosCall kind, long nth, int signal_number) {
    add_fault(Fault::signal, kind, nth, [&](Fault &f) { f.signal_number = signal_number; });
}

void dos_disk_full(long nth, uint32_t room) {
    add_fault(Fault::disk_full, DosCall::write, nth, [&](Fault &f) { f.room = room; });
}

void dos_clear_faults() {
    state().faults.clear();
    state().syscall_faults.clear();
    state().disk_full = false;
    state().room = 0;
}

void dosfs_fail_syscall(const char *name, long nth, int error) {
    if (nth < 1 || !name)
        return;
    state().syscall_faults.push_back({name, nth, error});
}

long dosfs_syscall_count(const char *name) {
    auto it = state().syscall_counts.find(std::string_view(name ? name : ""));
    return it == state().syscall_counts.end() ? 0 : it->second;
}

void dosfs_watch_calls(void (*begins)(bool changes_file), void (*ends)()) {
    dosfs_impl::g_call_begins = begins;
    dosfs_impl::g_call_ends = ends;
}

}  // namespace host
