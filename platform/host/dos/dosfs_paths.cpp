// DOS paths onto the drive folders: every name is looked up beneath the
// descriptor of its drive's folder, one name at a time, without the kernel
// ever following a link; the layer follows links itself and only inside.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

#include "platform/host/dos/dosfs_internal.h"

namespace host::dosfs_impl {

// ---- names ----

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

std::string upper(std::string_view s) {
    std::string r(s);
    for (char &c : r)
        c = upper(c);
    return r;
}

bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i]))
            return false;
    return true;
}

bool has_wildcard(std::string_view s) {
    return s.find_first_of("*?") != std::string_view::npos;
}

bool valid_new_name(std::string_view s) {
    if (s.empty() || s.find_first_not_of('.') == std::string_view::npos)
        return false;
    for (unsigned char c : s)
        if (c < 0x21 || std::strchr("\"*+,:;<=>?[]|\\/", c))
            return false;
    return true;
}

bool regular_or_dir(const struct stat &st) {
    return S_ISREG(st.st_mode) || S_ISDIR(st.st_mode);
}

// ---- errors: the table of dosfs.h ----

uint16_t dos_error(int error, Stage stage) {
    if (stage == Stage::read)
        return DOS_ERR_READ_FAULT;
    if (stage == Stage::write)
        return DOS_ERR_WRITE_FAULT;
    switch (error) {
        case ENOENT:
            return stage == Stage::folder ? DOS_ERR_PATH_NOT_FOUND : DOS_ERR_FILE_NOT_FOUND;
        case ENOTDIR:
        case ENAMETOOLONG:
            return DOS_ERR_PATH_NOT_FOUND;
        case EIO:
            return stage == Stage::change ? uint16_t(DOS_ERR_WRITE_FAULT) : kIoError;
        case EMFILE:
        case ENFILE:
            return DOS_ERR_TOO_MANY_OPEN;
        case EXDEV:
            return DOS_ERR_NOT_SAME_DEVICE;
        default:
            // EACCES, EPERM, ENOMEM, EROFS, EEXIST, ELOOP (a link put in
            // the entry's place meanwhile), ENOSPC and the rest: the call
            // is refused, never taken for a missing name.
            return DOS_ERR_ACCESS_DENIED;
    }
}

// ---- DOS paths ----

int drive_of(const char *text) {
    if (text && text[0] && text[1] == ':') {
        char l = upper(text[0]);
        if (l >= 'A' && l <= 'Z')
            return l - 'A';
    }
    return state().current - 'A';
}

uint16_t parse_path(const char *text, DosPath &out) {
    std::string_view p = text ? text : "";
    char letter = state().current;
    if (p.size() >= 2 && p[1] == ':') {
        letter = upper(p[0]);
        p.remove_prefix(2);
    }
    if (letter < 'A' || letter > 'Z' || !state().drives.count(letter))
        return DOS_ERR_INVALID_DRIVE;
    out.drive = letter - 'A';
    std::vector<std::string> parts;
    bool ends_at_dir = true;  // "C:" and "C:\" name the root
    size_t i = 0;
    while (i <= p.size()) {
        size_t j = p.find_first_of("\\/", i);
        if (j == std::string_view::npos)
            j = p.size();
        std::string_view c = p.substr(i, j - i);
        if (c.empty()) {
            ends_at_dir = true;
        } else if (c == ".") {
            ends_at_dir = true;
        } else if (c == "..") {
            if (!parts.empty())
                parts.pop_back();
            ends_at_dir = true;
        } else {
            parts.push_back(upper(c));
            ends_at_dir = false;
        }
        i = j + 1;
    }
    // "C:\DIR\." and "C:\DIR\.." name a directory by its own name, so that
    // find-first and the attribute calls see it; only a separator at the
    // end, or the root, leave the name empty.
    bool trailing_separator = !p.empty() && (p.back() == '\\' || p.back() == '/');
    if (!parts.empty() && (!ends_at_dir || !trailing_separator)) {
        out.name = parts.back();
        parts.pop_back();
    }
    out.dirs = std::move(parts);
    return 0;
}

