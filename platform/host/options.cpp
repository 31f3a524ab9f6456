// Host program options.
#include "platform/host/options.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/host/keyscript.h"

namespace host {

namespace {

std::string lower(std::string s) {
    for (char &c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool fail(std::string &error, std::string message) {
    error = std::move(message);
    return false;
}

// A decimal number of at most `max`.
bool parse_decimal(const std::string &s, unsigned long max, unsigned long &value) {
    if (s.empty() || s.size() > 10)
        return false;
    value = 0;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
        value = value * 10 + static_cast<unsigned long>(c - '0');
    }
    return value <= max;
}

// N+N+... of interrupt lines 0-15, or "none"; bit n for line n.
bool parse_lines(const std::string &key, const std::string &s, uint16_t &bits, std::string &error) {
    bits = 0;
    if (lower(s) == "none")
        return true;
    size_t start = 0;
    for (;;) {
        size_t plus = s.find('+', start);
        std::string item =
            s.substr(start, plus == std::string::npos ? std::string::npos : plus - start);
        unsigned long line;
        if (!parse_decimal(item, 15, line))
            return fail(error, "--card " + key + "=" + s +
                                   ": lines are numbers from 0 to 15 joined by +, or none");
        bits = static_cast<uint16_t>(bits | 1u << line);
        if (plus == std::string::npos)
            return true;
        start = plus + 1;
    }
}

bool add_drive(const std::string &value, Options &o, std::string &error) {
    if (value.size() < 3 || value[1] != '=' || !std::isalpha(static_cast<unsigned char>(value[0])))
        return fail(error, "--drive " + value + ": expected L=DIR, a drive letter and a folder");
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(value[0])));
    std::string dir = value.substr(2);
    for (const auto &d : o.config.drives)
        if (d.first == letter)
            return fail(error, std::string("--drive: drive ") + letter + " is given twice");
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
        return fail(error, "--drive " + value + ": " + dir + " is not a folder");
    auto absolute = std::filesystem::absolute(dir, ec);
    o.config.drives.emplace_back(letter, ec ? dir : absolute.lexically_normal().string());
    return true;
}

// Reads at most kKeyScriptLimit bytes and one more, to tell a script that
// fits from one that does not.  Pipes, FIFOs and devices are read the same
// way, so `--keys /dev/zero` stops at the limit.
bool read_bounded(const std::string &file, std::string &text, std::string &error) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fail(error, "--keys " + file + ": cannot be read");
    text.clear();
    char chunk[65536];
    for (;;) {
        const size_t room = kKeyScriptLimit + 1 - text.size();
        const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, room));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            ::close(fd);
            return fail(error, "--keys " + file + ": cannot be read");
        }
        if (n == 0)
            break;
        text.append(chunk, static_cast<size_t>(n));
        if (text.size() > kKeyScriptLimit) {
            ::close(fd);
            return fail(error, "--keys " + file + ": longer than 1 MiB (" +
                                   std::to_string(kKeyScriptLimit) +
                                   " bytes), the most a key script may hold");
        }
    }
    ::close(fd);
    return true;
}

// The folder holds one of the files of a DOS boot drive's root, in any
// case: AUTOEXEC.BAT, CONFIG.SYS or COMMAND.COM (not as a folder).  Only
// then is the current directory drive C without a --drive C, so that a
// bare run never writes a start-up file into a home folder.
bool looks_like_dos_drive(const std::filesystem::path &dir) {
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(dir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = lower(it->path().filename().string());
        if ((name == "autoexec.bat" || name == "config.sys" || name == "command.com") &&
            !it->is_directory(ec))
            return true;
    }
    return false;
}

bool read_key_script(const std::string &file, Options &o, std::string &error) {
    std::string text;
    if (!read_bounded(file, text, error))
        return false;
    std::vector<uint16_t> keys;
    std::string why;
    if (!parse_key_script(text, keys, why))
        return fail(error, "--keys " + file + ": " + why);
    o.config.keys = std::move(keys);
    o.config.headless = true;
    return true;
}

}  // namespace

