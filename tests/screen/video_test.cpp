// The video writer, display detection, the fixed screen pieces, the BIOS
// wrappers, the keyboard, the speaker and the string helpers.
#include "screen_test.h"

#include <cstring>

using namespace screen_test;

namespace {

class VideoTest : public ScreenTest {
  protected:
    void SetUp() override { start(); }

    // Every cell of page 0 set to '.' in attribute 0x5A, so that untouched
    // cells can be told from written ones.
    static void mark_screen(uint16_t segment = 0xB800) {
        for (uint16_t off = 0; off < 4000; off += 2) {
            video_poke(segment, off, '.');
            video_poke(segment, uint16_t(off + 1), 0x5A);
        }
    }
};

TEST_F(VideoTest, AttributeEscapeSwitchesColourWithoutTakingACell) {
    mark_screen();
    write_screen_text(0x030A,
                      "AB\x01\x4F"
                      "CD",
                      0x1E);
    EXPECT_EQ(text(3, 9, 6), ".ABCD.");
    EXPECT_EQ(attrs(3, 10, 4), (std::vector<uint8_t>{0x1E, 0x1E, 0x4F, 0x4F}));
    EXPECT_EQ(at(3, 14), 0x5A);
}

TEST_F(VideoTest, EscapeFollowedByZeroEndsTheText) {
    mark_screen();
    write_screen_text(0x0300,
                      "AB\x01\x00"
                      "CD",
                      0x1F);
    EXPECT_EQ(text(3, 0, 4), "AB..");
    EXPECT_EQ(attrs(3, 2, 2), same(2, 0x5A));
}

TEST_F(VideoTest, ControlCodesAndHighBytesAreCharacters) {
    mark_screen();
    write_screen_text(0x0000, "\x02\x1F\x80\xFF\x07", 0x07);
    EXPECT_EQ(text(0, 0, 5), "\x02\x1F\x80\xFF\x07");
}

TEST_F(VideoTest, TextPastColumn79GoesOnInTheNextRow) {
    mark_screen();
    write_screen_text(0x054E, "WXYZ", 0x1F);
    EXPECT_EQ(text(5, 78, 2), "WX");
    EXPECT_EQ(text(6, 0, 3), "YZ.");
}

TEST_F(VideoTest, NothingIsWrittenPastTheLastCell) {
    mark_screen();
    uint8_t *after = host::memory() + host::linear(0xB800, 4000);
    std::memset(after, 0x77, 8);
    write_screen_text(0x184E, "WXYZ", 0x1F);
    EXPECT_EQ(text(24, 78, 2), "WX");
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(after[i], 0x77) << i;
    }
}

// Every cell waits for a status read with bit 0 or 3 set; reads that are
// not ready only repeat the wait.
TEST_F(VideoTest, EachCellWaitsForTheCrtStatusPort) {
    trace_.str("");
    write_screen_text(0x0000,
                      "ABC\x01\x70"
                      "DE",
                      0x1F);
    int ready = 0;
    for (const std::string &line : test_support::lines_of(trace())) {
        ASSERT_EQ(line.rfind("in8 03DA ", 0), 0u) << line;
        int value = std::stoi(line.substr(9), nullptr, 16);
        ready += (value & 0x09) != 0;
    }
    EXPECT_EQ(ready, 5);
}

struct DisplayCase {
    host::Display display;
    uint16_t display_class;
    uint16_t segment;
    uint16_t port;
};

void PrintTo(const DisplayCase &c, std::ostream *os) {
    *os << "class " << c.display_class;
}

class DetectDisplayTest : public ScreenTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(DetectDisplayTest, ClassSegmentAndPort) {
    const DisplayCase &c = GetParam();
    start({}, c.display);
    EXPECT_EQ(detect_display(), c.display_class);
    EXPECT_EQ(video_segment, c.segment);
    EXPECT_EQ(video_port_base, c.port);

    // The writer follows: memory of the detected segment, status port + 0x0A.
    uint8_t *other = host::memory() + host::linear(c.segment == 0xB000 ? 0xB800 : 0xB000, 0);
    other[0] = 0x11;
    trace_.str("");
    write_screen_text(0x0000, "M", 0x07);
    EXPECT_EQ(host::memory()[host::linear(c.segment, 0)], 'M');
    EXPECT_EQ(host::memory()[host::linear(c.segment, 1)], 0x07);
    EXPECT_EQ(other[0], 0x11);
    char status[16];
    std::snprintf(status, sizeof status, "in8 %04X ", c.port + 0x0A);
    EXPECT_EQ(trace().rfind(status, 0), 0u) << trace();
}

INSTANTIATE_TEST_SUITE_P(Kinds, DetectDisplayTest,
                         ::testing::Values(DisplayCase{host::Display::vga, 3, 0xB800, 0x3D0},
                                           DisplayCase{host::Display::ega, 2, 0xB800, 0x3D0},
                                           DisplayCase{host::Display::cga, 1, 0xB800, 0x3D0},
                                           DisplayCase{host::Display::mono, 0, 0xB000, 0x3B0}));

