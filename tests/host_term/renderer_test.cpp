// The renderer's output decoded by a small VT emulator: what it sends must
// rebuild the frame, and a second frame must send only the cells that changed.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/host/term/cp437.h"
#include "platform/host/term/renderer.h"

namespace {

using Frame = std::vector<uint8_t>;
constexpr int cols = term::screen_columns;
constexpr int rows = term::screen_rows;

Frame filled(uint8_t ch, uint8_t attr) {
    Frame f(term::screen_bytes);
    for (int i = 0; i < cols * rows; ++i) {
        f[i * 2] = ch;
        f[i * 2 + 1] = attr;
    }
    return f;
}

void put(Frame &f, int row, int col, uint8_t ch, uint8_t attr) {
    f[(row * cols + col) * 2] = ch;
    f[(row * cols + col) * 2 + 1] = attr;
}

// The attribute bits a cell shows: a blank shows only its background, a
// full block only its foreground.
uint8_t shown_bits(uint8_t ch) {
    if (ch == 0x00 || ch == 0x20 || ch == 0xFF)
        return 0xF0;
    if (ch == 0xDB)
        return 0x0F;
    return 0xFF;
}

uint8_t glyph_class(uint8_t ch) {
    return ch == 0 ? 0x20 : ch;
}

// Cells whose look differs between two frames.
std::set<int> changed_cells(const Frame &a, const Frame &b) {
    std::set<int> out;
    for (int i = 0; i < cols * rows; ++i) {
        uint8_t ch = b[i * 2];
        if (glyph_class(a[i * 2]) != glyph_class(ch) ||
            ((a[i * 2 + 1] ^ b[i * 2 + 1]) & shown_bits(ch)))
            out.insert(i);
    }
    return out;
}

// A terminal that understands exactly what the renderer may send, with
// xterm's pending wrap at the last column; anything else fails the test.
class Vt {
  public:
    Vt(int width, int height) : width_(width), height_(height), cells_(width * height) {
        for (int b = 0; b < 256; ++b)
            glyphs_.emplace(host::cp437_utf8(static_cast<uint8_t>(b)), static_cast<uint8_t>(b));
        glyphs_[" "] = 0x20;
    }

    void feed(const std::string &s) {
        written_.clear();
        size_t i = 0;
        while (i < s.size()) {
            auto c = static_cast<unsigned char>(s[i]);
            if (c == 0x1B) {
                i = escape(s, i);
            } else if (c == '\r') {
                col_ = 0, wrap_ = false, ++i;
            } else if (c == '\n') {
                ++row_, wrap_ = false, ++i;
                EXPECT_LT(row_, height_) << "line feed scrolled";
            } else if (c == '\a') {
                ++bells, ++i;
            } else if (c < 0x20) {
                ADD_FAILURE() << "control byte " << int(c);
                ++i;
            } else {
                size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
                auto it = glyphs_.find(s.substr(i, n));
                EXPECT_NE(it, glyphs_.end()) << "not a code page 437 glyph at " << i;
                print(it == glyphs_.end() ? 0 : it->second);
                i += n;
            }
        }
    }

    uint8_t ch(int row, int col) const { return cells_[row * width_ + col].ch; }
    int attr(int row, int col) const { return cells_[row * width_ + col].attr; }
    const std::set<int> &written() const { return written_; }  // as row * 80 + col
    int row() const { return row_; }
    int col() const { return col_; }
    bool visible = true;
    int style = 0;
    int bells = 0;

    // Every cell of the 80x25 area looks like `f`.
    void expect_shows(const Frame &f) const {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                uint8_t want_ch = f[(r * cols + c) * 2], want_attr = f[(r * cols + c) * 2 + 1];
                ASSERT_EQ(glyph_class(ch(r, c)), glyph_class(want_ch)) << r << "," << c;
                ASSERT_GE(attr(r, c), 0) << "default colours at " << r << "," << c;
                ASSERT_EQ((attr(r, c) ^ want_attr) & shown_bits(want_ch), 0) << r << "," << c;
            }
    }

