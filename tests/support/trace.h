// The lines of a text, and the port trace the machine kept since the last
// look.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "platform/host/pc/pc.h"

namespace test_support {

inline std::vector<std::string> lines_of(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The trace lines kept since the last call (the machine keeps them when its
// Config asks for keep_trace), and cleared.
inline std::vector<std::string> take_trace() {
    std::vector<std::string> lines = std::move(host::trace_lines());
    host::trace_lines().clear();
    return lines;
}

}  // namespace test_support
