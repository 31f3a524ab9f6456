// Text buffer edits: splice_text, replace_in_lines and insert_line_after,
// with the block rules and the out-of-memory paths.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "platform/host/machine.h"
#include "platform/host/program.h"
#include "textedit/textedit.h"

namespace {

const char kValue[] = "C:\\KORIMUND A2AD6 I10";
const char kNewLine[] = "SET KORIMUNDX=C:\\KORIMUND A2AD6 I10\n";

// Tables write lines with "/" between them, as text is easier to read so.
std::string lines(const char *s) {
    std::string t = s;
    for (char &c : t) {
        if (c == '/') {
            c = '\n';
        }
    }
    return t;
}

class TextEdit : public ::testing::Test {
  protected:
    void SetUp() override { host::start(host::Config{}); }
    void TearDown() override {
        release();
        host::heap_fail_at(0);
        host::stop();
    }

    // A text buffer made the way the program makes one: the copy that
    // insert_line_after takes when there is no text yet.
    void make(const std::string &s) {
        release();
        ASSERT_EQ(insert_line_after(&text_, s.c_str(), nullptr, 0), 0);
        ASSERT_NE(text_.text, nullptr);
    }
    void release() {
        if (text_.text != nullptr) {
            host_heap_free(text_.text);
            text_ = TextBuffer{};
        }
    }
    std::string text() const { return text_.text == nullptr ? "(none)" : text_.text; }