  private:
    struct Cell {
        uint8_t ch = 0x20;
        int attr = -1;  // -1: the terminal's default colours
    };

    static int pc_colour(int ansi) { return ((ansi & 1) << 2) | (ansi & 2) | ((ansi & 4) >> 2); }

    void print(uint8_t b) {
        if (wrap_) {
            col_ = 0, ++row_, wrap_ = false;
            EXPECT_LT(row_, height_) << "wrapped past the bottom";
        }
        ASSERT_LT(row_, height_);
        cells_[row_ * width_ + col_] = {b, fg_ < 0 || bg_ < 0 ? -1 : fg_ | bg_ << 4};
        if (row_ < rows && col_ < cols)
            written_.insert(row_ * cols + col_);
        if (col_ == width_ - 1)
            wrap_ = true;
        else
            ++col_;
    }

    size_t escape(const std::string &s, size_t i) {
        EXPECT_LT(i + 1, s.size());
        EXPECT_EQ(s[i + 1], '[') << "only CSI sequences are expected";
        size_t j = i + 2;
        bool priv = j < s.size() && s[j] == '?';
        if (priv)
            ++j;
        std::vector<int> p;
        std::string num;
        bool any = false;
        while (j < s.size() && ((s[j] >= '0' && s[j] <= '9') || s[j] == ';')) {
            if (s[j] == ';') {
                p.push_back(num.empty() ? -1 : std::stoi(num));
                num.clear();
            } else {
                num += s[j];
            }
            any = true;
            ++j;
        }
        if (any)
            p.push_back(num.empty() ? -1 : std::stoi(num));
        std::string inter;
        while (j < s.size() && s[j] == ' ')
            inter += s[j++];
        if (j >= s.size()) {
            ADD_FAILURE() << "cut-off sequence";
            return j;
        }
        char f = s[j];
        auto arg = [&p](size_t k, int def) { return k < p.size() && p[k] > 0 ? p[k] : def; };
        if (priv) {
            EXPECT_TRUE(f == 'h' || f == 'l');
            if (arg(0, 0) == 25)
                visible = f == 'h';
            else
                EXPECT_EQ(arg(0, 0), 1049);
        } else if (inter == " " && f == 'q') {
            style = arg(0, 0);
        } else {
            EXPECT_TRUE(inter.empty());
            switch (f) {
                case 'H':
                    row_ = arg(0, 1) - 1, col_ = arg(1, 1) - 1;
                    break;
                case 'A':
                    row_ -= arg(0, 1);
                    break;
                case 'B':
                    row_ += arg(0, 1);
                    break;
                case 'C':
                    col_ += arg(0, 1);
                    break;
                case 'D':
                    col_ -= arg(0, 1);
                    break;
                case 'G':
                    col_ = arg(0, 1) - 1;
                    break;
                case 'd':
                    row_ = arg(0, 1) - 1;
                    break;
                case 'J':
                    EXPECT_EQ(arg(0, 0), 2);
                    for (auto &c : cells_)
                        c = Cell{0x20, fg_ < 0 || bg_ < 0 ? -1 : fg_ | bg_ << 4};
                    break;
                case 'm':
                    if (p.empty())
                        p.push_back(0);
                    for (int v : p) {
                        if (v <= 0)
                            fg_ = bg_ = -1;
                        else if (v >= 30 && v <= 37)
                            fg_ = pc_colour(v - 30);
                        else if (v >= 90 && v <= 97)
                            fg_ = pc_colour(v - 90) | 8;
                        else if (v >= 40 && v <= 47)
                            bg_ = pc_colour(v - 40);
                        else if (v >= 100 && v <= 107)
                            bg_ = pc_colour(v - 100) | 8;
                        else
                            ADD_FAILURE() << "SGR " << v;
                    }
                    break;
                default:
                    ADD_FAILURE() << "unexpected sequence final " << f;
            }
            if (f != 'm' && f != 'J')
                wrap_ = false;
            EXPECT_TRUE(row_ >= 0 && row_ < height_ && col_ >= 0 && col_ < width_)
                << "cursor left the screen";
        }
        return j + 1;
    }

