// Text buffer edits: splice_text, replace_in_lines and insert_line_after,
// with the block rules and the out-of-memory paths.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>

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
        ASSERT_NE(text_, nullptr);
    }
    void release() {
        if (text_ != nullptr) {
            host_heap_free(text_);
            text_ = nullptr;
        }
    }
    std::string text() const { return text_ == nullptr ? "(none)" : text_; }

    char *text_ = nullptr;
};

// What the program itself does with the start-up file: the three patterns
// in turn, else the new line after the last "SET " line.
int16_t program_edit(char **text) {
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
    EXPECT_EQ(text_, nullptr);
    EXPECT_EQ(replace_in_lines(nullptr, "^set korimundx=", nullptr, kValue, 0), -1);
}

TEST_F(TextEdit, SameLengthReplaceStaysInBlock) {
    make("SET KORIMUNDX=C:\\OLD\\PATH1 A0300 I5\nECHO\n");
    char *block = text_;
    long allocations = host::heap_allocations();
    EXPECT_EQ(replace_in_lines(&text_, "^set korimundx=", nullptr, kValue, 0), 0);
    EXPECT_EQ(text_, block);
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
    char *block = text_;
    EXPECT_EQ(splice_text(&text_, c.offset, c.removed, c.insert), 0);
    EXPECT_EQ(text(), c.after);
    if (strlen(c.insert) == c.removed) {
        EXPECT_EQ(text_, block);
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

TEST_F(TextEdit, SpliceWithoutReferenceUsesTheLastOne) {
    make("abc");
    ASSERT_EQ(splice_text(&text_, 0, 1, "A"), 0);
    ASSERT_EQ(splice_text(nullptr, 3, 0, "def"), 0);
    EXPECT_EQ(text(), "Abcdef");
}

TEST(SpliceFresh, NoReferenceEverGivenIsCode1) {
    // A child process of its own, so that no earlier call has left a
    // reference behind.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(splice_text(nullptr, 0, 0, "x") == 1 ? 0 : 1),
                ::testing::ExitedWithCode(0), "");
}

TEST_F(TextEdit, SpliceWithoutMemoryLeavesText) {
    make("abcdef");
    char *block = text_;
    host::heap_fail_at(1);
    EXPECT_EQ(splice_text(&text_, 1, 1, "XY"), -2);
    EXPECT_EQ(text_, block);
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
    EXPECT_EQ(text_, nullptr);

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
