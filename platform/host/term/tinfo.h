// The few calls of ncurses' tinfo that read a terminfo entry, kept apart:
// term.h declares a `struct term` and a macro for every capability name,
// which clash with this folder's namespace and names.
#pragma once

#include <string>

namespace tinfo {

// Loads the entry `name` as the current one; false when there is none.
bool load(const char *name);
// A capability of the current entry: a string ("" when the entry lacks it),
// a number (-1) or a flag.
std::string string_cap(const char *name);
int number_cap(const char *name);
bool flag_cap(const char *name);
// Lets the current entry go.
void release();
// A parameterised capability filled in ("" for an empty one).
std::string expand(const std::string &cap, int p1, int p2);

}  // namespace tinfo
