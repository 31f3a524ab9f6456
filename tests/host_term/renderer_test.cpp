// The renderer's output decoded by a small VT emulator: what it sends must
// rebuild the frame, and a second frame must send only the cells that changed.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/host/term/caps.h"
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

// The terminfo entries the tests draw on: xterm-256color as most terminal
// windows are, xterm with 8 colours, tmux without erasing in colour, vt100
// without colours and with padding.
const term::Caps &caps_of(const char *name) {
    static std::map<std::string, term::Caps> loaded;
    auto it = loaded.find(name);
    if (it == loaded.end()) {
        term::Caps caps;
        std::string error;
        EXPECT_TRUE(term::load_caps(name, caps, error)) << error;
        it = loaded.emplace(name, caps).first;
    }
    return it->second;
}
const term::Caps &xterm() {
    return caps_of("xterm-256color");
}

// A terminal that understands exactly what the renderer may send to those
// entries, with xterm's pending wrap at the last column; anything else
// fails the test.  Cells outside the 80x25 screen at (top, left) are
// checked by surround().
class Vt {
  public:
    Vt(int width, int height, int top = 0, int left = 0, bool bce = true)
        : width_(width),
          height_(height),
          top_(top),
          left_(left),
          bce_(bce),
          cells_(width * height) {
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
            } else if (c == '\b') {
                EXPECT_GT(col_, 0) << "backspace at the left margin";
                --col_, wrap_ = false, ++i;
            } else if (c == 0x0E || c == 0x0F) {
                shifted_ = c == 0x0E, ++i;
            } else if (c == '\a') {
                ++bells, ++i;
            } else if (c < 0x20) {
                ADD_FAILURE() << "control byte " << int(c);
                ++i;
            } else if (c >= 0x80 && !utf8) {
                ADD_FAILURE() << "byte " << int(c) << " sent in a locale that is not UTF-8";
                ++i;
            } else {
                size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
                auto it = glyphs_.find(s.substr(i, n));
                EXPECT_NE(it, glyphs_.end()) << "not a code page 437 glyph at " << i;
                const bool line_set = shifted_ ? g1_lines_ : g0_lines_;
                print(n == 1 ? c : it == glyphs_.end() ? 0 : it->second, line_set && c < 0x80);
                i += n;
            }
        }
    }

    struct Cell {
        uint8_t ch = 0x20;
        bool line = false;     // drawn from the line-drawing set
        int fg = -1, bg = -1;  // PC colours; -1 the terminal's own
        bool bold = false, underline = false, reverse = false, blink = false;
    };
    // A cell of the screen (row and column of the 80x25 screen).
    const Cell &at(int row, int col) const { return cells_[(top_ + row) * width_ + left_ + col]; }
    uint8_t ch(int row, int col) const { return at(row, col).ch; }
    const std::set<int> &written() const { return written_; }  // as row * 80 + col of the screen
    int row() const { return row_ - top_; }
    int col() const { return col_ - left_; }
    bool visible = true;
    int style = 0;
    int bells = 0;
    bool utf8 = true;
    bool any_colour = false;  // an SGR set a colour

    // Every cell of the 80x25 area looks like `f`.
    void expect_shows(const Frame &f) const {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                uint8_t want_ch = f[(r * cols + c) * 2], want_attr = f[(r * cols + c) * 2 + 1];
                ASSERT_EQ(glyph_class(ch(r, c)), glyph_class(want_ch)) << r << "," << c;
                const Cell &cell = at(r, c);
                if (shown_bits(want_ch) & 0x0F) {
                    ASSERT_EQ(cell.fg, want_attr & 0x0F) << "foreground at " << r << "," << c;
                }
                if (shown_bits(want_ch) & 0xF0) {
                    ASSERT_EQ(cell.bg, want_attr >> 4) << "background at " << r << "," << c;
                }
            }
    }
    // Every cell around the screen is blank, on black where `black`.
    void expect_surround_blank(bool black) const {
        for (int r = 0; r < height_; ++r)
            for (int c = 0; c < width_; ++c) {
                if (r >= top_ && r < top_ + rows && c >= left_ && c < left_ + cols)
                    continue;
                const Cell &cell = cells_[r * width_ + c];
                ASSERT_EQ(cell.ch, 0x20) << r << "," << c;
                ASSERT_EQ(cell.bg, black ? 0 : -1) << r << "," << c;
            }
    }

  private:
    static int pc_colour(int ansi) { return ((ansi & 1) << 2) | (ansi & 2) | ((ansi & 4) >> 2); }

    void print(uint8_t b, bool line) {
        if (wrap_) {
            col_ = 0, ++row_, wrap_ = false;
            EXPECT_LT(row_, height_) << "wrapped past the bottom";
        }
        ASSERT_LT(row_, height_);
        cells_[row_ * width_ + col_] = {b, line, fg_, bg_, bold_, underline_, reverse_, blink_};
        const int r = row_ - top_, c = col_ - left_;
        if (r >= 0 && r < rows && c >= 0 && c < cols)
            written_.insert(r * cols + c);
        if (col_ == width_ - 1)
            wrap_ = true;
        else
            ++col_;
    }

    size_t escape(const std::string &s, size_t i) {
        EXPECT_LT(i + 1, s.size());
        if (s[i + 1] == '(' || s[i + 1] == ')') {
            EXPECT_LT(i + 2, s.size());
            const char set = s[i + 2];
            EXPECT_TRUE(set == 'B' || set == '0') << "character set " << set;
            (s[i + 1] == '(' ? g0_lines_ : g1_lines_) = set == '0';
            return i + 3;
        }
        EXPECT_EQ(s[i + 1], '[') << "only CSI sequences and character sets are expected";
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
                EXPECT_TRUE(arg(0, 0) == 1049 || arg(0, 0) == 12) << arg(0, 0);
        } else if (f == 'h' || f == 'l') {
            EXPECT_EQ(arg(0, 0), 34);  // screen's cursor visibility, in tmux's cnorm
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
                    // 2 the whole screen; 0 from the cursor, sent only at home.
                    EXPECT_TRUE(arg(0, 0) == 2 || (row_ == 0 && col_ == 0)) << arg(0, 0);
                    for (auto &c : cells_)
                        c = Cell{0x20, false, -1, bce_ ? bg_ : -1};
                    break;
                case 'm':
                    if (p.empty())
                        p.push_back(0);
                    for (int v : p) {
                        if (v <= 0) {
                            fg_ = bg_ = -1;
                            bold_ = underline_ = reverse_ = blink_ = false;
                        } else if (v == 1) {
                            bold_ = true;
                        } else if (v == 4) {
                            underline_ = true;
                        } else if (v == 5) {
                            blink_ = true;
                        } else if (v == 7) {
                            reverse_ = true;
                        } else if (v >= 30 && v <= 37) {
                            fg_ = pc_colour(v - 30), any_colour = true;
                        } else if (v >= 90 && v <= 97) {
                            fg_ = pc_colour(v - 90) | 8, any_colour = true;
                        } else if (v >= 40 && v <= 47) {
                            bg_ = pc_colour(v - 40), any_colour = true;
                        } else if (v >= 100 && v <= 107) {
                            bg_ = pc_colour(v - 100) | 8, any_colour = true;
                        } else {
                            ADD_FAILURE() << "SGR " << v;
                        }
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

    int width_, height_, top_, left_;
    bool bce_;
    std::vector<Cell> cells_;
    std::map<std::string, uint8_t> glyphs_;
    int row_ = 0, col_ = 0;
    bool wrap_ = false;
    int fg_ = -1, bg_ = -1;
    bool bold_ = false, underline_ = false, reverse_ = false, blink_ = false;
    bool g0_lines_ = false, g1_lines_ = false, shifted_ = false;
    std::set<int> written_;
};

// The renderer with its output collected one present at a time.
struct Recorder {
    explicit Recorder(const term::Caps &caps = xterm(), term::Look look = {})
        : renderer([this](std::string_view s) { writes.emplace_back(s); }, caps, look) {}
    std::vector<std::string> writes;
    term::Renderer renderer;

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
        Vt vt(width, 30, 2, (width - 80) / 2);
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
    for (const char *entry : {"xterm-256color", "xterm", "tmux-256color"}) {
        for (int width : {80, 100}) {
            SCOPED_TRACE(std::string(entry) + " " + std::to_string(width));
            const term::Caps &caps = caps_of(entry);
            Recorder rec(caps);
            rec.renderer.resize(width, 25);
            Vt vt(width, 25, 0, (width - 80) / 2, caps.bce);
            vt.feed(rec.present(a));
            vt.feed(rec.present(b));
            if (caps.colors >= 16)
                vt.expect_shows(b);
            EXPECT_EQ(vt.written(), changed_cells(a, b));
            EXPECT_TRUE(vt.written().count(24 * 80 + 79));
            EXPECT_FALSE(vt.written().count(2 * 80 + 40));
            EXPECT_FALSE(vt.written().count(1 * 80 + 70));
        }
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
    EXPECT_EQ(rec.present(f), "\x1b[11;6H\x1b[37mA");  // the blanks needed no foreground
    put(f, 10, 7, 'B', 0x07);
    EXPECT_EQ(rec.present(f), "\x1b[CB");
    put(f, 11, 0, 'C', 0x07);
    EXPECT_EQ(rec.present(f), "\r\nC");
    put(f, 11, 1, 'D', 0x07), put(f, 11, 2, 'E', 0x07);
    EXPECT_EQ(rec.present(f), "DE");
    put(f, 11, 2, 'e', 0x07);
    EXPECT_EQ(rec.present(f), "\be");  // xterm's cub1 is a backspace
    put(f, 0, 0, 'F', 0x07);
    EXPECT_EQ(rec.present(f), "\x1b[HF");
    // A row of one attribute sets the colours once, both in one SGR.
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
        {0x07, "\x1b[37m"},    {0x38, "\x1b[90;46m"},  {0x1E, "\x1b[93;44m"},
        {0x4F, "\x1b[97;41m"}, {0x70, "\x1b[30;47m"},  {0x25, "\x1b[35;42m"},
        {0x6C, "\x1b[91;43m"}, {0xF0, "\x1b[30;107m"}, {0x9B, "\x1b[96;104m"},
    };
    for (const auto &c : cases) {
        Recorder rec;
        std::string out = rec.present(filled('A', c.attr));
        // Reset, black for the clear, the clear (which homes the cursor),
        // the cursor hidden, then the cells.
        std::string start = std::string("\x1b(B\x1b[0;40m\x1b[H\x1b[2J\x1b[?25l") + c.sgr + "AAA";
        EXPECT_EQ(out.substr(0, start.size()), start) << std::hex << int(c.attr);
    }
}

// With 8 colours a bright foreground is bold, and a background is never
// bright; a dark cell after a bright one starts again from the reset.
TEST(Renderer, EightColoursShowBrightAsBold) {
    const term::Caps &caps = caps_of("xterm");
    ASSERT_EQ(caps.colors, 8);
    Recorder rec(caps);
    EXPECT_EQ(rec.renderer.palette(), term::Renderer::Palette::colours8);
    Frame f = filled(' ', 0x07);
    put(f, 0, 0, 'A', 0x1E), put(f, 0, 1, 'B', 0x16), put(f, 0, 2, 'C', 0xF0);
    Vt vt(80, 25);
    vt.feed(rec.present(f));
    const struct {
        int col, fg, bg;
        bool bold;
    } want[] = {{0, 6, 1, true}, {1, 6, 1, false}, {2, 0, 7, false}};
    for (const auto &w : want) {
        const Vt::Cell &cell = vt.at(0, w.col);
        EXPECT_EQ(cell.fg, w.fg) << w.col;
        EXPECT_EQ(cell.bg, w.bg) << w.col;
        EXPECT_EQ(cell.bold, w.bold) << w.col;
    }
}

// The monochrome adapter's rules, attribute by attribute, as the terminal
// gets them: no colour at all, and the cell's glyph only where it shows.
TEST(Renderer, MonochromeAttributes) {
    const struct {
        uint8_t attr;
        bool shown, bold, underline, reverse, blink;
    } cases[] = {
        {0x07, true, false, false, false, false},  // normal
        {0x0F, true, true, false, false, false},   // bright
        {0x01, true, false, true, false, false},   // underline
        {0x09, true, true, true, false, false},    // bright underline
        {0x71, true, false, true, false, false},   // foreground 1 on any background
        {0x70, true, false, false, true, false},   // reverse
        {0x78, true, true, false, true, false},
        {0xF0, true, false, false, true, true},     // blinking reverse
        {0x87, true, false, false, false, true},    // blinking
        {0x00, false, false, false, false, false},  // invisible
        {0x08, false, false, false, false, false},
        {0x80, false, false, false, false, false},
        {0x88, false, false, false, false, false},
        {0x1F, true, true, false, false, false},   // the program's boxes: bright
        {0x38, true, true, false, false, false},   // its background
        {0x4F, true, true, false, false, false},   // a title bar
        {0x40, true, false, false, false, false},  // foreground 0 on 4: normal
    };
    for (const term::Caps *caps : {&xterm(), &caps_of("vt100")}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(caps->name + " attribute " + std::to_string(c.attr));
            const term::MonoAttribute m = term::mda_attribute(c.attr);
            EXPECT_EQ(!m.invisible, c.shown);
            // vt100 has no colours: drawn so without being asked.
            Recorder rec(*caps, {caps == &xterm(), true});
            EXPECT_EQ(rec.renderer.palette(), term::Renderer::Palette::mono);
            Frame f = filled(' ', 0x07);
            put(f, 3, 4, 'M', c.attr);
            Vt vt(80, 25);
            const std::string out = rec.present(f);
            vt.feed(out);
            EXPECT_FALSE(vt.any_colour) << out;
            EXPECT_EQ(out.find("$<"), std::string::npos) << "padding sent";
            const Vt::Cell &cell = vt.at(3, 4);
            EXPECT_EQ(cell.ch, c.shown ? 'M' : ' ');
            EXPECT_EQ(cell.bold, c.bold);
            EXPECT_EQ(cell.underline, c.underline);
            EXPECT_EQ(cell.reverse, c.reverse);
            EXPECT_EQ(cell.blink, c.blink);
            // The blank after it shows neither (bold or blinking it would look the same).
            EXPECT_FALSE(vt.at(3, 5).reverse || vt.at(3, 5).underline);
        }
    }
    // Renditions go off only all together: the reset, then what stays.
    Recorder rec(xterm(), {true, true});
    Frame f = filled(' ', 0x07);
    rec.present(f);
    put(f, 0, 0, 'a', 0x09), put(f, 0, 1, 'b', 0x0F);
    EXPECT_EQ(rec.present(f), "\x1b[H\x1b[1;4ma\x1b(B\x1b[0;1mb");
}

