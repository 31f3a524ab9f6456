// Key scripts: the keys good scripts give and the messages bad ones get.
#include "platform/host/keyscript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Keys = std::vector<uint16_t>;

Keys keys_of(const std::string &script) {
    Keys keys;
    std::string error;
    EXPECT_TRUE(host::parse_key_script(script, keys, error)) << script << ": " << error;
    return keys;
}

TEST(KeyScript, KeyNamesInAnyCase) {
    EXPECT_EQ(keys_of("Enter Esc Up Down Left Right Home End Ins Del Backspace Tab CtrlEnd Space"),
              (Keys{0x1C0D, 0x011B, 0x4800, 0x5000, 0x4B00, 0x4D00, 0x4700, 0x4F00, 0x5200, 0x5300,
                    0x0E08, 0x0F09, 0x7500, 0x3920}));
    EXPECT_EQ(keys_of("ENTER esc cTrLeNd"), (Keys{0x1C0D, 0x011B, 0x7500}));
}

TEST(KeyScript, HexCodes) {
    EXPECT_EQ(keys_of("0x1C0D 0X011b 0x0 0xFFFF"), (Keys{0x1C0D, 0x011B, 0x0000, 0xFFFF}));
}

TEST(KeyScript, TextTypedKeyByKey) {
    EXPECT_EQ(keys_of(R"("c:\\korimund")"), (Keys{0x2E63, 0x273A, 0x2B5C, 0x256B, 0x186F, 0x1372,
                                                  0x1769, 0x326D, 0x1675, 0x316E, 0x2064}));
    EXPECT_EQ(keys_of(R"("A \"2\"")"), (Keys{0x1E41, 0x3920, 0x2822, 0x0332, 0x2822}));
    EXPECT_EQ(keys_of(R"("# not a comment")").size(), 15u);
    EXPECT_EQ(keys_of(R"("")"), Keys{});
}

TEST(KeyScript, CommentsAndWhiteSpace) {
    EXPECT_EQ(keys_of("# intro\n  Enter\t# accept\r\n\n\"2AD6\"#base\nEsc"),
              (Keys{0x1C0D, 0x0332, 0x1E41, 0x2044, 0x0736, 0x011B}));
    EXPECT_EQ(keys_of(""), Keys{});
    EXPECT_EQ(keys_of("   # only a comment"), Keys{});
    EXPECT_EQ(keys_of("Enter#no blank before the comment"), Keys{0x1C0D});
}

TEST(KeyScript, BadScriptsNameLineAndToken) {
    struct Bad {
        const char *script;
        const char *message;
    } bad[] = {
        {"Enter\nEnterr", "line 2: unknown key \"Enterr\""},
        {"Ctrl-End", "line 1: unknown key \"Ctrl-End\""},
        {"0x", "line 1: unknown key \"0x\""},
        {"0x1G0D", "line 1: bad key code \"0x1G0D\""},
        {"\n\n0x10000", "line 3: key code \"0x10000\" is wider than 16 bits"},
        {"\"open", "line 1: text \"open has no closing quote"},
        {"\"two\nlines\"", "line 1: text \"two has no closing quote"},
        {"\"a\\n\"", "line 1: unknown escape in text \"a\\n (only \\\\ and \\\" are known)"},
        {"\"ab\"Enter", "line 1: white space expected after text \"ab\""},
        {"\"caf\xc3\xa9\"", "line 1: text \"caf\\xC3 has a character that is not on the keyboard"},
        {"Enter \"tab\there\"",
         "line 1: text \"tab\\x09 has a character that is not on the keyboard"},
    };
    for (const auto &b : bad) {
        Keys keys;
        std::string error;
        EXPECT_FALSE(host::parse_key_script(b.script, keys, error)) << b.script;
        EXPECT_EQ(error, b.message) << b.script;
    }
}

}  // namespace
