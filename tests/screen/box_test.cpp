// Message boxes, the Enter wait, the result line and the option menu.
#include "screen_test.h"

#include <cstring>

using namespace screen_test;

namespace {

class BoxTest : public ScreenTest {
  protected:
    void SetUp() override {
        start();
        mark_screen();
    }

    static void mark_screen() {
        for (uint16_t off = 0; off < 4000; off += 2) {
            video_poke(0xB800, off, '.');
            video_poke(0xB800, uint16_t(off + 1), 0x5A);
        }
    }

    // Expects `chars` in `attr` from (row, col) on.
    static void expect_cells(int row, int col, const std::string &chars, uint8_t attr) {
        EXPECT_EQ(text(row, col, int(chars.size())), chars) << "row " << row;
        EXPECT_EQ(attrs(row, col, int(chars.size())), same(int(chars.size()), attr))
            << "row " << row;
    }

    // A content row of a box of width w at `left`, with its shadow cells.
    static void expect_content_row(int row, int left, int w, const std::string &line,
                                   uint8_t attr = 0x1F) {
        std::string inner = line + std::string(w - 6 - line.size(), ' ');
        expect_cells(row, left, "\xB3  " + inner + "  \xB3", attr);
        expect_cells(row, left + w, "\xB0\xB0", 0x07);
    }

    static void expect_untouched(int row, int col, int n) {
        EXPECT_EQ(text(row, col, n), std::string(n, '.')) << "row " << row << " col " << col;
    }
};

struct GeometryCase {
    int longest;
    uint16_t wait;
    uint16_t width;
    int left;
};

void PrintTo(const GeometryCase &c, std::ostream *os) {
    *os << "longest " << c.longest << " wait " << c.wait;
}

class BoxGeometryTest : public BoxTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(BoxGeometryTest, WidthAndLeftColumn) {
    const GeometryCase &c = GetParam();
    std::string line(c.longest, 'x');
    const char *lines[] = {"short", line.c_str()};
    if (c.wait) {
        start({k_enter});
    }
    EXPECT_EQ(draw_box(lines, 2, c.wait), c.width);
    EXPECT_EQ(ch(8, c.left), 0xDA);
    EXPECT_EQ(ch(8, c.left + c.width - 1), 0xBF);
    EXPECT_EQ(ch(11, c.left + c.width - 1), 0xB3);
    EXPECT_EQ(ch(11, c.left + c.width + 1), 0xB0);
    EXPECT_EQ(ch(14, c.left + 2), 0xB0);
    EXPECT_EQ(ch(14, c.left + c.width + 1), 0xB0);
    if (c.left > 0) {
        EXPECT_NE(ch(8, c.left - 1), 0xC4);
        EXPECT_NE(ch(14, c.left + 1), 0xB0);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BoxGeometryTest,
                         ::testing::Values(GeometryCase{20, 0, 26, 26}, GeometryCase{20, 1, 34, 22},
                                           GeometryCase{27, 0, 33, 22}, GeometryCase{5, 0, 11, 33},
                                           GeometryCase{40, 1, 46, 16},
                                           GeometryCase{72, 0, 78, 0}));

// The whole error box: title bar, empty line, message, frame and shadow.
TEST_F(BoxTest, ErrorBoxSnapshot) {
    std::string message = "Drive A - driver not ready.";
    ASSERT_EQ(message.size(), 27u);
    // The background as the program draws it, through the line buffer the
    // box's rows are built in: nothing of it shows past the shadow.
    fill_rows(0, 25, '.', 0x5A);
    const char *lines[] = {"~Error", "", message.c_str()};
    EXPECT_EQ(draw_box(lines, 3, 0), 33);
    const int left = 22, w = 33;

    expect_cells(8, left, "\xDA" + std::string(w - 2, '\xC4') + "\xBF", 0x1F);
    expect_untouched(8, left + w, 2);
    // Title bar: frame in the box colour, the inside red, the title centred.
    expect_cells(9, left, "\xB3", 0x1F);
    expect_cells(9, left + 1, std::string(14 - 1, ' '), 0x4F);
    expect_cells(9, left + 14, "Error", 0x4F);
    expect_cells(9, left + 19, std::string(w - 20, ' '), 0x4F);
    expect_cells(9, left + w - 1, "\xB3", 0x1F);
    expect_cells(9, left + w, "\xB0\xB0", 0x07);
    expect_content_row(10, left, w, "");
    expect_content_row(11, left, w, message);
    expect_content_row(12, left, w, "");
    expect_cells(13, left, "\xC0" + std::string(w - 2, '\xC4') + "\xD9", 0x1F);
    expect_cells(13, left + w, "\xB0\xB0", 0x07);
    expect_cells(14, left + 2, std::string(w, '\xB0'), 0x07);
    expect_untouched(14, left, 2);
    for (int row = 8; row <= 14; ++row) {
        expect_untouched(row, left - 1, 1);
        expect_untouched(row, left + w + 2, 80 - left - w - 2);
        EXPECT_EQ(attrs(row, left + w + 2, 80 - left - w - 2), same(80 - left - w - 2, 0x5A))
            << "row " << row;
    }
    expect_untouched(15, 0, 80);
}

TEST_F(BoxTest, WaitingBoxSnapshot) {
    start({k_enter});
    mark_screen();
    const char *lines[] = {"~Title", "", "12345678901234567890"};
    EXPECT_EQ(draw_box(lines, 3, 1), 34);
    const int left = 22, w = 34;
    expect_content_row(11, left, w, "12345678901234567890");
    expect_content_row(12, left, w, "");
    expect_cells(13, left, "\xD4\xCD\xCD\xCD", 0x1F);
    expect_cells(13, left + 4, " Press [Enter] to continue ", 0x1F);
    expect_cells(13, left + 31, "\xCD\xCD\xBE", 0x1F);
    expect_cells(13, left + w, "\xB0\xB0", 0x07);
    expect_cells(14, left + 2, std::string(w, '\xB0'), 0x07);
    // The prompt is on screen while the box waits.
    std::vector<Snapshot> shots = snapshots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].text[13].substr(26, 27), " Press [Enter] to continue ");
}