    TextBuffer text_ = {};
};

// What the program itself does with the start-up file: the three patterns
// in turn, else the new line after the last "SET " line.
int16_t program_edit(TextBuffer *text) {
    for (const char *pattern : {"^set korimundx=", "^@set korimundx=", "^@ set korimundx="}) {
        int16_t result = replace_in_lines(text, pattern, nullptr, kValue, 0);
        if (result != -1) {
            return result;
        }
    }
    return insert_line_after(text, kNewLine, "SET ", 1);
}

struct ProgramCase {
    const char *before;
    const char *after;
};

std::ostream &operator<<(std::ostream &os, const ProgramCase &c) {
    return os << '"' << c.before << '"';
}

class ProgramEdit : public TextEdit, public ::testing::WithParamInterface<ProgramCase> {};

TEST_P(ProgramEdit, GivesText) {
    make(lines(GetParam().before));
    EXPECT_EQ(program_edit(&text_), 0);
    EXPECT_EQ(text(), lines(GetParam().after));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ProgramEdit,
    ::testing::Values(
        ProgramCase{"ECHO OFF/SET KORIMUNDX=C:\\OLD A0300 I5/PATH C:\\DOS/",
                    "ECHO OFF/SET KORIMUNDX=C:\\KORIMUND A2AD6 I10/PATH C:\\DOS/"},
        ProgramCase{"SET KORIMUNDX=A/SET KORIMUNDX=B/",
                    "SET KORIMUNDX=A/SET KORIMUNDX=C:\\KORIMUND A2AD6 I10/"},
        ProgramCase{"  set korimundx=/", "  set korimundx=C:\\KORIMUND A2AD6 I10/"},
        ProgramCase{"@ SET KORIMUNDX=X/", "@ SET KORIMUNDX=C:\\KORIMUND A2AD6 I10/"},
        ProgramCase{"@SET KORIMUNDX=X/", "@SET KORIMUNDX=C:\\KORIMUND A2AD6 I10/"},
        ProgramCase{"ECHO OFF/SET TMP=C:\\TMP/PATH C:\\DOS/",
                    "ECHO OFF/SET TMP=C:\\TMP/SET KORIMUNDX=C:\\KORIMUND A2AD6 I10/PATH C:\\DOS/"},
        ProgramCase{"ECHO OFF/PATH C:\\DOS/",
                    "SET KORIMUNDX=C:\\KORIMUND A2AD6 I10/ECHO OFF/PATH C:\\DOS/"},
        ProgramCase{"PATH C:\\DOS/SET TMP=C:\\TMP",
                    "PATH C:\\DOS/SET TMP=C:\\TMP/SET KORIMUNDX=C:\\KORIMUND A2AD6 I10/"},
        ProgramCase{"", "SET KORIMUNDX=C:\\KORIMUND A2AD6 I10/"}));

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, ProgramEdit,
    ::testing::Values(
        // An empty value gets the new one after the "=".
        ProgramCase{"SET KORIMUNDX=/ECHO/", "SET KORIMUNDX=C:\\KORIMUND A2AD6 I10/ECHO/"},
        // A last line without a line end is replaced like any other...
        ProgramCase{"ECHO/SET KORIMUNDX=OLD", "ECHO/SET KORIMUNDX=C:\\KORIMUND A2AD6 I10"},
        // ...and found as a "SET " line.
        ProgramCase{"ECHO/set path=x", "ECHO/set path=x/SET KORIMUNDX=C:\\KORIMUND A2AD6 I10/"},
        // A blank before "=" keeps the line from matching; the new line
        // goes after the last "SET " line.
        ProgramCase{"SET KORIMUNDX =X/SET A=B/ECHO/",
                    "SET KORIMUNDX =X/SET A=B/SET KORIMUNDX=C:\\KORIMUND A2AD6 I10/ECHO/"},
        // Tabs and spaces are skipped for the replace...
        ProgramCase{"\t SET KORIMUNDX=X/", "\t SET KORIMUNDX=C:\\KORIMUND A2AD6 I10/"},
        // ...only spaces for a "SET " line.
        ProgramCase{"\tSET TMP=X/ECHO/", "SET KORIMUNDX=C:\\KORIMUND A2AD6 I10/\tSET TMP=X/ECHO/"},
        ProgramCase{"   SET TMP=X/ECHO/",
                    "   SET TMP=X/SET KORIMUNDX=C:\\KORIMUND A2AD6 I10/ECHO/"},
        ProgramCase{"SET\tTMP=X/@SET TMP=Y/ECHO/",
                    "SET KORIMUNDX=C:\\KORIMUND A2AD6 I10/SET\tTMP=X/@SET TMP=Y/ECHO/"},
        // 0x8A and 0x8D are letters in code page 437, not line ends.
        ProgramCase{"SET TMP=C:\\CAF\x8A",
                    "SET TMP=C:\\CAF\x8A/SET KORIMUNDX=C:\\KORIMUND A2AD6 I10/"},
        ProgramCase{"SET TMP=C:\\\x8D", "SET TMP=C:\\\x8D/SET KORIMUNDX=C:\\KORIMUND A2AD6 I10/"},
        // A CR ends a line: the new line goes between CR and LF.
        ProgramCase{"SET A=1\r/ECHO/", "SET A=1\rSET KORIMUNDX=C:\\KORIMUND A2AD6 I10//ECHO/"},
        ProgramCase{"SET A=1\rECHO", "SET A=1\rSET KORIMUNDX=C:\\KORIMUND A2AD6 I10/ECHO"}));

struct ReplaceCase {
    const char *before;
    const char *pattern;
    const char *second;
    const char *replacement;
    uint16_t mode;
    int16_t result;
    const char *after;
};

std::ostream &operator<<(std::ostream &os, const ReplaceCase &c) {
    return os << '"' << c.before << "\" \"" << c.pattern << "\" mode " << c.mode;
}

