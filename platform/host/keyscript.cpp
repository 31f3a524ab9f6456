// Key script parser.
#include "platform/host/keyscript.h"

#include <cctype>

#include "platform/host/term/keys.h"

namespace host {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool same_letters(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string printable(std::string_view token) {
    std::string out;
    for (char c : token) {
        auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b >= 0x7F) {
            static const char hex[] = "0123456789ABCDEF";
            out += "\\x";
            out += hex[b >> 4];
            out += hex[b & 15];
        } else {
            out += c;
        }
    }
    return out;
}

bool fail(std::string &error, int line, const std::string &what) {
    error = "line " + std::to_string(line) + ": " + what;
    return false;
}

bool parse_word(std::string_view word, int line, std::vector<uint16_t> &keys, std::string &error) {
    for (const auto &k : term::named_keys) {
        if (same_letters(word, k.name)) {
            keys.push_back(k.code);
            return true;
        }
    }
    // A BIOS key code is 16 bits: a wider value (0x11C0D) is an error, not cut
    // to its low bits.  tests/dos/run_dosbox.py keeps the same rule.
    if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
        std::string_view digits = word.substr(2);
        unsigned value = 0;
        for (char c : digits) {
            if (!std::isxdigit(static_cast<unsigned char>(c)))
                return fail(error, line, "bad key code \"" + printable(word) + "\"");
            value = value * 16 + static_cast<unsigned>(std::isdigit(static_cast<unsigned char>(c))
                                                           ? c - '0'
                                                           : std::tolower(c) - 'a' + 10);
            if (value > 0xFFFF)
                return fail(error, line,
                            "key code \"" + printable(word) + "\" is wider than 16 bits");
        }
        keys.push_back(static_cast<uint16_t>(value));
        return true;
    }
    return fail(error, line, "unknown key \"" + printable(word) + "\"");
}

}  // namespace

bool parse_key_script(std::string_view text, std::vector<uint16_t> &keys, std::string &error) {
    int line = 1;
    size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (is_blank(c)) {
            ++i;
        } else if (c == '#') {
            while (i < text.size() && text[i] != '\n')
                ++i;
        } else if (c == '"') {
            size_t start = i++;
            std::vector<uint16_t> typed;
            bool closed = false;
            while (i < text.size() && text[i] != '\n') {
                char ch = text[i++];
                if (ch == '"') {
                    closed = true;
                    break;
                }
                if (ch == '\\') {
                    if (i < text.size() && (text[i] == '\\' || text[i] == '"')) {
                        ch = text[i++];
                    } else {
                        return fail(error, line,
                                    "unknown escape in text " +
                                        printable(text.substr(start, i + 1 - start)) +
                                        " (only \\\\ and \\\" are known)");
                    }
                }
                auto b = static_cast<unsigned char>(ch);
                if (b < 0x20 || b > 0x7E)
                    return fail(error, line,
                                "text " + printable(text.substr(start, i - start)) +
                                    " has a character that is not on the keyboard");
                typed.push_back(term::ascii_key(b));
            }
            if (!closed)
                return fail(
                    error, line,
                    "text " + printable(text.substr(start, i - start)) + " has no closing quote");
            if (i < text.size() && !is_blank(text[i]) && text[i] != '#')
                return fail(
                    error, line,
                    "white space expected after text " + printable(text.substr(start, i - start)));
            keys.insert(keys.end(), typed.begin(), typed.end());
        } else {
            size_t start = i;
            while (i < text.size() && !is_blank(text[i]) && text[i] != '#')
                ++i;
            if (!parse_word(text.substr(start, i - start), line, keys, error))
                return false;
        }
    }
    return true;
}

}  // namespace host
