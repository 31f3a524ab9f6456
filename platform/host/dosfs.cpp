// The host's DOS file layer; behaviour and choices are described in dosfs.h.
#include "platform/host/dosfs.h"
#include "platform/host/signals.h"

#include <csignal>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/platform.h"

namespace host {
namespace {

// Serves DOS file calls from host folders. A DOS path is split into names, matched without regard
// to case against directory entries, and turned into a host path that must stay beneath the
// drive's folder. Services that take a path or a handle first build a Call, which logs the call
// and lets planned faults act; they then look up the file, apply DOS's rules and touch the host
// last. One shared State holds drives, handle table, extra attributes, faults and log. dosfs_start
// has to run first: it maps the drives and sets up the standard handles, and without it paths fail
// as an invalid drive.
constexpr int kHandles = 20;         // DOS's default handle table of a process
constexpr int kStandardHandles = 5;  // CON in, CON out, CON err, AUX, PRN
// Upper bound on raising one critical error, so that a handler that keeps answering retry cannot
// loop forever.
constexpr int kMaxRaises = 1000;

// One slot of the handle table; the DOS handle is its index. A device slot keeps fd at -1 and is
// answered without touching the host.
struct OpenFile {
    bool used = false;
    bool device = false;
    int fd = -1;
    uint8_t access = DOS_OPEN_READ;
    int drive = 0;  // 0 = A
    // The DOS file pointer. Reads and writes pass it to pread and pwrite, so the host descriptor's
    // own offset plays no part.
    uint32_t pos = 0;
    // Set by a successful write, including one of zero bytes; dos_device_info reports it through
    // bit 6.
    bool written = false;
    // dev and ino are taken at open time and key the extra attributes, so a write can mark the
    // archive bit without a path.
    dev_t dev = 0;
    ino_t ino = 0;
};

// A planned disturbance. The type decides which of the later fields count: error_code for error,
// critical_error for critical, room for disk_full, signal_number for signal.
struct Fault {
    enum Type { error, critical, disk_full, signal } type = error;
    DosCall kind = DosCall::any;
    // Matching calls still to come, the one that fires included: 1 fires at the next matching
    // call, 3 at the third.
    long countdown = 1;
    uint16_t error_code = 0;
    CriticalError critical_error;
    uint32_t room = 0;
    int signal_number = 0;
};

using FileKey = std::pair<dev_t, ino_t>;

// Everything the layer remembers between calls. dosfs_start replaces it as a whole, so a field
// added here is reset with the rest.
struct State {
    std::map<char, std::string> drives;
    char current = 'C';
    std::array<OpenFile, kHandles> files;
    // Bits with no counterpart in the host's mode bits. They are kept in memory by device and
    // inode, so they follow a file through a rename and are gone after dosfs_start.
    std::map<FileKey, uint8_t> extra_attrs;  // hidden, system, archive
    std::vector<Fault> faults;
    // Once a disk_full fault has fired, this holds for writes on all drives until dos_clear_faults
    // or dosfs_start; room is the number of bytes that still fit.
    bool disk_full = false;
    uint32_t room = 0;
    std::vector<DosCallRecord> log;
};

// Function-local static, so the state is built on first use whatever the order in which other
// static objects are set up.
State &state() {
    static State s;
    return s;
}

char upper(char c) {
    // Only ASCII letters change; accented letters and other bytes above 0x7F are compared and
    // stored as they are.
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

// Characters DOS does not allow in a name it makes.
bool valid_new_name(std::string_view s) {
    // Besides the empty name this refuses names made of dots alone, which would stand for
    // directories.
    if (s.empty() || s.find_first_not_of('.') == std::string_view::npos)
        return false;
    // The unsigned type matters: as a signed char a byte above 0x7F would be negative and fall
    // under the 0x21 limit. That limit also stops a zero byte before strchr, which would find its
    // own terminator.
    for (unsigned char c : s)
        if (c < 0x21 || std::strchr("\"*+,:;<=>?[]|\\/", c))
            return false;
    return true;
}

// The absolute path with links, "." and ".." worked out. There is no result for a missing path or
// a dangling link, which callers treat as leading nowhere. realpath allocates the buffer, so it is
// released with free.
std::optional<std::string> real_path(const std::string &path) {
    std::unique_ptr<char, decltype(&std::free)> r(realpath(path.c_str(), nullptr), &std::free);
    if (!r)
        return std::nullopt;
    return std::string(r.get());
}

// Both arguments must come from real_path, since this compares text alone. The separator after the
// prefix is required: with root "/a/b", "/a/b/c" is inside but "/a/bc" is not.
bool inside(const std::string &real, const std::string &root) {
    // The root folder ends in its own separator, so the test for a '/' after the prefix would fail
    // for "/etc".
    if (root == "/")
        return true;
    return real == root || (real.size() > root.size() && real.compare(0, root.size(), root) == 0 &&
                            real[root.size()] == '/');
}

std::string join(const std::string &dir, std::string_view name) {
    std::string r = dir;
    if (r.empty() || r.back() != '/')
        r += '/';
    r += name;
    return r;
}

// Host error to DOS error. The fallback covers what the table does not list and depends on the
// caller: an EIO becomes a read fault in dos_read and a write fault in dos_write.
uint16_t from_errno(int e, uint16_t fallback) {
    switch (e) {
        case ENOENT:
            return DOS_ERR_FILE_NOT_FOUND;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return DOS_ERR_PATH_NOT_FOUND;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case EEXIST:
        case ETXTBSY:
        case EBUSY:
            return DOS_ERR_ACCESS_DENIED;
        case EMFILE:
        case ENFILE:
            return DOS_ERR_TOO_MANY_OPEN;
        case ENOMEM:
            return DOS_ERR_NO_MEMORY;
        case EXDEV:
            return DOS_ERR_NOT_SAME_DEVICE;
        default:
            return fallback;
    }
}

// ---- DOS paths ----

struct DosPath {
    int drive = 0;  // 0 = A
    std::vector<std::string> dirs;
    std::string name;  // empty when the path ends at a directory
};

// The drive a call is charged to when faults run, which is before the path is parsed. It does not
// check that the drive is mapped, and a null or unprefixed path gives the current drive.
int drive_of(const char *text) {
    if (text && text[0] && text[1] == ':') {
        char l = upper(text[0]);
        if (l >= 'A' && l <= 'Z')
            return l - 'A';
    }
    return state().current - 'A';
}

// Splits a path at either slash. There is no current directory, so "C:FILE" and "C:\FILE" mean the
// same. "c:\dir\..\sub\file.txt" pushes DIR, drops it, then pushes SUB and FILE.TXT, giving dirs
// {SUB} and name FILE.TXT. The name is written only when there is one, so out must be a fresh
// DosPath.
uint16_t parse_path(const char *text, DosPath &out) {
    std::string_view p = text ? text : "";
    char letter = state().current;
    if (p.size() >= 2 && p[1] == ':') {
        letter = upper(p[0]);
        p.remove_prefix(2);
    }
    // An unmapped letter is refused here, and resolve relies on it: its lookup with operator[]
    // would otherwise add an empty drive to the map.
    if (letter < 'A' || letter > 'Z' || !state().drives.count(letter))
        return DOS_ERR_INVALID_DRIVE;
    out.drive = letter - 'A';
    std::vector<std::string> parts;
    bool ends_at_dir = true;  // "C:" and "C:\" name the root
    size_t i = 0;
    // The bound is inclusive so that the empty piece after a final separator is seen and sets
    // ends_at_dir. It ends because j is at most the size and i becomes j + 1.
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
            // ".." at the root stays at the root rather than failing.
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
    // For "C:\DIR\" both flags are true, so DIR stays in dirs and the name is empty. For
    // "C:\DIR\." there is no trailing separator, so DIR becomes the name.
    if (!parts.empty() && (!ends_at_dir || !trailing_separator)) {
        out.name = parts.back();
        parts.pop_back();
    }
    out.dirs = std::move(parts);
    return 0;
}

// The host entry in `dir` that `name` stands for.  Of several spellings the
// first in byte order: the all-upper-case one when there is one, as DOS
// would have written it.
std::optional<std::string> match_entry(const std::string &dir, const std::string &name) {
    // A folder that cannot be opened gives the same answer as one without the entry.
    DIR *d = opendir(dir.c_str());
    if (!d)
        return std::nullopt;
    std::optional<std::string> best;
    while (dirent *e = readdir(d)) {
        std::string_view n = e->d_name;
        if (n == "." || n == ".." || !same_name(n, name))
            continue;
        // The whole folder is read because the host lists entries in no useful order. In byte
        // order capitals come first, so of "readme", "Readme" and "README" the last one wins.
        if (!best || n < *best)
            best = std::string(n);
    }
    closedir(d);
    return best;
}

// What a parsed path came to on the host. With found and blocked both false the folder exists but
// the name does not, or the name is empty or holds a wildcard.
struct Resolved {
    std::string root;      // real path of the drive's folder
    std::string dir;       // real path of the directory that holds the name
    std::string name;      // the DOS name, upper case; empty for the directory itself
    std::string entry;     // host path of the entry (not followed), when there is one
    std::string real;      // the entry followed, when found
    bool found = false;    // an entry inside the drive
    bool blocked = false;  // a host entry that leads out of the drive or nowhere
    struct stat st {};
};

// Walks the directories from the drive's folder, then looks for the last name. A missing directory
// is an error; a missing last name is not, because create and rename need exactly that case.
// Callers must therefore test found and blocked after a result of 0.
uint16_t resolve(const DosPath &p, Resolved &r) {
    auto root = real_path(state().drives[char('A' + p.drive)]);
    if (!root)
        return DOS_ERR_PATH_NOT_FOUND;
    r.root = *root;
    std::string cur = *root;
    for (const std::string &c : p.dirs) {
        if (has_wildcard(c))
            return DOS_ERR_PATH_NOT_FOUND;
        auto m = match_entry(cur, c);
        if (!m)
            return DOS_ERR_PATH_NOT_FOUND;
        // A link in the middle of a path is followed at once, and its target has to be a directory
        // still beneath the root. cur stays a real path, which the next inside test depends on.
        auto next = real_path(join(cur, *m));
        struct stat st {};
        if (!next || !inside(*next, r.root) || stat(next->c_str(), &st) != 0 ||
            !S_ISDIR(st.st_mode))
            return DOS_ERR_PATH_NOT_FOUND;
        cur = *next;
    }
    r.dir = cur;
    r.name = p.name;
    // A wildcard name is left for find-first to expand. Other services see it as not found, so
    // opening "*.TXT" gives file not found.
    if (p.name.empty() || has_wildcard(p.name))
        return 0;
    auto m = match_entry(cur, p.name);
    if (!m)
        return 0;
    // The unfollowed path is kept beside the real one: delete and rename act on the entry itself,
    // open and attribute changes on what it leads to.
    r.entry = join(cur, *m);
    auto real = real_path(r.entry);
    if (real && inside(*real, r.root) && stat(real->c_str(), &r.st) == 0) {
        r.real = *real;
        r.found = true;
    } else {
        r.blocked = true;
    }
    return 0;
}

// A DOS path parsed and looked up: 0, or the DOS error.
uint16_t locate(const char *text, DosPath &p, Resolved &r) {
    if (uint16_t e = parse_path(text, p))
        return e;
    return resolve(p, r);
}

// ---- attributes ----

uint8_t attributes_of(const struct stat &st) {
    uint8_t a = 0;
    if (S_ISDIR(st.st_mode))
        a |= DOS_ATTR_DIRECTORY;
    if (!(st.st_mode & S_IWUSR))
        a |= DOS_ATTR_READ_ONLY;
    // A record replaces the default altogether, so a file whose archive bit was cleared stays
    // without it. A file with no record shows archive; a directory with no record does not.
    auto it = state().extra_attrs.find({st.st_dev, st.st_ino});
    if (it != state().extra_attrs.end())
        a |= it->second;
    else if (!S_ISDIR(st.st_mode))
        a |= DOS_ATTR_ARCHIVE;
    return a;
}

// Read-only and directory bits are masked off because attributes_of derives them from the host
// mode. Storing zero has a meaning: it says the archive bit was cleared, unlike having no record.
void set_extra(dev_t dev, ino_t ino, uint8_t bits) {
    state().extra_attrs[{dev, ino}] =
        uint8_t(bits & (DOS_ATTR_HIDDEN | DOS_ATTR_SYSTEM | DOS_ATTR_ARCHIVE));
}

void mark_archive(dev_t dev, ino_t ino) {
    auto &m = state().extra_attrs;
    auto it = m.find({dev, ino});
    // Without a record a file already shows the archive bit, so nothing needs storing.
    if (it != m.end())
        it->second |= DOS_ATTR_ARCHIVE;
}

// ---- the call log and faults ----

bool writes_disk(DosCall k) {
    switch (k) {
        case DosCall::create:
        case DosCall::write:
        case DosCall::close:
        case DosCall::set_attributes:
        case DosCall::remove:
        case DosCall::rename:
        case DosCall::commit:
            return true;
        default:
            return false;
    }
}

// Builds the 18-byte driver header that the critical-error handler is pointed to. Nothing is
// written when there is no DOS memory.
void put_device_header(const CriticalError &ce) {
    uint8_t *mem = memory();
    if (!mem)
        return;
    uint8_t *h = mem + linear(FAR_SEG(kDeviceHeader), FAR_OFF(kDeviceHeader));
    std::memset(h, 0, 18);
    std::memset(h, 0xFF, 4);  // no next driver
    if (!ce.device.empty()) {
        // High byte of the attribute word at offset 4, so this sets bit 15.
        h[5] = 0x80;  // character device
        // The name field is eight bytes, padded with blanks and cut off beyond that: "PRN" is
        // stored with five blanks after it.
        for (int i = 0; i < 8; ++i)
            h[10 + i] = i < int(ce.device.size()) ? uint8_t(ce.device[size_t(i)]) : ' ';
    } else {
        h[10] = 1;  // one unit
    }
}

// Returns an error code when the call must fail without going ahead.
std::optional<uint16_t> raise_critical(DosCall kind, int drive, const CriticalError &ce) {
    // AH as a handler of interrupt 24h expects it: bit 0 for writing, bits 1 and 2 for the disk
    // area, then fail, retry and ignore allowed, and bit 7 for a device. A write to C: in area 2
    // with retry and fail allowed gives AH 1Dh and AX 1D02h.
    uint8_t ah = uint8_t((ce.area & 3) << 1);
    if (!ce.device.empty())
        ah |= 0x80;
    if (ce.ignore_allowed)
        ah |= 0x20;
    if (ce.retry_allowed)
        ah |= 0x10;
    if (ce.fail_allowed)
        ah |= 0x08;
    if (writes_disk(kind))
        ah |= 0x01;
    uint16_t ax = uint16_t(ah << 8 | (drive & 0xFF));
    for (int raised = 1;; ++raised) {
        // Written again for each raise, so the handler finds a fresh header even if the previous
        // round changed that memory.
        put_device_header(ce);
        uint8_t action = invoke_critical_error(ax, ce.code, kDeviceHeader);
        // DOS turns an answer that is not allowed into fail.
        if (action == 1 && !ce.retry_allowed)
            action = 3;
        if (action == 0 && !ce.ignore_allowed)
            action = 3;
        // Ignore lets the real call go ahead as though no fault had been planned.
        if (action == 0)
            return std::nullopt;
        // Answers other than ignore and retry end here, abort included, and the call fails with
        // the same code.
        if (action != 1)
            return uint16_t(DOS_ERR_FAIL_ON_INT24);
        // A positive raises makes the error pass after that many retries: with 3, the third retry
        // lets the call go ahead. With 0 or less it persists until the handler gives up or
        // kMaxRaises is reached.
        if (ce.raises > 0 && raised >= ce.raises)
            return std::nullopt;
        if (raised >= kMaxRaises)
            return uint16_t(DOS_ERR_FAIL_ON_INT24);
    }
}

// One DOS call: its log record and its faults.
class Call {
  public:
    // Creating a Call appends its record and announces the start; the destructor announces the
    // end, so an early return still closes the bracket. Create it before any other work in a
    // service, or failures would be missing from the log.
    Call(DosCall kind, const char *path, const char *path2 = nullptr, int handle = -1)
        : kind_(kind) {
        DosCallRecord r;
        r.kind = kind;
        if (path)
            r.path = path;
        if (path2)
            r.path2 = path2;
        r.handle = handle;
        state().log.push_back(std::move(r));
        index_ = state().log.size() - 1;
        dos_call_begins(writes_disk(kind));
    }
    ~Call() { dos_call_ends(); }
    // A copy would report the end of the call twice.
    Call(const Call &) = delete;
    Call &operator=(const Call &) = delete;
    // Looked up by index afresh each time, because a record appended by another call may move the
    // vector's contents. Do not hold on to the reference across injected.
    DosCallRecord &record() { return state().log[index_]; }

    // Runs the faults due at this call; an error code when it must fail.
    std::optional<uint16_t> injected(int drive) {
        auto &faults = state().faults;
        // Faults that fire are copied out and removed before any of them acts. Raising a signal or
        // a critical error runs other code, which must not find this list in the middle of an
        // iteration.
        std::vector<Fault> due;
        for (auto it = faults.begin(); it != faults.end();) {
            if (it->kind == DosCall::any || it->kind == kind_) {
                // Faults that match are counted down side by side, so two of them can fire at the
                // same call.
                if (--it->countdown <= 0) {
                    due.push_back(*it);
                    it = faults.erase(it);
                    continue;
                }
            }
            ++it;
        }
        // The first fault to give an error decides the result; later error and critical faults are
        // used up without effect, while signals and disk-full still act.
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

    // Records the error and returns false, so a service can end with one return statement. err may
    // be null.
    bool fail(uint16_t code, uint16_t *err) {
        record().ok = false;
        record().error = code;
        if (err)
            *err = code;
        return false;
    }
    bool succeed() {
        record().ok = true;
        return true;
    }

  private:
    DosCall kind_;
    size_t index_;
};

// Null for a number outside the table or a slot not in use. Standard handles do count as files
// here.
OpenFile *file_of(uint16_t handle) {
    if (handle >= kHandles || !state().files[handle].used)
        return nullptr;
    return &state().files[handle];
}

// The open file behind `handle`, once the call's faults have had their
// turn: nothing, or the DOS error the call fails with.
std::optional<uint16_t> take_file(Call &call, uint16_t handle, OpenFile *&f) {
    // The handle is looked up first only to learn the drive for the faults. A planned fault thus
    // wins over an invalid handle; devices and bad handles are charged to the current drive.
    f = file_of(handle);
    if (auto e = call.injected(f && !f->device ? f->drive : drive_of(nullptr)))
        return e;
    if (!f)
        return uint16_t(DOS_ERR_INVALID_HANDLE);
    return std::nullopt;
}

// The lowest free number, as DOS hands them out: with the five standard handles in place the first
// file gets 5, and a closed standard handle is the next to be reused.
int free_handle() {
    for (int h = 0; h < kHandles; ++h)
        if (!state().files[h].used)
            return h;
    return -1;
}

// Takes ownership of fd; dos_close or dosfs_start closes it. The caller must have seen free_handle
// succeed, since a full table would give index -1.
uint16_t take_handle(int fd, uint8_t access, int drive) {
    int h = free_handle();
    OpenFile &f = state().files[size_t(h)];
    f = OpenFile{};
    f.used = true;
    f.fd = fd;
    f.access = access;
    f.drive = drive;
    struct stat st {};
    if (fstat(fd, &st) == 0) {
        f.dev = st.st_dev;
        f.ino = st.st_ino;
    }
    return uint16_t(h);
}

// ---- find-first helpers ----

// The 11-character FCB form of a name or pattern ("*" filled out with "?");
// false when it is not an 8.3 name.
bool fcb_form(std::string_view name, char out[11], bool wild) {
    std::memset(out, ' ', 11);
    if (name == "." || name == "..") {
        if (wild)
            return false;
        std::memcpy(out, name.data(), name.size());
        return true;
    }
    size_t dot = name.find('.');
    std::string_view base = name.substr(0, dot);
    std::string_view ext =
        dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    // A second dot or a missing base is not 8.3. A bare trailing dot is accepted and leaves the
    // extension blank.
    if (base.empty() || ext.find('.') != std::string_view::npos)
        return false;
    auto fill = [&](std::string_view part, char *dst, size_t width) {
        size_t k = 0;
        for (char c : part) {
            // Tested before the width, so "ABCDEFGH*" is still valid. Whatever follows the star
            // within the same part is ignored: "A*B" fills out like "A*".
            if (c == '*' && wild) {
                while (k < width)
                    dst[k++] = '?';
                return true;
            }
            if (k == width)
                return false;
            unsigned char u = static_cast<unsigned char>(c);
            if (u < 0x21 || std::strchr("\"+,:;<=>[]|\\/.", c) || (!wild && c == '*') ||
                (!wild && c == '?'))
                return false;
            dst[k++] = upper(c);
        }
        return true;
    };
    return fill(base, out, 8) && fill(ext, out + 8, 3);
}

bool fcb_match(const char pattern[11], const char name[11]) {
    for (int i = 0; i < 11; ++i)
        if (pattern[i] != '?' && pattern[i] != name[i])
            return false;
    return true;
}

// Low byte first, the order DOS programs read.
void put16(uint8_t *p, uint16_t v) {
    p[0] = uint8_t(v & 0xFF);
    p[1] = uint8_t(v >> 8);
}

void fill_find_record(int drive, const char pattern[11], uint16_t search, std::string_view name,
                      const struct stat &st, uint8_t attr) {
    // The search record is 43 bytes: the search's own data first, then attribute at 15h, time,
    // date, size and the name from 1Eh. Without a transfer buffer nothing is stored.
    uint8_t *rec = dta_buffer(43);
    if (!rec)
        return;
    std::memset(rec, 0, 43);
    rec[0] = uint8_t(drive + 1);
    std::memcpy(rec + 1, pattern, 11);
    rec[12] = uint8_t(search);
    rec[0x15] = attr;
    // Local time in the DOS packed form; times before 1980 show as its start.
    struct tm tm {};
    time_t t = st.st_mtime;
    localtime_r(&t, &tm);
    // Month 1, day 1, year 0, which is 1 January 1980.
    uint16_t time = 0, date = 1 << 5 | 1;
    if (tm.tm_year + 1900 >= 1980) {
        // The year has seven bits counted from 1980, so 2107 is the last one that fits.
        int year = std::min(tm.tm_year + 1900, 2107);
        // Five bits of hours, six of minutes and five of two-second steps: 13:45:30 gives 6DAFh.
        // The date packs likewise, 25 December 1991 giving 1799h.
        time = uint16_t(tm.tm_hour << 11 | tm.tm_min << 5 | tm.tm_sec / 2);
        date = uint16_t((year - 1980) << 9 | (tm.tm_mon + 1) << 5 | tm.tm_mday);
    }
    put16(rec + 0x16, time);
    put16(rec + 0x18, date);
    uint32_t size = 0;
    // Directories report size 0, and a file beyond 32 bits reports the largest value that fits.
    if (S_ISREG(st.st_mode))
        size = st.st_size > 0xFFFFFFFF ? 0xFFFFFFFFu : uint32_t(st.st_size);
    put16(rec + 0x1A, uint16_t(size & 0xFFFF));
    put16(rec + 0x1C, uint16_t(size >> 16));
    std::string n = upper(name);
    // At most 12 characters fit an 8.3 name with its dot; the last byte of the record stays zero
    // from the memset and ends the string.
    std::memcpy(rec + 0x1E, n.data(), std::min<size_t>(n.size(), 12));
}

// Directory, hidden and system entries appear only when the search asks for them; plain files
// always do. A hidden file (02h) against a search of 10h leaves bit 02h over and is passed by.
// Read-only and archive do not matter.
bool admitted(uint8_t attr, uint16_t search) {
    if ((attr & DOS_ATTR_DIRECTORY) && !(search & DOS_ATTR_DIRECTORY))
        return false;
    if (attr & (DOS_ATTR_HIDDEN | DOS_ATTR_SYSTEM) & ~search)
        return false;
    return true;
}

bool regular_or_dir(const struct stat &st) {
    return S_ISREG(st.st_mode) || S_ISDIR(st.st_mode);
}

}  // namespace

// ---- start and the test interface ----

void dosfs_start(const Config &config) {
    // Can be called again: files left open by the previous run are closed before the state that
    // holds their descriptors is thrown away.
    State &s = state();
    for (OpenFile &f : s.files)
        if (f.used && !f.device && f.fd >= 0)
            ::close(f.fd);
    s = State{};
    // Folders are fixed against the directory the machine starts in, so that
    // a later change of directory does not move a drive.
    std::unique_ptr<char, decltype(&std::free)> cwd(getcwd(nullptr, 0), &std::free);
    const std::string here = cwd ? cwd.get() : ".";
    for (const auto &[letter, folder] : config.drives)
        s.drives[upper(letter)] = !folder.empty() && folder[0] == '/' ? folder : join(here, folder);
    // With no drives configured, C: is the starting directory.
    if (s.drives.empty())
        s.drives['C'] = here;
    s.current = upper(config.current_drive);
    for (int h = 0; h < kStandardHandles; ++h) {
        // These slots have no descriptor. Marking them used keeps opened files off numbers 0 to 4.
        s.files[size_t(h)].used = true;
        s.files[size_t(h)].device = true;
        s.files[size_t(h)].access = DOS_OPEN_READ_WRITE;
    }
}

// The names used in the log text; note that remove prints as "delete".
const char *dos_call_name(DosCall kind) {
    switch (kind) {
        case DosCall::any:
            return "any";
        case DosCall::create:
            return "create";
        case DosCall::open:
            return "open";
        case DosCall::read:
            return "read";
        case DosCall::write:
            return "write";
        case DosCall::close:
            return "close";
        case DosCall::seek:
            return "seek";
        case DosCall::get_attributes:
            return "get_attributes";
        case DosCall::set_attributes:
            return "set_attributes";
        case DosCall::device_info:
            return "device_info";
        case DosCall::remove:
            return "delete";
        case DosCall::rename:
            return "rename";
        case DosCall::find_first:
            return "find_first";
        case DosCall::commit:
            return "commit";
    }
    return "?";
}

// The live log, not a copy: the next call appends to it, and references to single records may then
// go stale.
const std::vector<DosCallRecord> &dos_call_log() {
    return state().log;
}

// Must not run while a Call is alive, whose stored index would then lie beyond the end of the log.
void dos_clear_call_log() {
    state().log.clear();
}

// One line per call: the name, its arguments, then the outcome, such as "write 5 512 = 512",
// "close 5 = ok" or "open C:\X = error 02".
std::string to_string(const DosCallRecord &r) {
    std::string s = dos_call_name(r.kind);
    auto num = [](uint32_t v) { return std::to_string(v); };
    switch (r.kind) {
        case DosCall::create:
        case DosCall::open:
        case DosCall::get_attributes:
        case DosCall::set_attributes:
        case DosCall::remove:
        case DosCall::find_first:
            s += " " + r.path;
            break;
        case DosCall::rename:
            s += " " + r.path + " " + r.path2;
            break;
        case DosCall::read:
        case DosCall::write:
        case DosCall::seek:
            s += " " + std::to_string(r.handle) + " " + num(r.count);
            break;
        default:
            s += " " + std::to_string(r.handle);
            break;
    }
    if (!r.ok) {
        // Room for the nine characters of text, four hex digits of a 16-bit code and the
        // terminator, 14 in all.
        char e[16];
        std::snprintf(e, sizeof e, " = error %02X", r.error);
        return s + e;
    }
    switch (r.kind) {
        case DosCall::create:
        case DosCall::open:
            return s + " = " + std::to_string(r.handle);
        case DosCall::find_first:
            // For a search path2 holds the name that was found.
            return s + " = " + r.path2;
        case DosCall::read:
        case DosCall::write:
        case DosCall::seek:
        case DosCall::get_attributes:
        case DosCall::device_info:
            return s + " = " + num(r.done);
        default:
            return s + " = ok";
    }
}

// Plans a plain error for the nth matching call from now on, with DosCall::any counting every
// call. An nth below 1 is ignored; a countdown starting at 0 would fire at the next match.
void dos_fail_call(DosCall kind, long nth, uint16_t error) {
    if (nth < 1)
        return;
    Fault f;
    f.type = Fault::error;
    f.kind = kind;
    f.countdown = nth;
    f.error_code = error;
    state().faults.push_back(f);
}

void dos_critical_call(DosCall kind, long nth, const CriticalError &error) {
    if (nth < 1)
        return;
    Fault f;
    f.type = Fault::critical;
    f.kind = kind;
    f.countdown = nth;
    f.critical_error = error;
    state().faults.push_back(f);
}

// The signal is raised inside the call, before its file work, and the call then carries on unless
// another fault fails it.
void dos_signal_call(DosCall kind, long nth, int signal_number) {
    if (nth < 1)
        return;
    Fault f;
    f.type = Fault::signal;
    f.kind = kind;
    f.countdown = nth;
    f.signal_number = signal_number;
    state().faults.push_back(f);
}

void dos_disk_full(long nth, uint32_t room) {
    if (nth < 1)
        return;
    Fault f;
    f.type = Fault::disk_full;
    // The nth write is itself the first to be limited, since faults run before the data is
    // written.
    f.kind = DosCall::write;
    f.countdown = nth;
    f.room = room;
    state().faults.push_back(f);
}

// Also ends a full disk that has already struck, not only faults still waiting.
void dos_clear_faults() {
    state().faults.clear();
    state().disk_full = false;
    state().room = 0;
}

// Handles a program still holds, standard ones left out, in ascending order.
std::vector<uint16_t> dos_open_files() {
    std::vector<uint16_t> r;
    for (int h = 0; h < kHandles; ++h)
        if (state().files[size_t(h)].used && !state().files[size_t(h)].device)
            r.push_back(uint16_t(h));
    return r;
}

}  // namespace host

// ---- the DOS services ----

bool dos_find_first(const char *pattern, uint16_t attr, uint16_t *err) {
    using namespace host;
    Call call(DosCall::find_first, pattern);
    call.record().count = attr;
    if (auto e = call.injected(drive_of(pattern)))
        return call.fail(*e, err);
    DosPath p;
    Resolved r;
    if (uint16_t e = locate(pattern, p, r))
        return call.fail(e, err);
    char fcb[11];
    // A search for the volume label alone: the host has no labels.
    if (attr == DOS_ATTR_VOLUME)
        return call.fail(DOS_ERR_NO_MORE_FILES, err);
    // A pattern that cannot be an 8.3 name matches nothing, which DOS programs see as an empty
    // search rather than a bad path.
    if (p.name.empty() || !fcb_form(p.name, fcb, true))
        return call.fail(DOS_ERR_NO_MORE_FILES, err);

    struct Candidate {
        std::string name;
        struct stat st;
    };
    std::vector<Candidate> found;
    // The root has no "." and ".." entries. Elsewhere they come first, ahead of the sorted names,
    // and admitted drops them unless directories are asked for.
    if (r.dir != r.root) {
        struct stat st {};
        if (stat(r.dir.c_str(), &st) == 0)
            found.push_back({".", st});
        auto parent = real_path(join(r.dir, ".."));
        if (parent && stat(parent->c_str(), &st) == 0)
            found.push_back({"..", st});
    }
    std::vector<std::string> names;
    if (DIR *d = opendir(r.dir.c_str())) {
        while (dirent *e = readdir(d)) {
            std::string_view n = e->d_name;
            if (n != "." && n != "..")
                names.emplace_back(n);
        }
        closedir(d);
    }
    // readdir's order varies between hosts, so sorting makes the first match repeatable. Names
    // that differ only by case fall back to byte order, the same preference as match_entry.
    std::sort(names.begin(), names.end(), [](const std::string &a, const std::string &b) {
        std::string ua = upper(a), ub = upper(b);
        return ua != ub ? ua < ub : a < b;
    });
    for (const std::string &n : names) {
        char own[11];
        // Host names that do not fit 8.3 are left out of searches, though the other services can
        // still reach them by full name.
        if (!fcb_form(n, own, false))
            continue;
        auto real = real_path(join(r.dir, n));
        struct stat st {};
        // Links out of the drive, dangling links and special files such as sockets are passed
        // over, so a search does not return them.
        if (!real || !inside(*real, r.root) || stat(real->c_str(), &st) != 0 || !regular_or_dir(st))
            continue;
        found.push_back({n, st});
    }
    for (const Candidate &c : found) {
        char own[11];
        if (!fcb_form(c.name, own, false) || !fcb_match(fcb, own))
            continue;
        // Attributes come from what a link leads to, as c.st was taken from the real path.
        uint8_t a = attributes_of(c.st);
        if (c.name == "." || c.name == "..")
            a = uint8_t(a & ~DOS_ATTR_ARCHIVE);
        if (!admitted(a, attr))
            continue;
        fill_find_record(p.drive, fcb, attr, c.name, c.st, a);
        // The log keeps the attribute in done and the name in path2, where to_string looks for it.
        call.record().done = a;
        call.record().path2 = upper(c.name);
        return call.succeed();
    }
    return call.fail(DOS_ERR_NO_MORE_FILES, err);
}

bool dos_create(const char *path, uint16_t attr, uint16_t *handle, uint16_t *err) {
    using namespace host;
    Call call(DosCall::create, path);
    if (auto e = call.injected(drive_of(path)))
        return call.fail(*e, err);
    DosPath p;
    Resolved r;
    if (uint16_t e = locate(path, p, r))
        return call.fail(e, err);
    // A new name must be one DOS could make; an existing entry is taken as
    // the host spells it.
    if (p.name.empty() || (!r.found && !valid_new_name(p.name)))
        return call.fail(DOS_ERR_PATH_NOT_FOUND, err);
    // This call makes files only, so a volume label or directory bit is refused.
    if (attr & (DOS_ATTR_VOLUME | DOS_ATTR_DIRECTORY))
        return call.fail(DOS_ERR_ACCESS_DENIED, err);
    // Checked before the host file is opened: opening truncates, and a full table found afterwards
    // would have emptied the file for nothing.
    if (free_handle() < 0)
        return call.fail(DOS_ERR_TOO_MANY_OPEN, err);
    // The host entry exists but leads outside or nowhere, so nothing is created through it.
    if (r.blocked)
        return call.fail(DOS_ERR_ACCESS_DENIED, err);
    int fd;
    if (r.found) {
        // Directories and read-only files are refused before O_TRUNC can touch them.
        if (!S_ISREG(r.st.st_mode) || !(r.st.st_mode & S_IWUSR))
            return call.fail(DOS_ERR_ACCESS_DENIED, err);
        fd = ::open(r.real.c_str(), O_RDWR | O_TRUNC | O_CLOEXEC);
    } else {
        // O_EXCL makes the call fail if the name has appeared since the lookup, instead of opening
        // something unchecked; O_NOFOLLOW refuses a link in its place.
        fd = ::open(join(r.dir, p.name).c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    0666);
        // The process's umask may have removed the owner's bits, and a file without the write bit
        // would show up as read-only.
        struct stat st {};
        if (fd >= 0 && fstat(fd, &st) == 0)
            fchmod(fd, st.st_mode | S_IRUSR | S_IWUSR);
    }
    if (fd < 0)
        return call.fail(from_errno(errno, DOS_ERR_ACCESS_DENIED), err);
    // Read again so that the mode includes the change just made; device and inode are needed for
    // the attributes.
    struct stat st {};
    fstat(fd, &st);
    // DOS makes the entry read-only at once; the handle stays writable.
    if (attr & DOS_ATTR_READ_ONLY)
        fchmod(fd, st.st_mode & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH));
    // Overwrites an earlier record for the same inode, so an existing file loses its old hidden
    // and system bits unless attr names them again.
    set_extra(st.st_dev, st.st_ino, uint8_t(attr | DOS_ATTR_ARCHIVE));
    uint16_t h = take_handle(fd, DOS_OPEN_READ_WRITE, p.drive);
    if (handle)
        *handle = h;
    call.record().handle = h;
    return call.succeed();
}

bool dos_open(const char *path, uint8_t access, uint16_t *handle, uint16_t *err) {
    using namespace host;
    Call call(DosCall::open, path);
    call.record().count = access;
    if (auto e = call.injected(drive_of(path)))
        return call.fail(*e, err);
    uint8_t mode = access & 7;  // sharing and inheritance bits do not matter here
    // Modes are 0 to 2; the remaining values of the three-bit field are refused before the path is
    // looked up.
    if (mode > DOS_OPEN_READ_WRITE)
        return call.fail(DOS_ERR_INVALID_ACCESS, err);
    DosPath p;
    Resolved r;
    if (uint16_t e = locate(path, p, r))
        return call.fail(e, err);
    if (p.name.empty())
        return call.fail(DOS_ERR_PATH_NOT_FOUND, err);
    // A link that leads out of the drive counts as missing here, while create reports access
    // denied for it.
    if (!r.found)
        return call.fail(DOS_ERR_FILE_NOT_FOUND, err);
    if (!S_ISREG(r.st.st_mode))
        return call.fail(DOS_ERR_ACCESS_DENIED, err);
    // Decided from the mode bits and not left to the host, because a process with root rights
    // could open the file for writing anyway.
    if (mode != DOS_OPEN_READ && !(r.st.st_mode & S_IWUSR))
        return call.fail(DOS_ERR_ACCESS_DENIED, err);
    if (free_handle() < 0)
        return call.fail(DOS_ERR_TOO_MANY_OPEN, err);
    int flags = mode == DOS_OPEN_READ ? O_RDONLY : mode == DOS_OPEN_WRITE ? O_WRONLY : O_RDWR;
    // Opens the real path found inside the drive, not the entry that may be a link.
    int fd = ::open(r.real.c_str(), flags | O_CLOEXEC);
    if (fd < 0)
        return call.fail(from_errno(errno, DOS_ERR_ACCESS_DENIED), err);
    uint16_t h = take_handle(fd, mode, p.drive);
    if (handle)
        *handle = h;
    call.record().handle = h;
    return call.succeed();
}

bool dos_close(uint16_t handle, uint16_t *err) {
    using namespace host;
    Call call(DosCall::close, nullptr, nullptr, handle);
    OpenFile *f = nullptr;
    if (auto e = take_file(call, handle, f))
        return call.fail(*e, err);
    // Saved before the slot is cleared. The handle is free again even if the host's close reports
    // an error, since the descriptor must not be closed twice.
    int fd = f->device ? -1 : f->fd;
    *f = OpenFile{};
    if (fd >= 0 && ::close(fd) != 0)
        return call.fail(DOS_ERR_WRITE_FAULT, err);
    return call.succeed();
}

bool dos_read(uint16_t handle, void *buffer, uint16_t count, uint16_t *done, uint16_t *err) {
    using namespace host;
    Call call(DosCall::read, nullptr, nullptr, handle);
    call.record().count = count;
    OpenFile *f = nullptr;
    if (auto e = take_file(call, handle, f))
        return call.fail(*e, err);
    if (f->device || f->access == DOS_OPEN_WRITE)
        return call.fail(DOS_ERR_ACCESS_DENIED, err);
    uint32_t total = 0;
    auto *dst = static_cast<uint8_t *>(buffer);
    // pread may deliver less than asked, so this goes on until the count is met or the file ends.
    // Reaching the end is no error: 100 bytes asked with 30 left gives success and done = 30.
    while (total < count) {
        ssize_t n = pread(f->fd, dst + total, count - total, off_t(f->pos) + off_t(total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return call.fail(from_errno(errno, DOS_ERR_READ_FAULT), err);
        if (n == 0)
            break;
        total += uint32_t(n);
    }
    // Moved only after the loop, so a failed read leaves the file pointer where it was.
    f->pos += total;
    if (done)
        *done = uint16_t(total);
    call.record().done = total;
    return call.succeed();
}

bool dos_write(uint16_t handle, const void *data, uint16_t count, uint16_t *done, uint16_t *err) {
    using namespace host;
    Call call(DosCall::write, nullptr, nullptr, handle);
    call.record().count = count;
    OpenFile *f = nullptr;
    if (auto e = take_file(call, handle, f))
        return call.fail(*e, err);
    if (f->device || f->access == DOS_OPEN_READ)
        return call.fail(DOS_ERR_ACCESS_DENIED, err);
    uint32_t total = 0;
    // ftruncate works both ways: with the pointer at 100, a longer file is cut to 100 bytes and a
    // shorter one grows to 100, filled with zeros.
    if (count == 0) {
        // A write of nothing sets the file's length to the file pointer.
        if (ftruncate(f->fd, off_t(f->pos)) != 0)
            return call.fail(from_errno(errno, DOS_ERR_WRITE_FAULT), err);
    } else {
        // Keeps the 32-bit pointer from wrapping: at FFFFFFF0h a write of 100 is cut to 15 bytes.
        uint32_t want = std::min<uint32_t>(count, 0xFFFFFFFFu - f->pos);
        if (state().disk_full)
            want = std::min(want, state().room);
        auto *src = static_cast<const uint8_t *>(data);
        while (total < want) {
            ssize_t n = pwrite(f->fd, src + total, want - total, off_t(f->pos) + off_t(total));
            if (n < 0 && errno == EINTR)
                continue;
            // A full disk is not an error in DOS: the call succeeds with done below count, and the
            // program has to compare the two. The simulated full disk gives the same result
            // through want.
            if (n < 0 && (errno == ENOSPC || errno == EDQUOT || errno == EFBIG))
                break;
            if (n < 0)
                return call.fail(from_errno(errno, DOS_ERR_WRITE_FAULT), err);
            total += uint32_t(n);
        }
        // Cannot go below zero, because want was limited to room and total stays within want.
        if (state().disk_full)
            state().room -= total;
        f->pos += total;
    }
    f->written = true;
    mark_archive(f->dev, f->ino);
    if (done)
        *done = uint16_t(total);
    call.record().done = total;
    return call.succeed();
}

bool dos_seek(uint16_t handle, uint8_t origin, int32_t offset, uint32_t *position, uint16_t *err) {
    using namespace host;
    Call call(DosCall::seek, nullptr, nullptr, handle);
    call.record().count = origin;
    OpenFile *f = nullptr;
    if (auto e = take_file(call, handle, f))
        return call.fail(*e, err);
    if (origin > DOS_SEEK_END)
        return call.fail(DOS_ERR_INVALID_FUNCTION, err);
    if (f->device) {
        if (position)
            *position = 0;
        return call.succeed();
    }
    // 64 bits wide so that adding the offset cannot wrap before the range check.
    int64_t base = 0;
    if (origin == DOS_SEEK_CUR)
        base = f->pos;
    if (origin == DOS_SEEK_END) {
        struct stat st {};
        if (fstat(f->fd, &st) != 0)
            return call.fail(from_errno(errno, DOS_ERR_READ_FAULT), err);
        base = st.st_size;
    }
    int64_t to = base + offset;
    if (to < 0 || to > int64_t(0xFFFFFFFF))
        return call.fail(DOS_ERR_INVALID_FUNCTION, err);
    // Only the pointer moves. A position beyond the end is allowed and leaves the file's size
    // alone until something is written.
    f->pos = uint32_t(to);
    if (position)
        *position = f->pos;
    call.record().done = f->pos;
    return call.succeed();
}

bool dos_get_attributes(const char *path, uint16_t *attr, uint16_t *err) {
    using namespace host;
    Call call(DosCall::get_attributes, path);
    if (auto e = call.injected(drive_of(path)))
        return call.fail(*e, err);
    DosPath p;
    Resolved r;
    if (uint16_t e = locate(path, p, r))
        return call.fail(e, err);
    // The root has no name of its own and so no attributes to report; "C:\DIR\" ends the same way,
    // while "C:\DIR" works.
    if (p.name.empty())
        return call.fail(DOS_ERR_PATH_NOT_FOUND, err);
    if (!r.found || !regular_or_dir(r.st))
        return call.fail(DOS_ERR_FILE_NOT_FOUND, err);
    uint8_t a = attributes_of(r.st);
    if (attr)
        *attr = a;
    call.record().done = a;
    return call.succeed();
}

bool dos_set_attributes(const char *path, uint16_t attr, uint16_t *err) {
    using namespace host;
    Call call(DosCall::set_attributes, path);
    call.record().count = attr;
    if (auto e = call.injected(drive_of(path)))
        return call.fail(*e, err);
    DosPath p;
    Resolved r;
    if (uint16_t e = locate(path, p, r))
        return call.fail(e, err);
    if (p.name.empty())
        return call.fail(DOS_ERR_PATH_NOT_FOUND, err);
    if (!r.found || !regular_or_dir(r.st))
        return call.fail(DOS_ERR_FILE_NOT_FOUND, err);
    bool is_dir = S_ISDIR(r.st.st_mode);
    // The volume bit, and the directory bit on a file, cannot be set.
    if ((attr & DOS_ATTR_VOLUME) || ((attr & DOS_ATTR_DIRECTORY) && !is_dir))
        return call.fail(DOS_ERR_ACCESS_DENIED, err);
    // Read-only clears all three write bits, but making a file writable restores the owner's
    // alone: 0664 becomes 0444 and then 0644.
    mode_t mode = r.st.st_mode & 07777;
    if (attr & DOS_ATTR_READ_ONLY)
        mode &= ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH);
    else
        mode |= S_IWUSR;
    // chmod is skipped when the mode stays the same, so hidden, system or archive can be changed
    // even where the host would refuse a chmod.
    if (mode != (r.st.st_mode & 07777) && chmod(r.real.c_str(), mode) != 0)
        return call.fail(from_errno(errno, DOS_ERR_ACCESS_DENIED), err);
    // Stored after chmod has succeeded, so a refused change leaves the old bits in place.
    set_extra(r.st.st_dev, r.st.st_ino, uint8_t(attr));
    return call.succeed();
}

bool dos_device_info(uint16_t handle, uint16_t *info, uint16_t *err) {
    using namespace host;
    Call call(DosCall::device_info, nullptr, nullptr, handle);
    OpenFile *f = nullptr;
    if (auto e = take_file(call, handle, f))
        return call.fail(*e, err);
    uint16_t v;
    if (f->device) {
        // CON: character device, standard input and output, binary off,
        // input not at its end; AUX and PRN plain character devices.
        v = handle <= 2 ? 0x80D3 : handle == 3 ? 0x80C0 : 0xA8C0;
    } else {
        // Bits 0 to 5 hold the drive and bit 6 means not written to: an untouched file on C: gives
        // 42h, and 02h after a write.
        v = uint16_t(f->drive & 0x3F);
        if (!f->written)
            v |= 0x40;
    }
    if (info)
        *info = v;
    call.record().done = v;
    return call.succeed();
}

bool dos_delete(const char *path, uint16_t *err) {
    using namespace host;
    Call call(DosCall::remove, path);
    if (auto e = call.injected(drive_of(path)))
        return call.fail(*e, err);
    DosPath p;
    Resolved r;
    if (uint16_t e = locate(path, p, r))
        return call.fail(e, err);
    if (p.name.empty())
        return call.fail(DOS_ERR_PATH_NOT_FOUND, err);
    if (!r.found)
        return call.fail(DOS_ERR_FILE_NOT_FOUND, err);
    // The host lets a read-only file be removed if its folder is writable, so DOS's refusal has to
    // be made here.
    if (!S_ISREG(r.st.st_mode) || !(r.st.st_mode & S_IWUSR))
        return call.fail(DOS_ERR_ACCESS_DENIED, err);
    // The entry goes, not what a link inside the drive leads to.
    if (unlink(r.entry.c_str()) != 0)
        return call.fail(from_errno(errno, DOS_ERR_ACCESS_DENIED), err);
    // The link count was taken before the removal. Inode numbers are reused, so a record left
    // behind could attach itself to a later file; with other hard links the record is still
    // needed.
    if (r.st.st_nlink <= 1)
        state().extra_attrs.erase({r.st.st_dev, r.st.st_ino});
    return call.succeed();
}

bool dos_rename(const char *from, const char *to, uint16_t *err) {
    using namespace host;
    Call call(DosCall::rename, from, to);
    if (auto e = call.injected(drive_of(from)))
        return call.fail(*e, err);
    DosPath pf, pt;
    if (uint16_t e = parse_path(from, pf))
        return call.fail(e, err);
    if (uint16_t e = parse_path(to, pt))
        return call.fail(e, err);
    // Both paths are parsed before either is looked up, so different drives are reported even when
    // the source does not exist.
    if (pf.drive != pt.drive)
        return call.fail(DOS_ERR_NOT_SAME_DEVICE, err);
    Resolved rf, rt;
    if (uint16_t e = resolve(pf, rf))
        return call.fail(e, err);
    if (pf.name.empty())
        return call.fail(DOS_ERR_PATH_NOT_FOUND, err);
    if (!rf.found || !regular_or_dir(rf.st))
        return call.fail(DOS_ERR_FILE_NOT_FOUND, err);
    if (uint16_t e = resolve(pt, rt))
        return call.fail(e, err);
    // Only the new name must be one DOS could make; the old one may be any host name that matched.
    if (pt.name.empty() || !valid_new_name(pt.name))
        return call.fail(DOS_ERR_PATH_NOT_FOUND, err);
    // The host's rename would silently replace an existing target, so this test is what protects
    // it. It also refuses a change of case alone, as the new name matches the old entry.
    if (rt.found || rt.blocked)
        return call.fail(DOS_ERR_ACCESS_DENIED, err);
    // DOS renames a directory in place but does not move it elsewhere.
    if (S_ISDIR(rf.st.st_mode) && rf.dir != rt.dir)
        return call.fail(DOS_ERR_ACCESS_DENIED, err);
    // Acts on the entry, so a link is renamed and its target stays. Extra attributes need no
    // update, being kept by inode.
    if (::rename(rf.entry.c_str(), join(rt.dir, pt.name).c_str()) != 0)
        return call.fail(from_errno(errno, DOS_ERR_ACCESS_DENIED), err);
    return call.succeed();
}

bool dos_commit(uint16_t handle, uint16_t *err) {
    using namespace host;
    Call call(DosCall::commit, nullptr, nullptr, handle);
    OpenFile *f = nullptr;
    if (auto e = take_file(call, handle, f))
        return call.fail(*e, err);
    // Devices have no descriptor to flush.
    if (f->device)
        return call.succeed();
    if (::fsync(f->fd) != 0)
        return call.fail(from_errno(errno, DOS_ERR_WRITE_FAULT), err);
    return call.succeed();
}

// Flushes the whole host, not just these drives. No Call is made, so the reset is neither logged
// nor open to planned faults.
void dos_disk_reset(void) {
    ::sync();
}
