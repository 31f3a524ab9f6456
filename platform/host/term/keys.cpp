// Terminal input decoding into BIOS key codes.
#include "platform/host/term/keys.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <string_view>
#include <vector>

#include "platform/host/term/cp437.h"

namespace term {

namespace {

constexpr uint8_t esc = 0x1B;

// Scan codes of the US keyboard for the printable characters 0x20-0x7E, from
// the rows of keys.def.
struct Row {
    uint8_t scan;
    std::string_view keys, shifted;
};
constexpr Row rows[] = {
#define KEY(constant, name, code)
#define ROW(scan, keys, shifted) {scan, keys, shifted},
#include "platform/keys.def"
#undef KEY
#undef ROW
};

constexpr std::array<uint8_t, 0x5F> printable_scan = [] {
    std::array<uint8_t, 0x5F> t{};
    auto set = [&t](char c, uint8_t scan) { t[static_cast<uint8_t>(c) - 0x20] = scan; };
    for (const Row &row : rows) {
        for (size_t i = 0; i < row.keys.size(); ++i) {
            set(row.keys[i], static_cast<uint8_t>(row.scan + i));
            set(row.shifted[i], static_cast<uint8_t>(row.scan + i));
        }
    }
    set(' ', static_cast<uint8_t>(key_space >> 8));
    return t;
}();
static_assert(std::ranges::find(printable_scan, 0) == printable_scan.end(),
              "keys.def leaves a printable character without a key");

constexpr uint16_t key(uint8_t scan, uint8_t ch) {
    return static_cast<uint16_t>(scan << 8 | ch);
}

// Alt with a character key: the key's scan code and character 0; the digit
// row has codes of its own (Alt-1 0x7800 ... Alt-= 0x8300).
uint16_t alt_key(uint8_t ch) {
    uint8_t scan = static_cast<uint8_t>(ascii_key(ch) >> 8);
    if (ch == ' ')
        return key(0x39, ' ');
    if (scan >= 0x02 && scan <= 0x0D)
        scan = static_cast<uint8_t>(scan + 0x76);
    return key(scan, 0);
}

// Keys that xterm modifiers and rxvt's ^ $ @ finals apply to.
enum class Nav { up, down, left, right, home, end, pgup, pgdn, ins, del, center };

// Plain (also with Shift), Ctrl, Alt.
constexpr uint16_t nav_codes[][3] = {
    {key_up, 0x8D00, 0x9800},    {key_down, 0x9100, 0xA000}, {key_left, 0x7300, 0x9B00},
    {key_right, 0x7400, 0x9D00}, {key_home, 0x7700, 0x9700}, {key_end, key_ctrl_end, 0x9F00},
    {0x4900, 0x8400, 0x9900},    {0x5100, 0x7600, 0xA100},   {key_ins, 0x9200, 0xA200},
    {key_del, 0x9300, 0xA300},   {0x4C00, 0x8F00, 0x4C00},
};

enum Mod : unsigned { shift = 1, alt = 2, ctrl = 4 };

// xterm's modifier parameter: 1 + (Shift 1, Alt 2, Ctrl 4, Meta 8).
unsigned xterm_mods(int param) {
    return param > 1 ? static_cast<unsigned>(param - 1) & 7u : 0u;
}

uint16_t nav(Nav k, unsigned mods) {
    const auto &c = nav_codes[static_cast<int>(k)];
    if (mods & ctrl)
        return c[1];
    if (mods & alt)
        return c[2];
    return c[0];
}

// Function key n (1-12): plain, Shift, Ctrl, Alt.
uint16_t fkey(int n, unsigned mods) {
    uint8_t base =
        n <= 10 ? static_cast<uint8_t>(0x3B + n - 1) : static_cast<uint8_t>(0x85 + n - 11);
    uint8_t shifted =
        n <= 10 ? static_cast<uint8_t>(0x54 + n - 1) : static_cast<uint8_t>(0x87 + n - 11);
    uint8_t ctrled =
        n <= 10 ? static_cast<uint8_t>(0x5E + n - 1) : static_cast<uint8_t>(0x89 + n - 11);
    uint8_t alted =
        n <= 10 ? static_cast<uint8_t>(0x68 + n - 1) : static_cast<uint8_t>(0x8B + n - 11);
    if (mods & ctrl)
        return key(ctrled, 0);
    if (mods & alt)
        return key(alted, 0);
    if (mods & shift)
        return key(shifted, 0);
    return key(base, 0);
}

// What one step of decoding found at the start of the pending bytes.
struct Step {
    enum Kind { key, drop, more, overlong } kind;
    size_t length = 0;
    uint16_t code = 0;
};

Step got(size_t length, uint16_t code) {
    return {Step::key, length, code};
}
Step dropped(size_t length) {
    return {Step::drop, length, 0};
}
Step more() {
    return {Step::more, 0, 0};
}

// Numeric parameters of a CSI sequence; false when it has a private marker
// or anything but digits and semicolons (mouse reports and the like).
bool csi_params(std::string_view p, std::vector<int> &out) {
    out.assign(1, 0);
    for (char c : p) {
        if (c == ';') {
            out.push_back(0);
        } else if (c >= '0' && c <= '9') {
            if (out.back() < 10000)
                out.back() = out.back() * 10 + (c - '0');
        } else {
            return false;
        }
    }
    return true;
}

// The cursor, Home/End, keypad 5 and F1-F4 finals that CSI and SS3
// sequences share, with their modifiers; 0 for any other final.
uint16_t final_key(char final_byte, unsigned mods) {
    switch (final_byte) {
        case 'A':
            return nav(Nav::up, mods);
        case 'B':
            return nav(Nav::down, mods);
        case 'C':
            return nav(Nav::right, mods);
        case 'D':
            return nav(Nav::left, mods);
        case 'H':
            return nav(Nav::home, mods);
        case 'F':
            return nav(Nav::end, mods);
        case 'E':
            return nav(Nav::center, mods);
        case 'P':
            return fkey(1, mods);
        case 'Q':
            return fkey(2, mods);
        case 'R':
            return fkey(3, mods);
        case 'S':
            return fkey(4, mods);
        default:
            return 0;
    }
}

// rxvt's arrows with a modifier: finals a to d for up, down, right, left.
uint16_t rxvt_arrow(char final_byte, unsigned mods) {
    static constexpr Nav arrows[] = {Nav::up, Nav::down, Nav::right, Nav::left};
    return nav(arrows[final_byte - 'a'], mods);
}

// The key a number names in "CSI number ~" (and rxvt's ^ $ @ finals), or 0
// for none.
uint16_t numbered_key(int number, unsigned mods) {
    switch (number) {
        case 1:
        case 7:
            return nav(Nav::home, mods);
        case 2:
            return nav(Nav::ins, mods);
        case 3:
            return nav(Nav::del, mods);
        case 4:
        case 8:
            return nav(Nav::end, mods);
        case 5:
            return nav(Nav::pgup, mods);
        case 6:
            return nav(Nav::pgdn, mods);
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
            return fkey(number - 10, mods);
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
            return fkey(number - 11, mods);
        case 23:
        case 24:
            return fkey(number - 12, mods);
        default:
            return 0;
    }
}

// The key of a complete CSI sequence, or 0 for none.
uint16_t csi_key(char final_byte, std::string_view params) {
    std::vector<int> p;
    if (!csi_params(params, p))
        return 0;
    int first = p[0];
    unsigned mods = p.size() > 1 ? xterm_mods(p[1]) : 0;
    if (uint16_t k = final_key(final_byte, mods))
        return k;
    switch (final_byte) {
        case 'G':
            return nav(Nav::center, mods);  // keypad 5 (xterm, Linux console)
        case 'Z':
            return key(0x0F, 0);  // Shift-Tab
        // rxvt: Shift with the arrows.
        case 'a':
        case 'b':
        case 'c':
        case 'd':
            return rxvt_arrow(final_byte, 0);
        case '~':
        case '^':
        case '$':
        case '@': {
            if (final_byte == '^')
                mods = ctrl;
            if (final_byte == '$')
                mods = shift;
            if (final_byte == '@')
                mods = ctrl | shift;
            return numbered_key(first, mods);
        }
        default:
            return 0;
    }
}

// The key of a complete SS3 sequence (application cursor and keypad mode),
// or 0 for none.
uint16_t ss3_key(char final_byte, std::string_view params) {
    std::vector<int> p;
    if (!csi_params(params, p))
        return 0;
    // Old xterms put the modifier alone: ESC O 5 F.
    unsigned mods = xterm_mods(p.size() > 1 ? p[1] : p[0]);
    if (uint16_t k = final_key(final_byte, mods))
        return k;
    switch (final_byte) {
        case 'M':
            return key_enter;  // keypad Enter
        // rxvt: Ctrl with the arrows.
        case 'a':
        case 'b':
        case 'c':
        case 'd':
            return rxvt_arrow(final_byte, ctrl);
        // The keypad in application mode, as its keys give with Num Lock on.
        case 'j':
            return key(0x37, '*');
        case 'k':
            return key(0x4E, '+');
        case 'l':
            return key(0x33, ',');
        case 'm':
            return key(0x4A, '-');
        case 'n':
            return key(0x53, '.');
        case 'o':
            return key(0x35, '/');
        case 'X':
            return key(0x0D, '=');
        default:
            if (final_byte >= 'p' && final_byte <= 'y') {
                static constexpr uint8_t pad_scan[10] = {0x52, 0x4F, 0x50, 0x51, 0x4B,
                                                         0x4C, 0x4D, 0x47, 0x48, 0x49};
                return key(pad_scan[final_byte - 'p'],
                           static_cast<uint8_t>('0' + final_byte - 'p'));
            }
            return 0;
    }
}

// Parameter and final bytes after ESC [ or ESC O, from `start`.  rxvt's
// Shift form ends in '$', which elsewhere is an intermediate byte; nothing
// sends intermediates as input, so '$' ends the sequence here.
Step escape_sequence(std::string_view s, size_t start, bool at_end, bool csi) {
    // A sequence longer than this is dropped as far as it goes, and the
    // decoder skips the rest of it as it comes, wherever the reads cut it.
    constexpr size_t longest = 32;
    const Step overlong = {Step::overlong, longest, 0};
    size_t i = start;
    while (i < s.size() && i < longest && s[i] >= 0x30 && s[i] <= 0x3F)
        ++i;
    if (i >= longest)
        return overlong;
    size_t params_end = i;
    if (csi && i < s.size() && s[i] == '$') {
        uint16_t code = csi_key('$', s.substr(start, params_end - start));
        return code ? got(i + 1, code) : dropped(i + 1);
    }
    bool intermediates = false;
    while (i < s.size() && i < longest && s[i] >= 0x20 && s[i] <= 0x2F) {
        ++i;
        intermediates = true;
    }
    if (i >= longest)
        return overlong;
    if (i == s.size())
        return at_end ? dropped(i) : more();
    auto f = static_cast<uint8_t>(s[i]);
    if (f < 0x40 || f > 0x7E)
        return dropped(i);  // cut off by a control or a non-ASCII byte
    if (intermediates)
        return dropped(i + 1);
    std::string_view params = s.substr(start, params_end - start);
    uint16_t code =
        csi ? csi_key(static_cast<char>(f), params) : ss3_key(static_cast<char>(f), params);
    return code ? got(i + 1, code) : dropped(i + 1);
}

// Code page 437 bytes 0x80-0xFF by their UTF-8.
const std::map<std::string, uint8_t, std::less<>> &cp437_by_utf8() {
    static const auto table = [] {
        std::map<std::string, uint8_t, std::less<>> t;
        for (int b = 0x80; b <= 0xFF; ++b)
            t.emplace(host::cp437_utf8(static_cast<uint8_t>(b)), static_cast<uint8_t>(b));
        return t;
    }();
    return table;
}

Step utf8_char(std::string_view s, bool at_end) {
    auto lead = static_cast<uint8_t>(s[0]);
    size_t n = lead >= 0xC2 && lead <= 0xDF   ? 2
               : lead >= 0xE0 && lead <= 0xEF ? 3
               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                              : 0;
    if (n == 0)
        return dropped(1);
    size_t i = 1;
    while (i < n && i < s.size()) {
        if ((static_cast<uint8_t>(s[i]) & 0xC0) != 0x80)
            return dropped(i);
        ++i;
    }
    if (i < n)
        return at_end ? dropped(i) : more();
    const auto &table = cp437_by_utf8();
    auto it = table.find(s.substr(0, n));
    return it == table.end() ? dropped(n) : got(n, key(0, it->second));
}

Step decode_one(std::string_view s, bool at_end) {
    auto b = static_cast<uint8_t>(s[0]);
    if (b >= 0x80)
        return utf8_char(s, at_end);
    if (b != esc)
        return got(1, ascii_key(b));
    if (s.size() == 1)
        return at_end ? got(1, key_esc) : more();
    auto c = static_cast<uint8_t>(s[1]);
    if (c == '[' || c == 'O') {
        if (s.size() == 2 && at_end)
            return got(2, alt_key(c));  // Alt-[ or Alt-O, not a sequence
        if (c == 'O')
            return escape_sequence(s, 2, at_end, false);
        if (s.size() > 2 && s[2] == '[') {  // Linux console F1-F5: ESC [ [ A-E
            if (s.size() == 3)
                return at_end ? dropped(3) : more();
            char f = s[3];
            return f >= 'A' && f <= 'E' ? got(4, fkey(f - 'A' + 1, 0)) : dropped(4);
        }
        return escape_sequence(s, 2, at_end, true);
    }
    // Esc followed by a key: Meta (Alt) with it.
    if (c >= 0x20 && c < 0x7F)
        return got(2, alt_key(c));
    if (c == '\r')
        return got(2, key(0x1C, 0));
    if (c == 0x7F || c == 0x08)
        return got(2, key(0x0E, 0));
    if (c == '\t')
        return got(2, key(0xA5, 0));
    // Esc then Esc, a control code or a non-ASCII byte: the Esc stands alone.
    return got(1, key_esc);
}

}  // namespace

uint16_t ascii_key(uint8_t ch) {
    if (ch >= 0x20 && ch < 0x7F)
        return key(printable_scan[ch - 0x20], ch);
    switch (ch) {
        case 0x00:
            return key(0x03, 0);  // Ctrl-@
        case 0x08:
        case 0x7F:
            return key_backspace;
        case 0x09:
            return key_tab;
        case 0x0A:
        case 0x0D:
            return key_enter;
        case 0x1B:
            return key_esc;
        case 0x1C:
            return key(0x2B, 0x1C);
        case 0x1D:
            return key(0x1B, 0x1D);
        case 0x1E:
            return key(0x07, 0x1E);
        case 0x1F:
            return key(0x0C, 0x1F);
        default:
            break;
    }
    if (ch >= 0x01 && ch <= 0x1A)
        return key(printable_scan['a' + ch - 1 - 0x20], ch);
    return 0;  // not ASCII
}

void KeyDecoder::feed(const void *data, size_t size) {
    pending_.append(static_cast<const char *>(data), size);
    decode(false);
}

bool KeyDecoder::next(uint16_t &code) {
    if (keys_.empty())
        return false;
    code = keys_.front();
    keys_.pop_front();
    return true;
}

void KeyDecoder::flush() {
    decode(true);
}

void KeyDecoder::clear() {
    skipping_ = false;
    pending_.clear();
    keys_.clear();
}

void KeyDecoder::decode(bool at_end) {
    size_t pos = 0;
    while (pos < pending_.size()) {
        if (skipping_) {
            // The rest of an overlong sequence, up to and with its final byte.
            auto b = static_cast<uint8_t>(pending_[pos]);
            if (b >= 0x20 && b <= 0x3F) {
                ++pos;
                continue;
            }
            if (b >= 0x40 && b <= 0x7E)
                ++pos;
            skipping_ = false;
            continue;
        }
        Step step = decode_one(std::string_view(pending_).substr(pos), at_end);
        if (step.kind == Step::more)
            break;
        if (step.kind == Step::key)
            keys_.push_back(step.code);
        if (step.kind == Step::overlong)
            skipping_ = true;
        pos += step.length;
    }
    pending_.erase(0, pos);
    if (at_end)
        skipping_ = false;
}

int esc_timeout_ms() {
    const char *text = std::getenv("KXSETENV_ESC_MS");
    if (!text || !*text)
        return 25;
    char *end = nullptr;
    long ms = std::strtol(text, &end, 10);
    if (*end != '\0' || ms < 0 || ms > 10000)
        return 25;
    return static_cast<int>(ms);
}

}  // namespace term
