// Find-first: DOS wildcards on the 8+3 form, the search attribute, and the
// find record (platform.h's layout) in the disk transfer area.
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <map>

#include "platform/host/dos/dosfs_internal.h"
#include "platform/host/pc/memory.h"

namespace host::dosfs_impl {
namespace {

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
    if (base.empty() || ext.find('.') != std::string_view::npos)
        return false;
    auto fill = [&](std::string_view part, char *dst, size_t width) {
        size_t k = 0;
        for (char c : part) {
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

void fill_find_record(int drive, const char pattern[11], uint16_t search, std::string_view name,
                      const struct stat &st, uint8_t attr) {
    auto *rec = reinterpret_cast<DosFindRecord *>(dta_buffer(DOS_FIND_RECORD_SIZE));
    if (!rec)
        return;
    *rec = DosFindRecord{};
    rec->drive = uint8_t(drive + 1);
    std::memcpy(rec->pattern, pattern, sizeof rec->pattern);
    rec->search = uint8_t(search);
    rec->attribute = attr;
    // Local time in the DOS packed form; times before 1980 show as its start.
    struct tm tm {};
    time_t t = st.st_mtime;
    localtime_r(&t, &tm);
    rec->date = 1 << 5 | 1;
    if (tm.tm_year + 1900 >= 1980) {
        int year = std::min(tm.tm_year + 1900, 2107);
        rec->time = uint16_t(tm.tm_hour << 11 | tm.tm_min << 5 | tm.tm_sec / 2);
        rec->date = uint16_t((year - 1980) << 9 | (tm.tm_mon + 1) << 5 | tm.tm_mday);
    }
    if (S_ISREG(st.st_mode))
        rec->size = st.st_size > 0xFFFFFFFF ? 0xFFFFFFFFu : uint32_t(st.st_size);
    std::string n = upper(name);
    std::memcpy(rec->name, n.data(), std::min<size_t>(n.size(), 12));
}

bool admitted(uint8_t attr, uint16_t search) {
    if ((attr & DOS_ATTR_DIRECTORY) && !(search & DOS_ATTR_DIRECTORY))
        return false;
    if (attr & (DOS_ATTR_HIDDEN | DOS_ATTR_SYSTEM) & ~search)
        return false;
    return true;
}

// One find-first: the pattern in 8+3 form, and the record filled for the
// first entry that matches.  Each step answers nothing when the search goes
// on, else 0 (an entry taken) or the error that stops it.
struct Search {
    const DosPath &p;
    uint16_t attr;
    Call &call;
    char fcb[11];

    // Fills the record for `name` when it matches and its attributes are
    // admitted.
    bool take(std::string_view name, const struct stat &st, bool dots) {
        char own[11];
        if (!fcb_form(name, own, false) || !fcb_match(fcb, own) || !regular_or_dir(st))
            return false;
        uint8_t a = attributes_of(st);
        if (dots)
            a = uint8_t(a & ~DOS_ATTR_ARCHIVE);
        if (!admitted(a, attr))
            return false;
        fill_find_record(p.drive, fcb, attr, name, st, a);
        call.record().done = a;
        call.record().path2 = upper(name);
        return true;
    }

    // "." and "..", which a subdirectory shows first.
    std::optional<uint16_t> dots(const Lookup &r) {
        if (r.chain.size() <= 1)
            return std::nullopt;
        struct stat st {};
        if (sys::stat_fd(r.folder(), st) != 0)
            return dos_error(errno, Stage::name);
        if (take(".", st, true))
            return 0;
        if (sys::stat_fd(r.chain[r.chain.size() - 2].get(), st) != 0)
            return dos_error(errno, Stage::name);
        if (take("..", st, true))
            return 0;
        return std::nullopt;
    }

    // The folder's entry `spelling`, a link inside the drive followed.
    std::optional<uint16_t> entry(const Lookup &r, const std::string &spelling) {
        char own[11];
        if (!fcb_form(spelling, own, false) || !fcb_match(fcb, own))
            return std::nullopt;
        std::vector<Fd> chain = borrowed(r.chain);
        struct stat st {};
        int links = 0;
        if (sys::stat_at(chain.back().get(), spelling, st) != 0) {
            if (errno == ENOENT)
                return std::nullopt;
            return dos_error(errno, Stage::name);
        }
        if (S_ISLNK(st.st_mode)) {
            std::string end;
            uint16_t e = follow_link(p.drive, chain, spelling, links, end, st);
            if (e == kMissing)
                return std::nullopt;  // a link out of the drive, or nowhere
            if (e)
                return e;
        }
        if (take(spelling, st, false))
            return 0;
        return std::nullopt;
    }
};

// The first entry of the folder `p` names that matches: 0 with the record
// filled, DOS_ERR_NO_MORE_FILES, or the error that stopped the search.
uint16_t search(const DosPath &p, uint16_t attr, Call &call) {
    DosPath folder = p;
    folder.name.clear();
    Lookup r;
    if (uint16_t e = look_up(folder, r))
        return e;
    Search s{p, attr, call, {}};
    // A search for the volume label alone: the host has no labels.
    if (attr == DOS_ATTR_VOLUME || p.name.empty() || !fcb_form(p.name, s.fcb, true))
        return DOS_ERR_NO_MORE_FILES;
    if (auto done = s.dots(r))
        return *done;
    // One entry per DOS name, in name order: the spelling the name stands
    // for, as every other call sees it.
    std::map<std::string, std::string> names;
    if (int e = scan_folder(r.folder(), [&](std::string_view n) {
            std::string &best = names[upper(n)];
            if (best.empty() || n < best)
                best.assign(n);
        }))
        return dos_error(e, Stage::folder);
    for (const auto &[dos_name, spelling] : names)
        if (auto done = s.entry(r, spelling))
            return *done;
    return DOS_ERR_NO_MORE_FILES;
}

}  // namespace
}  // namespace host::dosfs_impl

bool dos_find_first(const char *pattern, uint16_t attr, uint16_t *err) {
    using namespace host::dosfs_impl;
    need(pattern, "dos_find_first", "pattern");
    Call call(host::DosCall::find_first, pattern);
    call.record().count = attr;
    DosPath p;
    if (auto e = take_path(call, pattern, p))
        return call.fail(*e, err);
    if (uint16_t e = retry_reads(p.drive, [&] { return search(p, attr, call); }))
        return call.fail(e, err);
    return call.succeed();
}
