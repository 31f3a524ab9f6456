// The host's DOS file layer: start, the handles and the DOS services.
// Behaviour and choices are described in dosfs.h; paths onto folders are in
// dosfs_paths.cpp, find-first in dosfs_find.cpp, the log and faults in
// dosfs_log.cpp.
#include "platform/host/dos/dosfs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <memory>

#include "platform/host/dos/dosfs_internal.h"
#include "platform/platform.h"

namespace host {
namespace dosfs_impl {

State &state() {
    return current_dos_files();
}

OpenFile *file_of(uint16_t handle) {
    if (handle >= kHandles || !state().files[handle].used)
        return nullptr;
    return &state().files[handle];
}

std::optional<uint16_t> take_path(Call &call, const char *path, DosPath &p, uint16_t refused) {
    if (auto e = call.injected(drive_of(path)))
        return e;
    if (refused)
        return refused;
    if (uint16_t e = parse_path(path, p))
        return e;
    return std::nullopt;
}

namespace {

// The open file behind `handle`, once the call's faults have had their
// turn: nothing, or the DOS error the call fails with.
std::optional<uint16_t> take_file(Call &call, uint16_t handle, OpenFile *&f) {
    f = file_of(handle);
    if (auto e = call.injected(f && !f->device ? f->drive : drive_of(nullptr)))
        return e;
    if (!f)
        return uint16_t(DOS_ERR_INVALID_HANDLE);
    return std::nullopt;
}

// A read's or a write's file, as take_file; a device, or a file opened
// with the access that may not do it (`refused`), is refused.
std::optional<uint16_t> take_transfer(Call &call, uint16_t handle, uint16_t count, uint8_t refused,
                                      OpenFile *&f) {
    call.record().count = count;
    if (auto e = take_file(call, handle, f))
        return e;
    if (f->device || f->access == refused)
        return uint16_t(DOS_ERR_ACCESS_DENIED);
    return std::nullopt;
}

int free_handle() {
    for (int h = 0; h < kHandles; ++h)
        if (!state().files[h].used)
            return h;
    return -1;
}

uint16_t take_handle(Fd fd, uint8_t access, int drive, const struct stat &st, Fd folder,
                     const char *path) {
    int h = free_handle();
    OpenFile &f = state().files[size_t(h)];
    f = OpenFile{};
    f.used = true;
    f.path = path;
    f.fd = fd.release();
    f.folder_fd = folder.release();
    f.access = access;
    f.drive = drive;
    f.dev = st.st_dev;
    f.ino = st.st_ino;
    return uint16_t(h);
}

void close_file(OpenFile &f) {
    if (!f.device && f.fd >= 0)
        ::close(f.fd);
    if (f.folder_fd >= 0)
        ::close(f.folder_fd);
    f = OpenFile{};
}

// A DOS path looked up, again while an I/O error is retried.
uint16_t look_up_retrying(const DosPath &p, Lookup &r) {
    return retry_reads(p.drive, [&] {
        r = Lookup{};
        return look_up(p, r);
    });
}

// take_path, the path then looked up (again while an I/O error is retried).
std::optional<uint16_t> take_path(Call &call, const char *path, DosPath &p, Lookup &r,
                                  uint16_t refused = 0) {
    if (auto e = take_path(call, path, p, refused))
        return e;
    if (uint16_t e = look_up_retrying(p, r))
        return e;
    return std::nullopt;
}

// What a service that acts on an existing entry takes: any entry (open and
// delete refuse what is not a file themselves), or only a file or a folder.
enum class Takes { any, file_or_folder };

// The error of a service that acts on an existing entry, or 0: a path that
// ends at a folder ("C:\", "C:\DIR\") is path not found, and a name that
// stands for nothing, or for what the service does not take, file not found.
uint16_t entry_missing(const DosPath &p, const Lookup &r, Takes takes) {
    if (p.name.empty())
        return DOS_ERR_PATH_NOT_FOUND;
    if (!r.found() || (takes == Takes::file_or_folder && !regular_or_dir(r.st)))
        return DOS_ERR_FILE_NOT_FOUND;
    return 0;
}

// take_path and its look-up, then entry_missing: the opening of open, get
// and set attributes and delete.
std::optional<uint16_t> take_entry(Call &call, const char *path, DosPath &p, Lookup &r, Takes takes,
                                   uint16_t refused = 0) {
    if (auto e = take_path(call, path, p, r, refused))
        return e;
    if (uint16_t e = entry_missing(p, r, takes))
        return e;
    return std::nullopt;
}

// Opens the regular file a found name is, for `flags`, and checks on the
// descriptor what the look-up saw, since the entry may have changed since.
// A file with another name (st_nlink > 1) is refused for writing unless
// `linked_ok` (create, which then puts a new file in its place).
uint16_t open_file(const Lookup &r, int flags, bool writing, Fd &fd, struct stat &st,
                   bool linked_ok = false) {
    if (r.target.empty())
        return DOS_ERR_ACCESS_DENIED;  // the name is a folder
    // O_NONBLOCK: a FIFO put in the file's place must not hang the open.
    fd = Fd(sys::open_beneath(r.target_dir.get(), r.target, flags | O_NONBLOCK));
    if (fd.get() < 0)
        return dos_error(errno, Stage::name);
    if (sys::stat_fd(fd.get(), st) != 0)
        return dos_error(errno, Stage::name);
    if (!S_ISREG(st.st_mode) || (writing && !(st.st_mode & S_IWUSR)))
        return DOS_ERR_ACCESS_DENIED;
    // A file with another name (a hard link, perhaps to one outside the
    // drive) is not written through this one.
    if (writing && !linked_ok && st.st_nlink > 1)
        return DOS_ERR_ACCESS_DENIED;
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    return 0;
}

// A descriptor of what a found name is, to change its mode through.
uint16_t open_entry(const Lookup &r, Fd &fd, struct stat &st) {
    if (r.target.empty()) {
        fd = Fd::borrow(r.target_dir.get());
    } else if (S_ISDIR(r.st.st_mode)) {
        fd = Fd(sys::open_beneath(r.target_dir.get(), r.target, O_RDONLY | O_DIRECTORY));
    } else {
        // O_NONBLOCK: a FIFO put in the file's place must not hang the open.
        // Without read permission, an O_PATH descriptor will do.
        fd = Fd(sys::open_beneath(r.target_dir.get(), r.target, O_RDONLY | O_NONBLOCK));
        if (fd.get() < 0 && errno == EACCES)
            fd = Fd(sys::open_beneath(r.target_dir.get(), r.target, O_PATH));
    }
    if (fd.get() < 0)
        return dos_error(errno, Stage::name);
    if (sys::stat_fd(fd.get(), st) != 0)
        return dos_error(errno, Stage::name);
    if (!regular_or_dir(st) || (st.st_mode & S_IFMT) != (r.st.st_mode & S_IFMT))
        return DOS_ERR_ACCESS_DENIED;
    return 0;
}

Fd duplicate(int fd) {
    return Fd(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
}

}  // namespace
}  // namespace dosfs_impl

using namespace dosfs_impl;

// ---- start and the test interface ----

void DosFilesDeleter::operator()(dosfs_impl::State *files) const {
    delete files;
}

void dosfs_leave(State &old) {
    for (OpenFile &f : old.files)
        if (f.used)
            close_file(f);
    for (auto &[letter, d] : old.drives)
        if (d.fd >= 0)
            ::close(std::exchange(d.fd, -1));
    for (auto &[key, fd] : old.changed_folders)
        ::close(fd);
    old.changed_folders.clear();
}

DosFilesPtr dosfs_start(const DosfsSetup &setup) {
    DosFilesPtr fresh(new State);
    State &s = *fresh;
    // Folders are fixed against the directory the machine starts in, and
    // opened now: a later change of directory, or a link put in place of a
    // folder's path, does not move a drive.
    std::unique_ptr<char, decltype(&std::free)> cwd(getcwd(nullptr, 0), &std::free);
    const std::string here = cwd ? cwd.get() : ".";
    auto absolute = [&](const std::string &folder) {
        if (!folder.empty() && folder[0] == '/')
            return folder;
        return here.back() == '/' ? here + folder : here + "/" + folder;
    };
    for (const auto &[letter, folder] : setup.drives)
        s.drives[upper(letter)].folder = absolute(folder);
    if (s.drives.empty())
        s.drives['C'].folder = here;
    for (auto &[letter, d] : s.drives) {
        d.fd = -1;
        for (const auto &[held, fd] : setup.folders)
            if (upper(held) == letter) {
                d.fd = duplicate(fd).release();
                break;
            }
        if (d.fd < 0)
            d.fd = ::open(d.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        d.open_error = d.fd < 0 ? errno : 0;
        std::unique_ptr<char, decltype(&std::free)> real(realpath(d.folder.c_str(), nullptr),
                                                         &std::free);
        d.real = real ? real.get() : "";
    }
    s.current = upper(setup.current_drive);
    s.critical_error = setup.critical_error;
    for (int h = 0; h < kStandardHandles; ++h) {
        s.files[size_t(h)].used = true;
        s.files[size_t(h)].device = true;
        s.files[size_t(h)].access = DOS_OPEN_READ_WRITE;
    }
    return fresh;
}

std::vector<uint16_t> dos_open_files() {
    std::vector<uint16_t> r;
    for (int h = 0; h < kHandles; ++h)
        if (state().files[size_t(h)].used && !state().files[size_t(h)].device)
            r.push_back(uint16_t(h));
    return r;
}

std::vector<uint16_t> dos_files_never_closed() {
    std::vector<uint16_t> r;
    for (uint16_t h : dos_open_files())
        if (!state().files[h].close_failed)
            r.push_back(h);
    return r;
}

std::string dos_file_path(uint16_t handle) {
    const OpenFile *f = handle < kHandles ? &state().files[handle] : nullptr;
    return f && f->used ? f->path : std::string();
}

}  // namespace host

// ---- the DOS services ----

namespace host::dosfs_impl {
namespace {

// Makes the upper-case entry `p.name` in the folder that holds it, with
// O_EXCL, so that an entry put there meanwhile (a hard link to a file
// outside the drive among them) fails the call and is left as it is.  A
// create that fails once the entry is made takes it away again.
uint16_t make_entry(const DosPath &p, int dirfd, Fd &fd, Fd &folder, struct stat &st) {
    folder = duplicate(dirfd);
    if (folder.get() < 0)
        return dos_error(errno, Stage::change);
    fd = Fd(sys::open_beneath(dirfd, p.name, O_RDWR | O_CREAT | O_EXCL, 0666));
    if (fd.get() < 0) {
        // ENOENT here: the folder has gone since it was opened.
        if (errno == EEXIST)
            return DOS_ERR_FILE_EXISTS;
        return dos_error(errno, errno == ENOENT ? Stage::folder : Stage::change);
    }
    if (sys::stat_fd(fd.get(), st) != 0) {
        uint16_t e = dos_error(errno, Stage::change);
        fd.reset();
        ::unlinkat(dirfd, p.name.c_str(), 0);
        return e;
    }
    // Readable and writable by its owner whatever the umask, as DOS knows
    // no other owner.
    sys::chmod_fd(fd.get(), st.st_mode | S_IRUSR | S_IWUSR);
    return 0;
}

// Whether the name's entry has the all-upper-case spelling the layer makes.
bool own_spelling(const DosPath &p, const Lookup &r) {
    return !r.spelling.empty() && r.spelling == p.name;
}

// Why a create (`exclusive`: create new file) may not go ahead, or 0,
// before anything is touched.
uint16_t create_refused(const DosPath &p, const Lookup &r, uint16_t attr, bool exclusive) {
    // The DOS name stands for an entry.
    const bool stands = r.found();
    // A new name must be one DOS could make; an existing entry is taken as
    // the host spells it.
    if (p.name.empty() || (!stands && !valid_new_name(p.name)))
        return DOS_ERR_PATH_NOT_FOUND;
    if (attr & (DOS_ATTR_VOLUME | DOS_ATTR_DIRECTORY))
        return DOS_ERR_ACCESS_DENIED;
    if (free_handle() < 0)
        return DOS_ERR_TOO_MANY_OPEN;
    // Create new file: any entry the name stands for, or a link out in its
    // place, is there already.
    if (exclusive && (stands || r.is == Lookup::Is::blocked))
        return DOS_ERR_FILE_EXISTS;
    // The upper-case name is taken by a link that leads out of the drive.
    if (r.is == Lookup::Is::blocked && own_spelling(p, r))
        return DOS_ERR_ACCESS_DENIED;
    if (stands && (!S_ISREG(r.st.st_mode) || !(r.st.st_mode & S_IWUSR)))
        return DOS_ERR_ACCESS_DENIED;
    return 0;
}

// The file the name is, emptied in place (through a link inside).  A file
// with another name is never written into: a new file takes this name, and
// the other names keep their bytes.
uint16_t empty_in_place(const DosPath &p, const Lookup &r, Fd &fd, Fd &folder, struct stat &st) {
    if (uint16_t e = retry_reads(p.drive, [&] { return open_file(r, O_RDWR, true, fd, st, true); }))
        return e;
    folder = duplicate(r.target_dir.get());
    if (folder.get() < 0)
        return dos_error(errno, Stage::change);
    if (st.st_nlink <= 1)
        return sys::truncate_fd(fd.get(), 0) != 0 ? dos_error(errno, Stage::change) : 0;
    fd.reset();
    if (sys::unlink_at(r.target_dir.get(), r.target) != 0)
        return dos_error(errno, Stage::change);
    note_changed_folder(r.target_dir.get());
    DosPath at = p;
    at.name = r.target;
    uint16_t e = make_entry(at, r.target_dir.get(), fd, folder, st);
    return e == DOS_ERR_FILE_EXISTS ? uint16_t(DOS_ERR_ACCESS_DENIED) : e;
}

// 3Ch create and 5Bh create new file (`kind` create_new).
bool create_file(DosCall kind, const char *service, const char *path, uint16_t attr,
                 uint16_t *handle, uint16_t *err) {
    need(path, service, "path");
    need(handle, service, "handle");
    Call call(kind, path);
    const bool exclusive = kind == DosCall::create_new;
    DosPath p;
    Lookup r;
    if (auto e = take_path(call, path, p, r))
        return call.fail(*e, err);
    if (uint16_t e = create_refused(p, r, attr, exclusive))
        return call.fail(e, err);
    Fd fd, folder;
    struct stat st {};
    uint16_t e = 0;
    if (r.found() && own_spelling(p, r)) {
        e = empty_in_place(p, r, fd, folder, st);
    } else {
        // A new entry of the upper-case spelling.  Another spelling of the
        // name (a twin left by a rename, or a link out) is never opened: it
        // keeps its bytes, and from now on the new entry is what the name
        // stands for, as it is first in byte order.
        e = make_entry(p, r.folder(), fd, folder, st);
        if (e == DOS_ERR_FILE_EXISTS && !exclusive)
            e = DOS_ERR_ACCESS_DENIED;
    }
    if (e)
        return call.fail(e, err);
    // DOS makes the entry read-only at once; the handle stays writable.
    if (attr & DOS_ATTR_READ_ONLY)
        sys::chmod_fd(fd.get(), mode_for(st.st_mode, DOS_ATTR_READ_ONLY));
    set_extra(st.st_dev, st.st_ino, uint8_t(attr | DOS_ATTR_ARCHIVE));
    uint16_t h =
        take_handle(std::move(fd), DOS_OPEN_READ_WRITE, p.drive, st, std::move(folder), path);
    *handle = h;
    call.record().handle = h;
    return call.succeed();
}

}  // namespace
}  // namespace host::dosfs_impl

bool dos_create(const char *path, uint16_t attr, uint16_t *handle, uint16_t *err) {
    return host::dosfs_impl::create_file(host::DosCall::create, "dos_create", path, attr, handle,
                                         err);
}

bool dos_create_new(const char *path, uint16_t attr, uint16_t *handle, uint16_t *err) {
    return host::dosfs_impl::create_file(host::DosCall::create_new, "dos_create_new", path, attr,
                                         handle, err);
}

bool dos_open(const char *path, uint8_t access, uint16_t *handle, uint16_t *err) {
    using namespace host::dosfs_impl;
    need(path, "dos_open", "path");
    need(handle, "dos_open", "handle");
    Call call(host::DosCall::open, path);
    call.record().count = access;
    uint8_t mode = access & 7;  // sharing and inheritance bits do not matter here
    DosPath p;
    Lookup r;
    if (auto e = take_entry(call, path, p, r, Takes::any,
                            mode > DOS_OPEN_READ_WRITE ? DOS_ERR_INVALID_ACCESS : 0))
        return call.fail(*e, err);
    if (!S_ISREG(r.st.st_mode))
        return call.fail(DOS_ERR_ACCESS_DENIED, err);
    if (mode != DOS_OPEN_READ && !(r.st.st_mode & S_IWUSR))
        return call.fail(DOS_ERR_ACCESS_DENIED, err);
    if (free_handle() < 0)
        return call.fail(DOS_ERR_TOO_MANY_OPEN, err);
    int flags = mode == DOS_OPEN_READ ? O_RDONLY : mode == DOS_OPEN_WRITE ? O_WRONLY : O_RDWR;
    Fd fd;
    struct stat st {};
    if (uint16_t e = retry_reads(
            p.drive, [&] { return open_file(r, flags, mode != DOS_OPEN_READ, fd, st); }))
        return call.fail(e, err);
    uint16_t h = take_handle(std::move(fd), mode, p.drive, st, Fd(), path);
    *handle = h;
    call.record().handle = h;
    return call.succeed();
}

bool dos_close(uint16_t handle, uint16_t *err) {
    using namespace host::dosfs_impl;
    Call call(host::DosCall::close, nullptr, nullptr, handle);
    OpenFile *f = nullptr;
    if (auto e = take_file(call, handle, f)) {
        if (f)
            f->close_failed = true;
        return call.fail(*e, err);
    }
    int fd = f->device ? -1 : std::exchange(f->fd, -1);
    close_file(*f);
    if (fd >= 0 && ::close(fd) != 0)
        return call.fail(DOS_ERR_WRITE_FAULT, err);
    return call.succeed();
}

bool dos_read(uint16_t handle, void *buffer, uint16_t count, uint16_t *done, uint16_t *err) {
    using namespace host::dosfs_impl;
    need(buffer, "dos_read", "buffer");
    need(done, "dos_read", "done");
    *done = 0;
    Call call(host::DosCall::read, nullptr, nullptr, handle);
    OpenFile *f = nullptr;
    if (auto e = take_transfer(call, handle, count, DOS_OPEN_WRITE, f))
        return call.fail(*e, err);
    uint32_t total = 0;
    auto *dst = static_cast<uint8_t *>(buffer);
    while (total < count) {
        ssize_t n = pread(f->fd, dst + total, count - total, off_t(f->pos) + off_t(total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return call.fail(dos_error(errno, Stage::read), err);
        if (n == 0)
            break;
        total += uint32_t(n);
    }
    f->pos += total;
    *done = uint16_t(total);
    call.record().done = total;
    return call.succeed();
}

bool dos_write(uint16_t handle, const void *data, uint16_t count, uint16_t *done, uint16_t *err) {
    using namespace host::dosfs_impl;
    need(data, "dos_write", "data");
    need(done, "dos_write", "done");
    *done = 0;
    Call call(host::DosCall::write, nullptr, nullptr, handle);
    OpenFile *f = nullptr;
    if (auto e = take_transfer(call, handle, count, DOS_OPEN_READ, f))
        return call.fail(*e, err);
    uint32_t total = 0;
    if (count == 0) {
        // A write of nothing sets the file's length to the file pointer.
        if (sys::truncate_fd(f->fd, off_t(f->pos)) != 0)
            return call.fail(dos_error(errno, Stage::write), err);
    } else {
        uint32_t want = std::min<uint32_t>(count, 0xFFFFFFFFu - f->pos);
        if (state().disk_full)
            want = std::min(want, state().room);
        auto *src = static_cast<const uint8_t *>(data);
        while (total < want) {
            ssize_t n = pwrite(f->fd, src + total, want - total, off_t(f->pos) + off_t(total));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == ENOSPC || errno == EDQUOT || errno == EFBIG))
                break;
            if (n < 0)
                return call.fail(dos_error(errno, Stage::write), err);
            total += uint32_t(n);
        }
        if (state().disk_full)
            state().room -= total;
        f->pos += total;
    }
    f->written = true;
    mark_archive(f->dev, f->ino);
    *done = uint16_t(total);
    call.record().done = total;
    return call.succeed();
}

bool dos_seek(uint16_t handle, uint8_t origin, int32_t offset, uint32_t *position, uint16_t *err) {
    using namespace host::dosfs_impl;
    need(position, "dos_seek", "position");
    Call call(host::DosCall::seek, nullptr, nullptr, handle);
    call.record().count = origin;
    OpenFile *f = nullptr;
    if (auto e = take_file(call, handle, f))
        return call.fail(*e, err);
    if (origin > DOS_SEEK_END)
        return call.fail(DOS_ERR_INVALID_FUNCTION, err);
    if (f->device) {
        *position = 0;
        return call.succeed();
    }
    int64_t base = 0;
    if (origin == DOS_SEEK_CUR)
        base = f->pos;
    if (origin == DOS_SEEK_END) {
        struct stat st {};
        if (sys::stat_fd(f->fd, st) != 0)
            return call.fail(dos_error(errno, Stage::read), err);
        base = st.st_size;
    }
    int64_t to = base + offset;
    if (to < 0 || to > int64_t(0xFFFFFFFF))
        return call.fail(DOS_ERR_INVALID_FUNCTION, err);
    f->pos = uint32_t(to);
    *position = f->pos;
    call.record().done = f->pos;
    return call.succeed();
}

bool dos_get_attributes(const char *path, uint16_t *attr, uint16_t *err) {
    using namespace host::dosfs_impl;
    need(path, "dos_get_attributes", "path");
    need(attr, "dos_get_attributes", "attr");
    Call call(host::DosCall::get_attributes, path);
    DosPath p;
    Lookup r;
    if (auto e = take_entry(call, path, p, r, Takes::file_or_folder))
        return call.fail(*e, err);
    uint8_t a = attributes_of(r.st);
    *attr = a;
    call.record().done = a;
    return call.succeed();
}

bool dos_set_attributes(const char *path, uint16_t attr, uint16_t *err) {
    using namespace host::dosfs_impl;
    need(path, "dos_set_attributes", "path");
    Call call(host::DosCall::set_attributes, path);
    call.record().count = attr;
    DosPath p;
    Lookup r;
    if (auto e = take_entry(call, path, p, r, Takes::file_or_folder))
        return call.fail(*e, err);
    bool is_dir = S_ISDIR(r.st.st_mode);
    // The volume bit, and the directory bit on a file, cannot be set.
    if ((attr & DOS_ATTR_VOLUME) || ((attr & DOS_ATTR_DIRECTORY) && !is_dir))
        return call.fail(DOS_ERR_ACCESS_DENIED, err);
    struct stat st = r.st;
    if (mode_for(r.st.st_mode, attr) != (r.st.st_mode & 07777)) {
        // The mode belongs to every name of the file: one with another name
        // (perhaps outside the drive) keeps it.
        if (!is_dir && r.st.st_nlink > 1)
            return call.fail(DOS_ERR_ACCESS_DENIED, err);
        Fd fd;
        if (uint16_t e = retry_reads(p.drive, [&] { return open_entry(r, fd, st); }))
            return call.fail(e, err);
        if (sys::chmod_fd(fd.get(), mode_for(st.st_mode, attr)) != 0)
            return call.fail(dos_error(errno, Stage::change), err);
    }
    set_extra(st.st_dev, st.st_ino, uint8_t(attr));
    return call.succeed();
}

bool dos_device_info(uint16_t handle, uint16_t *info, uint16_t *err) {
    using namespace host::dosfs_impl;
    need(info, "dos_device_info", "info");
    Call call(host::DosCall::device_info, nullptr, nullptr, handle);
    OpenFile *f = nullptr;
    if (auto e = take_file(call, handle, f))
        return call.fail(*e, err);
    uint16_t v;
    if (f->device) {
        // CON: character device, standard input and output, binary off,
        // input not at its end; AUX and PRN plain character devices.
        v = handle <= 2 ? 0x80D3 : handle == 3 ? 0x80C0 : 0xA8C0;
    } else {
        v = uint16_t(f->drive & 0x3F);
        if (!f->written)
            v |= 0x40;
    }
    *info = v;
    call.record().done = v;
    return call.succeed();
}

bool dos_delete(const char *path, uint16_t *err) {
    using namespace host::dosfs_impl;
    need(path, "dos_delete", "path");
    Call call(host::DosCall::remove, path);
    DosPath p;
    Lookup r;
    if (auto e = take_entry(call, path, p, r, Takes::any))
        return call.fail(*e, err);
    if (!S_ISREG(r.st.st_mode) || !(r.st.st_mode & S_IWUSR))
        return call.fail(DOS_ERR_ACCESS_DENIED, err);
    // The entry goes, not what a link inside the drive leads to.
    if (sys::unlink_at(r.folder(), r.spelling) != 0)
        return call.fail(dos_error(errno, Stage::change), err);
    if (!r.link && r.st.st_nlink <= 1)
        forget_extra(r.st.st_dev, r.st.st_ino);
    note_changed_folder(r.folder());
    return call.succeed();
}

bool dos_rename(const char *from, const char *to, uint16_t *err) {
    using namespace host::dosfs_impl;
    need(from, "dos_rename", "from");
    need(to, "dos_rename", "to");
    Call call(host::DosCall::rename, from, to);
    DosPath pf, pt;
    if (auto e = take_path(call, from, pf))
        return call.fail(*e, err);
    if (uint16_t e = parse_path(to, pt))
        return call.fail(e, err);
    if (pf.drive != pt.drive)
        return call.fail(DOS_ERR_NOT_SAME_DEVICE, err);
    Lookup rf, rt;
    if (uint16_t e = look_up_retrying(pf, rf))
        return call.fail(e, err);
    if (uint16_t e = entry_missing(pf, rf, Takes::file_or_folder))
        return call.fail(e, err);
    struct stat from_folder {
    }, to_folder{};
    if (uint16_t e = retry_reads(pt.drive, [&] {
            rt = Lookup{};
            if (uint16_t found = look_up(pt, rt))
                return found;
            if (sys::stat_fd(rf.folder(), from_folder) != 0 ||
                sys::stat_fd(rt.folder(), to_folder) != 0)
                return dos_error(errno, Stage::folder);
            return uint16_t(0);
        }))
        return call.fail(e, err);
    if (pt.name.empty() || !valid_new_name(pt.name))
        return call.fail(DOS_ERR_PATH_NOT_FOUND, err);
    // The upper-case spelling of the new name is taken (by a file, a folder
    // or a link).  A twin of another spelling is not: the upper-case entry
    // is made beside it, which the name stands for from now on, and the
    // twin keeps its bytes.
    if (rt.spelling == pt.name)
        return call.fail(DOS_ERR_ACCESS_DENIED, err);
    const bool same_folder =
        from_folder.st_dev == to_folder.st_dev && from_folder.st_ino == to_folder.st_ino;
    // DOS renames a directory in place but does not move it elsewhere.
    if (S_ISDIR(rf.st.st_mode) && !same_folder)
        return call.fail(DOS_ERR_ACCESS_DENIED, err);
    if (sys::rename_at(rf.folder(), rf.spelling, rt.folder(), pt.name) != 0)
        return call.fail(dos_error(errno, Stage::change), err);
    note_changed_folder(rt.folder());
    if (!same_folder)
        note_changed_folder(rf.folder());
    return call.succeed();
}

bool dos_commit(uint16_t handle, uint16_t *err) {
    using namespace host::dosfs_impl;
    Call call(host::DosCall::commit, nullptr, nullptr, handle);
    OpenFile *f = nullptr;
    if (auto e = take_file(call, handle, f))
        return call.fail(*e, err);
    if (f->device)
        return call.succeed();
    if (sys::sync_fd(f->fd) != 0)
        return call.fail(DOS_ERR_WRITE_FAULT, err);
    // A file the handle's create made is only found again once its folder
    // is written out too.
    if (f->folder_fd >= 0 && sys::sync_fd(f->folder_fd) != 0)
        return call.fail(DOS_ERR_WRITE_FAULT, err);
    return call.succeed();
}

bool dos_file_information(uint16_t handle, uint8_t *record, uint16_t *err) {
    using namespace host::dosfs_impl;
    need(record, "dos_file_information", "record");
    Call call(host::DosCall::file_information, nullptr, nullptr, handle);
    OpenFile *f = nullptr;
    if (auto e = take_file(call, handle, f))
        return call.fail(*e, err);
    if (f->device)
        return call.fail(DOS_ERR_INVALID_FUNCTION, err);
    struct stat st {};
    if (sys::stat_fd(f->fd, st) != 0)
        return call.fail(dos_error(errno, Stage::read), err);
    // Times as DOS gives them: 100 ns units since 1601.
    auto dos_time = [](const timespec &t) {
        return (uint64_t(t.tv_sec) + 11644473600ull) * 10000000ull + uint64_t(t.tv_nsec) / 100;
    };
    const uint64_t created = dos_time(st.st_ctim), accessed = dos_time(st.st_atim),
                   written = dos_time(st.st_mtim);
    const uint64_t dev = uint64_t(st.st_dev), ino = uint64_t(st.st_ino),
                   size = uint64_t(st.st_size);
    DosFileInformation info{};
    info.attributes =
        (st.st_mode & S_IWUSR) ? DOS_ATTR_ARCHIVE : DOS_ATTR_ARCHIVE | DOS_ATTR_READ_ONLY;
    info.created[0] = uint32_t(created), info.created[1] = uint32_t(created >> 32);
    info.accessed[0] = uint32_t(accessed), info.accessed[1] = uint32_t(accessed >> 32);
    info.written[0] = uint32_t(written), info.written[1] = uint32_t(written >> 32);
    info.volume_serial = uint32_t(dev ^ (dev >> 32));
    info.size_high = uint32_t(size >> 32);
    info.size_low = uint32_t(size);
    info.links = uint32_t(st.st_nlink);
    info.index_high = uint32_t(ino >> 32);
    info.index_low = uint32_t(ino);
    std::memcpy(record, &info, sizeof info);
    call.record().done = uint32_t(ino);
    return call.succeed();
}

void dos_disk_reset(void) {
    using namespace host::dosfs_impl;
    // The folders that deletes and renames changed are written out, as DOS
    // writes its buffers; files reach the disk by their commits.  Nothing to
    // report: 0Dh has no error return.
    auto &changed = state().changed_folders;
    for (auto &[key, fd] : changed) {
        sys::sync_fd(fd);
        ::close(fd);
    }
    changed.clear();
}

namespace host::dosfs_impl {

void note_changed_folder(int fd) {
    // Bookkeeping after the change, not a lookup: the host call is made
    // directly.
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return;
    auto &changed = state().changed_folders;
    if (changed.count({st.st_dev, st.st_ino}))
        return;
    int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own >= 0)
        changed[{st.st_dev, st.st_ino}] = own;
}

}  // namespace host::dosfs_impl