// Without a title the lines start one row lower.
TEST_F(BoxTest, BoxWithoutTitle) {
    const char *lines[] = {"Interrupt cannot be detected.", "", "second", "third"};
    uint16_t w = draw_box(lines, 4, 0);
    ASSERT_EQ(w, 35);
    const int left = 21;
    expect_content_row(9, left, w, "");
    expect_content_row(10, left, w, "Interrupt cannot be detected.");
    expect_content_row(13, left, w, "third");
    expect_content_row(14, left, w, "");
    EXPECT_EQ(ch(15, left), 0xC0);
    expect_cells(16, left + 2, std::string(w, '\xB0'), 0x07);
    expect_untouched(17, 0, 80);
}

// A later title line is drawn over the row of the line before it.
TEST_F(BoxTest, LaterTitleOverwritesThePreviousRow) {
    const char *lines[] = {"~First", "", "gone", "~Second", "kept"};
    uint16_t w = draw_box(lines, 5, 0);
    const int left = (80 - w) / 2 - 1;
    EXPECT_EQ(text(11, left + (w - 6) / 2, 6), "Second");
    EXPECT_EQ(at(11, left + 1), 0x4F);
    expect_content_row(12, left, w, "kept");
}

// Lines past the twelfth would push the shadow below row 24: left out.
TEST_F(BoxTest, TooManyLinesStayOnTheScreen) {
    std::vector<std::string> texts;
    std::vector<const char *> lines;
    for (int i = 0; i < 15; ++i) {
        texts.push_back("line " + std::to_string(i));
    }
    for (const std::string &t : texts) {
        lines.push_back(t.c_str());
    }
    std::memset(host::memory() + host::linear(0xB800, 4000), 0x77, 160);
    uint16_t w = draw_box(lines.data(), 15, 0);
    const int left = (80 - w) / 2 - 1;
    expect_content_row(21, left, w, "line 11");
    expect_content_row(22, left, w, "");
    EXPECT_EQ(ch(23, left), 0xC0);
    expect_cells(24, left + 2, std::string(w, '\xB0'), 0x07);
    for (int i = 0; i < 160; ++i) {
        EXPECT_EQ(host::memory()[host::linear(0xB800, uint16_t(4000 + i))], 0x77);
    }
}

