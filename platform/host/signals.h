// SIGINT, SIGTERM and SIGHUP end the program, but never halfway through a
// change to a file: while the DOS layer changes one (create, write, close,
// set attributes, delete, rename), such a signal is held, and it takes
// effect at the program's next step that is not a DOS file call — the next
// port access, key wait or tick read — so a save with its backup, or the
// configuration file's header and record, is always finished first.  At
// any other time the signal ends the program at once, the terminal restored.
#pragma once

namespace host {

// Connects the hold to the parts it spans: the DOS layer tells when a file
// call begins and ends (dosfs_watch_calls), and the terminal's own handler
// asks end_signal_held first (term::set_signal_hold).  Idempotent; done by
// host::start(), by install_end_signal_handlers(), and by the entry before it
// opens a terminal.
void connect_end_signal_hold();

// Headless runs: installs the handler for the three signals, the hold
// connected.  Signals the invoker ignores stay ignored.
void install_end_signal_handlers();

// Async-signal-safe: true when `sig` is one of the three and is held now;
// it is then recorded to be raised again when the hold ends.
bool end_signal_held(int sig);

// The machine, at each step that is not a DOS file call: a held signal is
// raised now, unless a DOS call is still under way (a critical-error box
// drawn from inside one).
void end_signal_point();

}  // namespace host
