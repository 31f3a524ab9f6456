// The one owner of the process's signal handlers, and the end signals held
// while a file is changed.
#include "platform/host/signals.h"

#include <csignal>
#include <cstdlib>
#include <cstring>

#include "platform/host/dos/dosfs.h"
#include "platform/host/term/terminal.h"

namespace host {

namespace {

constexpr int end_signals[] = {SIGINT, SIGTERM, SIGHUP};
// What the open terminal needs handled: the end signals, the signals that
// end the process otherwise, the stop and continue signals and the resize.
constexpr int terminal_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV,
                                    SIGBUS, SIGFPE,  SIGILL, SIGTSTP, SIGCONT, SIGWINCH};

bool is_end_signal(int sig) {
    return sig == SIGINT || sig == SIGTERM || sig == SIGHUP;
}

// ---- the hold over a file change ----

volatile sig_atomic_t g_held = 0;     // a file change is under way
volatile sig_atomic_t g_pending = 0;  // the signal that came meanwhile
int g_dos_depth = 0;

// Async-signal-safe: true when `sig` is an end signal and is held now; it
// is then recorded to be raised again when the hold ends.
bool held(int sig) {
    if (!is_end_signal(sig) || !g_held)
        return false;
    if (!g_pending)
        g_pending = sig;
    return true;
}

// A DOS call begins and ends; one that changes a file holds the signals.
void dos_call_begins(bool changes_file) {
    ++g_dos_depth;
    if (changes_file)
        g_held = 1;
}

void dos_call_ends() {
    if (g_dos_depth > 0)
        --g_dos_depth;
}

// ---- the handlers ----

struct sigaction g_previous[NSIG];  // the action before ours, while ours is in place
bool g_ours[NSIG];                  // our handler is in place
bool g_for_run[NSIG];               // a headless run asked for it, for good
bool g_for_terminal[NSIG];          // the open terminal asked for it

// The terminal's actions, read by the handler: set before its signals are
// handled, and left in place after (each does nothing once it is closed).
term::SignalActions g_terminal{};
volatile sig_atomic_t g_terminal_open = 0;
volatile sig_atomic_t g_stopped = 0;  // SIGTSTP has its default action until SIGCONT

void set_action(int sig, void (*handler)(int)) {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(sig, &sa, nullptr);
}

void on_signal(int sig) {
    const bool terminal = g_terminal_open;
    if (sig == SIGWINCH) {
        if (terminal)
            g_terminal.resize();
        return;
    }
    if (sig == SIGCONT) {
        if (terminal)
            g_terminal.resume();
        if (g_stopped) {
            g_stopped = 0;
            set_action(SIGTSTP, on_signal);
        }
        return;
    }
    if (sig == SIGTSTP) {
        // Stop with the terminal given back; SIGCONT takes it again.
        if (terminal)
            g_terminal.suspend();
        g_stopped = 1;
        set_action(SIGTSTP, SIG_DFL);
        ::raise(SIGTSTP);  // taken when the handler returns
        return;
    }
    if (held(sig))
        return;
    // Ends the process: the terminal restored, then the action in force
    // before ours ends it by this same signal.
    if (terminal)
        g_terminal.give_back();
    ::sigaction(sig, &g_previous[sig], nullptr);
    ::raise(sig);
}

// Our handler for `sig`, unless it is ours already or the invoker ignores it.
bool handle(int sig) {
    if (g_ours[sig])
        return true;
    struct sigaction old;
    ::sigaction(sig, nullptr, &old);
    if (old.sa_handler == SIG_IGN && !(old.sa_flags & SA_SIGINFO))
        return false;
    g_previous[sig] = old;
    g_ours[sig] = true;
    set_action(sig, on_signal);
    return true;
}

void give_back(int sig) {
    if (!g_ours[sig])
        return;
    ::sigaction(sig, &g_previous[sig], nullptr);
    g_ours[sig] = false;
}

class Owner final : public term::SignalOwner {
  public:
    void take(const term::SignalActions &actions) override {
        g_terminal = actions;
        g_terminal_open = 1;
        for (int sig : terminal_signals)
            g_for_terminal[sig] = handle(sig);
    }
    void release() override {
        g_terminal_open = 0;
        for (int sig : terminal_signals) {
            if (g_for_terminal[sig] && !g_for_run[sig])
                give_back(sig);
            g_for_terminal[sig] = false;
        }
    }
    [[noreturn]] void end_by(int sig) override {
        give_back(sig);
        set_action(sig, SIG_DFL);
        ::raise(sig);
        std::_Exit(128 + sig);
    }
};

Owner g_owner;

}  // namespace

void connect_signals() {
    dosfs_watch_calls(dos_call_begins, dos_call_ends);
    term::set_signal_owner(&g_owner);
}

void install_end_signal_handlers() {
    connect_signals();
    for (int sig : end_signals)
        g_for_run[sig] = handle(sig);
}

void ignore_file_size_signal() {
    set_action(SIGXFSZ, SIG_IGN);
}

void end_signal_point() {
    if (!g_held || g_dos_depth > 0)
        return;
    g_held = 0;
    const int sig = g_pending;
    if (sig) {
        g_pending = 0;
        ::raise(sig);
    }
}

}  // namespace host