// Longer lines than 72 are cut, the cut shown as "...", so the box stays on
// the screen and in screen_line.
TEST_F(BoxTest, OverlongLinesAreCut) {
    std::string path = "C:\\" + std::string(96, 'P');
    std::string title = "~Testing Pathname " + path;
    std::string line = "Korimundaplex pathname is " + path;
    const char *lines[] = {title.c_str(), "", line.c_str()};
    EXPECT_EQ(draw_box(lines, 3, 0), 78);
    expect_content_row(11, 0, 78, line.substr(0, 69) + "...");
    expect_cells(8, 0, "\xDA" + std::string(76, '\xC4') + "\xBF", 0x1F);
    // Title of 71 characters centred in the 76-cell bar.
    expect_cells(9, 3, title.substr(1, 68) + "...", 0x4F);
    expect_cells(9, 1, "  ", 0x4F);
    expect_cells(9, 74, "   ", 0x4F);
    expect_cells(9, 78, "\xB0\xB0", 0x07);
    expect_cells(14, 2, std::string(78, '\xB0'), 0x07);
}

TEST_F(BoxTest, DrawBoxDrawsOverShowBoxClearsFirst) {
    const char *lines[] = {"x"};
    draw_box(lines, 1, 0);
    EXPECT_EQ(ch(20, 0), '.');
    EXPECT_EQ(ch(7, 0), '.');
    show_box(lines, 1, 0);
    EXPECT_EQ(ch(20, 0), 0xB0);
    EXPECT_EQ(at(20, 0), 0x38);
    EXPECT_EQ(ch(7, 0), '.');
    EXPECT_EQ(ch(8, 35), 0xDA);
}

TEST_F(BoxTest, BoxWithoutWaitLeavesTheKeyboardAlone) {
    host::push_key(0x1E61);
    const char *lines[] = {"x"};
    draw_box(lines, 1, 0);
    EXPECT_EQ(peek_key(), 0x1E61);
}

// Keys typed before the box appeared are dropped; of the keys typed after,
// only 0x1C0D ends the wait.
TEST_F(BoxTest, WaitDropsEarlierKeysAndEndsOnlyOnEnter) {
    start({k_esc, k_space, k_ctrl_m, 0x1C0A, k_enter});
    host::push_key(k_enter);
    host::push_key(0x1E61);
    const char *lines[] = {"~Title", "", "text"};
    draw_box(lines, 3, 1);
    EXPECT_EQ(snapshots().size(), 5u);
    EXPECT_THROW(read_key(), KeysExhausted);
}

TEST_F(BoxTest, WaitWithoutEnterNeverEnds) {
    start({k_esc, k_space, k_ctrl_m, 0x1C0A, 0x0000});
    const char *lines[] = {"text"};
    EXPECT_THROW(draw_box(lines, 1, 1), KeysExhausted);
}

TEST_F(BoxTest, ResultLineInYellowThenBackToWhite) {
    start({k_enter});
    mark_screen();
    box_text_attr = 0x1A;
    show_result_line("Base I/O address is at %04X Hex.", 0x300);
    EXPECT_EQ(box_text_attr, 0x1F);
    const std::string line = "Base I/O address is at 0300 Hex.";
    const int w = 38, left = 20;
    expect_cells(8, left, "\xDA" + std::string(w - 2, '\xC4') + "\xBF", 0x1E);
    expect_content_row(10, left, w, line, 0x1E);
    expect_cells(12, 26, " Press [Enter] to continue ", 0x1E);
    EXPECT_EQ(ch(12, left), 0xD4);
    EXPECT_EQ(ch(20, 0), 0xB0);
}