    int width_, height_;
    std::vector<Cell> cells_;
    std::map<std::string, uint8_t> glyphs_;
    int row_ = 0, col_ = 0;
    bool wrap_ = false;
    int fg_ = -1, bg_ = -1;
    std::set<int> written_;
};

// The renderer with its output collected one present at a time.
struct Recorder {
    std::vector<std::string> writes;
    term::Renderer renderer{[this](std::string_view s) { writes.emplace_back(s); }};

    // Output of one present: "" when nothing was sent, and never more than one write.
    std::string present(const Frame &f, uint16_t cursor = 0, bool visible = false,
                        uint16_t shape = 0x0607) {
        size_t before = writes.size();
        renderer.present(f.data(), cursor, visible, shape);
        EXPECT_LE(writes.size(), before + 1) << "more than one write for a present";
        return writes.size() > before ? writes.back() : std::string();
    }
};

// The program's start screen: banner rows over the shaded background.
Frame start_screen() {
    Frame f = filled(0xB0, 0x38);
    for (int c = 0; c < cols; ++c) {
        put(f, 0, c, 0xCD, 0x1E);
        put(f, 3, c, 0xCD, 0x1E);
        put(f, 1, c, ' ', 0x1E);
        put(f, 2, c, ' ', 0x1E);
    }
    put(f, 0, 0, 0xC9, 0x1E), put(f, 0, 79, 0xBB, 0x1E);
    put(f, 3, 0, 0xC8, 0x1E), put(f, 3, 79, 0xBC, 0x1E);
    const char *title = "Korimundaplex Environment Setup Program   Version 1.33";
    put(f, 1, 0, 0xBA, 0x1E), put(f, 1, 79, 0xBA, 0x1E);
    put(f, 2, 0, 0xBA, 0x1E), put(f, 2, 79, 0xBA, 0x1E);
    for (int i = 0; title[i]; ++i)
        put(f, 1, 2 + i, static_cast<uint8_t>(title[i]), 0x1E);
    return f;
}

// A box over the background with a red title bar and a shadow.
Frame with_box(Frame f) {
    for (int r = 8; r <= 16; ++r)
        for (int c = 10; c <= 69; ++c)
            put(f, r, c, ' ', 0x1F);
    for (int c = 10; c <= 69; ++c)
        put(f, 8, c, 0xCD, 0x1F), put(f, 16, c, 0xCD, 0x1F);
    for (int c = 12; c <= 67; ++c)
        put(f, 9, c, ' ', 0x4F);
    const char *t = "Introduction";
    for (int i = 0; t[i]; ++i)
        put(f, 9, 34 + i, static_cast<uint8_t>(t[i]), 0x4F);
    for (int r = 9; r <= 17; ++r)
        put(f, r, 70, 0xB0, 0x07), put(f, r, 71, 0xB0, 0x07);
    return f;
}

TEST(Renderer, FullRedrawDecodesBackToTheCells) {
    Frame f(term::screen_bytes);
    for (int i = 0; i < cols * rows; ++i) {
        f[i * 2] = static_cast<uint8_t>(i % 256);
        f[i * 2 + 1] = static_cast<uint8_t>((i * 7 + i / 256) % 256);
    }
    for (int width : {80, 81, 132}) {
        Recorder rec;
        rec.renderer.resize(width, 30);
        Vt vt(width, 30);
        vt.feed(rec.present(f, 0x0C28, true, 0x0607));
        vt.expect_shows(f);
        EXPECT_TRUE(vt.visible);
        EXPECT_EQ(vt.row(), 12);
        EXPECT_EQ(vt.col(), 40);
        EXPECT_EQ(vt.style, 4);  // underline for the two-line colour cursor
    }
}

