// The line input field: key sequences against the buffer, the cursor, the
// field's cells and the refused keys heard through the speaker ports.
#include "screen_test.h"

#include <cstring>

using namespace screen_test;

namespace {

constexpr int field_row = 14;
constexpr int field_col = 23;
constexpr uint16_t field_start = (field_row << 8) | field_col;
constexpr uint16_t entry_shape = 0x0607;

struct FieldCase {
    const char *name;
    const char *start;
    uint16_t width;
    std::vector<uint16_t> keys;
    uint16_t result;
    const char *text;
    int index;          // cursor place in the text at the end
    const char *cells;  // the field's width - 1 cells at the end
    int beeps;
};

void PrintTo(const FieldCase &c, std::ostream *os) {
    *os << c.name;
}

class FieldTest : public ScreenTest, public ::testing::WithParamInterface<FieldCase> {
  protected:
    // The field as the caller prepares it: cells in 0x70, '#' on either side,
    // the cursor visible on the first cell.
    void prepare(int cells) {
        for (int col = 0; col < 80; ++col) {
            video_poke(0xB800, uint16_t((field_row * 80 + col) * 2), '#');
            video_poke(0xB800, uint16_t((field_row * 80 + col) * 2 + 1), 0x1F);
        }
        for (int i = 0; i < cells; ++i) {
            video_poke(0xB800, uint16_t((field_row * 80 + field_col + i) * 2), '.');
            video_poke(0xB800, uint16_t((field_row * 80 + field_col + i) * 2 + 1), 0x70);
        }
        bios_set_cursor_shape(entry_shape);
        bios_set_cursor_position(0, field_start);
    }
};

TEST_P(FieldTest, KeysAgainstBufferCursorAndCells) {
    const FieldCase &c = GetParam();
    start(c.keys);
    const int size = c.width & 0xFF;
    const int cells = size > 0 ? size - 1 : 0;
    prepare(cells);

    char buffer[64];
    std::memset(buffer, 0x55, sizeof buffer);
    std::strcpy(buffer, c.start);
    char beyond[64];
    std::memcpy(beyond, buffer, sizeof buffer);

    EXPECT_EQ(edit_field(buffer, c.width), c.result);
    EXPECT_STREQ(buffer, c.text);
    if (size > 0) {
        for (int i = int(std::strlen(buffer)); i < size; ++i) {
            EXPECT_EQ(buffer[i], 0) << "byte " << i;
        }
    }
    for (int i = size; i < 64; ++i) {
        EXPECT_EQ(buffer[i], beyond[i]) << "written past the buffer at " << i;
    }
    EXPECT_EQ(host::cursor_position(), field_start + c.index);
    EXPECT_EQ(host::cursor_shape(), entry_shape);
    EXPECT_EQ(text(field_row, field_col, cells), c.cells);
    EXPECT_EQ(attrs(field_row, field_col, cells), same(cells, 0x70));
    EXPECT_EQ(ch(field_row, field_col - 1), '#');
    EXPECT_EQ(ch(field_row, field_col + cells), '#');
    EXPECT_EQ(at(field_row, field_col + cells), 0x1F);
    EXPECT_EQ(count_beeps(trace()), c.beeps);
}

constexpr uint16_t dash8 = 0x2D08;  // 8 bytes, empty cells shown as '-'

INSTANTIATE_TEST_SUITE_P(
    Keys, FieldTest,
    ::testing::Values(
        FieldCase{"StartsOnTheFirstCharacter", "2AD6", 5, {k_enter}, 1, "2AD6", 0, "2AD6", 0},
        FieldCase{"OverwriteReplacesFirst", "2AD6", 5, {'3', k_enter}, 1, "3AD6", 1, "3AD6", 0},
        FieldCase{"FullTextRefusesAtTheEndInBothModes",
                  "2AD6",
                  5,
                  {k_end, 'x', k_ins, 'x', k_enter},
                  1,
                  "2AD6",
                  4,
                  "2AD6",
                  2},
        FieldCase{"OverwriteReplacesThreeAppendsOneThenRefuses",
                  "ABC",
                  5,
                  {'1', '2', '3', '4', '5', k_enter},
                  1,
                  "1234",
                  4,
                  "1234",
                  1},
        FieldCase{"InsertRefusedWhenFullAtIndex0",
                  "2AD6",
                  5,
                  {k_ins, 'x', k_enter},
                  1,
                  "2AD6",
                  0,
                  "2AD6",
                  1},
        FieldCase{"InsertInTheMiddle",
                  "ABCD",
                  8,
                  {k_right, k_ins, 'x', 'y', k_enter},
                  1,
                  "AxyBCD",
                  3,
                  "AxyBCD ",
                  0},
        FieldCase{"HomeGoesBackToTheFirstCell",
                  "ABCD",
                  8,
                  {k_end, k_home, 'x', k_enter},
                  1,
                  "xBCD",
                  1,
                  "xBCD   ",
                  0},
        FieldCase{"RefusedAtTheEndsHomeAndEndNever",
                  "ABC",
                  8,
                  {k_backspace, k_left, k_home, k_end, k_right, k_del, k_ctrl_end, k_end, k_enter},
                  1,
                  "ABC",
                  3,
                  "ABC    ",
                  5},
        FieldCase{
            "CtrlEndAtStartEmpties", "ABC", dash8, {k_ctrl_end, k_enter}, 1, "", 0, "-------", 0},
        FieldCase{"CtrlEndInTheMiddle",
                  "ABCDEF",
                  dash8,
                  {k_right, k_right, k_ctrl_end, k_enter},
                  1,
                  "AB",
                  2,
                  "AB-----",
                  0},
        FieldCase{"BackspaceOnTheLastShowsTheFill",
                  "ABC",
                  dash8,
                  {k_end, k_backspace, k_enter},
                  1,
                  "AB",
                  2,
                  "AB-----",
                  0},
        FieldCase{"DelAtTheStart", "ABC", dash8, {k_del, k_enter}, 1, "BC", 0, "BC-----", 0},
        FieldCase{"BackspaceInTheMiddle",
                  "ABCD",
                  8,
                  {k_right, k_right, 0x2308 /* Ctrl-H */, k_enter},
                  1,
                  "ACD",
                  1,
                  "ACD    ",
                  0},
        FieldCase{"InsTwiceIsOverwriteAgain",
                  "ABC",
                  8,
                  {k_ins, k_ins, 'x', k_enter},
                  1,
                  "xBC",
                  1,
                  "xBC    ",
                  0},
        FieldCase{"EscKeepsTheEdits", "ABC", 8, {'x', k_esc}, 0, "xBC", 1, "xBC    ", 0},
        FieldCase{"CtrlMEnds", "ABC", 8, {k_ctrl_m}, 1, "ABC", 0, "ABC    ", 0},
        FieldCase{"OtherKeysRefused",
                  "AB",
                  8,
                  {k_tab, 0x1E01, k_up, k_down, 0x3B00, 0x0E7F, 0x00E9, 0x0000, 0x1C0A, k_enter},
                  1,
                  "AB",
                  0,
                  "AB     ",
                  9},
        FieldCase{"EditingAnEmptyText",
                  "",
                  5,
                  {'a', 'b', k_left, k_ins, 'c', k_home, k_del, k_enter},
                  1,
                  "cb",
                  0,
                  "cb  ",
                  0},
        FieldCase{"FillCharacterInEmptyCells", "AB", dash8, {k_enter}, 1, "AB", 0, "AB-----", 0},
        FieldCase{
            "HighByteBelow0x20GivesBlanks", "AB", 0x1F08, {k_enter}, 1, "AB", 0, "AB     ", 0},
        // A start text longer than the field is cut to the field.
        FieldCase{
            "LongStartTextIsCut", "ABCDEFGHIJ", 5, {k_end, 'x', k_enter}, 1, "ABCD", 4, "ABCD", 1},
        FieldCase{"Width1HoldsNothing", "ABC", 1, {'x', k_enter}, 1, "", 0, "", 1},
        // No room even for a terminator: the buffer is left as it is.
        FieldCase{"Width0LeavesTheBufferAlone",
                  "ABC",
                  0,
                  {'x', k_backspace, k_enter},
                  1,
                  "ABC",
                  0,
                  "",
                  2}),
    [](const ::testing::TestParamInfo<FieldCase> &info) { return std::string(info.param.name); });

struct ShapeCase {
    uint16_t entry;
    std::vector<uint16_t> keys;
    uint16_t shape;  // while the next key is awaited
};

void PrintTo(const ShapeCase &c, std::ostream *os) {
    *os << std::hex << "entry 0x" << c.entry << " keys " << std::dec << c.keys.size();
}

class FieldShapeTest : public ScreenTest, public ::testing::WithParamInterface<ShapeCase> {};

// Insert mode halves the start scan line; the entry shape comes back with
// overwrite mode and on the way out.
TEST_P(FieldShapeTest, InsertModeCursor) {
    const ShapeCase &c = GetParam();
    start(c.keys);
    bios_set_cursor_shape(c.entry);
    uint16_t seen = 0;
    before_exhausted = [&] { seen = host::cursor_shape(); };
    char buffer[8] = "AB";
    EXPECT_THROW(edit_field(buffer, 8), KeysExhausted);
    EXPECT_EQ(seen, c.shape);

    start({k_ins, k_esc});
    bios_set_cursor_shape(c.entry);
    EXPECT_EQ(edit_field(buffer, 8), 0);
    EXPECT_EQ(host::cursor_shape(), c.entry);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FieldShapeTest,
                         ::testing::Values(ShapeCase{0x0607, {k_ins}, 0x0307},
                                           ShapeCase{0x0607, {k_ins, k_ins}, 0x0607},
                                           ShapeCase{0x0B0C, {k_ins}, 0x050C},
                                           ShapeCase{0x0007, {k_ins}, 0x0007}));

// Each refused key is one short tone of divisor 0x0101.
TEST_F(ScreenTest, RefusedKeySoundsBeep0x1801) {
    start({k_left, k_enter});
    char buffer[8] = "AB";
    edit_field(buffer, 8);
    std::vector<std::string> lines;
    for (const std::string &line : test_support::lines_of(trace())) {
        if (line.find(" 0042 ") != std::string::npos || line.find(" 0043 ") != std::string::npos) {
            lines.push_back(line);
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"out8 0043 B6", "out8 0042 01", "out8 0042 01"}));
}

}  // namespace
