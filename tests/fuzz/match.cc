// The line pattern matcher on any line and pattern.
#include <cstring>
#include <string>

#include "textedit/textedit.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // Line and pattern are separated by the first NUL byte.
    std::string input(reinterpret_cast<const char *>(data), size);
    size_t cut = input.find('\0');
    std::string line = input.substr(0, cut);
    std::string pattern = cut == std::string::npos ? "" : input.substr(cut + 1);
    pattern = pattern.substr(0, pattern.find('\0'));

    const std::string line_before = line, pattern_before = pattern;
    uint16_t length = 0xBEEF;
    const char *start = match_pattern(line.c_str(), pattern.c_str(), &length);
    fuzz::check(line == line_before && pattern == pattern_before, "the matcher changed its input");
    if (!start) {
        fuzz::check(length == 0, "no match has length 0");
        return 0;
    }
    size_t offset = size_t(start - line.c_str());
    fuzz::check(offset <= line.size(), "a match starts inside the line");
    fuzz::check(offset + length <= line.size(), "a match ends inside the line");
    if (pattern.empty())
        fuzz::check(offset == 0 && length == 0, "empty pattern");
    // The same call gives the same answer.
    uint16_t again = 0;
    fuzz::check(match_pattern(line.c_str(), pattern.c_str(), &again) == start && again == length,
                "the matcher is deterministic");
    return 0;
}
