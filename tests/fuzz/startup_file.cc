// The start-up file: load, both edits and save, on a scratch drive.
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "textedit/textedit.h"
#include "fuzz_support.h"

namespace {

std::string read_back(const std::filesystem::path &p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// What the load makes of the file's bytes: CR LF becomes LF, Ctrl-Z ends.
std::string as_loaded(const std::string &bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == 0x1A)
            break;
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            continue;
        text += bytes[i];
    }
    return text;
}

// The lines of a text with their end characters, as the editor splits them.
std::vector<std::string> split_lines(const std::string &t) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\n' || t[i] == '\r') {
            lines.push_back(t.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    lines.push_back(t.substr(start));
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size > 4096)
        return 0;
    std::string bytes(reinterpret_cast<const char *>(data), size);
    const auto file = fuzz::scratch_drive() / "AUTOEXEC.BAT";
    std::filesystem::remove(fuzz::scratch_drive() / "AUTOEXEC.B~K");
    { std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes; }
    fuzz::start_machine();

    TextBuffer text = {};
    int16_t r = load_text_file("C:\\AUTOEXEC.BAT", &text);
    std::string loaded = as_loaded(bytes);
    if (loaded.find('\0') != std::string::npos) {
        fuzz::check(r == 1 && text.text == nullptr, "a file holding NUL is refused");
        return 0;
    }
    fuzz::check(r == 0 && text.text != nullptr, "the file loads");
    fuzz::check(loaded == text.text, "the load is text mode");

    // A round trip of a CR LF file without NUL or Ctrl-Z gives the same bytes.
    bool crlf_only = bytes.find('\x1A') == std::string::npos;
    for (size_t i = 0; i < bytes.size() && crlf_only; ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            crlf_only = false;
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))
            crlf_only = false;
    }

    std::string before = text.text;
    const char *value = "C:\\KORIMUND A2AD6 I10";
    r = replace_in_lines(&text, "^set korimundx=", nullptr, value, 0);
    std::string after = text.text;
    if (r == -1) {
        fuzz::check(after == before, "no match leaves the text as it was");
        r = insert_line_after(&text, "SET KORIMUNDX=C:\\KORIMUND A2AD6 I10\n", "SET ", 1);
        fuzz::check(r == 0, "the insert succeeds");
        after = text.text;
        // The new line is whole in the text, and removing it gives the text
        // back (with at most one line feed added before it).
        std::string line = "SET KORIMUNDX=C:\\KORIMUND A2AD6 I10\n";
        size_t at = after.find(line);
        fuzz::check(at != std::string::npos, "the inserted line is there");
        bool found_same = false;
        for (size_t p = at; p != std::string::npos; p = after.find(line, p + 1)) {
            std::string rest = after.substr(0, p) + after.substr(p + line.size());
            if (rest == before ||
                (p > 0 && rest.substr(0, p - 1) + rest.substr(p) == before && rest[p - 1] == '\n'))
                found_same = true;
        }
        fuzz::check(found_same, "the insert changes nothing else");
    } else {
        fuzz::check(r == 0, "the replace succeeds");
        // Exactly one line differs, and its start up to the match is kept.
        auto a = split_lines(before), b = split_lines(after);
        fuzz::check(a.size() == b.size(), "the replace keeps the line count");
        int changed = 0;
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i] == b[i])
                continue;
            ++changed;
            std::string end = a[i].empty() ? "" : std::string(1, a[i].back());
            if (end != "\n" && end != "\r")
                end.clear();
            fuzz::check(b[i].size() >= strlen(value) + end.size(), "the line holds the value");
            fuzz::check(
                b[i].substr(b[i].size() - end.size() - strlen(value)) == std::string(value) + end,
                "the value ends the line, before its line end");
        }
        fuzz::check(changed <= 1, "only one line changes");
    }

    r = save_text_file("C:\\AUTOEXEC.BAT", &text, 0);
    fuzz::check(r == 0 && text.text == nullptr, "the save succeeds and takes the text");
    std::string written = read_back(file);
    std::string expected;
    for (char c : after) {
        if (c == '\n')
            expected += '\r';
        expected += c;
    }
    fuzz::check(written == expected, "the file holds the edited text in text mode");
    fuzz::check(read_back(fuzz::scratch_drive() / "AUTOEXEC.B~K") == bytes,
                "the backup holds the previous file");
    if (crlf_only && after == before)
        fuzz::check(written == bytes, "a round trip is the identity");
    return 0;
}
