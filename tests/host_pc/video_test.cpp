// The video BIOS services over text video memory.
#include "machine_fixture.h"

// GCC 12 warns falsely under -Wrestrict about std::string concatenation that
// it has inlined at -O3 (GCC bug 105329), which -Werror makes an error in a
// Release build; the concatenations here are plain.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

namespace {

class VideoTest : public MachineTest {
  protected:
    void SetUp() override { start(); }
    // Fills the whole screen with letters by row (A.. for rows 0..24) in `a`.
    static void fill_screen(uint8_t a) {
        for (int r = 0; r < 25; ++r)
            for (int c = 0; c < 80; ++c)
                poke_cell(r, c, uint8_t('A' + r), a);
    }
    static uint16_t cursor() {
        uint16_t p = 0, shape = 0;
        bios_read_cursor(0, &p, &shape);
        return p;
    }
};

TEST_F(VideoTest, ModeThreeClearsToGreyBlanksAndHomesTheCursor) {
    fill_screen(0x1F);
    bios_set_cursor_position(0, pos(10, 10));
    bios_set_cursor_shape(0x2020);
    bios_set_video_mode(3);
    for (int r = 0; r < 25; ++r)
        for (int c = 0; c < 80; ++c)
            ASSERT_TRUE(ch(r, c) == ' ' && attr(r, c) == 0x07) << r << "," << c;
    uint16_t p = 1, shape = 0;
    bios_read_cursor(0, &p, &shape);
    EXPECT_EQ(p, 0);
    EXPECT_EQ(shape, 0x0607);
    uint8_t mode = 0, columns = 0, page = 9;
    bios_get_video_mode(&mode, &columns, &page);
    EXPECT_EQ(mode, 3);
    EXPECT_EQ(columns, 80);
    EXPECT_EQ(page, 0);
}

TEST_F(VideoTest, ModeThreeClearsAllEightPagesAndNothingElse) {
    for (uint16_t off = 0; off < 0x8000; ++off) {
        video_poke(0xB800, off, 0x55);
        video_poke(0xB000, off, 0x55);
    }
    bios_set_video_mode(3);
    const uint8_t *mem = host::memory();
    for (uint32_t at = 0xB8000; at < 0xC0000; at += 2)
        ASSERT_TRUE(mem[at] == ' ' && mem[at + 1] == 0x07) << std::hex << at;
    for (uint32_t at = 0xB0000; at < 0xB8000; ++at)
        ASSERT_EQ(mem[at], 0x55) << std::hex << at;  // the monochrome window is not ours
}

struct DisplayCase {
    const char *name;
    host::Display display;
    uint8_t combination;  // 1A00h AL
    uint8_t ega_bl;       // 12h/BL=10h
    uint16_t crt_port;    // 0040:0063
    uint16_t segment;     // where the shown screen is
    uint8_t mode;         // after start
};

class DisplayTest : public MachineTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(DisplayTest, BiosAnswersAsTheDisplayIs) {
    const DisplayCase &c = GetParam();
    config.display = c.display;
    start();
    EXPECT_EQ(bios_display_combination(), c.combination);
    EXPECT_EQ(bios_ega_information(), c.ega_bl);
    EXPECT_EQ(bios_data_word(0x63), c.crt_port);
    bios_set_video_mode(3);
    uint8_t mode = 0, columns = 0, page = 0;
    bios_get_video_mode(&mode, &columns, &page);
    EXPECT_EQ(mode, c.mode);
    video_poke(c.segment, 2, 'Q');
    EXPECT_EQ(ch(0, 1), 'Q');
    bios_teletype('T', 0);
    EXPECT_EQ(host::memory()[host::linear(c.segment, 0)], 'T');
}

INSTANTIATE_TEST_SUITE_P(
    Machine, DisplayTest,
    ::testing::Values(DisplayCase{"Vga", host::Display::vga, 0x1A, 0x03, 0x3D4, 0xB800, 3},
                      DisplayCase{"Ega", host::Display::ega, 0x00, 0x03, 0x3D4, 0xB800, 3},
                      DisplayCase{"Cga", host::Display::cga, 0x00, 0x10, 0x3D4, 0xB800, 3},
                      DisplayCase{"Mono", host::Display::mono, 0x00, 0x10, 0x3B4, 0xB000, 7}),
    [](const auto &info) { return std::string(info.param.name); });

struct TeletypeCase {
    const char *name;
    uint16_t from;
    const char *text;
    uint16_t to;
    int row;             // a row to look at afterwards
    const char *starts;  // what it starts with
};

class TeletypeTest : public VideoTest, public ::testing::WithParamInterface<TeletypeCase> {};

TEST_P(TeletypeTest, WritesAtTheCursorAndMovesItAsTheBiosDoes) {
    const TeletypeCase &c = GetParam();
    bios_set_cursor_position(0, c.from);
    for (const char *p = c.text; *p; ++p)
        bios_teletype(uint8_t(*p), 0);
    EXPECT_EQ(cursor(), c.to);
    const std::string want = c.starts;
    EXPECT_EQ(row_text(c.row, 0, int(want.size())), want);
}

INSTANTIATE_TEST_SUITE_P(
    Machine, TeletypeTest,
    ::testing::Values(TeletypeCase{"Plain", 0x0000, "abc", 0x0003, 0, "abc "},
                      TeletypeCase{"CarriageReturn", 0x0500, "abc\rX", 0x0501, 5, "Xbc"},
                      TeletypeCase{"LineFeedKeepsColumn", 0x0502, "ab\ncd", 0x0606, 6, "    cd"},
                      TeletypeCase{"BackspaceDoesNotErase", 0x0000, "ab\bX", 0x0002, 0, "aX"},
                      TeletypeCase{"BackspaceStopsAtColumn0", 0x0300, "\b\bZ", 0x0301, 3, "Z"},
                      TeletypeCase{"WrapsAtColumn80", 0x024E, "xyz", 0x0301, 3, "z "},
                      TeletypeCase{"ControlCodesAreCharacters", 0x0000, "\x01\x1B", 0x0002, 0,
                                   "\x01\x1B"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(VideoTest, TeletypeKeepsAttributesAndRingsForBel) {
    poke_cell(2, 0, ' ', 0x70);
    poke_cell(2, 1, ' ', 0x1E);
    bios_set_cursor_position(0, pos(2, 0));
    bios_teletype('A', 0);
    bios_teletype(0x07, 0);
    bios_teletype('B', 0);
    EXPECT_EQ(row_text(2, 0, 3), "AB ");
    EXPECT_EQ(attr(2, 0), 0x70);
    EXPECT_EQ(attr(2, 1), 0x1E);
    EXPECT_EQ(host::tone_count(), 1u);
    EXPECT_EQ(cursor(), pos(2, 2));
}

TEST_F(VideoTest, TeletypeScrollsAtTheLastRow) {
    fill_screen(0x1F);
    poke_cell(24, 5, 'Y', 0x4E);
    bios_set_cursor_position(0, pos(24, 5));
    bios_teletype('\n', 0);
    EXPECT_EQ(cursor(), pos(24, 5));
    EXPECT_EQ(ch(0, 0), 'B');  // row A went off the top
    EXPECT_EQ(ch(23, 5), 'Y');
    // The new row is blank in the attribute found at the cursor.
    EXPECT_EQ(row_text(24), std::string(80, ' '));
    EXPECT_EQ(attr(24, 0), 0x4E);
    EXPECT_EQ(attr(24, 79), 0x4E);

    // Writing the last cell of the screen scrolls too.
    bios_set_cursor_position(0, pos(24, 79));
    bios_teletype('!', 0);
    EXPECT_EQ(cursor(), pos(24, 0));
    EXPECT_EQ(ch(23, 79), '!');
}

TEST_F(VideoTest, WriteCharKeepsCursorAndAttributesAndRunsOnToTheNextRow) {
    fill_screen(0x5A);
    bios_set_cursor_position(0, pos(3, 78));
    bios_write_char('x', 0, 5);
    EXPECT_EQ(row_text(3, 76, 4), "DDxx");
    EXPECT_EQ(row_text(4, 0, 4), "xxxE");
    EXPECT_EQ(attr(3, 78), 0x5A);
    EXPECT_EQ(attr(4, 2), 0x5A);
    EXPECT_EQ(cursor(), pos(3, 78));
    // Nothing is written past the end of the screen.
    bios_set_cursor_position(0, pos(24, 78));
    bios_write_char('z', 0, 500);
    EXPECT_EQ(row_text(24, 77, 3), "Yzz");
    bios_write_char('q', 0, 0);
    EXPECT_EQ(ch(24, 78), 'z');
}

TEST_F(VideoTest, ScrollUpZeroLinesClearsTheWindow) {
    fill_screen(0x1F);
    bios_scroll_up(0, 0x38, pos(2, 10), pos(4, 20));
    EXPECT_EQ(row_text(2, 9, 13), "C" + std::string(11, ' ') + "C");
    EXPECT_EQ(row_text(4, 10, 11), std::string(11, ' '));
    EXPECT_EQ(attr(3, 15), 0x38);
    EXPECT_EQ(attr(3, 9), 0x1F);
    EXPECT_EQ(ch(5, 15), 'F');
    // The whole screen, as the banner clears it.
    bios_scroll_up(0, 0x07, pos(0, 0), pos(24, 79));
    for (int r = 0; r < 25; ++r)
        ASSERT_EQ(row_text(r), std::string(80, ' '));
    EXPECT_EQ(attr(24, 79), 0x07);
}

TEST_F(VideoTest, ScrollUpMovesRowsInsideTheWindowOnly) {
    fill_screen(0x1F);
    bios_scroll_up(2, 0x70, pos(1, 0), pos(5, 3));
    EXPECT_EQ(row_text(1, 0, 5), "DDDDB");
    EXPECT_EQ(row_text(3, 0, 5), "FFFFD");
    EXPECT_EQ(row_text(4, 0, 5), "    E");
    EXPECT_EQ(attr(5, 3), 0x70);
    EXPECT_EQ(row_text(0, 0, 1), "A");
    EXPECT_EQ(row_text(6, 0, 1), "G");
}

TEST_F(VideoTest, CursorPositionIsKeptPerPage) {
    bios_set_cursor_position(0, pos(4, 7));
    bios_set_cursor_position(1, pos(9, 2));
    uint16_t p0 = 0, p1 = 0;
    bios_read_cursor(0, &p0, nullptr);
    bios_read_cursor(1, &p1, nullptr);
    EXPECT_EQ(p0, pos(4, 7));
    EXPECT_EQ(p1, pos(9, 2));
    EXPECT_EQ(host::cursor_position(), pos(4, 7));  // page 0 is shown
    // Writing on page 1 leaves the shown page alone.
    bios_teletype('P', 1);
    EXPECT_EQ(ch(9, 2), ' ');
    EXPECT_EQ(host::memory()[0xB8000 + 0x1000 + (9 * 80 + 2) * 2], 'P');
}

struct ShapeCase {
    host::Display display;
    uint16_t shape;
    bool shown;
};

class ShapeTest : public MachineTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ShapeTest, ShapeReadsBackAndShowsAsTheControllerTreatsIt) {
    config.display = GetParam().display;
    start();
    uint16_t before = 0;
    bios_read_cursor(0, nullptr, &before);
    bios_set_cursor_shape(GetParam().shape);
    uint16_t shape = 0;
    bios_read_cursor(0, nullptr, &shape);
    EXPECT_EQ(shape, GetParam().shape);
    EXPECT_EQ(host::cursor_visible(), GetParam().shown);
    // Putting the old shape back shows the cursor as before.
    bios_set_cursor_shape(before);
    EXPECT_TRUE(host::cursor_visible());
}

INSTANTIATE_TEST_SUITE_P(Machine, ShapeTest,
                         ::testing::Values(ShapeCase{host::Display::vga, 0x0607, true},
                                           ShapeCase{host::Display::vga, 0x0307, true},
                                           ShapeCase{host::Display::vga, 0x2020, false},
                                           ShapeCase{host::Display::vga, 0x2607, false},
                                           ShapeCase{host::Display::vga, 0x0706, false},
                                           ShapeCase{host::Display::ega, 0x0706, true},
                                           ShapeCase{host::Display::ega, 0x2020, false},
                                           ShapeCase{host::Display::cga, 0x2020, false},
                                           ShapeCase{host::Display::cga, 0x6607, true},
                                           ShapeCase{host::Display::mono, 0x2020, false},
                                           ShapeCase{host::Display::mono, 0x050C, true}));

TEST_F(VideoTest, CursorOffTheScreenIsHidden) {
    bios_set_cursor_position(0, pos(25, 0));
    EXPECT_FALSE(host::cursor_visible());
}

TEST_F(VideoTest, PokesOutsideTheVideoWindowAreLost) {
    video_poke(0xB800, 0xFFFF, 0x55);  // B8000 + FFFF = C7FFF: ROM
    video_poke(0x0000, 0x0000, 0x55);  // the vector table
    EXPECT_EQ(host::memory()[0xC7FFF], 0);
    EXPECT_EQ(host::memory()[0x00000], dos_get_vector(0) & 0xFF);
    EXPECT_NE(host::memory()[0x00000], 0x55);
    video_poke(0xB800, 0x7FFF, 0x55);  // the last byte of the colour window
    EXPECT_EQ(host::memory()[0xBFFFF], 0x55);
}

}  // namespace
