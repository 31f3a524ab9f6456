// The program run inside the test's own process, on a machine the test
// starts itself, so that faults can be set through the machine's hooks
// between the start and the run.  The program gets its command line as the
// host entry gives it: one DOS command tail, cut and split again.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/host/keyscript.h"
#include "platform/host/machine.h"
#include "platform/host/options.h"
#include "platform/host/program.h"
#include "tests/support/c_strings.h"

namespace test_support {

// Every setting on the command line: the install path, and the base address
// and interrupt the simulated card answers on by default.  The only waits
// of such a run are the confirmation box and what the save may ask.
inline const std::vector<std::string> kEverySetting = {"C:\\KORIMUND", "/A2AD6", "/I10"};

// A headless machine with the host folder `c` as drive C, COMSPEC on C (so
// that C:\AUTOEXEC.BAT is the start-up file), and the keys of the key
// script `keys`.
inline host::Config program_config(const std::filesystem::path &c, const std::string &keys) {
    host::Config config;
    config.drives = {{'C', c.string()}};
    config.environment = {{"COMSPEC", "C:\\COMMAND.COM"}};
    std::string problem;
    EXPECT_TRUE(host::parse_key_script(keys, config.keys, problem)) << problem;
    return config;
}

// Runs the program's own main on the machine started, with `args` after
// its name; returns when the program ends (its status means nothing).  A
// run that ends with a file handle open or a heap block allocated fails
// the test, naming them.
inline void run_program(const std::vector<std::string> &args = {}) {
    std::vector<std::string> words{"KXSETENV"};
    for (std::string &word : host::split_command_tail(host::command_tail(args)))
        words.push_back(std::move(word));
    CStrings argv(std::move(words));
    kx_program_main(argv.count(), argv.data());
    for (const std::string &left : host::end_of_run_leftovers())
        ADD_FAILURE() << "at the end of the run, " << left;
}

}  // namespace test_support