// ---- folders ----

namespace {

struct Dirent64 {
    uint64_t ino;
    int64_t off;
    unsigned short reclen;
    unsigned char type;
    char name[1];
};

// The spelling a DOS name stands for in a folder: of the host names equal
// to it but for case, the first in byte order, which is the all-upper-case
// one when there is one.  Empty when there is none; 0 or errno.
int find_spelling(int dirfd, const std::string &dos_name, std::string &spelling) {
    spelling.clear();
    return scan_folder(dirfd, [&](std::string_view n) {
        if (same_name(n, dos_name) && (spelling.empty() || n < spelling))
            spelling.assign(n);
    });
}

// Opens the folder `name` of chain.back() and appends it, a link followed
// inside the drive: 0, kMissing when it is not a folder there, else the
// DOS error (or kIoError).
uint16_t enter(int drive, std::vector<Fd> &chain, const std::string &name, int &links) {
    int fd = sys::open_beneath(chain.back().get(), name, O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        chain.emplace_back(fd);
        return 0;
    }
    int e = errno;
    if (e == ENOENT)
        return kMissing;
    if (e != ELOOP && e != ENOTDIR)
        return dos_error(e, Stage::folder);
    struct stat st {};
    if (sys::stat_at(chain.back().get(), name, st) != 0)
        return errno == ENOENT ? kMissing : dos_error(errno, Stage::folder);
    if (S_ISDIR(st.st_mode))
        return dos_error(e, Stage::folder);  // a folder after all: not a missing one
    if (!S_ISLNK(st.st_mode))
        return kMissing;  // a file where a folder is wanted
    std::string end;
    if (uint16_t s = follow_link(drive, chain, name, links, end, st))
        return s;
    if (!S_ISDIR(st.st_mode))
        return kMissing;
    return end.empty() ? 0 : enter(drive, chain, end, links);
}

// What `name` in chain.back() is, links followed: as follow_link.
uint16_t settle(int drive, std::vector<Fd> &chain, std::string &name, int &links, struct stat &st) {
    if (sys::stat_at(chain.back().get(), name, st) != 0)
        return errno == ENOENT ? kMissing : dos_error(errno, Stage::name);
    if (!S_ISLNK(st.st_mode))
        return 0;
    std::string end;
    if (uint16_t s = follow_link(drive, chain, name, links, end, st))
        return s;
    name = end;
    return 0;
}

}  // namespace

int scan_folder(int dirfd, void (*each)(void *, std::string_view), void *context) {
    // The folder's descriptors are shared by the calls of a run: read from
    // the start each time.
    if (::lseek(dirfd, 0, SEEK_SET) < 0)
        return errno;
    alignas(Dirent64) static char buffer[32768];
    for (;;) {
        long n = sys::getdents(dirfd, buffer, sizeof buffer);
        if (n < 0)
            return errno;
        if (n == 0)
            return 0;
        for (long at = 0; at < n;) {
            auto *d = reinterpret_cast<const Dirent64 *>(buffer + at);
            const char *name = buffer + at + offsetof(Dirent64, name);
            std::string_view v(name);
            if (v != "." && v != "..")
                each(context, v);
            at += d->reclen;
        }
    }
}

std::vector<Fd> borrowed(const std::vector<Fd> &chain) {
    std::vector<Fd> r;
    r.reserve(chain.size());
    for (const Fd &f : chain)
        r.push_back(Fd::borrow(f.get()));
    return r;
}