// ---- option menu ----

const char *const interrupt_menu[] = {
    "~KX Interrupt", "",         "Interrupt 5", "Interrupt 10 (Default)", "Interrupt 11",
    "Interrupt 12",  "Auto Scan"};

struct MenuCase {
    const char *name;
    std::vector<uint16_t> keys;
    uint16_t allow_escape;
    uint16_t first;
    uint16_t result;
    std::vector<int> highlighted;  // option highlighted at each key wait
};

void PrintTo(const MenuCase &c, std::ostream *os) {
    *os << c.name;
}

class MenuTest : public BoxTest, public ::testing::WithParamInterface<MenuCase> {};

// The menu column is left + 2 = 27 for the interrupt menu (w = 28).
TEST_P(MenuTest, KeysAgainstResultAndHighlight) {
    const MenuCase &c = GetParam();
    start(c.keys);
    EXPECT_EQ(choose_option(interrupt_menu, 7, c.allow_escape, c.first), c.result);

    std::vector<Snapshot> shots = snapshots();
    ASSERT_EQ(shots.size(), c.highlighted.size());
    for (size_t i = 0; i < shots.size(); ++i) {
        const Snapshot &s = shots[i];
        for (int option = 1; option <= 5; ++option) {
            int row = 10 + option;
            std::string text = interrupt_menu[option + 1];
            text += std::string(22 - text.size(), ' ');
            bool on = option == c.highlighted[i];
            EXPECT_EQ(s.text[row].substr(27, 24), (on ? ">" : " ") + text + (on ? "<" : " "))
                << "wait " << i << " option " << option;
            EXPECT_EQ(s.attr[row][27], on ? 0x70 : 0x1F) << "wait " << i << " option " << option;
            EXPECT_EQ(s.attr[row][50], on ? 0x70 : 0x1F);
        }
        EXPECT_EQ(s.text[24].substr(0, 5), " \x18\x19\x1B\x1A");
        EXPECT_EQ(s.attr[24][79], 0x70);
    }
    // The box and the help line are gone.
    EXPECT_EQ(text(24, 0, 80), std::string(80, '\xB0'));
    EXPECT_EQ(text(12, 0, 80), std::string(80, '\xB0'));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuTest,
    ::testing::Values(MenuCase{"EnterAtOnce", {k_enter}, 1, 2, 2, {2}},
                      MenuCase{"UpWrapsToLast", {k_up, k_enter}, 1, 1, 5, {1, 5}},
                      MenuCase{"DownWrapsToFirst", {k_down, k_enter}, 1, 5, 1, {5, 1}},
                      MenuCase{"LeftActsAsUp", {k_left, k_left, k_enter}, 1, 2, 5, {2, 1, 5}},
                      MenuCase{"RightActsAsDown", {k_right, k_right, k_enter}, 0, 4, 1, {4, 5, 1}},
                      MenuCase{"EscRefused", {k_esc, k_down, k_enter}, 0, 2, 3, {2, 2, 3}},
                      MenuCase{"EscAllowed", {k_down, k_esc}, 1, 2, 0, {2, 3}},
                      MenuCase{"OtherKeysIgnored",
                               {0x2D78, k_tab, k_space, 0x0000, k_enter},
                               1,
                               3,
                               3,
                               {3, 3, 3, 3, 3}},
                      MenuCase{"FirstBelowRangeStartsOnOption1", {k_enter}, 1, 0, 1, {1}},
                      MenuCase{"FirstAboveRangeStartsOnOption1", {k_enter}, 1, 9, 1, {1}}),
    [](const ::testing::TestParamInfo<MenuCase> &info) { return std::string(info.param.name); });

}  // namespace
