// Code page 437 glyphs as Unicode, for the terminal and the screen snapshots.
#pragma once

#include <cstdint>

namespace host {

// The UTF-8 of the glyph a PC shows for `byte` in text mode: a blank for
// 0x00, the PC glyphs for 0x01-0x1F and 0x7F, code page 437 elsewhere.
// Never null; the string is static.
const char *cp437_utf8(uint8_t byte);

// The closest ASCII character to that glyph, for a terminal that cannot
// show it: letters without their accents, '+', '-', '=' and '|' for box
// lines, '.', ':' and '#' for the shades, '^', 'v', '<', '>' for arrows.
char cp437_ascii(uint8_t byte);

// For a box-drawing or shade glyph, the VT100 line-drawing letter that
// stands for it ('q' a horizontal line, 'x' a vertical one, 'l' 'k' 'm' 'j'
// the corners, 't' 'u' 'w' 'v' the tees, 'n' the cross, 'a' the
// checkerboard for the three shades), a double line as the single one; 0
// for any other glyph.
char cp437_line(uint8_t byte);

}  // namespace host