// The CRT port in the BIOS data area decides monochrome, whatever the BIOS.
TEST_F(VideoTest, MonochromeCrtPortOnAVga) {
    uint8_t *bda = host::memory() + 0x400;
    bda[0x63] = 0xB4;
    bda[0x64] = 0x03;
    EXPECT_EQ(detect_display(), 0);
    EXPECT_EQ(video_segment, 0xB000);
    EXPECT_EQ(video_port_base + 0x0A, 0x3BA);
}

TEST_F(VideoTest, ColourCrtPortOnAVga) {
    uint8_t *bda = host::memory() + 0x400;
    bda[0x63] = 0xD4;
    bda[0x64] = 0x03;
    EXPECT_EQ(detect_display(), 3);
    EXPECT_EQ(video_segment, 0xB800);
    EXPECT_EQ(video_port_base + 0x0A, 0x3DA);
}

TEST_F(VideoTest, FillRowWritesExactlyTheRow) {
    mark_screen();
    fill_row(6, 'x', 0x70);
    EXPECT_EQ(text(6, 0, 80), std::string(80, 'x'));
    EXPECT_EQ(attrs(6, 0, 80), same(80, 0x70));
    EXPECT_EQ(ch(5, 79), '.');
    EXPECT_EQ(ch(7, 0), '.');
}

// A NUL or 0x01 fill character would end or escape the built line.
TEST_F(VideoTest, FillRowWithCharactersTheEscapeWouldSwallow) {
    mark_screen();
    fill_row(2, 0x00, 0x07);
    fill_row(3, 0x01, 0x07);
    EXPECT_EQ(text(2, 0, 80), std::string(80, '\0'));
    EXPECT_EQ(text(3, 0, 80), std::string(80, '\x01'));
    EXPECT_EQ(attrs(3, 0, 80), same(80, 0x07));
}

TEST_F(VideoTest, FillRowsTakesCharacterBeforeAttributeAndStopsBeforeEnd) {
    mark_screen();
    fill_rows(8, 8, 0xB0, 0x38);
    EXPECT_EQ(ch(8, 0), '.');
    fill_rows(8, 25, 0xB0, 0x38);
    for (int row = 8; row < 25; ++row) {
        EXPECT_EQ(text(row, 0, 80), std::string(80, '\xB0')) << row;
        EXPECT_EQ(attrs(row, 0, 80), same(80, 0x38)) << row;
    }
    EXPECT_EQ(text(7, 0, 80), std::string(80, '.'));
}

TEST_F(VideoTest, ClearWorkAreaRepaintsRows8To24) {
    mark_screen();
    clear_work_area();
    EXPECT_EQ(text(7, 79, 1), ".");
    EXPECT_EQ(text(8, 0, 80), std::string(80, '\xB0'));
    EXPECT_EQ(text(24, 0, 80), std::string(80, '\xB0'));
    EXPECT_EQ(attrs(24, 0, 80), same(80, 0x38));
}

class BannerTest : public ScreenTest,
                   public ::testing::WithParamInterface<std::pair<uint8_t, uint8_t>> {};

TEST_P(BannerTest, FourFramedRowsOverAClearedScreen) {
    start();
    auto [screen_attr, banner_attr] = GetParam();
    for (uint16_t off = 0; off < 4000; ++off) {
        video_poke(0xB800, off, 0x41);
    }
    set_cursor_position(0x1010, 0);
    draw_title_banner(screen_attr, banner_attr);

    const std::string title = "Korimundaplex Environment Setup Program   Version 1.33";
    EXPECT_EQ(text(0, 0, 80), "\xC9" + std::string(78, '\xCD') + "\xBB");
    EXPECT_EQ(text(1, 0, 80), "\xBA " + title + std::string(76 - title.size(), ' ') + " \xBA");
    std::string notice = text(2, 0, 80);
    EXPECT_EQ(notice.substr(0, 2), "\xBA ");
    EXPECT_EQ(notice.substr(78), " \xBA");
    EXPECT_NE(notice.substr(2, 76), std::string(76, ' '));
    EXPECT_EQ(text(3, 0, 80), "\xC8" + std::string(78, '\xCD') + "\xBC");
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(attrs(row, 0, 80), same(80, banner_attr)) << row;
    }
    for (int row = 4; row < 25; ++row) {
        EXPECT_EQ(text(row, 0, 80), std::string(80, ' ')) << row;
        EXPECT_EQ(attrs(row, 0, 80), same(80, screen_attr)) << row;
    }
    EXPECT_EQ(host::cursor_position(), 0x0400);
}

INSTANTIATE_TEST_SUITE_P(AtStartAndAtEnd, BannerTest,
                         ::testing::Values(std::pair<uint8_t, uint8_t>{0x38, 0x1E},
                                           std::pair<uint8_t, uint8_t>{0x07, 0x07}));

