// kxsetenv: the set-up program on the simulated PC, in a terminal or headless.
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/host/machine.h"
#include "platform/host/options.h"
#include "platform/host/signals.h"
#include "platform/host/terminal.h"

// The program's own main, renamed on the host.
extern int kx_program_main(int argc, char **argv);

namespace {

bool open_output(const std::string &option, const std::string &file, std::ofstream &out) {
    if (file.empty())
        return true;
    out.open(file, std::ios::binary | std::ios::trunc);
    if (out)
        return true;
    std::fprintf(stderr, "kxsetenv: %s %s: cannot be written\n", option.c_str(), file.c_str());
    return false;
}

}  // namespace

int main(int argc, char **argv) {
    host::Options options;
    std::string error;
    if (!host::parse_options(argc, argv, options, error)) {
        std::fprintf(stderr, "kxsetenv: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(host::usage_text().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs(host::version_text().c_str(), stdout);
        return 0;
    }
    std::ofstream screens, trace;
    if (!open_output("--screens", options.screens_file, screens) ||
        !open_output("--trace-ports", options.trace_file, trace))
        return 2;
    host::Config &config = options.config;
    if (!options.screens_file.empty())
        config.screens = &screens;
    if (!options.trace_file.empty())
        config.trace = &trace;
    config.use_host_environment = true;
    if (!config.headless) {
        if (!::isatty(STDIN_FILENO)) {
            std::fputs("kxsetenv: needs a terminal to run in (or --keys FILE for a headless run)\n",
                       stderr);
            return 2;
        }
        // Opened here so that a terminal that cannot be used is a usage error.
        if (!term::open(error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }

    std::vector<std::string> args{"KXSETENV"};
    args.insert(args.end(), options.program_args.begin(), options.program_args.end());
    std::vector<char *> program_argv;
    for (auto &a : args)
        program_argv.push_back(a.data());
    program_argv.push_back(nullptr);

    if (config.headless)
        host::install_end_signal_handlers();
    host::start(config);
    kx_program_main(static_cast<int>(args.size()),
                    program_argv.data());  // its status means nothing
    host::stop();
    host::end_signal_point();  // a signal held over the last file change ends the run now
    term::close();
    return 0;
}