class Replace : public TextEdit, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(Replace, GivesText) {
    const ReplaceCase &c = GetParam();
    make(lines(c.before));
    const std::string replacement = lines(c.replacement);
    EXPECT_EQ(replace_in_lines(&text_, c.pattern, c.second, replacement.c_str(), c.mode), c.result);
    EXPECT_EQ(text(), lines(c.after));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Replace,
    ::testing::Values(
        ReplaceCase{"A=1/B=2/A=3/A=4", "^a=", nullptr, "X", 0, 0, "A=1/B=2/A=3/A=X"},
        ReplaceCase{"A=1/B=2/A=3/A=4", "^a=", nullptr, "X", 1, 0, "A=1/B=2/A=3/A=4X"},
        ReplaceCase{"A=1/B=2/A=3/A=4", "^a=", nullptr, "X", 2, 0, "A=X/B=2/A=3/A=4"},
        ReplaceCase{"A=1/B=2/A=3/A=4", "^a=", nullptr, "X", 3, 0, "A=1X/B=2/A=3/A=4"},
        ReplaceCase{"A=1/B=2/A=3/A=4", "^a=", nullptr, "X", 4, 0, "A=X/B=2/A=X/A=X"},
        ReplaceCase{"A=1/B=2/A=3/A=4", "^a=", nullptr, "X", 5, 0, "A=1X/B=2/A=3X/A=4X"},
        ReplaceCase{"A=1/B=2/A=3/A=4", "^a=", nullptr, "XYZ", 6, 0, "A=XYZ/B=2/A=XYZ/A=XYZ"},
        ReplaceCase{"A=1/B=2/A=3/A=4/", "^a=", nullptr, "", 7, 0, "A=1/B=2/A=3/A=4/"},
        ReplaceCase{"A=1/B=2/A=3/A=4/", "^a=", nullptr, "", 4, 0, "A=/B=2/A=/A=/"},
        // Nothing matches: -1 in every mode.
        ReplaceCase{"A=1/B=2", "^c=", nullptr, "X", 0, -1, "A=1/B=2"},
        ReplaceCase{"A=1/B=2", "^c=", nullptr, "X", 6, -1, "A=1/B=2"},
        ReplaceCase{"", "^c=", nullptr, "X", 0, -1, ""},
        // An empty pattern matches every line, the empty one too.
        ReplaceCase{"ab//c", "", nullptr, "-", 5, 0, "ab-/-/c-"},
        // CR ends a line too, and stays.
        ReplaceCase{"A=1\rA=2/", "^a=", nullptr, "X", 4, 0, "A=X\rA=X/"},
        // Unanchored patterns edit after the match wherever it is.
        ReplaceCase{"ECHO X=1 Y/", "x=", nullptr, "2", 0, 0, "ECHO X=2/"}));

INSTANTIATE_TEST_SUITE_P(
    SecondPattern, Replace,
    ::testing::Values(
        // The edit starts at the second match, not after it.
        ReplaceCase{"SET P=C:\\A;C:\\B/", "^set p=", ";", ";D:\\", 0, 0, "SET P=C:\\A;D:\\/"},
        ReplaceCase{"SET P=C:\\A/", "^set p=", ";", ";D:\\", 0, -1, "SET P=C:\\A/"},
        // It is looked for only after the first match.
        ReplaceCase{"A;SET P=C:\\A/", "set p=", ";", "X", 0, -1, "A;SET P=C:\\A/"},
        ReplaceCase{"SET P=A;B/SET P=C/", "^set p=", ";", "", 4, 0, "SET P=A/SET P=C/"},
        ReplaceCase{"SET P=A;B/", "^set p=", ";", "!", 1, 0, "SET P=A;B!/"}));

INSTANTIATE_TEST_SUITE_P(NotLookedAtAgain, Replace,
                         ::testing::Values(ReplaceCase{"SET K=1/SET K=2/", "^set k=", nullptr,
                                                       "a SET K=b", 6, 0,
                                                       "SET K=a SET K=b/SET K=a SET K=b/"},
                                           // A replacement that brings a line of its own: the
                                           // scan goes on after it.
                                           ReplaceCase{"SET K=1/ECHO/", "^set k=", nullptr,
                                                       "x/SET K=y", 4, 0, "SET K=x/SET K=y/ECHO/"},
                                           ReplaceCase{"SET K=1", "^set k=", nullptr, "x/SET K=y",
                                                       4, 0, "SET K=x/SET K=y"}));