// Outside a UTF-8 locale: box lines from the terminal's line-drawing set,
// every other glyph as ASCII, and no byte above 0x7F.
TEST(Renderer, LinesFromTheTerminalsSetOutsideUtf8) {
    Frame f = with_box(start_screen());
    put(f, 20, 3, 0x18, 0x1F), put(f, 20, 4, 0x82, 0x1F);  // an arrow, an accented letter
    for (const char *entry : {"xterm-256color", "tmux-256color", "vt100"}) {
        SCOPED_TRACE(entry);
        const term::Caps &caps = caps_of(entry);
        Recorder rec(caps, {false, false});
        Vt vt(80, 25, 0, 0, caps.bce);
        vt.utf8 = false;
        vt.feed(caps.enacs);  // as the session does when it takes the terminal
        vt.feed(rec.present(f));
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const uint8_t ch = f[(r * cols + c) * 2];
                const Vt::Cell &cell = vt.at(r, c);
                if (host::cp437_line(ch)) {
                    ASSERT_TRUE(cell.line) << r << "," << c;
                    ASSERT_EQ(cell.ch, caps.acs[static_cast<uint8_t>(host::cp437_line(ch))])
                        << r << "," << c;
                } else {
                    ASSERT_FALSE(cell.line) << r << "," << c;
                    ASSERT_EQ(glyph_class(cell.ch), glyph_class(host::cp437_ascii(ch)))
                        << r << "," << c;
                }
            }
        EXPECT_EQ(vt.at(20, 3).ch, '^');
        EXPECT_EQ(vt.at(20, 4).ch, 'e');
        // The background's shade is the set's checkerboard.
        ASSERT_EQ(f[(24 * cols) * 2], 0xB0);
        EXPECT_TRUE(vt.at(24, 0).line);
        EXPECT_EQ(vt.at(24, 0).ch, caps.acs['a']);
        EXPECT_NE(caps.acs['a'], 0);
    }
}

