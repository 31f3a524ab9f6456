// The host program's own options.
//
// Arguments that begin with "--" belong to the host and are taken out of
// the command line, as are -h and -V (--help, --version); "--" alone ends
// them.  Everything else, in order, is the program's own command line.  A
// long option may be cut to any prefix that names it alone.  An option's
// value follows as the next argument or after "=" (--drive C=/tmp or
// --drive=C=/tmp).
#pragma once

#include <string>
#include <vector>

#include "platform/command_tail.h"
#include "platform/host/dosbox_conf.h"
#include "platform/host/machine.h"

namespace host {

struct Options {
    bool help = false;
    bool version = false;
    // Drives, card, display and, with --keys, the key script and headless.
    Config config;
    std::string keys_file;
    std::string screens_file;
    std::string trace_file;
    // --dosbox-conf: the drives its [autoexec] section mounts, where no
    // --drive names the letter, and what the run tells of it at the end.
    std::string dosbox_conf;
    DosboxConf dosbox;
    // The program's arguments, argv[0] not included.
    std::vector<std::string> program_args;
};

// The most a key script may hold, in bytes (1 MiB).  A pipe or a device is
// read up to it as a file is, so an endless one is refused, not swallowed.
constexpr size_t kKeyScriptLimit = size_t(1) << 20;

// Takes the host's options out of argv (argv[0] is skipped).  A usage error
// gives false and a one-line message without the program's name.  Drive
// folders must exist; a key script is read and parsed here.  Without a
// --drive C, drive C is the current directory when it holds an
// AUTOEXEC.BAT, CONFIG.SYS or COMMAND.COM (in any case), and a usage error
// naming --drive C=DIR otherwise.
bool parse_options(int argc, const char *const *argv, Options &options, std::string &error);

// Parses a --card value: "none", or a comma list of base=HHHH (1 to 4 hex
// digits, not 0), lines=N+N... or lines=none, busy=N+N... or busy=none
// (lines 0 to 15, but not the timer's 0 or the cascade's 2) and fail=N.
// Keys not given keep the defaults of CardSpec.  On an error `spec` is left
// as it was and `error` holds one line.
bool parse_card_spec(const std::string &text, CardSpec &spec, std::string &error);

// The longest command tail DOS gives a program (platform/command_tail.h).
constexpr size_t kCommandTailLimit = COMMAND_TAIL_LIMIT;

// The command tail COMMAND.COM would build for the program's arguments: each
// after one blank, as typed after the program's name, cut at 126 characters.
std::string command_tail(const std::vector<std::string> &args);

// The tail split into the program's arguments by the routine the DOS
// build's start-up code splits it with (argv[0] not included).
std::vector<std::string> split_command_tail(const std::string &tail);

std::string usage_text();
std::string version_text();

}  // namespace host