TEST(Renderer, SecondFrameSendsOnlyTheChangedCells) {
    Frame a = start_screen();
    Frame b = with_box(a);
    put(b, 24, 79, 'Z', 0x70);                          // last cell
    put(b, 3, 79, 'E', 0x1E), put(b, 4, 0, 'S', 0x38);  // across a row end
    put(b, 2, 40, ' ', 0x1A);   // a blank whose foreground alone changed looks the same
    put(b, 1, 70, 0x00, 0x1E);  // NUL looks like a blank...
    put(b, 5, 1, 0xB0, 0x3F);   // ...but a shade with another foreground does not
    for (int width : {80, 100}) {
        Recorder rec;
        rec.renderer.resize(width, 25);
        Vt vt(width, 25);
        vt.feed(rec.present(a));
        vt.expect_shows(a);
        vt.feed(rec.present(b));
        vt.expect_shows(b);
        EXPECT_EQ(vt.written(), changed_cells(a, b));
        EXPECT_TRUE(vt.written().count(24 * 80 + 79));
        EXPECT_FALSE(vt.written().count(2 * 80 + 40));
        EXPECT_FALSE(vt.written().count(1 * 80 + 70));
    }
}

TEST(Renderer, UnchangedFrameSendsNothing) {
    Recorder rec;
    Frame a = start_screen();
    EXPECT_FALSE(rec.present(a, 0x0500, true, 0x0607).empty());
    EXPECT_EQ(rec.present(a, 0x0500, true, 0x0607), "");
    EXPECT_EQ(rec.writes.size(), 1u);
}

TEST(Renderer, ShortestMovesAndNoRepeatedColours) {
    Recorder rec;
    Frame f = filled(' ', 0x07);
    rec.present(f);
    put(f, 10, 5, 'A', 0x07);
    EXPECT_EQ(rec.present(f), "\x1b[11;6HA");
    put(f, 10, 7, 'B', 0x07);
    EXPECT_EQ(rec.present(f), "\x1b[CB");
    put(f, 11, 0, 'C', 0x07);
    EXPECT_EQ(rec.present(f), "\r\nC");
    put(f, 11, 1, 'D', 0x07), put(f, 11, 2, 'E', 0x07);
    EXPECT_EQ(rec.present(f), "DE");
    put(f, 0, 0, 'F', 0x07);
    EXPECT_EQ(rec.present(f), "\x1b[HF");
    // A row of one attribute sets the colours once.
    for (int c = 0; c < cols; ++c)
        put(f, 20, c, 'x', 0x1F);
    std::string out = rec.present(f);
    EXPECT_EQ(out, "\x1b[21H\x1b[97;44m" + std::string(80, 'x'));
    // Only the part of the colours that changed is sent.
    put(f, 20, 0, 'y', 0x1E);
    EXPECT_EQ(rec.present(f), "\r\x1b[93my");  // from after the row's end
    put(f, 20, 1, 'z', 0x4E);
    EXPECT_EQ(rec.present(f), "\x1b[41mz");
}

TEST(Renderer, PcColoursAsAnsiColours) {
    struct {
        uint8_t attr;
        const char *sgr;
    } cases[] = {
        {0x07, "\x1b[37;40m"}, {0x38, "\x1b[90;46m"},  {0x1E, "\x1b[93;44m"},
        {0x4F, "\x1b[97;41m"}, {0x70, "\x1b[30;47m"},  {0x25, "\x1b[35;42m"},
        {0x6C, "\x1b[91;43m"}, {0xF0, "\x1b[30;107m"}, {0x9B, "\x1b[96;104m"},
    };
    for (const auto &c : cases) {
        Recorder rec;
        std::string out = rec.present(filled('A', c.attr));
        std::string start = std::string("\x1b[0m\x1b[2J\x1b[?25l\x1b[H") + c.sgr + "AAA";
        EXPECT_EQ(out.substr(0, start.size()), start) << std::hex << int(c.attr);
    }
}

