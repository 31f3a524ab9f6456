// Host program options.
#include "platform/host/options.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>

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

// One KEY=VALUE item of --card into `spec`.
bool take_card_item(const std::string &key, const std::string &value, CardSpec &spec,
                    std::string &error) {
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
        return true;
    }
    if (key == "lines")
        return parse_lines("lines", value, spec.lines, error);
    if (key == "busy") {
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
        return true;
    }
    if (key == "fail") {
        unsigned long n;
        if (!parse_decimal(value, 1000000, n))
            return fail(error, "--card fail=" + value + ": expected a number from 0 to 1000000");
        spec.fail = static_cast<unsigned>(n);
        return true;
    }
    return fail(error, "--card: unknown key \"" + key + "\" (base, lines, busy or fail)");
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
        if (!take_card_item(key, value, spec, error))
            return false;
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

namespace {

// ---- the host's options, one row each ----

bool set_display(const std::string &value, Options &o, std::string &error) {
    static const std::pair<const char *, Display> kinds[] = {{"vga", Display::vga},
                                                             {"ega", Display::ega},
                                                             {"cga", Display::cga},
                                                             {"mono", Display::mono}};
    for (const auto &[kind, display] : kinds)
        if (lower(value) == kind) {
            o.config.display = display;
            return true;
        }
    return fail(error, "--display " + value + ": expected vga, ega, cga or mono");
}

bool set_card(const std::string &value, Options &o, std::string &error) {
    return parse_card_spec(value, o.config.card, error);
}

struct HostOption {
    const char *name;  // "--help"
    char short_name;   // 'h' for -h, or 0
    // A flag sets `flag`; an option with a value sets `file`, or calls `take`.
    bool Options::*flag;
    std::string Options::*file;
    bool (*take)(const std::string &value, Options &o, std::string &error);
};

constexpr HostOption host_options[] = {
    {"--help", 'h', &Options::help, nullptr, nullptr},
    {"--version", 'V', &Options::version, nullptr, nullptr},
    {"--drive", 0, nullptr, nullptr, add_drive},
    {"--card", 0, nullptr, nullptr, set_card},
    {"--display", 0, nullptr, nullptr, set_display},
    {"--keys", 0, nullptr, &Options::keys_file, nullptr},
    {"--screens", 0, nullptr, &Options::screens_file, nullptr},
    {"--trace-ports", 0, nullptr, &Options::trace_file, nullptr},
    {"--dosbox-conf", 0, nullptr, &Options::dosbox_conf, nullptr},
};

// The option `name` stands for: its whole name, or a prefix of one only,
// as getopt_long takes them.  Null, with the error, for none or several.
const HostOption *find_option(const std::string &name, std::string &error) {
    std::vector<const HostOption *> found;
    for (const HostOption &option : host_options) {
        if (name == option.name)
            return &option;
        if (std::string_view(option.name).substr(0, name.size()) == name)
            found.push_back(&option);
    }
    if (found.size() == 1)
        return found[0];
    if (found.empty()) {
        fail(error, "unknown option " + name + " (see --help)");
        return nullptr;
    }
    std::string candidates;
    for (size_t i = 0; i < found.size(); ++i)
        candidates += (i == 0                  ? ""
                       : i + 1 == found.size() ? " or "
                                               : ", ") +
                      std::string(found[i]->name);
    fail(error, "option " + name + " is ambiguous: " + candidates);
    return nullptr;
}

// One option at argv[i], with its value inline (--name=value) or, for an
// option that takes one, in the next argument, which `i` then passes.
bool take_option(int argc, const char *const *argv, int &i, Options &o, std::string &error) {
    const std::string arg = argv[i];
    const size_t eq = arg.find('=');
    const bool inline_value = eq != std::string::npos;
    std::string value = inline_value ? arg.substr(eq + 1) : std::string();
    const HostOption *option = nullptr;
    if (arg.size() == 2 && arg[0] == '-' && arg[1] != '-') {
        for (const HostOption &o_ : host_options)
            if (o_.short_name == arg[1])
                option = &o_;
    } else {
        option = find_option(arg.substr(0, eq), error);
        if (!option)
            return false;
    }
    const std::string name = option->name;
    if (option->flag) {
        if (inline_value)
            return fail(error, name + " takes no value");
        o.*option->flag = true;
        return true;
    }
    if (!inline_value) {
        if (i + 1 >= argc || std::string(argv[i + 1]).compare(0, 2, "--") == 0)
            return fail(error, name + " needs a value");
        value = argv[++i];
    }
    if (option->take)
        return option->take(value, o, error);
    if (value.empty())
        return fail(error, name + " needs a file");
    o.*option->file = value;
    return true;
}

// The host's options begin with "--", and -h and -V stand for --help and
// --version; anything else before "--" is the program's.
bool is_host_option(const std::string &arg) {
    if (arg.size() > 2 && arg.compare(0, 2, "--") == 0)
        return true;
    return arg == "-h" || arg == "-V";
}

// Drive C, when no --drive C gives it: the DOSBox configuration's, or the
// current directory when it looks like a DOS drive.
bool add_drives_not_given(Options &o, std::string &error) {
    for (const auto &drive : o.dosbox.drives) {
        const bool given = std::any_of(o.config.drives.begin(), o.config.drives.end(),
                                       [&](const auto &d) { return d.first == drive.first; });
        if (!given)
            o.config.drives.push_back(drive);
    }
    const bool has_c = std::any_of(o.config.drives.begin(), o.config.drives.end(),
                                   [](const auto &d) { return d.first == 'C'; });
    if (has_c)
        return true;
    std::error_code ec;
    auto cwd = std::filesystem::current_path(ec);
    if (ec)
        return fail(error, "the current directory cannot be found for drive C: " + ec.message());
    if (!looks_like_dos_drive(cwd))
        return fail(error, "no --drive C=DIR is given, and the current directory " + cwd.string() +
                               " holds no AUTOEXEC.BAT, CONFIG.SYS or COMMAND.COM, so it is "
                               "not taken as drive C: name the folder that is drive C "
                               "with --drive C=DIR");
    o.config.drives.insert(o.config.drives.begin(), {'C', cwd.string()});
    return true;
}

}  // namespace