TEST_F(TextEdit, ReplaceWithoutTextIsNoMatch) {
    EXPECT_EQ(replace_in_lines(&text_, "^set korimundx=", nullptr, kValue, 0), -1);
    EXPECT_EQ(text_.text, nullptr);
    EXPECT_EQ(replace_in_lines(nullptr, "^set korimundx=", nullptr, kValue, 0), -1);
}

TEST_F(TextEdit, SameLengthReplaceStaysInBlock) {
    make("SET KORIMUNDX=C:\\OLD\\PATH1 A0300 I5\nECHO\n");
    char *block = text_.text;
    long allocations = host::heap_allocations();
    EXPECT_EQ(replace_in_lines(&text_, "^set korimundx=", nullptr, kValue, 0), 0);
    EXPECT_EQ(text_.text, block);
    EXPECT_EQ(host::heap_allocations(), allocations);
    EXPECT_EQ(text(), "SET KORIMUNDX=C:\\KORIMUND A2AD6 I10\nECHO\n");
}

TEST_F(TextEdit, LengthChangeMovesToNewBlock) {
    make("SET KORIMUNDX=X\n");
    long allocations = host::heap_allocations();
    EXPECT_EQ(replace_in_lines(&text_, "^set korimundx=", nullptr, kValue, 0), 0);
    EXPECT_EQ(host::heap_allocations(), allocations + 1);
    EXPECT_EQ(text(), "SET KORIMUNDX=C:\\KORIMUND A2AD6 I10\n");
}

// The block's size travels with its record: each record's room after its
// text takes a longer text in place, a block that grows records its new
// size, and a size that cannot be right takes the block as its string.
TEST_F(TextEdit, RecordCarriesItsBlockSize) {
    auto block_of = [](const char *s) {
        char *block = static_cast<char *>(host_heap_malloc(16));
        strcpy(block, s);
        return block;
    };
    TextBuffer a = {block_of("abc"), 16};
    TextBuffer b = {block_of("xyz"), 16};
    TextBuffer wrong = {block_of("abcdef"), 3};
    char *block_a = a.text;
    long allocations = host::heap_allocations();
    EXPECT_EQ(splice_text(&a, 3, 0, "defghijklmno"), 0);
    EXPECT_EQ(splice_text(&b, 0, 0, "123"), 0);
    EXPECT_EQ(splice_text(&a, 0, 1, "A"), 0);
    EXPECT_EQ(host::heap_allocations(), allocations);
    EXPECT_EQ(a.text, block_a);
    EXPECT_STREQ(a.text, "Abcdefghijklmno");
    EXPECT_STREQ(b.text, "123xyz");

    EXPECT_EQ(splice_text(&a, 15, 0, "!"), 0);
    EXPECT_EQ(host::heap_allocations(), allocations + 1);
    EXPECT_EQ(a.size, 17);
    EXPECT_STREQ(a.text, "Abcdefghijklmno!");

    // Less than the string: the same length is still made in place.
    EXPECT_EQ(splice_text(&wrong, 1, 1, "X"), 0);
    EXPECT_EQ(host::heap_allocations(), allocations + 1);
    EXPECT_STREQ(wrong.text, "aXcdef");
    for (char *block : {a.text, b.text, wrong.text}) {
        host_heap_free(block);
    }
}

struct SpliceCase {
    const char *before;
    uint16_t offset;
    uint16_t removed;
    const char *insert;
    const char *after;
};

class Splice : public TextEdit, public ::testing::WithParamInterface<SpliceCase> {};

