// The line pattern matcher: the pattern language case by case.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "textedit/textedit.h"

namespace {

struct MatchCase {
    const char *line;
    const char *pattern;
    int start;  // -1: no match
    int length;
};

std::ostream &operator<<(std::ostream &os, const MatchCase &c) {
    return os << '"' << c.line << "\" ~ \"" << c.pattern << '"';
}

class Match : public ::testing::TestWithParam<MatchCase> {};

TEST_P(Match, StartAndLength) {
    const MatchCase &c = GetParam();
    const std::string line = c.line;
    const std::string pattern = c.pattern;
    uint16_t length = 0xBEEF;
    const char *found = match_pattern(c.line, c.pattern, &length);
    if (c.start < 0) {
        EXPECT_EQ(found, nullptr);
        EXPECT_EQ(length, 0);
    } else {
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found - c.line, c.start);
        EXPECT_EQ(length, c.length);
    }
    // Neither string is changed.
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(pattern, c.pattern);
}

// The program's own patterns on the lines they must and must not find.
INSTANTIATE_TEST_SUITE_P(
    ProgramPatterns, Match,
    ::testing::Values(MatchCase{"SET KORIMUNDX=C:\\KORIMUND A2AD6 I10", "^set korimundx=", 0, 14},
                      MatchCase{"REM AZ-az", "^rem az-AZ", 0, 9},
                      MatchCase{"set  korimundx=X", "^set korimundx=", 0, 15},
                      MatchCase{"SET\tKORIMUNDX=X", "^set korimundx=", 0, 14},
                      MatchCase{"SET KORIMUNDX =X", "^set korimundx=", -1, 0},
                      MatchCase{"SETKORIMUNDX=X", "^set korimundx=", -1, 0},
                      MatchCase{"REM SET KORIMUNDX=X", "^set korimundx=", -1, 0},
                      MatchCase{"SSET KORIMUNDX=X", "^set korimundx=", -1, 0},
                      MatchCase{"@SET KORIMUNDX=X", "^set korimundx=", -1, 0},
                      MatchCase{"@SET KORIMUNDX=X", "^@set korimundx=", 0, 15},
                      MatchCase{"@ SET KORIMUNDX=X", "^@set korimundx=", -1, 0},
                      MatchCase{"@ SET KORIMUNDX=X", "^@ set korimundx=", 0, 16},
                      MatchCase{"@\tSET  KORIMUNDX=X", "^@ set korimundx=", 0, 17},
                      MatchCase{"@SET KORIMUNDX=X", "^@ set korimundx=", -1, 0},
                      MatchCase{"SET KORIMUNDX", "^set korimundx=", -1, 0},
                      MatchCase{"SET KORIMUNDX=", "^set korimundx=", 0, 14}));

// Every element of the language, with its search and retry rules.
INSTANTIATE_TEST_SUITE_P(
    Language, Match,
    ::testing::Values(
        MatchCase{"xxabc", "abc$", 2, 3}, MatchCase{"xabcyabc", "abc$", 5, 3},
        MatchCase{"xxabbcyy", "a*c", 2, 4}, MatchCase{"xxabcyy", "*abc", 0, 5},
        MatchCase{"xyzy", "*y$", 0, 4}, MatchCase{"xab", "?b", 1, 2}, MatchCase{"ab", "ab?", 0, 2},
        MatchCase{"a*b", "a~*b", 0, 3}, MatchCase{"axb", "a~*b", -1, 0},
        MatchCase{"x^y", "*^y", 0, 3}, MatchCase{"x^y", "^x^y", 0, 3},
        MatchCase{"a$b", "a$b", 0, 3}, MatchCase{"xa b", " b", 2, 2}, MatchCase{"abc", "", 0, 0},
        MatchCase{"", "", 0, 0}, MatchCase{"abc", "^", -1, 0}, MatchCase{"", "^", -1, 0},
        MatchCase{"abc", "$", 0, 3}, MatchCase{"", "^$", 0, 0}, MatchCase{"abc", "^$", -1, 0},
        MatchCase{"", "$", 0, 0}, MatchCase{"", "a", -1, 0}, MatchCase{"", "?", 0, 0}));