bool parse_card_spec(const std::string &text, CardSpec &result, std::string &error) {
    CardSpec spec;
    if (lower(text) == "none") {
        spec.present = false;
        result = spec;
        return true;
    }
    if (text.empty())
        return fail(error, "--card: expected none or a list such as base=2AD6,lines=5+10");
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        std::string item =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        size_t eq = item.find('=');
        std::string key = lower(item.substr(0, eq));
        std::string value = eq == std::string::npos ? std::string() : item.substr(eq + 1);
        if (eq == std::string::npos || value.empty())
            return fail(error,
                        "--card: \"" + item + "\" is not KEY=VALUE (base, lines, busy or fail)");
        if (key == "base") {
            bool hex = value.size() <= 4;
            for (char c : value)
                hex = hex && std::isxdigit(static_cast<unsigned char>(c));
            if (!hex)
                return fail(error, "--card base=" + value + ": expected 1 to 4 hexadecimal digits");
            spec.base = static_cast<uint16_t>(std::stoul(value, nullptr, 16));
            // Port 0 is the DMA controller's; no card can be selected there.
            if (spec.base == 0)
                return fail(error, "--card base=" + value + ": the base cannot be 0");
        } else if (key == "lines") {
            if (!parse_lines("lines", value, spec.lines, error))
                return false;
        } else if (key == "busy") {
            if (!parse_lines("busy", value, spec.busy, error))
                return false;
            // Line 0 is the timer's, which the machine itself raises at every
            // tick, and line 2 carries the second controller: neither can be
            // another device's line.
            if (spec.busy & 1u)
                return fail(error, "--card busy=" + value +
                                       ": line 0 is the timer's and cannot be a busy line");
            if (spec.busy & 4u)
                return fail(error, "--card busy=" + value +
                                       ": line 2 is the cascade from the second controller and "
                                       "cannot be a busy line");
        } else if (key == "fail") {
            unsigned long n;
            if (!parse_decimal(value, 1000000, n))
                return fail(error,
                            "--card fail=" + value + ": expected a number from 0 to 1000000");
            spec.fail = static_cast<unsigned>(n);
        } else {
            return fail(error, "--card: unknown key \"" + key + "\" (base, lines, busy or fail)");
        }
        if (comma == std::string::npos) {
            result = spec;
            return true;
        }
        start = comma + 1;
    }
}

std::string command_tail(const std::vector<std::string> &args) {
    std::string tail;
    for (const auto &a : args)
        tail += ' ' + a;
    if (tail.size() > kCommandTailLimit)
        tail.resize(kCommandTailLimit);
    return tail;
}

std::vector<std::string> split_command_tail(const std::string &tail) {
    char text[COMMAND_TAIL_LIMIT + 1];
    const size_t length = std::min(tail.size(), kCommandTailLimit);
    tail.copy(text, length);
    text[length] = '\0';  // the copy is a C string, which an embedded NUL ends
    char *words[COMMAND_TAIL_WORDS];
    const int count = ::split_command_tail(text, words);
    return std::vector<std::string>(words, words + count);
}

bool parse_options(int argc, const char *const *argv, Options &o, std::string &error) {
    o = Options{};
    o.config.headless = false;
    bool ended = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (ended || arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            o.program_args.push_back(arg);
            continue;
        }
        if (arg == "--") {
            ended = true;
            continue;
        }
        size_t eq = arg.find('=');
        std::string name = arg.substr(0, eq);
        bool inline_value = eq != std::string::npos;
        std::string value = inline_value ? arg.substr(eq + 1) : std::string();
        auto flag = [&](bool &target) {
            if (inline_value)
                return fail(error, name + " takes no value");
            target = true;
            return true;
        };
        auto take_value = [&]() {
            if (inline_value)
                return true;
            if (i + 1 >= argc || std::string(argv[i + 1]).compare(0, 2, "--") == 0)
                return fail(error, name + " needs a value");
            value = argv[++i];
            return true;
        };
        if (name == "--help") {
            if (!flag(o.help))
                return false;
        } else if (name == "--version") {
            if (!flag(o.version))
                return false;
        } else if (name == "--drive") {
            if (!take_value() || !add_drive(value, o, error))
                return false;
        } else if (name == "--card") {
            if (!take_value())
                return false;
            if (!parse_card_spec(value, o.config.card, error))
                return false;
        } else if (name == "--display") {
            if (!take_value())
                return false;
            std::string kind = lower(value);
            if (kind == "vga")
                o.config.display = Display::vga;
            else if (kind == "ega")
                o.config.display = Display::ega;
            else if (kind == "cga")
                o.config.display = Display::cga;
            else if (kind == "mono")
                o.config.display = Display::mono;
            else
                return fail(error, "--display " + value + ": expected vga, ega, cga or mono");
        } else if (name == "--keys") {
            if (!take_value())
                return false;
            if (value.empty())
                return fail(error, "--keys needs a file");
            o.keys_file = value;
        } else if (name == "--screens") {
            if (!take_value())
                return false;
            if (value.empty())
                return fail(error, "--screens needs a file");
            o.screens_file = value;
        } else if (name == "--trace-ports") {
            if (!take_value())
                return false;
            if (value.empty())
                return fail(error, "--trace-ports needs a file");
            o.trace_file = value;
        } else {
            return fail(error, "unknown option " + name + " (see --help)");
        }
    }
    if (o.help || o.version)
        return true;
    bool has_c = false;
    for (const auto &d : o.config.drives)
        has_c = has_c || d.first == 'C';
    if (!has_c) {
        std::error_code ec;
        auto cwd = std::filesystem::current_path(ec);
        if (ec)
            return fail(error,
                        "the current directory cannot be found for drive C: " + ec.message());
        if (!looks_like_dos_drive(cwd))
            return fail(error, "no --drive C=DIR is given, and the current directory " +
                                   cwd.string() +
                                   " holds no AUTOEXEC.BAT, CONFIG.SYS or COMMAND.COM, so it is "
                                   "not taken as drive C: name the folder that is drive C "
                                   "with --drive C=DIR");
        o.config.drives.insert(o.config.drives.begin(), {'C', cwd.string()});
    }
    o.config.current_drive = 'C';
    if (!o.keys_file.empty() && !read_key_script(o.keys_file, o, error))
        return false;
    return true;
}

