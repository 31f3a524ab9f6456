// SIGINT, SIGTERM and SIGHUP end the program, but never halfway through a
// change to a file: while the DOS layer changes one (create, write, close,
// set attributes, delete, rename), such a signal is held, and it takes
// effect at the program's next step that is not a DOS file call — the next
// port access, key wait or tick read — so a save with its backup, or the
// configuration file's header and record, is always finished first.  At
// any other time the signal ends the program at once, the terminal restored.
#pragma once

namespace host {

// Headless runs: installs the handler for the three signals (the terminal
// installs its own while it is open, which asks end_signal_held first).
// Signals the invoker ignores stay ignored.
void install_end_signal_handlers();

// Async-signal-safe: true when `sig` is one of the three and is held now;
// it is then recorded to be raised again when the hold ends.
bool end_signal_held(int sig);

// The DOS layer: a call begins and ends; `changes_file` holds the signals.
void dos_call_begins(bool changes_file);
void dos_call_ends();

// The machine, at each step that is not a DOS file call: a held signal is
// raised now, unless a DOS call is still under way (a critical-error box
// drawn from inside one).
void end_signal_point();

}  // namespace host