INSTANTIATE_TEST_SUITE_P(EdgeCases, Match,
                         ::testing::Values(
                             // Longer than the line: only "?" and a final "$" can go without.
                             MatchCase{"ab", "ab??", 0, 2}, MatchCase{"ab", "ab?$", 0, 2},
                             MatchCase{"ab", "abc", -1, 0}, MatchCase{"ab", "ab ", -1, 0},
                             // Letter case either way; no folding beyond a-z.
                             MatchCase{"Hello", "hELLO", 0, 5}, MatchCase{"hello", "^HELLO$", 0, 5},
                             MatchCase{"\x84", "\x8E", -1, 0}, MatchCase{"\xE4", "\xC4", -1, 0},
                             MatchCase{"x\xE4y", "\xE4y", 1, 2}, MatchCase{"[", "{", -1, 0},
                             MatchCase{"@", "`", -1, 0}, MatchCase{"a", "A", 0, 1},
                             // A trailing blank run takes every trailing blank.
                             MatchCase{"b  ", "b ", 0, 3}, MatchCase{"b \t x", "b ", 0, 4},
                             // Several blanks in the pattern are one run, which needs one blank.
                             MatchCase{"a b", "a   b", 0, 3}, MatchCase{"a\t\tb", "a \tb", 0, 4},
                             MatchCase{"ab", "a b", -1, 0},
                             // Retries: a first "?" or blank run is retried like anything else.
                             MatchCase{"a", "?b", -1, 0}, MatchCase{"a b c", " c", 3, 2},
                             MatchCase{"ab ac", "?c", 3, 2}, MatchCase{"aab", "^ab", -1, 0},
                             MatchCase{"aab", "ab", 1, 2}, MatchCase{"xyz", " ", -1, 0},
                             // Searching "$" takes the whole rest of the line.
                             MatchCase{"abc", "?$", 2, 1},
                             // A skip stops at the first place its rest matches.
                             MatchCase{"abcabc", "*b", 0, 2}, MatchCase{"abcabc", "c*c", 2, 4},
                             MatchCase{"abc", "a*d", -1, 0}, MatchCase{"abc", "^b*c", -1, 0},
                             MatchCase{"set x=1", "^set *=", 0, 6}, MatchCase{"a*b", "*~*", 0, 2},
                             MatchCase{"ab", "*$", 0, 2}, MatchCase{"xy", "^*y", 0, 2},
                             // A final "*" takes one more character at most, like "?".
                             MatchCase{"abcdef", "ab*", 0, 3}, MatchCase{"ab", "ab*", 0, 2},
                             // "~" takes the next character literally, a blank included.
                             MatchCase{"a  b", "a~ b", -1, 0}, MatchCase{"a b", "a~ b", 0, 3},
                             MatchCase{"a?b", "~?", 1, 1}, MatchCase{"a$", "a~$", 0, 2},
                             MatchCase{"a$", "~$", 1, 1}, MatchCase{"ab", "a~$", -1, 0},
                             MatchCase{"~", "~~", 0, 1}, MatchCase{"^a", "^~^a", 0, 2},
                             MatchCase{"^a", "~^a", 0, 2}, MatchCase{"xA", "~a", 1, 1},
                             // A final "~" stands for itself.
                             MatchCase{"a~", "a~", 0, 2}, MatchCase{"ab", "a~", -1, 0},
                             // "^" and "$" elsewhere are ordinary.
                             MatchCase{"a^b", "a^b", 0, 3}, MatchCase{"$a", "$a", 0, 2},
                             MatchCase{"@SET", "@set", 0, 4}));

struct FindCase {
    const char *text;
    char c;
    int at;  // -1: none
};

class FindChar : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindChar, FirstOccurrence) {
    const FindCase &c = GetParam();
    const char *found = find_char_nocase(c.text, c.c);
    if (c.at < 0) {
        EXPECT_EQ(found, nullptr);
    } else {
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found - c.text, c.at);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FindChar,
                         ::testing::Values(FindCase{"abcABC", 'b', 1}, FindCase{"xxBb", 'b', 2},
                                           FindCase{"xxBb", 'B', 2}, FindCase{"abc", 'd', -1},
                                           FindCase{"", 'a', -1}, FindCase{"abc", 0, 3},
                                           FindCase{"", 0, 0}, FindCase{"a[{", '{', 2},
                                           FindCase{"\x84\x8E", '\x8E', 1},
                                           FindCase{"1a", '1', 0}));

}  // namespace
