// The host program's own options.
//
// Arguments that begin with "--" belong to the host and are taken out of
// the command line; "--" alone ends them.  Everything else, in order, is the
// program's own command line.  An option's value follows as the next
// argument or after "=" (--drive C=/tmp or --drive=C=/tmp).
#pragma once

#include <string>
#include <vector>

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
    // The program's arguments, argv[0] not included.
    std::vector<std::string> program_args;
};

// Takes the host's options out of argv (argv[0] is skipped).  A usage error
// gives false and a one-line message without the program's name.  Drive
// folders must exist; a key script is read and parsed here.  Without a
// --drive C, drive C is the current directory.
bool parse_options(int argc, const char *const *argv, Options &options, std::string &error);

// Parses a --card value into `spec`.
bool parse_card_spec(const std::string &text, CardSpec &spec, std::string &error);

std::string usage_text();
std::string version_text();

}  // namespace host