// In a larger terminal the screen is centred and the rest is blank and
// black, whether the terminal erases in the colour set (xterm) or the
// renderer writes the blanks (tmux); a new size centres it again.
TEST(Renderer, CentredInALargerTerminal) {
    const Frame f = start_screen();
    for (const char *entry : {"xterm-256color", "tmux-256color"}) {
        SCOPED_TRACE(entry);
        const term::Caps &caps = caps_of(entry);
        Recorder rec(caps);
        rec.renderer.resize(100, 30);
        Vt vt(100, 30, 2, 10, caps.bce);
        vt.feed(rec.present(f, 0x0A0F, true, 0x0607));
        vt.expect_shows(f);
        vt.expect_surround_blank(true);
        EXPECT_EQ(vt.row(), 10);
        EXPECT_EQ(vt.col(), 15);
        rec.renderer.resize(121, 41);
        rec.renderer.repaint();
        Vt bigger(121, 41, 8, 20, caps.bce);
        bigger.feed(rec.writes.back());
        bigger.expect_shows(f);
        bigger.expect_surround_blank(true);
        EXPECT_EQ(bigger.written().size(), 2000u);
    }
    // Without colours the surround is the terminal's own background.
    Recorder rec(xterm(), {true, true});
    rec.renderer.resize(100, 30);
    Vt vt(100, 30, 2, 10);
    vt.feed(rec.present(f));
    vt.expect_surround_blank(false);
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
    // Monochrome underline; xterm's cnorm also stops a blinking cursor.
    EXPECT_EQ(rec.present(f, 0x0A10, true, 0x0B0C), "\x1b[4 q\x1b[?12l\x1b[?25h");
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
    term::Caps caps = xterm();
    caps.ss.clear();  // as the Linux console's entry
    Recorder rec(caps);
    Frame f = start_screen();
    rec.present(f, 0x0505, true, 0x0607);
    rec.present(f, 0x0505, true, 0x0307);
    ASSERT_EQ(rec.writes.size(), 1u);
    EXPECT_EQ(rec.writes[0].find(" q"), std::string::npos);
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
    Vt vt(90, 30, 2, 5);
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
    Frame f = filled(' ', 0x07);
    const char *a = "Please reboot";
    for (int i = 0; a[i]; ++i)
        put(f, 0, i, static_cast<uint8_t>(a[i]), 0x07);
    put(f, 2, 0, 0xC9, 0x07), put(f, 2, 1, 0x00, 0x07), put(f, 2, 2, 'x', 0x07);
    Recorder rec;
    EXPECT_EQ(rec.renderer.frame_text(), "");
    rec.present(f);
    EXPECT_EQ(rec.renderer.frame_text(), "Please reboot\r\n\r\n╔ x\r\n");
    Recorder ascii(xterm(), {false, false});
    ascii.present(f);
    EXPECT_EQ(ascii.renderer.frame_text(), "Please reboot\r\n\r\n+ x\r\n");
}