std::string usage_text() {
    return "Usage: kxsetenv [HOST OPTIONS] [--] [pathname] [/Axxxx] [/In]\n"
           "\n"
           "Runs the Korimundaplex environment set-up program on a simulated PC, drawing\n"
           "its screen in this terminal.  Arguments that begin with -- are the host's;\n"
           "the rest is the program's own command line.  -- ends the host's options.\n"
           "As under DOS, the program gets its arguments as one command tail, each\n"
           "after a blank, cut at 126 characters, and split again at blanks and tabs.\n"
           "\n"
           "  --help                 this text\n"
           "  --version              the version\n"
           "  --drive L=DIR          drive L is the folder DIR (repeatable); without a\n"
           "                         --drive C, drive C is the current directory, and\n"
           "                         only when it holds an AUTOEXEC.BAT, CONFIG.SYS or\n"
           "                         COMMAND.COM; C is the current drive\n"
           "  --card SPEC            the simulated card: none, or a comma list of\n"
           "                         base=HHHH (hex, not 0, default 2AD6),\n"
           "                         lines=N+N... or lines=none (interrupt lines it\n"
           "                         reaches, 0-15, default 5+10+11+12),\n"
           "                         busy=N+N... (lines another device raises; not\n"
           "                         the timer's 0 or the cascade's 2),\n"
           "                         fail=N (presence tests that read back wrong)\n"
           "  --display KIND         vga (default), ega, cga or mono\n"
           "  --keys FILE            headless: keys from FILE (at most 1 MiB; a pipe\n"
           "                         will do), simulated time; a run that wants a key\n"
           "                         after the last ends with status 3\n"
           "  --screens FILE         a snapshot of the screen at every key wait and at exit\n"
           "  --trace-ports FILE     every port access, in order\n"
           "\n"
           "Key files: key names (Enter Esc Up Down Left Right Home End Ins Del Backspace\n"
           "Tab CtrlEnd Space), BIOS key codes (0x1C0D) and \"quoted text\"; # comments.\n"
           "\n"
           "Environment: KORIMUNDX and COMSPEC as the program sees them; KXSETENV_ESC_MS,\n"
           "the milliseconds that tell a lone Esc from a key sequence (default 25); TERM,\n"
           "the terminal's terminfo entry; NO_COLOR (not empty): no colours, the screen\n"
           "as a monochrome display shows it; the locale (LC_ALL, LC_CTYPE, LANG):\n"
           "outside UTF-8, line drawing and ASCII.  A terminal under 80x25 is asked to\n"
           "grow to it (CSI 8;25;80t).\n"
           "\n"
           "Exit status: 0 when the program ends; 2 for a usage error (a key file over\n"
           "1 MiB too, a terminal that stays under 80x25 or cannot be drawn on), when\n"
           "--screens or --trace-ports could not be written whole (the run still goes\n"
           "to its end, and 2 wins over 3), when standard output could not be\n"
           "written, or when a drive is in use by another run (a run locks the folder\n"
           "of each drive, with flock, to its end; a second one changes nothing); 3 when\n"
           "the key file is used up, with a line naming the screen it waited at; after\n"
           "SIGINT, SIGTERM or SIGHUP, 128 + the signal.\n";
}

std::string version_text() {
    return "kxsetenv " KX_VERSION
           "\n"
           "Copyright (C) 2026 the KXSETENV authors\n"
           "License MIT: <https://opensource.org/license/mit>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

}  // namespace host
