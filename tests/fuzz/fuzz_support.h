// Shared by the fuzz targets: a fresh headless machine on a scratch drive
// folder that lives for the whole fuzzing process.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "platform/host/machine.h"
#include "tests/support/temp_folder.h"

namespace fuzz {

// Removed at the process's exit, with the static.
inline const std::filesystem::path &scratch_drive() {
    static const test_support::TempFolder folder("kxfuzz");
    return folder.path();
}

inline void start_machine(std::map<std::string, std::string> env = {}, bool card = true) {
    if (host::running())
        host::stop();
    host::Config config;
    config.drives = {{'C', scratch_drive().string()}};
    config.environment = std::move(env);
    config.card.present = card;
    config.on_keys_exhausted = [] { std::abort(); };
    host::start(config);
}

inline void check(bool ok, const char *what) {
    if (!ok) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

}  // namespace fuzz
