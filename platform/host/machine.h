// The simulated machine behind the host platform, as the host program and the
// tests start it: the PC (pc/), with the DOS files (dos/), the simulated card
// (card/) and, in an interactive run, the terminal (term/) joined to it.  One
// machine per process; start() builds it afresh, so every test gets a clean
// one.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/host/card/card_sim.h"
#include "platform/host/pc/bus.h"
#include "platform/host/pc/memory.h"
#include "platform/host/pc/pc.h"

namespace host {

// The PC's settings, and those of the parts joined to it.
struct Config : PcConfig {
    // Drive letter (upper case) to host folder; empty means C = current directory.
    std::vector<std::pair<char, std::string>> drives;
    char current_drive = 'C';
    CardSpec card;
};

// A fresh PC (start_pc), then the DOS files (dosfs_start) and the card
// (card_sim_start) as `config` has them, and in an interactive run the
// terminal is opened if main has not done so (failing that: the message on
// stderr, exit status 1).
void start(const Config &config);
// Final snapshot ("screen N exit"), terminal restored, sinks flushed.
// The machine stays readable after it, until the next start().
void stop();
bool running();
const Config &config();

}  // namespace host
