// Tests that need a tool beside the build (strace, tmux, python3): where
// the tool is missing they are skipped, but under CI (CI set and not empty)
// they fail, as the DOS emulator tests do, since scripts/setup-test-deps.sh
// installs every one of them there.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace test_support {

// The tool answers `command` (its version, say) with status 0.
inline bool tool_runs(const std::string &command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

inline bool under_ci() {
    const char *ci = std::getenv("CI");
    return ci && *ci;
}

}  // namespace test_support

// In a test body or SetUp: ends the test, skipped or failed, when `present`
// is false.
#define KX_NEEDS_TOOL(present, tool)                                              \
    do {                                                                          \
        if (!(present)) {                                                         \
            if (test_support::under_ci())                                         \
                FAIL() << tool << " is not installed, and CI must run this test"; \
            GTEST_SKIP() << tool << " is not installed";                          \
        }                                                                         \
    } while (0)