// What the terminal description gives: a terminal's own strings, without
// padding, and the palette its colours allow.
TEST(Caps, FromTheTerminfoEntry) {
    const term::Caps &vt100 = caps_of("vt100");
    EXPECT_TRUE(vt100.addressable());
    EXPECT_EQ(vt100.colors, -1);
    EXPECT_EQ(vt100.bold, "\x1b[1m");  // "\E[1m$<2>" in the entry
    EXPECT_EQ(vt100.acs['q'], 'q');
    EXPECT_TRUE(xterm().ecma_cup);
    EXPECT_EQ(xterm().colors, 256);
    EXPECT_EQ(term::param(xterm().setaf, 11), "\x1b[93m");
    EXPECT_TRUE(caps_of("dumb").cup.empty());
    term::Caps none;
    std::string error;
    EXPECT_FALSE(term::load_caps("no-such-terminal-kx", none, error));
    EXPECT_EQ(error,
              "kxsetenv: there is no terminfo entry for TERM=no-such-terminal-kx; set TERM to "
              "the terminal's name (for example TERM=xterm-256color)");
    EXPECT_FALSE(term::load_caps("", none, error));
    EXPECT_NE(error.find("TERM is not set"), std::string::npos);
}

TEST(Terminal, TooSmallMessage) {
    EXPECT_EQ(term::too_small_message(60, 20),
              "kxsetenv: the terminal is 60x20; it must be at least 80x25");
}

}  // namespace
