// Key scripts: the keys good scripts give and the messages bad ones get, from
// the case table the DOS harness's parser is held to as well.
#include "platform/host/keyscript.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Keys = std::vector<uint16_t>;

struct Case {
    int line;            // in the case file
    std::string script;  // unescaped
    bool good;
    Keys keys;            // when good
    std::string message;  // when not
};

int hex_digit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The C string literal at the start of `text`; `rest` gets what follows it.
std::string unescape(const std::string &text, std::string &rest, int line) {
    std::string out;
    size_t i = 1;
    while (i < text.size() && text[i] != '"') {
        char c = text[i++];
        if (c != '\\') {
            out += c;
            continue;
        }
        char e = i < text.size() ? text[i++] : '\0';
        switch (e) {
            case '\\':
            case '"':
                out += e;
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'f':
                out += '\f';
                break;
            case 'v':
                out += '\v';
                break;
            case 'x': {
                int hi = i < text.size() ? hex_digit(text[i]) : -1;
                int lo = i + 1 < text.size() ? hex_digit(text[i + 1]) : -1;
                if (hi < 0 || lo < 0)
                    ADD_FAILURE() << "case file line " << line << ": \\x wants two hex digits";
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                break;
            }
            default:
                ADD_FAILURE() << "case file line " << line << ": unknown escape \\" << e;
        }
    }
    if (i >= text.size())
        ADD_FAILURE() << "case file line " << line << ": the script has no closing quote";
    rest = i < text.size() ? text.substr(i + 1) : "";
    return out;
}

std::vector<Case> read_cases() {
    std::ifstream in(KX_SOURCE_DIR "/tests/support/key_scripts.txt");
    EXPECT_TRUE(in) << "tests/support/key_scripts.txt";
    // Cases with their continuation lines joined.
    std::vector<std::pair<int, std::string>> texts;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.empty() || line[0] == '#')
            continue;
        if (std::isspace(static_cast<unsigned char>(line[0]))) {
            if (texts.empty())
                ADD_FAILURE() << "case file line " << n << ": a continuation of no case";
            else
                texts.back().second += " " + line;
        } else {
            texts.emplace_back(n, line);
        }
    }
    std::vector<Case> cases;
    for (const auto &[n, text] : texts) {
        Case c{n, "", false, {}, ""};
        if (text[0] != '"') {
            ADD_FAILURE() << "case file line " << n << ": a case begins with its script";
            continue;
        }
        std::string rest;
        c.script = unescape(text, rest, n);
        std::istringstream words(rest);
        std::string verdict;
        words >> verdict;
        if (verdict == "keys") {
            c.good = true;
            std::string code;
            while (words >> code)
                c.keys.push_back(static_cast<uint16_t>(std::stoul(code, nullptr, 16)));
        } else if (verdict == "error") {
            std::getline(words >> std::ws, c.message);
        } else {
            ADD_FAILURE() << "case file line " << n << ": \"keys\" or \"error\" after the script";
            continue;
        }
        cases.push_back(std::move(c));
    }
    return cases;
}

TEST(KeyScript, CaseTable) {
    std::vector<Case> cases = read_cases();
    ASSERT_FALSE(cases.empty());
    for (const Case &c : cases) {
        Keys keys;
        std::string error;
        bool ok = host::parse_key_script(c.script, keys, error);
        EXPECT_EQ(ok, c.good) << "case file line " << c.line << ": " << error;
        if (c.good)
            EXPECT_EQ(keys, c.keys) << "case file line " << c.line;
        else
            EXPECT_EQ(error, c.message) << "case file line " << c.line;
    }
}

// A refused script leaves the keys before the bad token, as the header says.
TEST(KeyScript, KeysBeforeTheBadTokenStay) {
    Keys keys;
    std::string error;
    EXPECT_FALSE(host::parse_key_script("Enter \"ab\" 0x11C0D Esc", keys, error));
    EXPECT_EQ(keys, (Keys{0x1C0D, 0x1E61, 0x3062}));
}

}  // namespace
