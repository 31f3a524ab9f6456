// Key scripts for headless runs (--keys FILE).
//
// Tokens are separated by white space; `#` starts a comment to the end of the
// line.  A token is a key name (Enter Esc Up Down Left Right Home End Ins Del
// Backspace Tab CtrlEnd Space, letters in any case), a BIOS key code in hex
// (0x1C0D), or a double-quoted text typed key by key ("c:\\korimund", with
// the escapes \\ and \"), each character with its US keyboard scan code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Appends the keys of `text` to `keys`.  A bad script gives false and a
// one-line message naming the line and the token, e.g.
// `line 3: unknown key "Ented"`; `keys` then holds the keys before it.
bool parse_key_script(std::string_view text, std::vector<uint16_t> &keys, std::string &error);

}  // namespace host
