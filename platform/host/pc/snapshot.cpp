// The screen as the outside sees it: the cells and the cursor, the console
// presented, and the snapshots of the --screens format.
#include <ostream>
#include <string>

#include "platform/host/pc/state.h"

namespace host {
namespace detail {

void present(Pc &m) {
    if (console(m))
        m.outside->present(video_cells(), cursor_position(), cursor_visible(), cursor_shape());
}

// Snapshots are numbered with or without a sink, so that the number of a
// wait is the same whether or not --screens was given.
void write_snapshot(Pc &m, bool exit) {
    ++m.snapshots;
    if (!m.config.screens)
        return;
    *m.config.screens << snapshot_text(m.snapshots, exit);
    m.config.screens->flush();
}

}  // namespace detail

using namespace detail;

// ---- screen ----

const uint8_t *video_cells() {
    Pc &m = pc();
    return &m.memory[video_base(m) + mem16(bda(bda_page_start))];
}

uint16_t cursor_position() {
    return mem16(bda(bda_cursor_pos) + 2u * (memory()[bda(bda_active_page)] & 7));
}

uint16_t cursor_shape() {
    return mem16(bda(bda_cursor_shape));
}

bool cursor_visible() {
    const uint16_t pos = cursor_position();
    return shape_visible(pc(), cursor_shape()) && (pos >> 8) < 25 && (pos & 0xFF) < 80;
}

std::string snapshot_text(int n, bool exit) {
    const Pc &m = pc();
    const uint8_t *cells = video_cells();
    std::string out = "screen " + std::to_string(n) + (exit ? " exit\n" : "\n");
    for (int row = 0; row < 25; ++row) {
        for (int col = 0; col < 80; ++col) {
            const uint8_t ch = cells[(row * 80 + col) * 2];
            out += ch == 0 ? " " : m.outside->glyph(ch);
        }
        out += '\n';
    }
    static const char hex[] = "0123456789ABCDEF";
    for (int row = 0; row < 25; ++row) {
        for (int col = 0; col < 80; ++col) {
            const uint8_t attr = cells[(row * 80 + col) * 2 + 1];
            out += hex[attr >> 4];
            out += hex[attr & 0x0F];
        }
        out += '\n';
    }
    const uint16_t pos = cursor_position();
    out += "cursor " + std::to_string(pos >> 8) + " " + std::to_string(pos & 0xFF) +
           (cursor_visible() ? " shown\n" : " hidden\n");
    return out;
}

}  // namespace host