bool parse_options(int argc, const char *const *argv, Options &o, std::string &error) {
    o = Options{};
    o.config.headless = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            o.program_args.insert(o.program_args.end(), argv + i + 1, argv + argc);
            break;
        }
        if (!is_host_option(arg))
            o.program_args.push_back(arg);
        else if (!take_option(argc, argv, i, o, error))
            return false;
    }
    if (o.help || o.version)
        return true;
    if (!o.dosbox_conf.empty() && !read_dosbox_conf(o.dosbox_conf, o.dosbox, error))
        return false;
    if (!add_drives_not_given(o, error))
        return false;
    o.config.current_drive = 'C';
    if (!o.keys_file.empty() && !read_key_script(o.keys_file, o, error))
        return false;
    return true;
}

std::string usage_text() {
    return "Usage: kxsetenv [HOST OPTIONS] [--] [pathname] [/Axxxx] [/In] ['/?']\n"
           "\n"
           "Runs the Korimundaplex environment set-up program on a simulated PC, drawing\n"
           "its screen in this terminal.  Arguments that begin with -- are the host's\n"
           "(a long option may be cut to any prefix that names it alone), and so are\n"
           "-h and -V; the rest is the program's own command line.  -- ends the host's\n"
           "options: a path that begins with - goes after it.\n"
           "As under DOS, the program gets its arguments as one command tail, each\n"
           "after a blank, cut at 126 characters, and split again at blanks and tabs.\n"
           "\n"
           "  -h, --help             this text\n"
           "  -V, --version          the version\n"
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
           "  --dosbox-conf FILE     the drives the mount lines of FILE's [autoexec]\n"
           "                         section give, where no --drive names the letter;\n"
           "                         after a save, a note when that section does not\n"
           "                         call C:\\AUTOEXEC.BAT\n"
           "\n"
           "Key files: key names (Enter Esc Up Down Left Right Home End Ins Del Backspace\n"
           "Tab CtrlEnd Space), BIOS key codes (0x1C0D) and \"quoted text\"; # comments.\n"
           "\n"
           "Environment: KORIMUNDX and COMSPEC as the program sees them; KXSETENV_ESC_MS,\n"
           "the milliseconds that tell a lone Esc from a key sequence (default 25); TERM,\n"
           "the terminal's terminfo entry; NO_COLOR (not empty): no colours, the screen\n"
           "as a monochrome display shows it; the locale (LC_ALL, LC_CTYPE, LANG):\n"
           "outside UTF-8, line drawing and ASCII.  A terminal under 80x25 is asked to\n"
           "grow to it (CSI 8;25;80t: urxvt does, xterm only with allowWindowOps;\n"
           "kitty, tmux and screen do not), and one that grew is put back at the end.\n"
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