uint16_t follow_link(int drive, std::vector<Fd> &chain, const std::string &name, int &links,
                     std::string &end, struct stat &st) {
    if (++links > kMaxLinks)
        return kMissing;
    std::string target;
    if (sys::read_link(chain.back().get(), name, target) != 0)
        return errno == ENOENT ? kMissing : dos_error(errno, Stage::name);
    std::string_view rest = target;
    if (!rest.empty() && rest[0] == '/') {
        // An absolute link leads inside only through the folder's own path.
        const std::string &root = state().drives[char('A' + drive)].real;
        if (root.empty())
            return kMissing;  // the folder's path was not known at start
        if (root != "/") {
            if (rest.substr(0, root.size()) != root ||
                (rest.size() > root.size() && rest[root.size()] != '/'))
                return kMissing;
            rest.remove_prefix(root.size());
        }
        while (chain.size() > 1)
            chain.pop_back();
    }
    std::vector<std::string_view> parts;
    for (size_t i = 0; i <= rest.size();) {
        size_t j = rest.find('/', i);
        if (j == std::string_view::npos)
            j = rest.size();
        parts.push_back(rest.substr(i, j - i));
        i = j + 1;
    }
    for (size_t k = 0; k < parts.size(); ++k) {
        std::string_view c = parts[k];
        bool last = k + 1 == parts.size();
        if (c.empty() || c == ".") {
        } else if (c == "..") {
            // Above the drive's folder is outside it.
            if (chain.size() == 1)
                return kMissing;
            chain.pop_back();
        } else if (!last) {
            if (uint16_t s = enter(drive, chain, std::string(c), links))
                return s;
        } else {
            end.assign(c);
            return settle(drive, chain, end, links, st);
        }
    }
    // The link names a folder itself ("sub/", "..", ".").
    end.clear();
    if (sys::stat_fd(chain.back().get(), st) != 0)
        return dos_error(errno, Stage::name);
    return 0;
}

uint16_t look_up(const DosPath &p, Lookup &r) {
    Drive &d = state().drives[char('A' + p.drive)];
    if (d.fd < 0)
        return d.open_error == ENOENT || d.open_error == ENOTDIR
                   ? uint16_t(DOS_ERR_PATH_NOT_FOUND)
                   : dos_error(d.open_error, Stage::folder);
    r.chain.push_back(Fd::borrow(d.fd));
    int links = 0;
    std::string spelling;
    for (const std::string &c : p.dirs) {
        if (has_wildcard(c))
            return DOS_ERR_PATH_NOT_FOUND;
        if (int e = find_spelling(r.folder(), c, spelling))
            return dos_error(e, Stage::folder);
        if (spelling.empty())
            return DOS_ERR_PATH_NOT_FOUND;
        uint16_t s = enter(p.drive, r.chain, spelling, links);
        if (s == kMissing)
            return DOS_ERR_PATH_NOT_FOUND;
        if (s)
            return s;
    }
    r.name = p.name;
    if (p.name.empty() || has_wildcard(p.name))
        return 0;
    if (int e = find_spelling(r.folder(), p.name, r.spelling))
        return dos_error(e, Stage::name);
    if (r.spelling.empty())
        return 0;
    struct stat st {};
    if (sys::stat_at(r.folder(), r.spelling, st) != 0) {
        if (errno != ENOENT)
            return dos_error(errno, Stage::name);
        r.spelling.clear();  // gone since the folder was read
        return 0;
    }
    if (!S_ISLNK(st.st_mode)) {
        r.is = Lookup::Is::found;
        r.st = st;
        r.target_dir = Fd::borrow(r.folder());
        r.target = r.spelling;
        return 0;
    }
    r.link = true;
    std::vector<Fd> to = borrowed(r.chain);
    std::string end;
    uint16_t s = follow_link(p.drive, to, r.spelling, links, end, st);
    if (s == kMissing) {
        r.is = Lookup::Is::blocked;
        return 0;
    }
    if (s)
        return s;
    r.is = Lookup::Is::found;
    r.st = st;
    r.target_dir = std::move(to.back());
    r.target = end;
    return 0;
}

uint16_t look_up(const char *text, DosPath &p, Lookup &r) {
    if (uint16_t e = parse_path(text, p))
        return e;
    return look_up(p, r);
}

}  // namespace host::dosfs_impl