TEST(Renderer, CursorShapeAndVisibility) {
    Recorder rec;
    Frame f = start_screen();
    Vt vt(80, 25);
    vt.feed(rec.present(f, 0x0000, false, 0x2020));
    EXPECT_FALSE(vt.visible);
    vt.feed(rec.present(f, 0x0A0F, true, 0x0607));
    EXPECT_EQ(vt.row(), 10);
    EXPECT_EQ(vt.col(), 15);
    EXPECT_TRUE(vt.visible);
    EXPECT_EQ(vt.style, 4);
    EXPECT_EQ(rec.present(f, 0x0A0F, true, 0x0307), "\x1b[2 q");  // insert mode: block
    EXPECT_EQ(rec.present(f, 0x0A10, true, 0x0307), "\x1b[C");
    EXPECT_EQ(rec.present(f, 0x0A10, true, 0x2607),
              "\x1b[?25l");  // bit 5 of the start line hides it
    EXPECT_EQ(rec.present(f, 0x0A10, true, 0x0B0C), "\x1b[4 q\x1b[?25h");  // monochrome underline
    EXPECT_EQ(rec.present(f, 0x0A10, false, 0x0B0C), "\x1b[?25l");
    // Drawing hides a shown cursor first and shows it again at its place.
    rec.present(f, 0x0A10, true, 0x0B0C);
    put(f, 20, 20, 'Q', 0x1E);
    vt.feed(rec.present(f, 0x0A10, true, 0x0B0C));
    EXPECT_EQ(rec.writes.back().substr(0, 6), "\x1b[?25l");
    EXPECT_EQ(vt.row(), 10);
    EXPECT_EQ(vt.col(), 16);
    EXPECT_TRUE(vt.visible);
}

TEST(Renderer, NoShapesWhereTheTerminalHasNone) {
    std::vector<std::string> writes;
    term::Renderer r([&](std::string_view s) { writes.emplace_back(s); }, false);
    Frame f = start_screen();
    r.present(f.data(), 0x0505, true, 0x0607);
    r.present(f.data(), 0x0505, true, 0x0307);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].find(" q"), std::string::npos);
}

TEST(Renderer, TooSmallShowsAMessageThenRedraws) {
    Recorder rec;
    Frame a = start_screen();
    rec.present(a);
    rec.renderer.resize(60, 20);
    rec.renderer.repaint();
    ASSERT_FALSE(rec.writes.empty());
    EXPECT_NE(rec.writes.back().find("kxsetenv: the terminal is 60x20; it must be at least 80x25"),
              std::string::npos);
    Frame b = with_box(a);
    EXPECT_EQ(rec.present(b), "");  // nothing is drawn while too small
    rec.renderer.resize(90, 30);
    rec.renderer.repaint();
    Vt vt(90, 30);
    vt.feed(rec.writes.back());
    vt.expect_shows(b);
}

TEST(Renderer, InvalidateRedrawsEverything) {
    Recorder rec;
    Frame a = start_screen();
    rec.present(a, 0x0102, true, 0x0607);
    rec.renderer.invalidate();
    rec.renderer.repaint();
    Vt vt(80, 25);
    vt.feed(rec.writes.back());
    vt.expect_shows(a);
    EXPECT_EQ(vt.written().size(), 2000u);
    EXPECT_TRUE(vt.visible);
    EXPECT_EQ(vt.style, 4);
}

TEST(Renderer, FrameTextKeepsTheLastScreenReadable) {
    Recorder rec;
    Frame f = filled(' ', 0x07);
    const char *a = "Please reboot";
    for (int i = 0; a[i]; ++i)
        put(f, 0, i, static_cast<uint8_t>(a[i]), 0x07);
    put(f, 2, 0, 0xC9, 0x07), put(f, 2, 1, 0x00, 0x07), put(f, 2, 2, 'x', 0x07);
    EXPECT_EQ(rec.renderer.frame_text(), "");
    rec.present(f);
    EXPECT_EQ(rec.renderer.frame_text(), "Please reboot\r\n\r\n╔ x\r\n");
}

TEST(Terminal, TooSmallMessage) {
    EXPECT_EQ(term::too_small_message(60, 20),
              "kxsetenv: the terminal is 60x20; it must be at least 80x25");
}

}  // namespace
