/*
 * Forks in the constructor: the parent returns with the child's id, while the child does the work
 * and exits there, never returning to the caller. An id of 0 means that the child is already
 * reaped, so the destructor's Kill does nothing after Wait.
 */
#include "harness/ChildProcess.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

ChildProcess::ChildProcess(const std::function<void()>& work) {
    // The child would print again whatever is still buffered.
    std::fflush(nullptr);
    _Id = fork();
    if (_Id < 0) throw std::system_error(errno, std::generic_category(), "Could not start a process");
    if (_Id > 0) return;

    // Without this, a parent that dies before its destructors run would leave the child behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    try {
        work();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        std::_Exit(EXIT_FAILURE);
    }
    // The ordinary way out, on which the leak checker runs.
    std::exit(EXIT_SUCCESS);
}

bool ChildProcess::IsRunning() const {
    siginfo_t end{};
    // WNOWAIT leaves an ended child for Reap to collect. While it still runs, waitid succeeds and
    // si_pid stays 0.
    return _Id != 0 && waitid(P_PID, _Id, &end, WEXITED | WNOHANG | WNOWAIT) == 0 && end.si_pid == 0;
}

std::optional<std::string> ChildProcess::Wait() {
    const int status = Reap();
    if (WIFSIGNALED(status)) return fmt::format("it was ended by the signal '{}'", strsignal(WTERMSIG(status)));
    if (WEXITSTATUS(status) != EXIT_SUCCESS) return fmt::format("it ended with status {}", WEXITSTATUS(status));
    return std::nullopt;
}

bool ChildProcess::Kill() {
    if (_Id == 0) return false;
    kill(_Id, SIGKILL);
    const int status = Reap();
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

int ChildProcess::Reap() {
    int status = 0;
    // The id is cleared so that no later Kill can hit a process that has been given the same
    // number.
    waitpid(std::exchange(_Id, 0), &status, 0);
    return status;
}