TEST_P(Splice, GivesText) {
    const SpliceCase &c = GetParam();
    make(c.before);
    char *block = text_.text;
    EXPECT_EQ(splice_text(&text_, c.offset, c.removed, c.insert), 0);
    EXPECT_EQ(text(), c.after);
    if (strlen(c.insert) == c.removed) {
        EXPECT_EQ(text_.text, block);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Splice,
                         ::testing::Values(SpliceCase{"abcdef", 2, 2, "XY", "abXYef"},
                                           SpliceCase{"abcdef", 2, 2, "", "abef"},
                                           SpliceCase{"abcdef", 2, 0, "XY", "abXYcdef"},
                                           SpliceCase{"abcdef", 0, 6, "Z", "Z"},
                                           SpliceCase{"abcdef", 6, 0, "gh", "abcdefgh"},
                                           SpliceCase{"abcdef", 0, 0, "", "abcdef"},
                                           SpliceCase{"", 0, 0, "new", "new"},
                                           SpliceCase{"abc", 1, 2, "", "a"},
                                           // A stretch beyond the text is cut to it.
                                           SpliceCase{"abc", 2, 9, "Z", "abZ"},
                                           SpliceCase{"abc", 9, 0, "Z", "abcZ"}));

// No routine remembers a record from an earlier call: a null one is
// refused even right after a call with a real one, and leaves that text be.
TEST_F(TextEdit, NullRecordIsRefused) {
    make("abc");
    ASSERT_EQ(splice_text(&text_, 0, 1, "A"), 0);
    EXPECT_EQ(splice_text(nullptr, 3, 0, "def"), 1);
    EXPECT_EQ(insert_line_after(nullptr, kNewLine, "SET ", 1), 1);
    EXPECT_EQ(replace_in_lines(nullptr, "^a", nullptr, kValue, 0), -1);
    EXPECT_EQ(text(), "Abc");

    TextBuffer none = {};
    EXPECT_EQ(splice_text(&none, 0, 0, "x"), 1);
    EXPECT_EQ(none.text, nullptr);
}

TEST_F(TextEdit, SpliceWithoutMemoryLeavesText) {
    make("abcdef");
    char *block = text_.text;
    host::heap_fail_at(1);
    EXPECT_EQ(splice_text(&text_, 1, 1, "XY"), -2);
    EXPECT_EQ(text_.text, block);
    EXPECT_EQ(text(), "abcdef");
    // The same length needs no memory.
    host::heap_fail_at(1);
    EXPECT_EQ(splice_text(&text_, 1, 2, "XY"), 0);
    EXPECT_EQ(text(), "aXYdef");
}

TEST_F(TextEdit, ReplaceStopsAtFailedEdit) {
    make("A=1\nB\nA=2\nA=3\n");
    host::heap_fail_at(2);
    EXPECT_EQ(replace_in_lines(&text_, "^a=", nullptr, "XX", 4), -2);
    // The first line changed before the failure stays changed.
    EXPECT_EQ(text(), "A=XX\nB\nA=2\nA=3\n");

    make("A=1\nA=2\n");
    host::heap_fail_at(1);
    EXPECT_EQ(replace_in_lines(&text_, "^a=", nullptr, "XX", 0), -2);
    EXPECT_EQ(text(), "A=1\nA=2\n");
}

TEST_F(TextEdit, InsertWithoutMemory) {
    // No text and no memory for the copy.
    host::heap_fail_at(1);
    EXPECT_EQ(insert_line_after(&text_, kNewLine, "SET ", 1), -2);
    EXPECT_EQ(text_.text, nullptr);

    // The separating line feed went in, the line did not.
    make("SET A=1");
    host::heap_fail_at(2);
    EXPECT_EQ(insert_line_after(&text_, kNewLine, "SET ", 1), -2);
    EXPECT_EQ(text(), "SET A=1\n");

    make("SET A=1");
    host::heap_fail_at(1);
    EXPECT_EQ(insert_line_after(&text_, kNewLine, "SET ", 1), -2);
    EXPECT_EQ(text(), "SET A=1");
}

// ---- the 16-bit limit ------------------------------------------------------

// A text and its terminator must fit a block whose size is a 16-bit number:
// an edit that leaves 65,534 bytes is made, one that would leave 65,535 or
// more is refused as out of memory, -2, with the text and its block as they
// were.
constexpr size_t kLargestText = 0xFFFE;

// `n` bytes (n > 0) of lines that no edit here looks for, the last one ended.
std::string filler(size_t n) {
    std::string s(n, 'x');
    for (size_t i = 63; i < n; i += 64) {
        s[i] = '\n';
    }
    s[n - 1] = '\n';
    return s;
}

// One edit that leaves a text of a given length.
struct LimitSetup {
    bool has_text;
    std::string before;
    std::function<int16_t(TextBuffer *)> edit;
    std::string made;     // the text when the edit is made
    std::string refused;  // the text when it is refused
};

struct LimitEdit {
    const char *name;
    LimitSetup (*setup)(size_t length);
};

// "SET KORIMUNDX=OLD" as the last line (with no line end) or the first of a
// text, its value replaced by one that makes the text `length` bytes long.
LimitSetup replace_value(size_t length, uint16_t mode, bool last_line) {
    const std::string line = "SET KORIMUNDX=";
    const size_t kept = 65000;  // all but the value
    LimitSetup s;
    s.has_text = true;
    std::string value(length - kept, 'v');
    if (last_line) {
        std::string head = filler(kept - line.size());
        s.before = head + line + "OLD";
        s.made = head + line + value;
    } else {
        std::string tail = "\n" + filler(kept - line.size() - 1);
        s.before = line + "OLD" + tail;
        s.made = line + value + tail;
    }
    s.refused = s.before;
    s.edit = [value, mode](TextBuffer *text) {
        return replace_in_lines(text, "^set korimundx=", nullptr, value.c_str(), mode);
    };
    return s;
}

// A new line of `line_length` bytes after the "SET A=1" line of `head`.
LimitSetup insert_after(const std::string &head, const std::string &tail, size_t line_length) {
    LimitSetup s;
    s.has_text = true;
    s.before = head + tail;
    const std::string line = "SET KORIMUNDX=" + std::string(line_length - 15, 'v') + "\n";
    const bool needs_line_end = head.back() != '\n';
    s.made = head + (needs_line_end ? "\n" : "") + line + tail;
    // A line feed that had to go first stays when the line itself is
    // refused, as on any lack of memory.
    s.refused = head + (needs_line_end ? "\n" : "") + tail;
    s.edit = [line](TextBuffer *text) { return insert_line_after(text, line.c_str(), "SET ", 1); };
    return s;
}

std::ostream &operator<<(std::ostream &os, const LimitEdit &e) {
    return os << e.name;
}

const LimitEdit kLimitEdits[] = {
    {"SpliceInsert",
     [](size_t length) {
         LimitSetup s;
         s.has_text = true;
         s.before = filler(65000);
         std::string insert(length - s.before.size(), 'i');
         s.made = s.before;
         s.made.insert(10, insert);
         s.refused = s.before;
         s.edit = [insert](TextBuffer *text) { return splice_text(text, 10, 0, insert.c_str()); };
         return s;
     }},
    // A text of the largest length, edited in place or grown by one or two.
    {"SpliceReplaceInLargestText",
     [](size_t length) {
         LimitSetup s;
         s.has_text = true;
         s.before = filler(kLargestText);
         std::string insert(length - kLargestText + 5, 'i');
         s.made = s.before;
         s.made.replace(100, 5, insert);
         s.refused = s.before;
         s.edit = [insert](TextBuffer *text) { return splice_text(text, 100, 5, insert.c_str()); };
         return s;
     }},
    {"ReplaceLastMatch", [](size_t length) { return replace_value(length, 0, true); }},
    {"ReplaceEveryMatch", [](size_t length) { return replace_value(length, 4, false); }},
    {"InsertAfterSetLine",
     [](size_t length) {
         const std::string head = filler(64000) + "SET A=1\n";
         const std::string tail = filler(1000);
         return insert_after(head, tail, length - head.size() - tail.size());
     }},
    {"InsertAfterLineFeedFirst",
     [](size_t length) {
         const std::string head = filler(65000) + "SET A=1";
         return insert_after(head, "", length - head.size() - 1);
     }},
    {"InsertAsWholeText",
     [](size_t length) {
         LimitSetup s;
         s.has_text = false;
         std::string line(length - 1, 'v');
         line += '\n';
         s.made = line;
         s.refused = "(none)";
         s.edit = [line](TextBuffer *text) {
             return insert_line_after(text, line.c_str(), "SET ", 1);
         };
         return s;
     }},
};

class EditLimit : public TextEdit,
                  public ::testing::WithParamInterface<std::tuple<LimitEdit, size_t>> {};

TEST_P(EditLimit, TextAndTerminatorFitSixteenBits) {
    const size_t length = std::get<1>(GetParam());
    const LimitSetup s = std::get<0>(GetParam()).setup(length);
    ASSERT_EQ(s.made.size(), length);
    if (s.has_text) {
        make(s.before);
    }
    char *block = text_.text;
    if (length <= kLargestText) {
        EXPECT_EQ(s.edit(&text_), 0);
        EXPECT_EQ(text(), s.made);
    } else {
        EXPECT_EQ(s.edit(&text_), -2);
        EXPECT_EQ(text(), s.refused);
        if (s.refused == s.before) {
            EXPECT_EQ(text_.text, block);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AtTheEdge, EditLimit,
                         ::testing::Combine(::testing::ValuesIn(kLimitEdits),
                                            ::testing::Values(kLargestText, kLargestText + 1,
                                                              kLargestText + 2)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) + "To" +
                                    std::to_string(std::get<1>(info.param));
                         });

struct InsertCase {
    const char *before;
    const char *prefix;
    uint16_t mode;
    const char *after;
};

std::ostream &operator<<(std::ostream &os, const InsertCase &c) {
    return os << '"' << c.before << "\" mode " << c.mode;
}

class Insert : public TextEdit, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(Insert, GivesText) {
    const InsertCase &c = GetParam();
    make(lines(c.before));
    EXPECT_EQ(insert_line_after(&text_, "NEW\n", c.prefix, c.mode), 0);
    EXPECT_EQ(text(), lines(c.after));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, Insert,
    ::testing::Values(
        // No prefix line: the start with every mode but 2, the end with 2.
        InsertCase{"A/B/", "SET ", 1, "NEW/A/B/"}, InsertCase{"A/B/", "SET ", 0, "NEW/A/B/"},
        InsertCase{"A/B/", "SET ", 3, "NEW/A/B/"}, InsertCase{"A/B/", "SET ", 2, "A/B/NEW/"},
        InsertCase{"A/B", "SET ", 2, "A/B/NEW/"}, InsertCase{"A/B\r", "SET ", 2, "A/B\rNEW/"},
        InsertCase{"A/B\x8A", "SET ", 2, "A/B\x8A/NEW/"},
        InsertCase{"A/B\x8D", "SET ", 2, "A/B\x8D/NEW/"}, InsertCase{"", "SET ", 2, "NEW/"},
        // No prefix, or an empty one: the same as no prefix line.
        InsertCase{"SET A/B/", nullptr, 1, "NEW/SET A/B/"},
        InsertCase{"SET A/B/", "", 2, "SET A/B/NEW/"},
        // The last prefix line counts; a mode does not matter then.
        InsertCase{"SET A/X/SET B/Y/", "SET ", 1, "SET A/X/SET B/NEW/Y/"},
        InsertCase{"SET A/X/SET B/Y/", "SET ", 2, "SET A/X/SET B/NEW/Y/"},
        InsertCase{"set a/x/", "SET ", 1, "set a/NEW/x/"},
        InsertCase{"SET A/X/", "set ", 1, "SET A/NEW/X/"},
        // A line shorter than the prefix is no prefix line.
        InsertCase{"SET/X/", "SET ", 2, "SET/X/NEW/"}, InsertCase{"X/SET", "SET ", 1, "NEW/X/SET"},
        // An empty line after a CR: the CR ends the prefix line.
        InsertCase{"SET A\r/X/", "SET ", 1, "SET A\rNEW//X/"}));

}  // namespace
