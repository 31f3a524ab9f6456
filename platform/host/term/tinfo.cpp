// ncurses' tinfo behind tinfo.h.
#include "platform/host/term/tinfo.h"

// Last: term.h defines a macro for every capability name (lines, columns,
// bell, ...).
#include <term.h>

namespace tinfo {

bool load(const char *name) {
    int status = 0;
    // fd 2 is only looked at for the size, which is read elsewhere; with a
    // status pointer setupterm prints nothing and never exits.
    return ::setupterm(const_cast<char *>(name), 2, &status) == 0;  // OK, in curses.h
}

std::string string_cap(const char *name) {
    // tigetstr gives (char *)-1 for a name that is not a string capability,
    // null for one the entry lacks.
    char *s = ::tigetstr(const_cast<char *>(name));
    if (!s || s == reinterpret_cast<char *>(-1))
        return {};
    return s;
}

int number_cap(const char *name) {
    const int n = ::tigetnum(const_cast<char *>(name));
    return n >= 0 ? n : -1;
}

bool flag_cap(const char *name) {
    return ::tigetflag(const_cast<char *>(name)) > 0;
}

void release() {
    ::del_curterm(cur_term);
}

std::string expand(const std::string &cap, int p1, int p2) {
    if (cap.empty())
        return {};
    const char *s = ::tiparm(cap.c_str(), p1, p2);
    return s ? std::string(s) : std::string();
}

}  // namespace tinfo
