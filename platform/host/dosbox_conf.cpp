// The drives of a DOSBox configuration file.
#include "platform/host/dosbox_conf.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace host {

namespace {

namespace fs = std::filesystem;

std::string lower(std::string s) {
    for (char &c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string trim(const std::string &s) {
    const size_t start = s.find_first_not_of(" \t\r");
    if (start == std::string::npos)
        return {};
    return s.substr(start, s.find_last_not_of(" \t\r") - start + 1);
}

// A command line cut into words at blanks; double quotes hold blanks in a
// word and are dropped, as DOSBox's shell does.
std::vector<std::string> words(const std::string &line) {
    std::vector<std::string> out;
    std::string word;
    bool quoted = false, in_word = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
            in_word = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (in_word)
                out.push_back(word);
            word.clear();
            in_word = false;
        } else {
            word += c;
            in_word = true;
        }
    }
    if (in_word)
        out.push_back(word);
    return out;
}

// The command of an [autoexec] line in lower case, without DOS's "@", and
// its arguments.
std::vector<std::string> command_words(const std::string &line) {
    std::string text = trim(line);
    if (!text.empty() && text[0] == '@')
        text = trim(text.substr(1));
    std::vector<std::string> w = words(text);
    if (!w.empty())
        w[0] = lower(w[0]);
    return w;
}

// The folder of a mount as the host names it: ~ is the home folder, and a
// relative folder is taken from the configuration file's own folder.
std::string host_folder(const std::string &folder, const fs::path &base) {
    std::string path = folder;
    const char *home = std::getenv("HOME");
    if (home && *home && (path == "~" || path.compare(0, 2, "~/") == 0))
        path = home + path.substr(1);
    fs::path p(path);
    if (p.is_relative())
        p = base / p;
    return p.lexically_normal().string();
}

// Mount switches that take the next word as their value.
bool takes_value(const std::string &option) {
    static const char *const with_value[] = {"-t",     "-label", "-size", "-freesize",
                                             "-usecd", "-fs",    "-z"};
    return std::any_of(std::begin(with_value), std::end(with_value),
                       [&](const char *o) { return option == o; });
}

void drop_drive(DosboxConf &conf, char letter) {
    auto &d = conf.drives;
    d.erase(std::remove_if(d.begin(), d.end(), [&](const auto &e) { return e.first == letter; }),
            d.end());
}

// One `mount` line: a letter and a folder, with its switches anywhere.
void take_mount(const std::vector<std::string> &w, const std::string &where, const fs::path &base,
                DosboxConf &conf) {
    std::vector<std::string> operands;
    std::string type = "dir";
    bool unmount = false, read_only = false;
    for (size_t i = 1; i < w.size(); ++i) {
        const std::string option = lower(w[i]);
        if (option.size() > 1 && option[0] == '-') {
            if (option == "-u")
                unmount = true;
            if (option == "-ro")
                read_only = true;
            if (takes_value(option) && i + 1 < w.size()) {
                if (option == "-t")
                    type = lower(w[i + 1]);
                ++i;
            }
        } else {
            operands.push_back(w[i]);
        }
    }
    if (operands.empty())
        return;
    std::string drive = lower(operands[0]);
    if (drive.size() == 2 && drive[1] == ':')
        drive.pop_back();
    if (drive.size() != 1 || !std::isalpha(static_cast<unsigned char>(drive[0])))
        return;  // not a mount of a drive (mount -cd and the like)
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0])));
    const std::string named = std::string(1, letter) + ":";
    if (unmount) {
        drop_drive(conf, letter);
        return;
    }
    if (operands.size() < 2)
        return;
    if (type != "dir" && type != "floppy") {
        conf.notes.push_back(where + ": drive " + named + " is mounted -t " + type +
                             ", not as a folder kxsetenv writes: skipped");
        return;
    }
    if (read_only) {
        conf.notes.push_back(where + ": drive " + named + " is mounted read-only: skipped");
        return;
    }
    const std::string folder = host_folder(operands[1], base);
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        conf.notes.push_back(where + ": drive " + named + " " + folder +
                             " is not a folder: skipped");
        return;
    }
    drop_drive(conf, letter);
    conf.drives.emplace_back(letter, folder);
}

void take_autoexec_line(const std::string &line, const std::string &where, const fs::path &base,
                        DosboxConf &conf) {
    conf.autoexec.push_back(line);
    const std::vector<std::string> w = command_words(line);
    if (w.empty())
        return;
    if (w[0] == "mount") {
        take_mount(w, where, base, conf);
    } else if (w[0] == "imgmount" && w.size() > 1) {
        std::string drive = w[1].substr(0, 1) + ":";
        drive[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(drive[0])));
        conf.notes.push_back(where + ": drive " + drive +
                             " is a disk image (imgmount), not a folder kxsetenv writes: skipped");
    }
}

// X:\AUTOEXEC.BAT, in any case, "X:\AUTOEXEC" without its extension too.
bool names_startup_file(const std::string &word, char drive) {
    const std::string w = lower(word);
    const std::string file = std::string(1, static_cast<char>(std::tolower(drive))) + ":\\autoexec";
    return w == file || w == file + ".bat";
}

}  // namespace

bool read_dosbox_conf(const std::string &file, DosboxConf &conf, std::string &error) {
    conf = DosboxConf{};
    conf.file = file;
    std::error_code ec;
    std::ifstream in;
    if (!fs::is_directory(file, ec))
        in.open(file, std::ios::binary);
    if (!in.is_open()) {
        error = "--dosbox-conf " + file + ": cannot be read";
        return false;
    }
    const fs::path base = fs::absolute(fs::path(file), ec).parent_path();
    std::string line, section;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string text = trim(line);
        // DOSBox skips these in every section, [autoexec] included.
        if (text.empty() || text[0] == '#' || text[0] == '%')
            continue;
        if (text[0] == '[') {
            const size_t close = text.find(']');
            section =
                lower(text.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            conf.has_autoexec = conf.has_autoexec || section == "autoexec";
            continue;
        }
        if (section == "autoexec")
            take_autoexec_line(text, file + ":" + std::to_string(number), base, conf);
    }
    if (in.bad()) {
        error = "--dosbox-conf " + file + ": cannot be read";
        return false;
    }
    if (!conf.has_autoexec)
        conf.notes.push_back(file + ": no [autoexec] section, so no drive is mounted there");
    return true;
}

bool autoexec_takes_setting(const DosboxConf &conf, char drive) {
    for (const std::string &line : conf.autoexec) {
        const std::vector<std::string> w = command_words(line);
        if (w.empty())
            continue;
        if (w[0] == "call" && w.size() > 1 && names_startup_file(w[1], drive))
            return true;
        if (names_startup_file(w[0], drive))
            return true;
        if (w[0] == "set" && w.size() > 1 && lower(w[1]).compare(0, 10, "korimundx=") == 0)
            return true;
    }
    return false;
}

std::string missing_call_note(const DosboxConf &conf, char drive) {
    const std::string startup = std::string(1, drive) + ":\\AUTOEXEC.BAT";
    return "DOSBox runs the [autoexec] section of " + conf.file + ", not " + startup +
           ": add the line \"call " + startup +
           "\" to that section for the new KORIMUNDX to take effect there";
}

}  // namespace host
