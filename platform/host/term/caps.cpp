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
    c.cup = string_cap("cup");
    c.hpa = string_cap("hpa");
    c.home = string_cap("home");
    c.cr = string_cap("cr");
    c.cuf = string_cap("cuf");
    c.cuf1 = string_cap("cuf1");
    c.cub = string_cap("cub");
    c.cub1 = string_cap("cub1");
    c.cud = string_cap("cud");
    c.cud1 = string_cap("cud1");
    c.cuu = string_cap("cuu");
    c.cuu1 = string_cap("cuu1");
    c.clear = string_cap("clear");
    c.civis = string_cap("civis");
    c.cnorm = string_cap("cnorm");
    c.smcup = string_cap("smcup");
    c.rmcup = string_cap("rmcup");
    c.ss = string_cap("Ss");
    c.se = string_cap("Se");
    c.sgr0 = string_cap("sgr0");
    c.bold = string_cap("bold");
    c.smul = string_cap("smul");
    c.rev = string_cap("rev");
    c.blink = string_cap("blink");
    c.setaf = string_cap("setaf");
    c.setab = string_cap("setab");
    const int colors = tinfo::number_cap("colors");
    c.colors = colors > 0 ? colors : -1;
    c.bce = tinfo::flag_cap("bce");
    c.am = tinfo::flag_cap("am");
    c.xenl = tinfo::flag_cap("xenl");
    c.smacs = string_cap("smacs");
    c.rmacs = string_cap("rmacs");
    c.enacs = string_cap("enacs");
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
