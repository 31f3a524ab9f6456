// The terminal's description from its terminfo entry (ncurses' tinfo).
#include "platform/host/term/caps.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/host/term/tinfo.h"

namespace term {

namespace {

// A capability without its padding: "$<5>", "$<2*/>" and the like.
std::string without_padding(const char *s) {
    std::string out;
    for (const char *p = s; *p; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            const char *end = std::strchr(p, '>');
            if (end) {
                p = end;
                continue;
            }
        }
        out += *p;
    }
    return out;
}

std::string string_cap(const char *name) {
    return without_padding(tinfo::string_cap(name).c_str());
}

bool is_utf8_codeset(std::string_view set) {
    std::string folded;
    for (char c : set) {
        if (c != '-' && c != '_')
            folded += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return folded == "utf8";
}

// The string capabilities read as they are, by their terminfo names.
struct StringCap {
    const char *name;
    std::string Caps::*member;
};
const StringCap string_caps[] = {
    {"cup", &Caps::cup},     {"hpa", &Caps::hpa},     {"home", &Caps::home},
    {"cr", &Caps::cr},       {"cuf", &Caps::cuf},     {"cuf1", &Caps::cuf1},
    {"cub", &Caps::cub},     {"cub1", &Caps::cub1},   {"cud", &Caps::cud},
    {"cud1", &Caps::cud1},   {"cuu", &Caps::cuu},     {"cuu1", &Caps::cuu1},
    {"clear", &Caps::clear}, {"civis", &Caps::civis}, {"cnorm", &Caps::cnorm},
    {"smcup", &Caps::smcup}, {"rmcup", &Caps::rmcup}, {"Ss", &Caps::ss},
    {"Se", &Caps::se},       {"sgr0", &Caps::sgr0},   {"bold", &Caps::bold},
    {"smul", &Caps::smul},   {"rev", &Caps::rev},     {"blink", &Caps::blink},
    {"setaf", &Caps::setaf}, {"setab", &Caps::setab}, {"smacs", &Caps::smacs},
    {"rmacs", &Caps::rmacs}, {"enacs", &Caps::enacs},
};

}  // namespace

std::string param(const std::string &cap, int p1, int p2) {
    return tinfo::expand(cap, p1, p2);
}

bool load_caps(const char *name, Caps &caps, std::string &error) {
    if (!name || !*name) {
        error =
            "kxsetenv: TERM is not set, so the terminal's capabilities are unknown; set it to "
            "the terminal's name (for example TERM=xterm-256color)";
        return false;
    }
    if (!tinfo::load(name)) {
        error = std::string("kxsetenv: there is no terminfo entry for TERM=") + name +
                "; set TERM to the terminal's name (for example TERM=xterm-256color)";
        return false;
    }
    Caps c;
    c.name = name;
    for (const StringCap &cap : string_caps)
        c.*cap.member = string_cap(cap.name);
    const int colors = tinfo::number_cap("colors");
    c.colors = colors > 0 ? colors : -1;
    c.bce = tinfo::flag_cap("bce");
    c.am = tinfo::flag_cap("am");
    c.xenl = tinfo::flag_cap("xenl");
    const std::string acsc = string_cap("acsc");
    for (size_t i = 0; i + 1 < acsc.size(); i += 2) {
        auto key = static_cast<unsigned char>(acsc[i]);
        if (key < c.acs.size())
            c.acs[key] = acsc[i + 1];
    }
    // The short forms of CUP are ECMA-48's; only a terminal whose cup is
    // that very sequence is sent them.
    c.ecma_cup =
        !c.cup.empty() && param(c.cup, 4, 9) == "\x1b[5;10H" && param(c.cup, 0, 0) == "\x1b[1;1H";
    tinfo::release();
    caps = std::move(c);
    return true;
}

bool locale_is_utf8() {
    // The locale as the environment names it, not as the process has set it
    // (the host never calls setlocale).  A locale that is named but not
    // installed cannot be loaded; its name still says what the terminal
    // was set up for.
    locale_t loc = ::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
    if (loc) {
        const bool utf8 = is_utf8_codeset(::nl_langinfo_l(CODESET, loc));
        ::freelocale(loc);
        return utf8;
    }
    for (const char *var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char *value = std::getenv(var);
        if (value && *value) {
            std::string_view v(value);
            const size_t dot = v.find('.');
            if (dot == std::string_view::npos)
                return false;
            return is_utf8_codeset(v.substr(dot + 1, v.find('@') - dot - 1));
        }
    }
    return false;
}

}  // namespace term
