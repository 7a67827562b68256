/*
 * Installs one handler for a list of signals, asking first how each is set, so that an ignored one
 * is left alone.
 */
#include "desktop/Signals.h"

#include <csignal>

void CatchSignals(std::initializer_list<int> signals, void (*handler)(int)) {
    for (const int signal : signals) {
        struct sigaction action {};
        if (sigaction(signal, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) continue;
        action = {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
    }
}
