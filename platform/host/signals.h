// The process's one owner of signal handlers: no other part installs one.
// The parts that act on signals register with it: the terminal its
// actions while it is open (term::SignalOwner, handed down to it), the
// headless run the end signals, and the DOS files tell it when a file is
// being changed (dosfs_watch_calls).
//
// SIGINT, SIGTERM and SIGHUP end the program, but never halfway through a
// change to a file: while the DOS layer changes one (in a call that
// dos/dos_calls.def marks as changing a file), such a signal is held, and
// it takes effect at the program's next step that is not a DOS file call —
// the next port access, key wait or tick read — so a save with its backup,
// or the configuration file's header and record, is always finished first.  At
// any other time the signal ends the program at once, the terminal
// restored, by that same signal (the shell sees 128 + its number).
//
// While the terminal is open the owner also handles SIGQUIT, SIGABRT,
// SIGSEGV, SIGBUS, SIGFPE and SIGILL (the terminal restored, then the
// action before ours ends the process), SIGTSTP (the terminal given back
// while stopped), SIGCONT (taken again) and SIGWINCH (redrawn).  A signal
// the invoker ignores (nohup) stays ignored; when the terminal closes, its
// signals get back the actions they had before.
#pragma once

namespace host {

// Hands the owner to the terminal (term::set_signal_owner) and the hold to
// the DOS files (dosfs_watch_calls).  Idempotent; done by host::start(), by
// install_end_signal_handlers(), and by the entry before it opens a
// terminal.
void connect_signals();

// Headless runs: the three end signals handled, for the rest of the
// process.
void install_end_signal_handlers();

// A write past the file-size limit (ulimit -f) fails as on a full disk,
// with the program's own error box, instead of killing the run: SIGXFSZ is
// ignored.
void ignore_file_size_signal();

// The machine, at each step that is not a DOS file call: a held signal is
// raised now, unless a DOS call is still under way (a critical-error box
// drawn from inside one).
void end_signal_point();

}  // namespace host
