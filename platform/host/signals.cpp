// Holding the end signals while a file is changed.
#include "platform/host/signals.h"

#include <csignal>
#include <cstring>

#include "platform/host/dos/dosfs.h"
#include "platform/host/term/terminal.h"

namespace host {

namespace {

volatile sig_atomic_t g_held = 0;     // a file change is under way
volatile sig_atomic_t g_pending = 0;  // the signal that came meanwhile
int g_dos_depth = 0;

constexpr int end_signals[] = {SIGINT, SIGTERM, SIGHUP};

bool is_end_signal(int sig) {
    return sig == SIGINT || sig == SIGTERM || sig == SIGHUP;
}

struct sigaction g_previous[NSIG];

void on_end_signal(int sig) {
    if (end_signal_held(sig))
        return;
    ::sigaction(sig, &g_previous[sig], nullptr);
    ::raise(sig);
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

}  // namespace

void connect_end_signal_hold() {
    dosfs_watch_calls(dos_call_begins, dos_call_ends);
    term::set_signal_hold(end_signal_held);
}

void install_end_signal_handlers() {
    connect_end_signal_hold();
    for (int sig : end_signals) {
        struct sigaction old;
        ::sigaction(sig, nullptr, &old);
        if (old.sa_handler == SIG_IGN && !(old.sa_flags & SA_SIGINFO))
            continue;
        g_previous[sig] = old;
        struct sigaction sa;
        std::memset(&sa, 0, sizeof sa);
        sa.sa_handler = on_end_signal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        ::sigaction(sig, &sa, nullptr);
    }
}

bool end_signal_held(int sig) {
    if (!is_end_signal(sig) || !g_held)
        return false;
    if (!g_pending)
        g_pending = sig;
    return true;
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
