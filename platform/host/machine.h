// The simulated machine behind the host platform, as the host program and the
// tests start it: one object that owns the PC (pc/), the DOS files (dos/),
// the simulated card (card/) and the terminal link (term/, in an interactive
// run).  start() makes a fresh one, so every test gets a clean machine with
// its own bus; it is then the machine in use, which the seam's C functions
// and the free test functions of the parts act on, as they take no machine
// of their own.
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
    // Drive letter to a descriptor of its folder, opened and locked by the
    // entry (DosfsSetup::folders); a drive not listed opens its folder.
    std::vector<std::pair<char, int>> drive_folders;
    CardSpec card;
};

// A fresh machine, from now on the one in use: a PC at power-on
// (start_pc), the DOS files (dosfs_start) and the card on its bus
// (card_sim_start) as `config` has them, and in an interactive run the
// terminal is opened if main has not done so (failing that: the message on
// stderr, exit status 1).  The machine before it is left (its files
// closed) but kept until the next start(), as a call of it may still run.
void start(const Config &config);
// Final snapshot ("screen N exit"), terminal restored, sinks flushed.
// The machine stays readable after it, until the next start().
void stop();
bool running();
// Of the machine in use (fatal before the first start).
const Config &config();
Bus &bus();  // its PC's, for a test's own devices

// What the program of the machine in use holds at its end that it should
// have given back: a line for each DOS file handle still open that it
// never asked to close (dos_files_never_closed), naming its file, and one for the heap blocks
// allocated since start() and not freed, by count and size; empty when it closed and freed
// everything.  DOS closes a program's files at its exit and frees its memory, so the program would
// never notice there; but a file left open is one a DOS with file sharing
// refuses to rename or delete, and every block left is room the DOS build
// lacks for the start-up file.  The tests check it at the end of every run
// in their process; the built program checks it when its environment has
// KXSETENV_CHECK_END=1 (platform/host/main.cpp).
std::vector<std::string> end_of_run_leftovers();

}  // namespace host