TEST_F(VideoTest, KeyHelpLine) {
    mark_screen();
    draw_key_help_line();
    const std::string help = "\x18\x19\x1B\x1A - change option [Enter] - select  [Esc] - exit";
    EXPECT_EQ(text(24, 0, 80), " " + help + std::string(79 - help.size(), ' '));
    EXPECT_EQ(attrs(24, 0, 80), same(80, 0x70));
    EXPECT_EQ(ch(23, 79), '.');
}

TEST_F(VideoTest, CursorShapeRoundTrip) {
    bios_set_cursor_shape(0x0607);
    uint16_t previous = set_cursor_shape(0x2020, 0);
    EXPECT_EQ(previous, 0x0607);
    EXPECT_EQ(host::cursor_shape(), 0x2020);
    EXPECT_FALSE(host::cursor_visible());
    EXPECT_EQ(set_cursor_shape(previous, 0), 0x2020);
    EXPECT_EQ(host::cursor_shape(), 0x0607);
    EXPECT_TRUE(host::cursor_visible());
}

TEST_F(VideoTest, CursorPositionIsRowHighColumnLow) {
    set_cursor_position(0x1801, 0);
    EXPECT_EQ(host::cursor_position(), 0x1801);
}

TEST_F(VideoTest, TeletypeKeepsAttributesAndAdvancesTheCursor) {
    mark_screen();
    set_cursor_position(0x0E17, 0);
    teletype_text("2AD6", 0);
    EXPECT_EQ(text(14, 23, 5), "2AD6.");
    EXPECT_EQ(attrs(14, 23, 4), same(4, 0x5A));
    EXPECT_EQ(host::cursor_position(), 0x0E1B);
}

TEST_F(VideoTest, PeekKeyLeavesTheKeyAndTellsANullCodeFromNoKey) {
    EXPECT_EQ(peek_key(), 0);
    host::push_key(0x0000);
    EXPECT_EQ(peek_key(), 0xFFFF);
    EXPECT_EQ(peek_key(), 0xFFFF);
    EXPECT_EQ(read_key(), 0x0000);
    EXPECT_EQ(peek_key(), 0);
    host::push_key(0x1E61);
    host::push_key(0x1C0D);
    EXPECT_EQ(peek_key(), 0x1E61);
    EXPECT_EQ(read_key(), 0x1E61);
    EXPECT_EQ(read_key(), 0x1C0D);
}

TEST_F(VideoTest, ReadKeyTakesScriptedKeysInOrder) {
    start({k_esc, 0x1E41});
    EXPECT_EQ(read_key(), k_esc);
    EXPECT_EQ(read_key(), 0x1E41);
    EXPECT_THROW(read_key(), KeysExhausted);
}

// Timer 2 set to a square wave of divisor (low byte) * 257, the gate opened
// and put back as it was.
TEST_F(VideoTest, BeepProgramsTheTimerAndRestoresPort61) {
    for (uint16_t sound : {uint16_t(0x1801), uint16_t(0x0034)}) {
        trace_.str("");
        beep(sound);
        std::vector<std::string> lines = test_support::lines_of(trace());
        ASSERT_EQ(lines.size(), 6u) << trace();
        char divisor[16];
        std::snprintf(divisor, sizeof divisor, "out8 0042 %02X", sound & 0xFF);
        EXPECT_EQ(lines[0], "out8 0043 B6");
        EXPECT_EQ(lines[1], divisor);
        EXPECT_EQ(lines[2], divisor);
        ASSERT_EQ(lines[3].rfind("in8 0061 ", 0), 0u);
        int before = std::stoi(lines[3].substr(9), nullptr, 16);
        char on[16], off[16];
        std::snprintf(on, sizeof on, "out8 0061 %02X", before | 0x03);
        std::snprintf(off, sizeof off, "out8 0061 %02X", before);
        EXPECT_EQ(lines[4], on);
        EXPECT_EQ(lines[5], off);
    }
}

TEST(TrimTrailingSpaces, Cases) {
    struct Case {
        const char *in;
        const char *out;
    } cases[] = {
        {"", ""}, {"    ", ""}, {"PRN  ", "PRN"}, {"A B  ", "A B"}, {"TAB\t", "TAB\t"}, {"X", "X"},
    };
    for (const Case &c : cases) {
        char buffer[16];
        std::strcpy(buffer, c.in);
        EXPECT_EQ(trim_trailing_spaces(buffer), buffer);
        EXPECT_STREQ(buffer, c.out) << '"' << c.in << '"';
    }
}

TEST(FillBytes, CountAndValue) {
    char buffer[6] = {'a', 'b', 'c', 'd', 'e', 0};
    fill_bytes(buffer, 0, 'x');
    EXPECT_STREQ(buffer, "abcde");
    fill_bytes(buffer + 1, 3, 0x12D);
    EXPECT_STREQ(buffer, "a---e");
}

}  // namespace
