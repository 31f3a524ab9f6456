// Code page 437 glyphs as Unicode, for the terminal and the screen snapshots.
#pragma once

#include <cstdint>

namespace host {

// The UTF-8 of the glyph a PC shows for `byte` in text mode: a blank for
// 0x00, the PC glyphs for 0x01-0x1F and 0x7F, code page 437 elsewhere.
// Never null; the string is static.
const char *cp437_utf8(uint8_t byte);

}  // namespace host
