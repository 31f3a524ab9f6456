// The terminal's own description: what its terminfo entry says it can do,
// read once through ncurses' tinfo, and the locale's character set.
//
// The renderer and the session send only these strings: cursor addressing
// and moves, colours and renditions, the line-drawing set, the alternate
// screen and the cursor's visibility and style (the Ss and Se extensions).
// Padding ($<...>) is dropped, as no terminal emulator needs the delays.
#pragma once

#include <array>
#include <string>

namespace term {

struct Caps {
    std::string name;  // the entry's name, as TERM gave it

    // Cursor: addressing (cup, hpa take parameters), moves, clear screen
    // (which homes the cursor), visibility, the alternate screen.
    std::string cup, hpa, home, cr, cuf, cuf1, cub, cub1, cud, cud1, cuu, cuu1;
    std::string clear, civis, cnorm, smcup, rmcup;
    // Cursor style (DECSCUSR): Ss takes the style, Se puts the default back.
    std::string ss, se;
    // cup is ECMA-48's CUP, ESC [ row ; col H: a parameter of 1 may be left out.
    bool ecma_cup = false;

    // Renditions and colours (setaf and setab take an ANSI colour number).
    std::string sgr0, bold, smul, rev, blink, setaf, setab;
    int colors = -1;   // -1: none
    bool bce = false;  // erasing fills with the background colour set
    // Automatic margins, and the xterm way of them: after the last column
    // the cursor waits there for the next character (xenl).  Without am, or
    // with xenl, writing the bottom-right cell does not scroll.
    bool am = false, xenl = false;

    // Line drawing: smacs/rmacs switch the alternate character set on and
    // off, enacs enables it; acs maps the VT100 letters of acsc ('q', 'x',
    // 'l', ...) to what the terminal takes for them, 0 where it has none.
    std::string smacs, rmacs, enacs;
    std::array<char, 128> acs{};

    // The terminal can be drawn on at all: it addresses its cursor.
    bool addressable() const { return !cup.empty(); }
};

// Reads the terminfo entry `name`.  False with a one-line message (starting
// "kxsetenv: ") when TERM is empty or the entry is missing.  Whether the
// terminal can be used is for the caller to say (addressable()).
bool load_caps(const char *name, Caps &caps, std::string &error);

// A capability with its parameters filled in; "" for an empty one.
std::string param(const std::string &cap, int p1, int p2 = 0);

// The character set of the user's locale is UTF-8 (LC_ALL, LC_CTYPE, LANG).
bool locale_is_utf8();

}  // namespace term
